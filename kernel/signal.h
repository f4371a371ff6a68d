// Signals (Zelk__s1) and drivers (Zelk__s2).
//
// Every signal belongs to a net: the storage of its effective value, its drivers, its events and
// the wait records sensitive to it. A port and its actual share one net (port collapsing), so
// reading the port reads the actual and drivers inside the child drive the actual's net.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/base.h"
#include "kernel/net.h"
#include "kernel/simulator.h"
#include "kernel/types.h"

class Zelk__s2;
class Zelk__s6;
class Zelk__s7;
class ZelkWaitInfo;
struct ZelkNet;

class Zelk__s1 : public ZelkDeclaration {
 public:
  Zelk__s1() {}
  explicit Zelk__s1(std::nullptr_t) {}
  // A standalone scalar signal, such as a constant driver: (name, type, region, kind, value).
  Zelk__s1(const char* name, ZelkType* type, Zelk__s6* region, int32_t kind, const void* init);
  // A standalone array signal: (name, type, bounds, region, kind, value, flag).
  Zelk__s1(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
           const void* init, bool);
  ~Zelk__s1() override = default;

  // Builds the signal: its name, type, bounds for an array type whose bounds the declaration
  // gives, its region, its kind (Zelk::ZelkSigType: 1 in, 2 out, 32 internal, 64 constant
  // driver) and its initial value bytes (null: the type's default).
  void initialize(const char* name, ZelkType* type, Zelk__s6* region, int32_t kind, const void* init);
  void initialize(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
                  const void* init);
  // Gives the signal its type's default value (the argument is not read).
  void setDefaultValue(const void* unused = nullptr);
  // Marks (or clears) that the initial value came from a composite expression. The kernel
  // starts a signal from its value bytes however they were written, so it keeps no mark.
  void setDefaultExprFlag(bool) {}
  // Declares the implicit attributes a process reads: 2 'EVENT, 7 the edge functions'
  // 'EVENT and 'LAST_VALUE. The kernel keeps them for every net, so it records nothing.
  void registerAttrib(int32_t) {}

  // The effective value bytes.
  unsigned char* value() const { return m_value; }
  // 'EVENT of the whole signal in the current delta cycle.
  bool __f2() const { return m_net && m_net->eventCycle == ZelkSimulator::currentCycle(); }
  // 'LAST_VALUE while 'EVENT is true (the net has had an event, so its last value is kept).
  const unsigned char* lastValueAtEvent() const { return m_net->lastValue.data(); }
  // 'LAST_VALUE: bytes laid out as value().
  const unsigned char* __f3() const {
    if (!m_net || m_net->lastValue.size() != m_net->value.size()) return m_value;
    return m_net->lastValue.data();
  }
  // 'LAST_EVENT: NOW minus the time of the latest event, TIME'HIGH before any event.
  int64_t getLastEvent() const;

  // Element attributes of the elements offset .. offset + count - 1, counted from the left
  // element (as the first integer and the length of a signal parameter locate them). For a
  // net of one scalar element they are the whole-signal forms above. A net of several
  // elements keeps each element's history only once a signal on it asks with
  // registerElementAttributes(); on a net that did not ask, the first element query turns that
  // history on: from then on it is exact, and of what came before it knows only the net's
  // latest event (the elements that changed in it; the others count as having no event yet).
  // 'EVENT of the range: an element of it has an event in the current delta cycle.
  bool __f2(int32_t offset, int32_t count) const;
  // 'LAST_VALUE of the range: the bytes of its elements laid out as in value(), each
  // element's value before its own latest event (its present value before any event).
  const unsigned char* __f3(int32_t offset, int32_t count) const;
  // 'LAST_EVENT of the range: NOW minus the time of the latest event of any of its elements,
  // TIME'HIGH before any event.
  int64_t getLastEvent(int32_t offset, int32_t count) const;
  // The design reads element attributes of this signal (a signal parameter of a VITAL
  // routine): its net keeps each element's history. Called at elaboration; nets that never
  // ask pay nothing.
  void registerElementAttributes();

  // Adds the whole signal to a wait record. A record may hold ranges of several signals (a
  // WAIT ON list); binding a range the record already covers on this net adds nothing.
  void __f4(ZelkWaitInfo* record);
  // Adds the elements first..last (offsets from the left element) to a wait record, once.
  void __f4(ZelkWaitInfo* record, int32_t first, int32_t last);
  // The caller's wait record covering the elements low..high, made and attached when there is
  // none.
  ZelkWaitInfo* findWaitInfo(int32_t low, int32_t high, Zelk__s7* process);

  ZelkType* type() const { return m_type; }
  const ZelkConstraints* constraints() const { return m_bounds.empty() ? nullptr : m_bounds.data(); }
  int32_t kind() const { return m_kind; }
  Zelk__s6* region() const { return m_region; }
  int32_t size() const;
  ZelkNet* net() const { return m_net; }
  bool isResolved() const;

 private:
  friend class ZelkSimulator;
  friend class ZelkWaitInfo;
  friend struct ZelkNet;
  void build(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
             const void* init);
  void bind(ZelkWaitInfo* record, int32_t lo, int32_t hi, bool whole);
  // The net, with each element's history kept from now on.
  ZelkNet* historyNet() const;

  ZelkNet* m_net = nullptr;
  unsigned char* m_value = nullptr;
  ZelkType* m_type = nullptr;
  std::vector<ZelkConstraints> m_bounds;
  Zelk__s6* m_region = nullptr;
  int32_t m_kind = 0;
  // The signal's own initial value, kept when it is collapsed into another net (a port into
  // its actual): its drivers start with it. Empty for the signal whose net it is.
  std::vector<unsigned char> m_initial;
};

// A transaction of a projected waveform: a time and a scalar value of up to eight bytes.
struct ZelkTransaction {
  int64_t time;
  uint64_t value;
};
static_assert(sizeof(ZelkTransaction) <= 24);

// A driver: one per signal a process assigns. The design writes the new value at the start of
// valueBuffer() and calls one of the assignment operations. Made with new, it belongs to the
// kernel from then on (the test reset frees it).
class Zelk__s2 {
 public:
  // (process, signal, unused).
  Zelk__s2(Zelk__s7* process, Zelk__s1* signal, void*);
  Zelk__s2(const Zelk__s2&) = delete;
  Zelk__s2& operator=(const Zelk__s2&) = delete;

  // The driver drives the whole signal / the elements first..last (offsets from the left).
  void __f5();
  void __f5(int32_t first, int32_t last);
  // The process assigns the signal's elements one at a time. Every driver keeps a waveform
  // per element, so it keeps no mark.
  void markAsBitDriven() {}

  unsigned char* valueBuffer() { return m_buffer.data(); }

  // Transport assignment after `delay` fs of the first `count` elements of the buffer to the
  // elements offset .. offset + count - 1: each element's pending transactions at or after the
  // new one's time are deleted, then the new one is appended. A delay of 0 is the next delta
  // cycle. A transaction due at TIME'HIGH (NOW + delay saturates there) means "never" and is
  // not queued. A negative delay is reported as an Error of the assigning process
  // ("negative delay <d> in a signal assignment") and nothing is scheduled.
  void __f24(int32_t offset, int32_t count, int64_t delay);
  // Right after __f24: makes that assignment inertial with pulse rejection limit `reject`
  // (for a transaction at TIME'HIGH too, though that one is not queued).
  void __f17(int64_t reject, int64_t delay);
  // Zero-delay assignment of the whole buffer (the next delta cycle). When the driver already
  // drives that value and has nothing else pending, the transaction would change no effective
  // value and cause no event: none is scheduled (most assignments of a design are of this kind,
  // so for one-byte values the test is made here, inline; assignWhole does it for the others).
  void __f25() {
    // A one-byte value (std_ulogic, BIT, BOOLEAN, an enumeration), the usual case, here; the
    // queueing last, as a tail call, so that this path saves no registers.
    if (m_quietByte) return assignQuietByte(m_buffer.data()[0]);
    if (m_wholeSize != 1 || m_pendingTimed != 0) return assignWhole();
    // Queued already in this cycle: the new value replaces the queued one.
    m_delta.data()[0] = m_buffer.data()[0];
    m_deltaAll = true;
  }
  void __f26() { __f25(); }
  // The same as writing a one-byte `value` at valueBuffer() and calling __f25(). Passed by
  // value, the byte lets the caller keep what it loaded: when nothing is scheduled, no byte is
  // stored (the buffer is written before each assignment, so nothing reads it afterwards).
  void assignByte(unsigned char value) {
    if (m_quietByte) return assignQuietByte(value);
    m_buffer.data()[0] = value;
    __f25();
  }

  Zelk__s1* signal() const { return m_signal; }
  Zelk__s7* process() const { return m_process; }
  int32_t firstElement() const { return m_first; }
  int32_t lastElement() const { return m_last; }

 private:
  friend class ZelkSimulator;
  void assignNow(int32_t firstElem, int32_t count);
  void assignWhole();
  // A quiet one-byte driver (m_quietByte) assigned `next`: nothing when it drives that already.
  void assignQuietByte(unsigned char next) {
    if (m_driving.data()[0] == next) return;
    m_delta.data()[0] = next;
    m_deltaAll = true;  // over any partial assignment made before in this cycle
    queueForNextDelta();
  }
  template <std::size_t N>
  void assignFixed();
  [[gnu::noinline]] void assignAnySize(std::size_t size);
  // The driver's transaction is due in the next delta cycle: the kernel applies it then.
  void queueForNextDelta() {
    m_deltaQueued = true;
    m_quietByte = false;
    ZelkSimulator::queueDelta(this);
  }
  // After the driving and delta values are (re)sized: the size that __f25's fast path copies.
  void noteSized() {
    m_wholeSize = !m_driving.empty() && m_delta.size() == m_driving.size() ? uint32_t(m_driving.size()) : 0;
    noteQuiet();
  }
  // After m_wholeSize or m_pendingTimed changed.
  void noteQuiet() {
    m_quietOnceApplied = m_wholeSize == 1 && m_pendingTimed == 0;
    m_quietByte = m_quietOnceApplied && !m_deltaQueued;
  }
  Zelk__s7* m_process;
  Zelk__s1* m_signal;
  std::vector<unsigned char> m_buffer;   // the design's new value, laid out as the signal
  std::vector<unsigned char> m_driving;  // the driver's current value
  std::vector<unsigned char> m_delta;    // values for the next delta cycle
  std::vector<uint8_t> m_deltaMask;      // elements with a value in m_delta
  std::vector<std::vector<ZelkTransaction>> m_waves;  // timed transactions per element
  int64_t m_lastTime = 0;                // time of the last __f24, for __f17; TIME'HIGH: not queued
  int32_t m_lastOffset = 0, m_lastCount = 0;
  int32_t m_first = 0, m_last = -1;      // driven elements
  int32_t m_pendingTimed = 0;            // elements with timed transactions
  uint32_t m_wholeSize = 0;              // bytes of the value once sized to the net, else 0
  int32_t m_deltaLo = INT32_MAX, m_deltaHi = -1;  // elements with a value in m_delta
  bool m_deltaQueued = false;
  bool m_quietByte = false;              // one byte, sized, nothing queued nor pending (noteQuiet)
  bool m_quietOnceApplied = false;       // the same once the queued transaction applies
  bool m_deltaAll = false;               // every element has a value in m_delta
  bool m_declared = false;
};

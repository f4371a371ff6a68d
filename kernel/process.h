// Processes, wait records, the design's process registry and concurrent signal assignments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/region.h"

class Zelk__s1;
class Zelk__s2;
class Zelk__s4;
class Zelk__s7;
struct ZelkNet;

// A wait record: the signals of one sensitivity list or WAIT ON/UNTIL statement, each with its
// element range (one record stands for a whole WAIT ON list). The process arms it with
// setStatus(true) when it suspends on it; the kernel disarms every record of a process when it
// wakes the process.
class ZelkWaitInfo {
 public:
  ZelkWaitInfo() {}
  // Binds the record to its process.
  void initialize(Zelk__s7* process);
  // Arms (true) or disarms (false) the record.
  inline void setStatus(bool armed);
  bool status() const { return m_armed; }
  Zelk__s7* process() const { return m_process; }

  // An element range of one net that the record is sensitive to (Zelk__s1::__f4).
  struct Binding {
    ZelkNet* net;
    int32_t lo;
    int32_t hi;
    bool whole = false;   // the whole value of the net
    bool listed = false;  // a whole binding in the net's armed list
  };
  const std::vector<Binding>& bindings() const { return m_bindings; }

  // A hint from the process: resumed through this record, it does nothing but arm the record
  // again unless `signal`, of an enumeration type of at most 64 literals (std_ulogic, BIT,
  // BOOLEAN, ...), holds one of `values`, as for
  // `if rst = '1' then ... elsif rising_edge(clk) then ... end if` (rst in {'1'}, clk in
  // {'1', 'H'}). Several calls: unless any of them holds (tested in the order
  // given, so the one most often true comes first). While none holds, an event leaves the
  // process suspended instead of running it. For a wait without a timeout (while a timed wait
  // of the process is pending, the hints are not used); a signal of another type makes the
  // record always resume. Ignored while ZelkSimulator::ignoreResumeHints is on.
  void resumesOnlyIf(const Zelk__s1& signal, std::initializer_list<unsigned char> values);
  // For a record with hints: false when they say that resuming would do nothing.
  inline bool mayResume() const;
  // Points the hints at the value bytes of their signals' nets, once ports have joined the nets
  // of their actuals.
  void refreshHints();

  // The armed list of a net (ZelkNet::armed): the records of its whole-value entries that may
  // be armed, in registration order of their processes. A record joins the lists of its nets
  // when it is armed, and leaves one when the net's event finds it disarmed, so that a record
  // re-armed at every resumption stays listed and the records of the other waits of a process
  // are not visited at each event.
  // Joins the lists of the nets of every whole binding not listed yet.
  [[gnu::noinline]] void listOnNets();
  // The scan of `net`'s event found the record disarmed and took it off that net's list.
  void unlistedFrom(const ZelkNet* net);
  // Inserts the record in `net`'s list, in registration order.
  static void insertArmed(ZelkNet* net, ZelkWaitInfo* record);
  // The record joined `net`'s list, or its hints changed: the list's summary of its hints
  // (ZelkNet::quiet) is recomputed, or made once the list holds enough records for it to pay.
  static void noteListed(ZelkNet* net, const ZelkWaitInfo* record);
  static constexpr std::size_t kQuietMinimum = 3;

 private:
  friend class Zelk__s1;
  friend class ZelkSimulator;
  friend class ZelkInvariants;
  friend struct ZelkQuietValues;
  // The hints: the value bytes of up to two signals, each with the set of values (bits 0..63)
  // that let the process resume. A hint it cannot keep (a third one, a signal of another type,
  // a value of 64 or more) makes the record always resume.
  static constexpr int kMaxConditions = 2;  // mayResume tests two at most
  void addHint(const Zelk__s1& signal, std::initializer_list<unsigned char> values);
  bool m_armed = false;  // first byte of the record
  bool m_hinted = false;  // resume conditions apply
  bool m_listed = true;   // every whole binding is listed (see listOnNets)
  uint8_t m_conditionCount = 0;
  Zelk__s7* m_process = nullptr;
  const Zelk__s1* m_conditionSignal[kMaxConditions] = {};
  const unsigned char* m_conditionValue[kMaxConditions] = {};  // their value bytes (refreshHints)
  uint64_t m_conditionSet[kMaxConditions] = {};
  std::vector<Binding> m_bindings;
};

// The process base. The kernel calls execute() when a wait of the process is satisfied; the
// process runs to its next wait, arms it and returns. Returning with nothing armed ends the
// process for the rest of the run.
class Zelk__s7 : public ZelkRegion {
 public:
  Zelk__s7() = default;
  // (source file, label such as ":ADC_SM" or ":62", region).
  Zelk__s7(const char* file, const char* label, Zelk__s6* region);
  ~Zelk__s7() override = default;

  // Virtual slots in their order.
  void addVariable(Zelk__s4* variable) override { ZelkRegion::addVariable(variable); }
  void disable(Zelk__s7* p) override { ZelkRegion::disable(p); }
  virtual ZelkWaitInfo* getWaitInfo() const { return m_waits.empty() ? nullptr : m_waits.front(); }
  virtual void resolveHierRef() {}
  virtual void execute();
  virtual void reset() {}
  virtual void setupAccelerate() {}
  virtual bool isSetup() { return false; }
  virtual bool isSetupHold() { return false; }
  virtual bool isHold() { return false; }
  virtual bool isRecovery() { return false; }
  virtual bool isRecRem() { return false; }
  virtual bool isRemoval() { return false; }
  virtual bool isWidth() { return false; }
  virtual bool isPeriod() { return false; }
  virtual bool doTwoSigSensitivityMatch(Zelk__s1*, int, int, ZelkSpecify::EdgeType, Zelk__s1*, int, int,
                                        ZelkSpecify::EdgeType) {
    return false;
  }
  virtual bool doOneSigSensitivityMatch(Zelk__s1*, int, int, ZelkSpecify::EdgeType) { return false; }
  virtual void setTchkProcDelay(ZelkSpecify::PathDelayType, long long*) {}
  virtual void setSetupTchkProcDelay(ZelkSpecify::PathDelayType, long long*) {}
  virtual void setHoldTchkProcDelay(ZelkSpecify::PathDelayType, long long*) {}

  // The resume point that execute() switches on.
  int32_t resumeState = 0;

  // Kernel side.
  Zelk__s6* region() const { return m_region; }
  const std::string& sourceFile() const { return m_file; }
  // Region path and label: "/tavrin_test/UUT/my_tavrin/:DEFAULT_CHECK".
  std::string path() const;
  const std::vector<ZelkWaitInfo*>& waitRecords() const { return m_waits; }
  void addWaitRecord(ZelkWaitInfo* w) {
    m_waits.push_back(w);
    m_singleWait = m_waits.size() == 1;
  }
  // Between cycles: the process has run and returned with nothing armed (no wait record, no
  // timed wait), so that nothing can resume it.
  bool hasEnded() const;

 private:
  friend class ZelkSimulator;
  friend class ZelkInvariants;
  std::string m_file;
  Zelk__s6* m_region = nullptr;
  friend class ZelkWaitInfo;
  std::vector<ZelkWaitInfo*> m_waits;
  int64_t m_timedWaitTime = INT64_MIN;  // when the pending timed wait ends; INT64_MIN: WAIT FOR 0
  // A cycle it was woken in (stamped by ZelkSimulator::wokenInThisCycle, which alone reads it).
  uint64_t m_wokenCycle = ~uint64_t(0);
  int32_t m_index = -1;                 // registration order
  bool m_timedWaitPending = false;
  bool m_singleWait = false;  // exactly one wait record
  bool m_started = false;  // it has run, or is queued for its first run
  bool m_registered = false;
  bool m_hinted = false;  // a record of it has hints (ZelkWaitInfo::resumesOnlyIf)
  // It has had a timed wait since it gave hints: summaries of hints count its records as
  // unhinted from then on (ZelkQuietValues).
  bool m_hintsTimed = false;
  friend struct ZelkQuietValues;
};

inline void ZelkWaitInfo::setStatus(bool armed) {
  // The armed flag is the record's first byte, as the process protocol has it: the scan tests
  // it first of every record it visits, in the cache line of the flags and the process it
  // reads next.
  static_assert(offsetof(ZelkWaitInfo, m_armed) == 0 && sizeof(m_armed) == 1);
  if (armed == m_armed) return;
  m_armed = armed;
  if (armed && !m_listed) listOnNets();
}

inline bool ZelkWaitInfo::mayResume() const {
  // Called for a hinted record: one or two conditions, on values of enumerations of at most
  // 64 literals (the mask only keeps the shift defined).
  if (m_conditionSet[0] >> (*m_conditionValue[0] & 63u) & 1u) return true;
  if (m_conditionCount < 2) return false;
  return m_conditionSet[1] >> (*m_conditionValue[1] & 63u) & 1u;
}

// The registry of the design's processes.
class ZelkDesign {
 public:
  static void initDesign();
  // Registers a process (or concurrent assignment) to be run; `type` is 255 for VHDL. The
  // process is made with new and the kernel owns it from then on (see
  // ZelkSimulator::addOwnedProcess); a test that keeps its own processes registers them with
  // ZelkSimulator::addProcess.
  void addProcess(Zelk__s7* process, int32_t type);
};

extern ZelkDesign globalDesign;

// Concurrent signal assignment: the kernel calls the body with the region and the driver of
// the target, once at initialisation and whenever an item of the sensitivity list changes.
using ZelkConcBodyFn = void (*)(Zelk__s6* region, Zelk__s2* driver);

class ZelkConcSigAssign : public Zelk__s7 {
 public:
  // Items: 'w', Zelk__s1* (the whole signal); 'r', Zelk__s1*, int first, int last (element
  // offsets from the left); closed by 'e'. Returns the process object to register through
  // globalDesign.addProcess, which hands it to the kernel.
  static Zelk__s7* createConcSigAssign(const char* label, Zelk__s6* region, int32_t line, const char* path,
                                       ZelkConcBodyFn body, Zelk__s1* target, ...);

  void execute() override;
  Zelk__s2* driver() const { return m_driver; }

 private:
  ZelkConcSigAssign(const char* label, Zelk__s6* region, const char* path, ZelkConcBodyFn body, Zelk__s1* target);
  ZelkConcBodyFn m_body;
  Zelk__s2* m_driver;
  ZelkWaitInfo m_wait;
  bool m_sensitive = false;
};

// A net: the storage of one effective value, shared by a signal and every port collapsed
// into it, with its drivers, its events and the wait records sensitive to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "kernel/hint_summary.h"
#include "kernel/process.h"
#include "kernel/types.h"

class Zelk__s1;
class Zelk__s2;
class ZelkWaitInfo;
struct ZelkNet;

struct ZelkNet {
  // A wait record sensitive to elements lo..hi (the whole value when `whole`).
  struct Sensitivity {
    ZelkWaitInfo* record;
    int32_t lo;
    int32_t hi;
    bool whole;
  };

  // What the cycle reads and writes at an event (a one-byte net of one driver settled in phase 2,
  // its event noted, its armed list scanned), together in its first kHotBytes: spread over the
  // whole net, they cost the test bench 5% more L1 data misses.
  std::vector<unsigned char> value;      // effective value
  std::vector<unsigned char> lastValue;  // 'LAST_VALUE
  uint64_t eventCycle = ~uint64_t(0);    // cycle of the latest event
  int64_t lastEventTime = INT64_MIN;     // time of the latest event; none yet
  // The records of whole-value entries of `sensitivity` that may be armed, for the scan at an
  // event (ZelkWaitInfo::listOnNets keeps it; led by the marker of `quiet` when there is one).
  std::vector<ZelkWaitInfo*> armed;
  std::unique_ptr<ZelkQuietValues> quiet;  // made once the armed list holds several hinted records
  int32_t dirtyLo = 0, dirtyHi = -1;       // elements to recompute in this cycle
  bool dirty = false;
  bool hasRangeItems = false;            // per-element event cycles kept (range items, element attributes)
  bool soleDriver = false;               // one driver and no per-element events (noteDrivers)
  bool soleByteDriver = false;           // the same, for a value of one byte
  bool byteElements = false;             // every element is one byte, element i at byte i
  // Who else is told of its events, as bits tested together in the cycle.
  static constexpr uint8_t kTraced = 1;    // a trace observes its changes
  static constexpr uint8_t kHintRead = 2;  // summaries of other nets' hints read its value
  uint8_t watchers = 0;
  bool elementAttributes = false;          // per-element history kept
  int32_t id = 0;                          // creation order, for trace identifiers
  std::vector<Zelk__s2*> drivers;
  std::vector<ZelkScalarSlot> slots;       // scalar elements of the value, left to right
  std::vector<Zelk__s1*> members;          // the signal and the ports collapsed into it
  std::vector<Sensitivity> sensitivity;
  std::vector<Sensitivity> rangeEntries;   // the entries of element ranges (addSensitivity)
  std::vector<ZelkNet*> hintReaders;       // the nets whose summaries (quiet) read its value
  std::vector<uint64_t> elementEventCycle;  // per element, kept when hasRangeItems
  // Element attributes ('EVENT, 'LAST_VALUE, 'LAST_EVENT of one element), kept once a signal
  // on the net asks for them (elementAttributes):
  std::vector<int64_t> elementEventTime;        // per element: time of its latest event; INT64_MIN none
  std::vector<unsigned char> elementLastValue;  // per element: value before its latest event, laid out as value
  const ZelkEnumType* resolution = nullptr; // resolved subtype of the elements, if any
  static constexpr std::size_t kHotBytes = 112;

  int32_t elementCount() const { return int32_t(slots.size()); }
  void setTraced(bool on) { watchers = uint8_t(on ? watchers | kTraced : watchers & ~kTraced); }
  // The armed list or the hints of its records changed.
  void noteArmedChanged() {
    if (quiet) quiet->stale = true;
  }

  void addSensitivity(const Sensitivity& s) {
    sensitivity.push_back(s);
    if (!s.whole) rangeEntries.push_back(s);
  }
  int32_t size() const { return int32_t(value.size()); }
  // After its drivers or hasRangeItems changed: whether its one driver's value is its value.
  void noteDrivers() {
    soleDriver = drivers.size() == 1 && !hasRangeItems;
    soleByteDriver = soleDriver && value.size() == 1;
  }

  // Keeps the cycle of each element's latest event from now on (an element range item, or
  // element attributes, needs it).
  void keepElementEvents();
  // Keeps each element's history from now on. Started during a run, it takes what the net's
  // latest event tells: the elements that changed in it get that event's time and their value
  // before it; the others count as having no event yet.
  void keepElementHistory();
  // At elaboration: no element has had an event.
  void resetElementHistory();
  // Element e changed in this cycle; its value before the change is at lastValue (the whole
  // value before this cycle's first change).
  void noteElementEvent(int32_t e, uint64_t cycle, int64_t time) {
    elementEventCycle[std::size_t(e)] = cycle;
    if (elementAttributes) {
      elementEventTime[std::size_t(e)] = time;
      const ZelkScalarSlot& s = slots[std::size_t(e)];
      std::memcpy(elementLastValue.data() + s.offset, lastValue.data() + s.offset, std::size_t(s.size));
    }
  }
};
// offsetof of a class that the compiler does not count as of standard layout (clang, for the
// library's members) is supported by both compilers; clang warns of it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(offsetof(ZelkNet, elementAttributes) < ZelkNet::kHotBytes, "the fields of an event lead the net");
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// Copies and comparisons of value bytes, inline for the usual sizes (an enumeration, an
// INTEGER, a REAL or TIME, a 16-element vector).
inline void zelkCopyBytes(unsigned char* to, const unsigned char* from, std::size_t n) {
  if (n == 1) {  // the usual case, ahead of the switch's jump
    *to = *from;
    return;
  }
  switch (n) {
    case 1: *to = *from; return;
    case 4: std::memcpy(to, from, 4); return;
    case 8: std::memcpy(to, from, 8); return;
    case 16: std::memcpy(to, from, 16); return;
    default: std::memcpy(to, from, n); return;
  }
}
inline bool zelkSameBytes(const unsigned char* a, const unsigned char* b, std::size_t n) {
  uint64_t x, y, u, v;
  uint32_t i, j;
  if (n == 1) return *a == *b;  // the usual case, ahead of the switch's jump
  switch (n) {
    case 0: return true;
    case 1: return *a == *b;
    case 4:
      std::memcpy(&i, a, 4);
      std::memcpy(&j, b, 4);
      return i == j;
    case 8:
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      return x == y;
    case 16:
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      std::memcpy(&u, a + 8, 8);
      std::memcpy(&v, b + 8, 8);
      return ((x ^ y) | (u ^ v)) == 0;
    default: return std::memcmp(a, b, n) == 0;
  }
}

// A scalar element of up to eight bytes, as a transaction holds it.
inline uint64_t zelkLoadElement(const unsigned char* p, int32_t size) {
  uint64_t v = 0;
  std::memcpy(&v, p, std::size_t(std::min(size, 8)));
  return v;
}
inline void zelkStoreElement(unsigned char* p, int32_t size, uint64_t v) {
  std::memcpy(p, &v, std::size_t(std::min(size, 8)));
}

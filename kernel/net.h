// A net: the storage of one effective value, shared by a signal and every port collapsed
// into it, with its drivers, its events and the wait records sensitive to it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "kernel/process.h"
#include "kernel/types.h"

class Zelk__s1;
class Zelk__s2;
class ZelkWaitInfo;
struct ZelkNet;

// What the hints of a net's armed list say together (kept for a list of several hinted records,
// by ZelkSimulator::refreshQuiet): an event on the net wakes none of its listed records while
// the net's new value is one of `values` and no signal of `others` holds a value of its set.
// (A record resumes when any of its conditions holds; this is every condition of every record
// failing at once.) The nets of `others` tell the summary of their events (hintReaders), so
// that it tests them again only then.
struct ZelkQuietValues {
  struct Reading {
    const unsigned char* value;  // the value byte of another signal the hints read
    uint64_t set;                // the values of it at which a record resumes
    ZelkNet* net;                // the net it is the value of
  };
  uint64_t values = 0;  // bit v: the net's one byte v (v & 63) fails every condition on the net
  std::vector<Reading> others;
  bool stale = true;  // the list or its records' hints changed: recomputed before its next use
  bool othersStale = true;  // a signal of `others` changed since othersHold was computed
  bool othersHold = false;  // a signal of `others` holds a value of its set
  void testOthers() {
    othersStale = false;
    othersHold = false;
    for (const Reading& r : others)
      if (r.set >> (*r.value & 63u) & 1u) othersHold = true;
  }
  // Listed first in the armed list, where the scan finds it as a disarmed record of no process
  // and tests the summary.
  ZelkWaitInfo marker;
};

struct ZelkNet {
  // A wait record sensitive to elements lo..hi (the whole value when `whole`).
  struct Sensitivity {
    ZelkWaitInfo* record;
    int32_t lo;
    int32_t hi;
    bool whole;
  };

  int32_t id = 0;                        // creation order, for trace identifiers
  std::vector<unsigned char> value;      // effective value
  std::vector<unsigned char> lastValue;  // 'LAST_VALUE
  std::vector<ZelkScalarSlot> slots;     // scalar elements of the value, left to right
  std::vector<Zelk__s1*> members;        // the signal and the ports collapsed into it
  std::vector<Zelk__s2*> drivers;
  std::vector<Sensitivity> sensitivity;
  // The same entries split for the scan at an event: the records of whole-value entries that
  // may be armed (ZelkWaitInfo::listOnNets keeps it; led by the marker of `quiet` when there is
  // one), and the entries of element ranges (kept by addSensitivity).
  std::vector<ZelkWaitInfo*> armed;
  std::vector<Sensitivity> rangeEntries;
  std::unique_ptr<ZelkQuietValues> quiet;  // made once the armed list holds several hinted records
  std::vector<ZelkNet*> hintReaders;       // the nets whose summaries (quiet) read its value
  std::vector<uint64_t> elementEventCycle;  // per element, kept when hasRangeItems
  // Element attributes ('EVENT, 'LAST_VALUE, 'LAST_EVENT of one element), kept once a signal
  // on the net asks for them (elementAttributes):
  std::vector<int64_t> elementEventTime;        // per element: time of its latest event; INT64_MIN none
  std::vector<unsigned char> elementLastValue;  // per element: value before its latest event, laid out as value
  const ZelkEnumType* resolution = nullptr; // resolved subtype of the elements, if any
  uint64_t eventCycle = ~uint64_t(0);     // cycle of the latest event
  int64_t lastEventTime = INT64_MIN;      // time of the latest event; none yet
  int32_t dirtyLo = 0, dirtyHi = -1;      // elements to recompute in this cycle
  bool dirty = false;
  bool hasRangeItems = false;            // per-element event cycles kept (range items, element attributes)
  bool soleDriver = false;               // one driver and no per-element events (noteDrivers)
  bool soleByteDriver = false;           // the same, for a value of one byte
  bool elementAttributes = false;        // per-element history kept
  bool byteElements = false;              // every element is one byte, element i at byte i
  // Who else is told of its events, as bits tested together in the cycle.
  static constexpr uint8_t kTraced = 1;    // a trace observes its changes
  static constexpr uint8_t kHintRead = 2;  // summaries of other nets' hints read its value
  uint8_t watchers = 0;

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

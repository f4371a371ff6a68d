// The summary of the resume hints of a net's armed list (ZelkNet::quiet): at an event on a clock
// that many hinted processes wait on, the scan passes over the whole list when every hint of
// every record fails, instead of testing the records one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/process.h"

struct ZelkNet;

// What the hints of a net's armed list say together (kept for a list of several hinted records):
// an event on the net wakes none of its listed records while the net's new value is one of
// `values` and no signal of `others` holds a value of its set. (A record resumes when any of its
// conditions holds; this is every condition of every record failing at once.) The nets of
// `others` tell the summary of their events (ZelkNet::hintReaders), so that it tests them again
// only then.
//
// A record whose process has had a timed wait since it gave hints counts as one without hints
// (Zelk__s7::m_hintsTimed): a timed wait pending makes the record resume at any event, and the
// summary cannot tell when it ends without a test on the wake path of every process. The flag
// stays for the rest of the run, and only for the nets that process's records are on.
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
  // Listed first in the armed list, where the scan finds it as a disarmed record of no process
  // and tests the summary.
  ZelkWaitInfo marker;

  // The event on `net`, whose one byte is now `value`, wakes none of its listed records: every
  // condition of every record fails, those on the net at its new value, the others at the
  // current values of their signals.
  bool wakesNone(ZelkNet& net, unsigned char value) {
    if (stale || othersStale) [[unlikely]] return wakesNoneRefreshed(net, value);
    return (values >> (value & 63u) & 1u) && !othersHold;
  }
  // Computes `values` and `others` from the net's armed list and its records' hints.
  void summarise(const ZelkNet& net);
  // The event of a net whose value summaries read: they test their others again.
  static void noteRead(const ZelkNet& net);

 private:
  [[gnu::noinline]] bool wakesNoneRefreshed(ZelkNet& net, unsigned char value);
  // Summarises the list again; the nets of the others tell the summary of their events from now on.
  void refresh(ZelkNet& net);
  void testOthers();
};

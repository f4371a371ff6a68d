/*
 * Condenses the hints of a net's armed records into a 64-bit mask and a list of readings of other
 * signals. Work is put off until a wake test needs it: refresh comes first because it marks the
 * others stale, testOthers then clears that flag, and wakesNone finds both flags clear instead of
 * calling back here.
 */
#include "kernel/hint_summary.h"

#include <algorithm>

#include "kernel/net.h"
#include "kernel/signal.h"

void ZelkQuietValues::summarise(const ZelkNet& net) {
  others.clear();
  uint64_t summary = ~uint64_t(0);
  const unsigned char* self = net.value.size() == 1 ? net.value.data() : nullptr;
  for (const ZelkWaitInfo* record : net.armed) {
    if (record == &marker) continue;
    // A record without hints, or whose process has had timed waits, may resume at any event.
    if (!record->m_hinted || (record->m_process && record->m_process->m_hintsTimed)) summary = 0;
    if (summary == 0) break;
    for (int i = 0; i < record->m_conditionCount; ++i) {
      const unsigned char* value = record->m_conditionValue[i];
      const uint64_t set = record->m_conditionSet[i];
      if (value == self) {
        // Each hint on the net itself removes its waking values: sets 0b0100 and 0b1000 leave bits
        // 2 and 3 clear.
        summary &= ~set;
        continue;
      }
      auto same = std::find_if(others.begin(), others.end(), [&](const Reading& r) { return r.value == value; });
      if (same != others.end()) {
        same->set |= set;
        continue;
      }
      others.push_back({value, set, record->m_conditionSignal[i]->net()});
    }
  }
  // With no bit set wakesNone is false whatever the other signals hold, so their readings are
  // dropped.
  if (summary == 0) others.clear();
  values = summary;
}

void ZelkQuietValues::refresh(ZelkNet& net) {
  stale = false;
  summarise(net);
  for (const Reading& r : others) {
    if (!r.net) continue;
    auto& readers = r.net->hintReaders;
    // Repeated refreshes register the net once; a registration is not withdrawn here when the
    // reading disappears.
    if (std::find(readers.begin(), readers.end(), &net) == readers.end()) readers.push_back(&net);
    r.net->watchers |= ZelkNet::kHintRead;
  }
  othersStale = true;
}

void ZelkQuietValues::testOthers() {
  othersStale = false;
  othersHold = false;
  // A byte of 3 with set 0b1000 shifts a 1 into bit 0, so that reading holds.
  for (const Reading& r : others)
    if (r.set >> (*r.value & 63u) & 1u) othersHold = true;
}

bool ZelkQuietValues::wakesNoneRefreshed(ZelkNet& net, unsigned char value) {
  if (stale) refresh(net);
  if (othersStale) testOthers();
  return wakesNone(net, value);
}

void ZelkQuietValues::noteRead(const ZelkNet& net) {
  for (ZelkNet* reader : net.hintReaders)
    if (reader->quiet) reader->quiet->othersStale = true;
}

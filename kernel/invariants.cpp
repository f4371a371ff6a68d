// The invariant check of the sanitizer build (see invariants.h). Each check derives a cached
// flag, a list or a summary again from what it is made from, the way the code that keeps it would,
// and compares.
#include "kernel/invariants.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/kernel.h"
#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/signal.h"
#include "kernel/simulator.h"
#include "kernel/simulator_impl.h"

namespace {

// A name for a net in the messages: its first signal's.
std::string netName(const ZelkNet& net) {
  return net.members.empty() ? "net " + std::to_string(net.id)
                             : std::string("signal \"") + net.members.front()->declName() + "\"";
}

std::string processName(const Zelk__s7* p) { return p ? "process " + p->path() : "a record of no process"; }

// The time queue holds an entry of `object` (tagged as ZelkTimeQueue tags it) at `time`.
bool queued(const ZelkTimeQueue& queue, uintptr_t object, int64_t time) {
  return std::any_of(queue.begin(), queue.end(),
                     [&](const ZelkTimeQueue::Entry& e) { return e.object == object && e.time == time; });
}

// The n bytes at a and b are the same. (Eight at a time in a loop of its own: the sanitizer
// build intercepts memcmp, at a cost larger than the comparison's, and the check compares the
// whole value of every net after every cycle.)
bool sameBytes(const unsigned char* a, const unsigned char* b, std::size_t n) {
  uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    differ |= x ^ y;
  }
  for (; i < n; ++i) differ |= uint64_t(a[i] ^ b[i]);
  return differ == 0;
}

// Each element is one byte, at the offset of its index.
bool oneBytePerElement(const ZelkNet& net) {
  const std::size_t n = net.slots.size();
  if (n != net.value.size()) return false;
  int32_t differ = 0, i = 0;
  for (const ZelkScalarSlot& slot : net.slots) differ |= (slot.size ^ 1) | (slot.offset ^ i++);
  return differ == 0;
}

}  // namespace

// Reports the first difference found on standard error and aborts.
class ZelkInvariantFailure {
 public:
  explicit ZelkInvariantFailure(const ZelkSimulator& sim) : m_sim(sim) {}
  // `what` gives the message, made only when the invariant does not hold.
  template <typename What>
  void operator()(bool holds, What&& what) const {
    if (!holds) [[unlikely]]
      fail(what());
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    std::fprintf(stderr, "kernel invariant broken after cycle %" PRIu64 " at %s+%d: %s\n", m_sim.cycle(),
                 ZelkFormatTime(m_sim.now()).c_str(), m_sim.delta(), what.c_str());
    std::fflush(stderr);
    std::abort();
  }
  const ZelkSimulator& m_sim;
};

// Friend of the classes whose state it reads. Its cost grows with the design, not with what the
// cycle did: each object is visited a bounded number of times (a wait record's bindings once,
// from its process), so that every cycle of the whole test bench can be checked.
void ZelkInvariants::afterCycle(const ZelkSimulator& sim) {
  if (sim.m_fatal) return;  // after a fatal error the run has ended, perhaps a cycle half done
  const ZelkInvariantFailure check(sim);
  const ZelkSimulator::Impl& I = *sim.m_impl;

  // The cycle's lists are empty between cycles, and have the room their appends assume.
  check(sim.m_dirtyNets.empty() && sim.m_changedNets.empty() && sim.m_runList.empty() && sim.m_staleNets.empty(),
        [&] { return "a list of the cycle (dirty nets, changed nets, run list, stale nets) is not empty after it"; });
  // Nets and processes made in this cycle are prepared, and get their room, at the start of the
  // next.
  const bool anyLate = !I.lateNets.empty();
  const auto late = [&](const ZelkNet& net) {
    return anyLate && std::find(I.lateNets.begin(), I.lateNets.end(), &net) != I.lateNets.end();
  };
  check(sim.m_deltaDrivers.capacity() >= I.drivers.size(), [&] {
    return "the delta-driver list has room for " + std::to_string(sim.m_deltaDrivers.capacity()) + " of " +
           std::to_string(I.drivers.size()) + " drivers";
  });
  const std::size_t processes = sim.m_processes.size() - I.lateProcesses.size();
  check(sim.m_runList.capacity() >= processes, [&] {
    return "the run list has room for " + std::to_string(sim.m_runList.capacity()) + " of " +
           std::to_string(processes) + " processes";
  });

  // An entry is for a transaction in its driver's waveforms, or for its process's timed wait.
  const auto pending = [](const ZelkTimeQueue::Entry& e) {
    if (e.isProcess()) return e.process()->m_timedWaitPending && e.process()->m_timedWaitTime == e.time;
    return std::any_of(e.driver()->m_waves.begin(), e.driver()->m_waves.end(), [&](const auto& wave) {
      return std::any_of(wave.begin(), wave.end(), [&](const auto& t) { return t.time == e.time; });
    });
  };
  // The time queue: a heap of entries due after now. (The check allocates nothing: the tests of
  // the hot path count allocations.)
  const ZelkTimeQueue::Entry* heap = sim.m_timeQueue.begin();
  for (std::size_t i = 0; i < sim.m_timeQueue.size(); ++i) {
    check(heap[i].time > sim.m_now, [&] { return "a time-queue entry is due at or before now"; });
    check(i == 0 || heap[(i - 1) / 2].time <= heap[i].time, [&] { return "the time queue is not a heap"; });
    check(heap[i].time <= sim.m_cancelledUntil || pending(heap[i]), [&] {
      return "a time-queue entry at " + ZelkFormatTime(heap[i].time) +
             " is no longer due, after the latest time noted for such entries";
    });
  }

  // Drivers: their quiet flags, their place in the delta-driver list, their waveforms.
  const Zelk__s2* const* listedDrivers = sim.m_deltaDrivers.begin();
  const std::size_t listed = sim.m_deltaDrivers.size();
  for (std::size_t i = 0; i < listed; ++i) {
    check(listedDrivers[i]->m_deltaQueued, [&] { return "a driver in the delta-driver list is not marked queued"; });
    check(std::find(listedDrivers + i + 1, listedDrivers + listed, listedDrivers[i]) == listedDrivers + listed,
          [&] { return "a driver is twice in the delta-driver list"; });
  }
  std::size_t marked = 0;
  for (const Zelk__s2* d : I.drivers) marked += d->m_deltaQueued;
  check(marked == listed, [&] {
    return std::to_string(marked) + " drivers are marked queued, " + std::to_string(listed) +
           " are in the delta-driver list";
  });
  for (const Zelk__s2* d : I.drivers) {
    if (!d->m_signal || !d->net() || d->net()->members.empty() || late(*d->net()) || !d->sizedTo(*d->net())) continue;
    const ZelkNet& net = *d->net();
    const auto who = [&] { return "driver of " + netName(net) + " (" + processName(d->m_process) + ")"; };
    const uint32_t wholeSize =
        !d->m_driving.empty() && d->m_delta.size() == d->m_driving.size() ? uint32_t(d->m_driving.size()) : 0;
    check(d->m_wholeSize == wholeSize, [&] {
      return who() + ": its whole size is " + std::to_string(d->m_wholeSize) + ", not " + std::to_string(wholeSize);
    });
    int32_t pending = 0;
    for (const auto& wave : d->m_waves) {
      pending += !wave.empty();
      for (std::size_t k = 1; k < wave.size(); ++k)
        check(wave[k - 1].time < wave[k].time, [&] { return who() + ": its waveform is out of time order"; });
      // (Each transaction has its entry; the next one due is checked.)
      check(wave.empty() || queued(sim.m_timeQueue, reinterpret_cast<uintptr_t>(d), wave.front().time), [&] {
        return who() + ": a transaction at " + ZelkFormatTime(wave.front().time) + " has no time-queue entry";
      });
    }
    check(d->m_pendingTimed == pending, [&] {
      return who() + ": it counts " + std::to_string(d->m_pendingTimed) + " elements with timed transactions, not " +
             std::to_string(pending);
    });
    const bool quietOnceApplied = wholeSize == 1 && pending == 0;
    check(d->m_quietOnceApplied == quietOnceApplied, [&] { return who() + ": its quiet-once-applied flag is stale"; });
    check(d->m_quietByte == (quietOnceApplied && !d->m_deltaQueued),
          [&] { return who() + ": its quiet-byte flag is stale"; });
    const bool partial = d->m_deltaHi >= d->m_deltaLo;
    if (!d->m_deltaQueued) {
      check(!d->m_deltaAll && !partial, [&] { return who() + ": it holds a zero-delay value but is not queued"; });
    } else {
      check(d->m_deltaAll || partial, [&] { return who() + ": it is queued without a zero-delay value"; });
      check(!(net.elementCount() == 1 && !d->m_deltaAll),
            [&] { return who() + ": a one-element value is queued as an element"; });
    }
    for (int32_t e = 0; d->m_deltaQueued && e < int32_t(d->m_deltaMask.size()); ++e)
      check(!d->m_deltaMask[std::size_t(e)] || (partial && e >= d->m_deltaLo && e <= d->m_deltaHi), [&] {
        return who() + ": element " + std::to_string(e) + " has a zero-delay value outside the queued range";
      });
  }

  // Nets: the flags of their fast paths, their values, their armed lists and summaries.
  const auto index = [](const ZelkWaitInfo* r) { return r->m_process ? r->m_process->m_index : -1; };
  // The record is in the net's armed list (which is in registration order).
  const auto inArmedList = [&](const ZelkNet& net, const ZelkWaitInfo* record) {
    const int32_t key = index(record);
    auto it = std::lower_bound(net.armed.begin(), net.armed.end(), key,
                               [&](const ZelkWaitInfo* r, int32_t k) { return index(r) < k; });
    for (; it != net.armed.end() && index(*it) == key; ++it)
      if (*it == record) return true;
    return false;
  };
  // A record of a registered process: its bindings are checked from its process, once.
  const auto ofProcess = [&](const ZelkWaitInfo* r) {
    const Zelk__s7* p = r->m_process;
    return p && p->m_index >= 0 && std::size_t(p->m_index) < sim.m_processes.size() &&
           sim.m_processes[std::size_t(p->m_index)] == p;
  };
  std::size_t nets = 0, armedOfProcesses = 0;
  for (const ZelkNet& net : I.nets) {
    if (net.members.empty() || late(net)) continue;
    ++nets;
    const auto who = [&] { return netName(net); };
    const bool sole = net.drivers.size() == 1 && !net.hasRangeItems;
    check(net.soleDriver == sole, [&] { return who() + ": its sole-driver flag is stale"; });
    check(net.soleByteDriver == (sole && net.value.size() == 1),
          [&] { return who() + ": its sole-byte-driver flag is stale"; });
    check(net.byteElements == oneBytePerElement(net), [&] { return who() + ": its byte-elements flag is stale"; });
    check(!net.dirty, [&] { return who() + ": it is still marked dirty"; });
    check(net.lastValue.size() == net.value.size(),
          [&] { return who() + ": its 'LAST_VALUE has another size than its value"; });
    check(!net.hasRangeItems || net.elementEventCycle.size() == net.slots.size(),
          [&] { return who() + ": it keeps the event cycles of another number of elements"; });

    // The effective value is its drivers' (resolved by the pair table, for several).
    const bool several = net.drivers.size() > 1;
    const unsigned char* table = several && net.resolution ? net.resolution->pairTable() : nullptr;
    const int32_t lits = table ? net.resolution->literalCount() : 0;
    for (const Zelk__s2* d : net.drivers)
      check(d->net() == &net && d->sizedTo(net), [&] { return who() + ": a driver in its list is not sized to it"; });
    // One driver: the elements it drives are one run of bytes, compared at once (the loop below
    // then only names the element that differs).
    bool differs = several;
    if (net.drivers.size() == 1) {
      const Zelk__s2* d = net.drivers.front();
      if (d->firstElement() <= d->lastElement()) {
        const std::size_t lo = std::size_t(net.slots[std::size_t(d->firstElement())].offset);
        const ZelkScalarSlot& last = net.slots[std::size_t(d->lastElement())];
        differs = !sameBytes(net.value.data() + lo, d->driving() + lo, std::size_t(last.offset + last.size) - lo);
      }
    }
    for (int32_t e = 0; differs && e < net.elementCount(); ++e) {
      const ZelkScalarSlot& s = net.slots[std::size_t(e)];
      const unsigned char* driven = nullptr;
      unsigned char resolved = 0;
      int32_t found = 0;
      for (const Zelk__s2* d : net.drivers) {
        if (!d->drives(e)) continue;
        const unsigned char* v = d->driving() + s.offset;
        if (found++ == 0) {
          driven = v;
          resolved = *v;
        } else if (table) {
          resolved = table[resolved * lits + *v];
          driven = &resolved;
        } else {
          driven = nullptr;  // resolved by calling the design's function: not checked here
          break;
        }
      }
      if (!driven) continue;
      check(zelkSameBytes(net.value.data() + s.offset, driven, std::size_t(s.size)),
            [&] { return who() + ": element " + std::to_string(e) + " differs from what its drivers give it"; });
    }

    // The armed list: in registration order, led by the summary's marker when there is one;
    // each record in it by a listed whole binding, each armed record with a whole binding in it.
    // (For the records of registered processes, counted here and checked from their processes.)
    for (std::size_t k = 0; k < net.armed.size(); ++k) {
      const ZelkWaitInfo* r = net.armed[k];
      check(k == 0 || index(net.armed[k - 1]) <= index(r),
            [&] { return who() + ": its armed list is out of registration order"; });
      if (net.quiet && r == &net.quiet->marker) {
        check(k == 0, [&] { return who() + ": the marker of its summary is not first in its armed list"; });
        continue;
      }
      if (ofProcess(r)) {
        ++armedOfProcesses;
        continue;
      }
      check(std::any_of(r->m_bindings.begin(), r->m_bindings.end(),
                        [&](const ZelkWaitInfo::Binding& b) { return b.net == &net && b.whole && b.listed; }),
            [&] {
              return who() + ": a record of " + processName(r->m_process) +
                     " is in its armed list, not listed by a binding";
            });
    }
    check(!net.quiet || (!net.armed.empty() && net.armed.front() == &net.quiet->marker),
          [&] { return who() + ": its summary's marker is missing from its armed list"; });
    for (const ZelkNet::Sensitivity& s : net.sensitivity) {
      const ZelkWaitInfo* r = s.record;
      if (ofProcess(r)) continue;
      for (const ZelkWaitInfo::Binding& b : r->m_bindings) {
        if (b.net != &net || !b.whole) continue;
        check(!r->m_armed || b.listed,
              [&] { return who() + ": an armed record of " + processName(r->m_process) + " is not listed"; });
        check(!b.listed || inArmedList(net, r), [&] {
          return who() + ": a record of " + processName(r->m_process) + " is listed but not in its armed list";
        });
      }
    }

    // The summary of the hints, unless marked for a recomputation; what it reads of others, and
    // whether they hold a value of their sets, unless marked for a test.
    if (net.quiet && !net.quiet->stale) checkSummary(check, net);
  }
  check(sim.m_dirtyNets.capacity() >= nets && sim.m_changedNets.capacity() >= nets, [&] {
    return "the dirty-net or changed-net list has room for fewer than the " + std::to_string(nets) + " nets";
  });

  // Processes and their wait records.
  std::size_t listedOfProcesses = 0;
  for (std::size_t i = 0; i < sim.m_processes.size(); ++i) {
    const Zelk__s7* p = sim.m_processes[i];
    const auto who = [&] { return processName(p); };
    check(p->m_index == int32_t(i),
          [&] { return who() + ": its registration index is " + std::to_string(p->m_index); });
    check(p->m_singleWait == (p->m_waits.size() == 1), [&] { return who() + ": its single-wait flag is stale"; });
    if (p->m_timedWaitPending) {
      if (p->m_timedWaitTime == INT64_MIN)
        check(std::find(sim.m_deltaWakes.begin(), sim.m_deltaWakes.end(), p) != sim.m_deltaWakes.end(),
              [&] { return who() + ": its WAIT FOR 0 is not in the list of the next delta cycle"; });
      else
        check(queued(sim.m_timeQueue, reinterpret_cast<uintptr_t>(p) | 1u, p->m_timedWaitTime),
              [&] { return who() + ": its timed wait has no time-queue entry"; });
      check(!p->m_hinted || p->m_hintsTimed,
            [&] { return who() + ": a hinted process waits with a timeout, unnoticed"; });
    }
    for (const ZelkWaitInfo* w : p->m_waits) {
      check(w->m_process == p, [&] { return who() + ": a record of it names another process"; });
      for (const ZelkWaitInfo::Binding& b : w->m_bindings) {
        if (!b.net || b.net->members.empty() || late(*b.net)) continue;
        check(!b.listed || b.whole, [&] { return who() + ": a binding of it to part of a net is listed"; });
        check(!(w->m_armed && b.whole) || b.listed,
              [&] { return who() + ": an armed record of it is not listed on " + netName(*b.net); });
        if (!b.listed) continue;
        ++listedOfProcesses;
        check(inArmedList(*b.net, w),
              [&] { return who() + ": a record of it is listed but not in the armed list of " + netName(*b.net); });
      }
      if (!w->m_hinted) continue;
      check(p->m_hinted, [&] { return who() + ": a record of it has hints, the process is not marked hinted"; });
      for (int k = 0; k < w->m_conditionCount; ++k)
        check(w->m_conditionValue[k] == w->m_conditionSignal[k]->value(),
              [&] { return who() + ": a hint of it reads the value bytes of another net than its signal's"; });
    }
  }
  check(armedOfProcesses == listedOfProcesses, [&] {
    return "the armed lists hold " + std::to_string(armedOfProcesses) + " records of processes, their records list " +
           std::to_string(listedOfProcesses);
  });
}

void ZelkInvariants::beforeRun(const ZelkSimulator& sim) {
  const ZelkInvariantFailure check(sim);
  const Zelk__s7* const* list = sim.m_runList.begin();
  const std::size_t n = sim.m_runList.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Zelk__s7* p = list[i];
    const auto who = [&] { return processName(p); };
    check(p->m_index >= 0 && std::size_t(p->m_index) < sim.m_processes.size() &&
              sim.m_processes[std::size_t(p->m_index)] == p,
          [&] { return who() + ": it is in the run list but not registered"; });
    check(std::find(list + i + 1, list + n, p) == list + n, [&] { return who() + ": it is twice in the run list"; });
    check(!p->m_timedWaitPending, [&] { return who() + ": it is in the run list with a timed wait pending"; });
    check(sim.m_mixedWakes || i == 0 || list[i - 1]->m_index < p->m_index,
          [&] { return who() + ": the run list is out of registration order, and not marked for sorting"; });
  }
  // The stamps of the woken test: on the run list's first entries, and on no other process.
  const std::size_t stamped = sim.m_stampedCycle == sim.s_cycle ? sim.m_stamped : 0;
  for (std::size_t i = 0; i < stamped; ++i)
    check(list[i]->m_wokenCycle == sim.s_cycle,
          [&] { return processName(list[i]) + ": it is in the run list, not stamped as woken"; });
  std::size_t stamps = 0;
  for (const Zelk__s7* p : sim.m_processes) stamps += p->m_wokenCycle == sim.s_cycle;
  check(stamps == stamped, [&] {
    return std::to_string(stamps) + " processes are stamped as woken in this cycle, " + std::to_string(stamped) +
           " in the run list";
  });
}

// The summary of a net's hints agrees with its armed list and its records' hints, as
// ZelkQuietValues::summarise makes it: the values at which no listed record resumes (none when a
// record has no hints or hinted processes have had timed waits), and for each other signal the
// hints read, the values at which one resumes; and, unless marked for a test, whether those
// signals hold such a value. The nets of those signals tell the summary of their events.
void ZelkInvariants::checkSummary(const ZelkInvariantFailure& check, const ZelkNet& net) {
  const ZelkQuietValues& q = *net.quiet;
  const auto who = [&] { return netName(net) + ": its summary of hints"; };
  const unsigned char* self = net.value.size() == 1 ? net.value.data() : nullptr;
  uint64_t values = ~uint64_t(0);
  for (const ZelkWaitInfo* record : net.armed) {
    if (record == &q.marker) continue;
    if (!record->m_hinted || (record->m_process && record->m_process->m_hintsTimed)) values = 0;
    if (values == 0) break;
    for (int i = 0; i < record->m_conditionCount; ++i)
      if (record->m_conditionValue[i] == self) values &= ~record->m_conditionSet[i];
  }
  check(q.values == values, [&] { return who() + " holds other values than its list gives"; });
  if (values == 0) {
    check(q.others.empty(), [&] { return who() + " reads other signals though it holds no value"; });
    return;
  }
  // Every record has hints: each of those on other signals is read.
  for (const ZelkWaitInfo* record : net.armed)
    for (int i = 0; record != &q.marker && i < record->m_conditionCount; ++i) {
      const unsigned char* value = record->m_conditionValue[i];
      if (value == self) continue;
      const auto r = std::find_if(q.others.begin(), q.others.end(),
                                  [&](const ZelkQuietValues::Reading& o) { return o.value == value; });
      check(r != q.others.end() && r->net == record->m_conditionSignal[i]->net(),
            [&] { return who() + " leaves out a hint on another signal"; });
    }
  for (const ZelkQuietValues::Reading& r : q.others) {
    uint64_t set = 0;
    for (const ZelkWaitInfo* record : net.armed)
      for (int i = 0; record != &q.marker && i < record->m_conditionCount; ++i)
        if (record->m_conditionValue[i] == r.value) set |= record->m_conditionSet[i];
    check(set == r.set && std::count_if(q.others.begin(), q.others.end(),
                                        [&](const ZelkQuietValues::Reading& o) { return o.value == r.value; }) == 1,
          [&] { return who() + " reads another signal than its list gives, or with other values"; });
    if (!r.net) continue;
    check((r.net->watchers & ZelkNet::kHintRead) &&
              std::find(r.net->hintReaders.begin(), r.net->hintReaders.end(), &net) != r.net->hintReaders.end(),
          [&] { return who() + " reads " + netName(*r.net) + ", which does not tell it of its events"; });
  }
  if (q.othersStale) return;
  bool hold = false;
  for (const ZelkQuietValues::Reading& r : q.others)
    if (r.set >> (*r.value & 63u) & 1u) hold = true;
  check(q.othersHold == hold, [&] {
    return who() + " says that the signals it reads " + (hold ? "hold none" : "hold one") +
           " of their values, but they " + (hold ? "do" : "do not");
  });
}

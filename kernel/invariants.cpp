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
#include <utility>
#include <vector>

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

// The time queue's entries as (object, time) pairs, sorted.
using Entries = std::vector<std::pair<uintptr_t, int64_t>>;
bool has(const Entries& entries, uintptr_t object, int64_t time) {
  return std::binary_search(entries.begin(), entries.end(), std::make_pair(object, time));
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

// Friend of the classes whose state it reads.
void ZelkInvariants::afterCycle(const ZelkSimulator& sim) {
  if (sim.m_fatal) return;  // the run has ended; a fatal error may leave a cycle half done
  const ZelkInvariantFailure check(sim);
  const ZelkSimulator::Impl& I = *sim.m_impl;

  // The cycle's lists are empty between cycles, and have the room their appends assume.
  check(sim.m_dirtyNets.empty() && sim.m_changedNets.empty() && sim.m_runList.empty() && sim.m_staleNets.empty(), [&] {
    return std::string("a list of the cycle (dirty nets, changed nets, run list, stale nets) is not empty after it");
  });
  std::size_t nets = 0;
  for (const ZelkNet& net : I.nets) nets += !net.members.empty();
  check(sim.m_deltaDrivers.capacity() >= I.drivers.size(), [&] {
    return std::string("the delta-driver list has room for " + std::to_string(sim.m_deltaDrivers.capacity()) + " of " +
                       std::to_string(I.drivers.size()) + " drivers");
  });
  check(sim.m_dirtyNets.capacity() >= nets && sim.m_changedNets.capacity() >= nets, [&] {
    return std::string("the dirty-net or changed-net list has room for fewer than the " + std::to_string(nets) +
                       " nets");
  });
  // Processes registered in this cycle get their room at the start of the next.
  const std::size_t processes = sim.m_processes.size() - I.lateProcesses.size();
  check(sim.m_runList.capacity() >= processes, [&] {
    return std::string("the run list has room for " + std::to_string(sim.m_runList.capacity()) + " of " +
                       std::to_string(processes) + " processes");
  });

  // The time queue: a heap of entries due after now.
  Entries entries;
  const ZelkTimeQueue::Entry* heap = sim.m_timeQueue.begin();
  const std::size_t queued = sim.m_timeQueue.size();
  for (std::size_t i = 0; i < queued; ++i) {
    check(heap[i].time > sim.m_now, [&] { return std::string("a time-queue entry is due at or before now"); });
    check(i == 0 || heap[(i - 1) / 2].time <= heap[i].time,
          [&] { return std::string("the time queue is not a heap"); });
    entries.emplace_back(heap[i].object, heap[i].time);
  }
  std::sort(entries.begin(), entries.end());

  // Drivers: their quiet flags, their place in the delta-driver list, their waveforms.
  std::vector<const Zelk__s2*> queuedDrivers(sim.m_deltaDrivers.begin(), sim.m_deltaDrivers.end());
  std::sort(queuedDrivers.begin(), queuedDrivers.end());
  check(std::adjacent_find(queuedDrivers.begin(), queuedDrivers.end()) == queuedDrivers.end(),
        [&] { return std::string("a driver is twice in the delta-driver list"); });
  for (const Zelk__s2* d : I.drivers) {
    if (!d->m_signal || !d->net() || d->net()->members.empty() || !d->sizedTo(*d->net())) continue;
    const ZelkNet& net = *d->net();
    const auto who = [&] { return "driver of " + netName(net) + " (" + processName(d->m_process) + ")"; };
    const uint32_t wholeSize =
        !d->m_driving.empty() && d->m_delta.size() == d->m_driving.size() ? uint32_t(d->m_driving.size()) : 0;
    check(d->m_wholeSize == wholeSize, [&] {
      return std::string(who() + ": its whole size is " + std::to_string(d->m_wholeSize) + ", not " +
                         std::to_string(wholeSize));
    });
    int32_t pending = 0;
    for (const auto& wave : d->m_waves) {
      pending += !wave.empty();
      for (std::size_t k = 0; k < wave.size(); ++k) {
        check(k == 0 || wave[k - 1].time < wave[k].time,
              [&] { return std::string(who() + ": its waveform is out of time order"); });
        check(has(entries, reinterpret_cast<uintptr_t>(d), wave[k].time), [&] {
          return std::string(who() + ": a transaction at " + ZelkFormatTime(wave[k].time) + " has no time-queue entry");
        });
      }
    }
    check(d->m_pendingTimed == pending, [&] {
      return std::string(who() + ": it counts " + std::to_string(d->m_pendingTimed) +
                         " elements with timed transactions, not " + std::to_string(pending));
    });
    const bool quietOnceApplied = wholeSize == 1 && pending == 0;
    check(d->m_quietOnceApplied == quietOnceApplied,
          [&] { return std::string(who() + ": its quiet-once-applied flag is stale"); });
    check(d->m_quietByte == (quietOnceApplied && !d->m_deltaQueued),
          [&] { return std::string(who() + ": its quiet-byte flag is stale"); });
    const bool listed = std::binary_search(queuedDrivers.begin(), queuedDrivers.end(), d);
    check(d->m_deltaQueued == listed, [&] {
      return std::string(who() + (listed ? ": it is in the delta-driver list but not marked queued"
                                         : ": it is marked queued but not in the delta-driver list"));
    });
    const bool partial = d->m_deltaHi >= d->m_deltaLo;
    if (!d->m_deltaQueued) {
      check(!d->m_deltaAll && !partial,
            [&] { return std::string(who() + ": it holds a zero-delay value but is not queued"); });
    } else {
      check(d->m_deltaAll || partial, [&] { return std::string(who() + ": it is queued without a zero-delay value"); });
      check(!(net.elementCount() == 1 && !d->m_deltaAll),
            [&] { return std::string(who() + ": a one-element value is queued as an element"); });
    }
    for (int32_t e = 0; e < int32_t(d->m_deltaMask.size()); ++e)
      check(!d->m_deltaMask[std::size_t(e)] || (partial && e >= d->m_deltaLo && e <= d->m_deltaHi), [&] {
        return std::string(who() + ": element " + std::to_string(e) +
                           " has a zero-delay value outside the queued range");
      });
  }

  // Nets: the flags of their fast paths, their values, their armed lists and summaries.
  std::vector<ZelkQuietValues::Reading> others;
  for (const ZelkNet& net : I.nets) {
    if (net.members.empty()) continue;
    const auto who = [&] { return netName(net); };
    const bool sole = net.drivers.size() == 1 && !net.hasRangeItems;
    check(net.soleDriver == sole, [&] { return std::string(who() + ": its sole-driver flag is stale"); });
    check(net.soleByteDriver == (sole && net.value.size() == 1),
          [&] { return std::string(who() + ": its sole-byte-driver flag is stale"); });
    bool bytes = true;
    for (std::size_t i = 0; i < net.slots.size(); ++i)
      if (net.slots[i].size != 1 || net.slots[i].offset != int32_t(i)) bytes = false;
    check(net.byteElements == bytes, [&] { return std::string(who() + ": its byte-elements flag is stale"); });
    check(!net.dirty, [&] { return std::string(who() + ": it is still marked dirty"); });
    check(net.lastValue.size() == net.value.size(),
          [&] { return std::string(who() + ": its 'LAST_VALUE has another size than its value"); });
    check(!net.hasRangeItems || net.elementEventCycle.size() == net.slots.size(),
          [&] { return std::string(who() + ": it keeps the event cycles of another number of elements"); });

    // The effective value is its drivers' (resolved by the pair table, for several).
    const unsigned char* table = net.resolution ? net.resolution->pairTable() : nullptr;
    const int32_t lits = net.resolution ? net.resolution->literalCount() : 0;
    for (const Zelk__s2* d : net.drivers)
      check(d->net() == &net && d->sizedTo(net),
            [&] { return std::string(who() + ": a driver in its list is not sized to it"); });
    for (int32_t e = 0; e < net.elementCount() && !net.drivers.empty(); ++e) {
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
      check(std::memcmp(net.value.data() + s.offset, driven, std::size_t(s.size)) == 0, [&] {
        return std::string(who() + ": element " + std::to_string(e) + " differs from what its drivers give it");
      });
    }

    // The armed list: in registration order, led by the summary's marker when there is one;
    // each record in it by a listed whole binding, each armed record with a whole binding in it.
    const auto index = [](const ZelkWaitInfo* r) { return r->m_process ? r->m_process->m_index : -1; };
    for (std::size_t k = 0; k < net.armed.size(); ++k) {
      const ZelkWaitInfo* r = net.armed[k];
      check(k == 0 || index(net.armed[k - 1]) <= index(r),
            [&] { return std::string(who() + ": its armed list is out of registration order"); });
      if (net.quiet && r == &net.quiet->marker) {
        check(k == 0,
              [&] { return std::string(who() + ": the marker of its summary is not first in its armed list"); });
        continue;
      }
      check(std::any_of(r->m_bindings.begin(), r->m_bindings.end(),
                        [&](const ZelkWaitInfo::Binding& b) { return b.net == &net && b.whole && b.listed; }),
            [&] {
              return std::string(who() + ": a record of " + processName(r->m_process) +
                                 " is in its armed list, not listed by a binding");
            });
    }
    check(!net.quiet || (!net.armed.empty() && net.armed.front() == &net.quiet->marker),
          [&] { return std::string(who() + ": its summary's marker is missing from its armed list"); });
    for (const ZelkNet::Sensitivity& s : net.sensitivity) {
      const ZelkWaitInfo* r = s.record;
      for (const ZelkWaitInfo::Binding& b : r->m_bindings) {
        if (b.net != &net || !b.whole) continue;
        check(!r->m_armed || b.listed, [&] {
          return std::string(who() + ": an armed record of " + processName(r->m_process) + " is not listed");
        });
        check(!b.listed || std::find(net.armed.begin(), net.armed.end(), r) != net.armed.end(), [&] {
          return std::string(who() + ": a record of " + processName(r->m_process) +
                             " is listed but not in its armed list");
        });
      }
    }

    // The summary of the hints, unless marked for a recomputation; what it reads of others, and
    // whether they hold a value of their sets, unless marked for a test.
    if (net.quiet && !net.quiet->stale) {
      ZelkQuietValues fresh;
      fresh.summarise(net, sim.m_hintsTimed);
      const ZelkQuietValues& q = *net.quiet;
      check(q.values == fresh.values,
            [&] { return std::string(who() + ": its summary of hints holds other values than its list gives"); });
      bool same = q.others.size() == fresh.others.size();
      for (std::size_t k = 0; same && k < q.others.size(); ++k)
        same = q.others[k].value == fresh.others[k].value && q.others[k].set == fresh.others[k].set &&
               q.others[k].net == fresh.others[k].net;
      check(same,
            [&] { return std::string(who() + ": its summary of hints reads other signals than its list gives"); });
      for (const ZelkQuietValues::Reading& r : q.others) {
        if (!r.net) continue;
        check((r.net->watchers & ZelkNet::kHintRead) &&
                  std::find(r.net->hintReaders.begin(), r.net->hintReaders.end(), &net) != r.net->hintReaders.end(),
              [&] {
                return std::string(who() + ": " + netName(*r.net) +
                                   ", read by its summary of hints, does not tell it of its events");
              });
      }
      if (!q.othersStale) {
        bool hold = false;
        for (const ZelkQuietValues::Reading& r : q.others)
          if (r.set >> (*r.value & 63u) & 1u) hold = true;
        check(q.othersHold == hold, [&] {
          return std::string(who() + ": its summary of hints says that the signals it reads " +
                             (hold ? "hold none" : "hold one") + " of their values, but they " +
                             (hold ? "do" : "do not"));
        });
      }
    }
  }

  // Processes and their wait records.
  for (std::size_t i = 0; i < sim.m_processes.size(); ++i) {
    const Zelk__s7* p = sim.m_processes[i];
    const auto who = [&] { return processName(p); };
    check(p->m_index == int32_t(i),
          [&] { return std::string(who() + ": its registration index is " + std::to_string(p->m_index)); });
    check(p->m_singleWait == (p->m_waits.size() == 1),
          [&] { return std::string(who() + ": its single-wait flag is stale"); });
    if (p->m_timedWaitPending) {
      if (p->m_timedWaitTime == INT64_MIN)
        check(std::find(sim.m_deltaWakes.begin(), sim.m_deltaWakes.end(), p) != sim.m_deltaWakes.end(),
              [&] { return std::string(who() + ": its WAIT FOR 0 is not in the list of the next delta cycle"); });
      else
        check(has(entries, reinterpret_cast<uintptr_t>(p) | 1u, p->m_timedWaitTime),
              [&] { return std::string(who() + ": its timed wait has no time-queue entry"); });
      check(!p->m_hinted || sim.m_hintsTimed,
            [&] { return std::string(who() + ": a hinted process waits with a timeout, unnoticed"); });
    }
    for (const ZelkWaitInfo* w : p->m_waits) {
      check(w->m_process == p, [&] { return std::string(who() + ": a record of it names another process"); });
      if (!w->m_hinted) continue;
      check(p->m_hinted,
            [&] { return std::string(who() + ": a record of it has hints, the process is not marked hinted"); });
      for (int k = 0; k < w->m_conditionCount; ++k)
        check(w->m_conditionValue[k] == w->m_conditionSignal[k]->value(), [&] {
          return std::string(who() + ": a hint of it reads the value bytes of another net than its signal's");
        });
    }
  }
}

void ZelkInvariants::beforeRun(const ZelkSimulator& sim) {
  const ZelkInvariantFailure check(sim);
  std::vector<bool> seen(sim.m_processes.size(), false);
  const Zelk__s7* before = nullptr;
  for (const Zelk__s7* p : sim.m_runList) {
    const auto who = [&] { return processName(p); };
    check(p->m_index >= 0 && std::size_t(p->m_index) < sim.m_processes.size() &&
              sim.m_processes[std::size_t(p->m_index)] == p,
          [&] { return std::string(who() + ": it is in the run list but not registered"); });
    check(!seen[std::size_t(p->m_index)], [&] { return std::string(who() + ": it is twice in the run list"); });
    seen[std::size_t(p->m_index)] = true;
    check(!p->m_timedWaitPending,
          [&] { return std::string(who() + ": it is in the run list with a timed wait pending"); });
    check(sim.m_mixedWakes || !before || before->m_index < p->m_index, [&] {
      return std::string(who() + ": the run list is out of registration order, and not marked for sorting");
    });
    before = p;
  }
  // The stamps of the woken test: on the run list's first entries, and on no other process.
  const bool stamping = sim.m_stampedCycle == sim.s_cycle;
  for (std::size_t i = 0; stamping && i < sim.m_stamped; ++i)
    check(sim.m_runList.begin()[i]->m_wokenCycle == sim.s_cycle,
          [&] { return processName(sim.m_runList.begin()[i]) + ": it is in the run list, not stamped as woken"; });
  for (const Zelk__s7* p : sim.m_processes)
    check(p->m_wokenCycle != sim.s_cycle || seen[std::size_t(p->m_index)],
          [&] { return processName(p) + ": it is stamped as woken in this cycle, not in the run list"; });
}

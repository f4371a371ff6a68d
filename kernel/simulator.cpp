#include "kernel/simulator.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

#include "kernel/kernel.h"
#include "kernel/memory.h"
#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/region.h"
#include "kernel/signal.h"

namespace {
// A zero-delay loop that never lets time advance is reported as a fatal error.
constexpr int32_t kDeltaLimit = 100000;

// An entry of the time queue: a driver with transactions due, or a process's timed wait.
struct Timed {
  int64_t time;
  void* object;
  uint32_t generation;
  bool isProcess;
};
static_assert(sizeof(Timed) <= 24);

struct Later {
  bool operator()(const Timed& a, const Timed& b) const { return a.time > b.time; }
};

struct DeltaWake {
  Zelk__s7* process;
  uint32_t generation;
};

inline uint64_t loadElement(const unsigned char* p, int32_t size) {
  uint64_t v = 0;
  std::memcpy(&v, p, std::size_t(std::min(size, 8)));
  return v;
}
inline void storeElement(unsigned char* p, int32_t size, uint64_t v) { std::memcpy(p, &v, std::size_t(std::min(size, 8))); }

inline void markDirty(ZelkNet* net, int32_t lo, int32_t hi, std::vector<ZelkNet*>& dirty) {
  if (!net->dirty) {
    net->dirty = true;
    net->dirtyLo = lo;
    net->dirtyHi = hi;
    dirty.push_back(net);
  } else {
    net->dirtyLo = std::min(net->dirtyLo, lo);
    net->dirtyHi = std::max(net->dirtyHi, hi);
  }
}
}  // namespace

struct ZelkSimulator::Impl {
  std::deque<ZelkNet> nets;  // stable addresses
  std::vector<Zelk__s2*> drivers;
  std::vector<Zelk__s2*> deltaDrivers;
  std::vector<DeltaWake> deltaWakes;
  std::vector<Timed> heap;
  std::vector<ZelkNet*> dirtyNets;
  std::vector<ZelkNet*> changedNets;
  std::vector<Zelk__s7*> runList;
  std::vector<unsigned char> resolveScratch;
  int32_t deltasAtThisTime = 0;
};

ZelkSimulator& ZelkSimulator::instance() {
  static ZelkSimulator* sim = new ZelkSimulator;  // lives until the very end of the program
  return *sim;
}

ZelkSimulator::ZelkSimulator() : m_impl(std::make_unique<Impl>()) {}
ZelkSimulator::~ZelkSimulator() = default;

ZelkNet* ZelkSimulator::newNet() {
  m_impl->nets.emplace_back();
  ZelkNet* n = &m_impl->nets.back();
  n->id = int32_t(m_impl->nets.size()) - 1;
  return n;
}

void ZelkSimulator::addProcess(Zelk__s7* process) {
  if (process->m_registered) return;
  process->m_registered = true;
  process->m_index = int32_t(m_processes.size());
  m_processes.push_back(process);
  if (m_initialized) runProcess(process);  // a process registered after start runs at once
}

void ZelkSimulator::addDriver(Zelk__s2* driver) { m_impl->drivers.push_back(driver); }

void ZelkSimulator::noteReport(int32_t severity) {
  if (m_stopLevel >= 0 && severity >= m_stopLevel) {
    m_stopRequested = true;
    m_stopLevelHit = true;
    if (m_stopCause == ZelkStopCause::None) {
      m_stopCause = ZelkStopCause::StopLevel;
      m_stopSeverity = severity;
    }
  }
}

void ZelkSimulator::collapse(Zelk__s1* formal, Zelk__s1* actual) {
  ZelkNet* into = actual->m_net;
  ZelkNet* from = formal->m_net;
  if (!into || !from || into == from) return;
  if (into->value.size() != from->value.size() || into->slots.size() != from->slots.size()) {
    std::string text = std::string("port \"") + formal->declName() + "\" and its actual \"" + actual->declName() +
                       "\" differ in size (" + std::to_string(from->value.size()) + " and " +
                       std::to_string(into->value.size()) + " bytes); the port is left open";
    globalKernel.error(text.c_str(), "", "", "");
    return;
  }
  for (Zelk__s1* s : from->members) {
    s->m_net = into;
    s->m_value = into->value.data();
    into->members.push_back(s);
  }
  from->members.clear();
  for (auto& s : from->sensitivity) {
    into->sensitivity.push_back(s);
    for (ZelkWaitInfo::Binding& b : s.record->m_bindings)
      if (b.net == from) b.net = into;
  }
  from->sensitivity.clear();
  into->hasRangeItems = into->hasRangeItems || from->hasRangeItems;
  into->elementAttributes = into->elementAttributes || from->elementAttributes;
  if (!into->resolution) into->resolution = from->resolution;
}

void ZelkSimulator::finishElaboration() {
  Impl& I = *m_impl;
  for (ZelkNet& n : I.nets) n.drivers.clear();
  for (Zelk__s2* d : I.drivers) {
    ZelkNet* net = d->m_signal ? d->m_signal->m_net : nullptr;
    if (!net) continue;
    int32_t n = net->elementCount();
    if (!d->m_declared) {
      d->m_first = 0;
      d->m_last = n - 1;
      d->m_declared = true;
    }
    d->m_last = std::min(d->m_last, n - 1);
    d->m_driving = net->value;
    d->m_delta.assign(net->value.size(), 0);
    d->m_deltaMask.assign(std::size_t(std::max(n, 0)), 0);
    if (d->m_buffer.size() < net->value.size()) d->m_buffer.resize(net->value.size());
    net->drivers.push_back(d);
  }
  for (ZelkNet& net : I.nets) {
    if (net.members.empty()) continue;
    net.lastValue = net.value;
    net.byteElements = true;
    for (std::size_t i = 0; i < net.slots.size(); ++i)
      if (net.slots[i].size != 1 || net.slots[i].offset != int32_t(i)) net.byteElements = false;
    if (net.hasRangeItems) net.elementEventCycle.assign(net.slots.size(), ~uint64_t(0));
    if (net.elementAttributes) net.resetElementHistory();
    if (net.resolution) net.resolution->pairTable();
    if (net.drivers.size() > 1 && !net.resolution) {
      // An unresolved signal may have several drivers only on distinct elements.
      std::vector<int32_t> count(net.slots.size(), 0);
      for (Zelk__s2* d : net.drivers)
        for (int32_t e = d->m_first; e <= d->m_last; ++e)
          if (++count[std::size_t(e)] > 1) {
            std::string text = std::string("signal \"") + net.members.front()->declName() + "\" of " +
                               (net.members.front()->region() ? net.members.front()->region()->path() : "") +
                               " has several drivers but is not of a resolved subtype";
            globalKernel.error(text.c_str(), "", "", "");
            globalKernel.fatal("elaboration failed");
          }
    }
  }
  I.heap.reserve(1024);
  I.deltaDrivers.reserve(I.drivers.size());
  I.dirtyNets.reserve(I.nets.size());
  I.changedNets.reserve(I.nets.size());
  I.runList.reserve(m_processes.size());
  I.deltaWakes.reserve(m_processes.size());
}

void ZelkSimulator::initialize() {
  if (m_initialized) return;
  m_initialized = true;
  m_now = 0;
  m_delta = 0;
  m_cycle = 0;
  s_cycle = 0;
  try {
    finishElaboration();
  } catch (const ZelkError&) {
    m_fatal = true;
    return;
  }
  // Every process runs once, in registration order; 'EVENT is false throughout.
  for (std::size_t i = 0; i < m_processes.size() && !m_fatal; ++i) runProcess(m_processes[i]);
}

void ZelkSimulator::runProcess(Zelk__s7* p) {
  if (p->m_ended) return;
  p->m_timedWaitPending = false;
  m_current = p;
  ZelkMemPool::beginRun();
  struct Guard {
    ZelkSimulator* s;
    ~Guard() {
      ZelkMemPool::endRun();
      s->m_current = nullptr;
    }
  } guard{this};
  try {
    p->execute();
  } catch (const ZelkError&) {
    // The fatal error has been reported where it was raised; the run ends.
    m_fatal = true;
    return;
  }
  bool armed = p->m_timedWaitPending;
  for (ZelkWaitInfo* w : p->m_waits) armed = armed || w->status();
  if (!armed) p->m_ended = true;
}

void ZelkSimulator::wake(Zelk__s7* p) {
  if (p->m_wakeCycle == m_cycle || p->m_ended) return;
  p->m_wakeCycle = m_cycle;
  for (ZelkWaitInfo* w : p->m_waits) w->setStatus(false);
  ++p->m_waitGeneration;
  p->m_timedWaitPending = false;
  m_impl->runList.push_back(p);
}

void ZelkSimulator::scheduleDelta(Zelk__s2* driver) {
  if (driver->m_deltaQueued) return;
  driver->m_deltaQueued = true;
  m_impl->deltaDrivers.push_back(driver);
}

void ZelkSimulator::scheduleTimed(Zelk__s2* driver, int64_t time) {
  m_impl->heap.push_back({time, driver, 0, false});
  std::push_heap(m_impl->heap.begin(), m_impl->heap.end(), Later{});
}

void ZelkSimulator::processWait(Zelk__s7* process, int64_t delay) {
  if (!process) return;
  process->m_timedWaitPending = true;
  if (delay < 0) {
    std::string text = "negative delay " + ZelkFormatTime(delay) + " in a wait statement";
    globalKernel.error(text.c_str());
  }
  if (delay <= 0) {
    m_impl->deltaWakes.push_back({process, process->m_waitGeneration});
    return;
  }
  int64_t time = ZelkStandardPkg::timeAdd(m_now, delay);
  m_impl->heap.push_back({time, process, process->m_waitGeneration, true});
  std::push_heap(m_impl->heap.begin(), m_impl->heap.end(), Later{});
}

// The effective value of a net with one driver and no element ranges to note: the dirty
// elements lo..hi compared and copied as one run of bytes.
void ZelkSimulator::settleSingleDriver(ZelkNet* net, int32_t lo, int32_t hi) {
  int32_t from = net->slots[std::size_t(lo)].offset;
  const ZelkScalarSlot& lastSlot = net->slots[std::size_t(hi)];
  std::size_t bytes = std::size_t(lastSlot.offset + lastSlot.size - from);
  const unsigned char* src = net->drivers[0]->m_driving.data() + from;
  unsigned char* dst = net->value.data() + from;
  bool differs = bytes == 1 ? *dst != *src : std::memcmp(dst, src, bytes) != 0;
  if (!differs) return;
  // 'LAST_VALUE: the whole value just before this event.
  std::memcpy(net->lastValue.data(), net->value.data(), net->value.size());
  if (bytes == 1) *dst = *src;
  else std::memcpy(dst, src, bytes);
  net->eventCycle = m_cycle;
  net->lastEventTime = m_now;
  m_impl->changedNets.push_back(net);
  if (m_observer) m_observer->netChanged(net);
}

ZelkStopReason ZelkSimulator::runUntil(int64_t until, bool bounded) {
  Impl& I = *m_impl;
  if (m_fatal) return ZelkStopReason::Fatal;
  initialize();
  if (m_fatal) return ZelkStopReason::Fatal;
  m_break.store(false, std::memory_order_relaxed);
  if (m_stopRequested) {
    // A stop asked for outside any run (while the design was built or initialised) ends this
    // run before it advances.
    m_stopRequested = false;
    return ZelkStopReason::Stopped;
  }
  for (;;) {
    bool haveDelta = !I.deltaDrivers.empty() || !I.deltaWakes.empty();
    if (haveDelta) {
      if (++I.deltasAtThisTime > kDeltaLimit) {
        try {
          globalKernel.fatal("more than " + std::to_string(kDeltaLimit) + " delta cycles at " +
                             ZelkFormatTime(m_now) + ": a zero-delay loop");
        } catch (const ZelkError&) {
        }
        return ZelkStopReason::Fatal;
      }
      ++m_delta;
    } else {
      if (I.heap.empty()) {
        if (m_observer) m_observer->timeStepDone(m_now);
        if (bounded && until > m_now) m_now = until;
        return ZelkStopReason::Idle;
      }
      int64_t next = I.heap.front().time;
      if (bounded && next > until) {
        if (m_observer) m_observer->timeStepDone(m_now);
        if (until > m_now) {
          m_now = until;
          m_delta = 0;
        }
        return ZelkStopReason::TimeReached;
      }
      if (next != m_now && m_observer) m_observer->timeStepDone(m_now);
      m_now = next;
      m_delta = 0;
      I.deltasAtThisTime = 0;
    }
    s_cycle = ++m_cycle;

    // 1. Driver transactions due now.
    // (No process runs before phase 4, so the lists are read and cleared in place.)
    for (Zelk__s2* d : I.deltaDrivers) {
      d->m_deltaQueued = false;
      ZelkNet* net = d->m_signal->m_net;
      int32_t lo = d->m_deltaLo, hi = d->m_deltaHi;
      d->m_deltaLo = INT32_MAX;
      d->m_deltaHi = -1;
      unsigned char* mask = d->m_deltaMask.data();
      if (d->m_deltaAll) {
        // A whole assignment (perhaps followed by partial ones): every element at once.
        d->m_deltaAll = false;
        std::memcpy(d->m_driving.data(), d->m_delta.data(), d->m_driving.size());
        if (hi >= lo) std::memset(mask + lo, 0, std::size_t(hi - lo + 1));
        if (net->drivers.size() == 1 && !net->hasRangeItems) settleSingleDriver(net, 0, net->elementCount() - 1);
        else markDirty(net, 0, net->elementCount() - 1, I.dirtyNets);
        continue;
      }
      if (hi < lo) continue;
      if (net->byteElements) {
        unsigned char* driving = d->m_driving.data();
        const unsigned char* delta = d->m_delta.data();
        for (int32_t e = lo; e <= hi; ++e)
          if (mask[e]) {
            mask[e] = 0;
            driving[e] = delta[e];
          }
      } else {
        const auto& slots = net->slots;
        for (int32_t e = lo; e <= hi; ++e) {
          if (!mask[e]) continue;
          mask[e] = 0;
          const ZelkScalarSlot& s = slots[std::size_t(e)];
          std::memcpy(d->m_driving.data() + s.offset, d->m_delta.data() + s.offset, std::size_t(s.size));
        }
      }
      markDirty(net, lo, hi, I.dirtyNets);
    }
    I.deltaDrivers.clear();
    if (!haveDelta) {
      while (!I.heap.empty() && I.heap.front().time == m_now) {
        Timed t = I.heap.front();
        std::pop_heap(I.heap.begin(), I.heap.end(), Later{});
        I.heap.pop_back();
        if (t.isProcess) {
          auto* p = static_cast<Zelk__s7*>(t.object);
          if (p->m_waitGeneration == t.generation && p->m_timedWaitPending) wake(p);
          continue;
        }
        auto* d = static_cast<Zelk__s2*>(t.object);
        if (d->m_pendingTimed == 0) continue;
        ZelkNet* net = d->m_signal->m_net;
        int32_t lo = INT32_MAX, hi = -1;
        for (int32_t e = d->m_first; e <= d->m_last; ++e) {
          auto& wave = d->m_waves[std::size_t(e)];
          if (wave.empty() || wave.front().time != m_now) continue;
          const ZelkScalarSlot& s = net->slots[std::size_t(e)];
          storeElement(d->m_driving.data() + s.offset, s.size, wave.front().value);
          wave.erase(wave.begin());
          if (wave.empty()) --d->m_pendingTimed;
          lo = std::min(lo, e);
          hi = e;
        }
        if (hi >= 0) markDirty(net, lo, hi, I.dirtyNets);
      }
    }
    for (const DeltaWake& w : I.deltaWakes)
      if (w.process->m_waitGeneration == w.generation && w.process->m_timedWaitPending) wake(w.process);
    I.deltaWakes.clear();

    // 2. Effective values and events.
    for (ZelkNet* net : I.dirtyNets) {
      net->dirty = false;
      bool changed = false;
      const std::size_t ndrv = net->drivers.size();
      if (ndrv == 1 && !net->hasRangeItems) {
        settleSingleDriver(net, net->dirtyLo, net->dirtyHi);
        continue;
      }
      for (int32_t e = net->dirtyLo; e <= net->dirtyHi; ++e) {
        const ZelkScalarSlot& s = net->slots[std::size_t(e)];
        const unsigned char* src = nullptr;
        unsigned char resolved = 0;
        if (ndrv == 1) {
          src = net->drivers[0]->m_driving.data() + s.offset;
        } else {
          // Resolution over the drivers of this element, folded from the left.
          int32_t found = 0;
          const unsigned char* table = net->resolution ? net->resolution->pairTable() : nullptr;
          int32_t lits = net->resolution ? net->resolution->literalCount() : 0;
          I.resolveScratch.clear();
          for (Zelk__s2* d : net->drivers) {
            if (e < d->m_first || e > d->m_last) continue;
            const unsigned char* v = d->m_driving.data() + s.offset;
            if (found == 0) src = v;
            if (net->resolution) {
              if (table) resolved = found == 0 ? *v : table[resolved * lits + *v];
              else I.resolveScratch.push_back(*v);
            }
            ++found;
          }
          if (found == 0) continue;
          if (found > 1 && net->resolution) {
            if (!table) resolved = net->resolution->resolve(I.resolveScratch.data(), int32_t(I.resolveScratch.size()));
            src = &resolved;
          }
        }
        unsigned char* dst = net->value.data() + s.offset;
        if (std::memcmp(dst, src, std::size_t(s.size)) != 0) {
          // 'LAST_VALUE: the whole value just before this event.
          if (!changed) std::memcpy(net->lastValue.data(), net->value.data(), net->value.size());
          std::memcpy(dst, src, std::size_t(s.size));
          if (net->hasRangeItems) net->noteElementEvent(e, m_cycle, m_now);
          changed = true;
        }
      }
      if (changed) {
        net->eventCycle = m_cycle;
        net->lastEventTime = m_now;
        I.changedNets.push_back(net);
        if (m_observer) m_observer->netChanged(net);
      }
    }
    I.dirtyNets.clear();

    // 3. Processes whose armed wait records see an event.
    for (ZelkNet* net : I.changedNets) {
      for (const ZelkNet::Sensitivity& s : net->sensitivity) {
        if (!s.record->status()) continue;
        if (!s.whole) {
          bool hit = false;
          for (int32_t e = s.lo; e <= s.hi && !hit; ++e)
            hit = e >= 0 && e < int32_t(net->elementEventCycle.size()) && net->elementEventCycle[std::size_t(e)] == m_cycle;
          if (!hit) continue;
        }
        wake(s.record->process());
      }
    }
    I.changedNets.clear();

    // 4. Run them, in registration order.
    auto byIndex = [](const Zelk__s7* a, const Zelk__s7* b) { return a->m_index < b->m_index; };
    if (I.runList.size() > 1 && !std::is_sorted(I.runList.begin(), I.runList.end(), byIndex))
      std::sort(I.runList.begin(), I.runList.end(),
                [](const Zelk__s7* a, const Zelk__s7* b) { return a->m_index < b->m_index; });
    Zelk__s7* const* run = I.runList.data();
    for (std::size_t i = 0, n = I.runList.size(); i < n; ++i) {
      runProcess(run[i]);
      if (m_fatal) break;
    }
    I.runList.clear();

    if (m_fatal) {
      if (m_observer) m_observer->timeStepDone(m_now);
      return ZelkStopReason::Fatal;
    }
    if (m_break.load(std::memory_order_relaxed)) m_stopRequested = true;
    if (m_stopRequested) {
      m_stopRequested = false;
      m_break.store(false, std::memory_order_relaxed);
      if (m_observer) m_observer->timeStepDone(m_now);
      return ZelkStopReason::Stopped;
    }
  }
}

ZelkStopReason ZelkSimulator::runFor(int64_t duration) {
  if (duration < 0) duration = 0;
  int64_t until = ZelkStandardPkg::timeAdd(m_now, duration);
  return runUntil(until, true);
}

ZelkStopReason ZelkSimulator::runAll() { return runUntil(ZelkStandardPkg::MaxLongLong, false); }

void ZelkSimulator::clearForTests() {
  Impl& I = *m_impl;
  I.nets.clear();
  I.drivers.clear();
  I.deltaDrivers.clear();
  I.deltaWakes.clear();
  I.heap.clear();
  I.dirtyNets.clear();
  I.changedNets.clear();
  I.runList.clear();
  I.deltasAtThisTime = 0;
  m_processes.clear();
  m_packages.clear();
  m_top = nullptr;
  m_observer = nullptr;
  m_now = 0;
  m_delta = 0;
  m_cycle = 0;
  s_cycle = 0;
  m_initialized = false;
  m_stopRequested = false;
  m_fatal = false;
  m_errorStop = false;
  m_stopLevelHit = false;
  m_stopCause = ZelkStopCause::None;
  m_stopLevel = 3;
  m_break.store(false);
}

// ---------------------------------------------------------------------------------------------
// Driver assignments

void Zelk__s2::assignNow(int32_t firstElem, int32_t count) {
  ZelkNet* net = m_signal->net();
  if (m_delta.size() != net->value.size()) {
    // A driver made after the run started: take its place now.
    m_driving = net->value;
    m_delta.assign(net->value.size(), 0);
    m_deltaMask.assign(net->slots.size(), 0);
  }
  const auto& slots = net->slots;
  int32_t n = int32_t(slots.size());
  int32_t last = std::min(n - 1, firstElem + count - 1);
  if (firstElem < 0 || firstElem > last) return;
  int32_t base = slots[std::size_t(firstElem)].offset;
  if (firstElem == 0 && last == n - 1 && !m_deltaQueued && m_pendingTimed == 0) {
    // The driver already drives this value and nothing else is pending: the transaction would
    // change no effective value and cause no event, so none is scheduled.
    const std::size_t size = m_driving.size();
    if (size == 1 ? m_driving[0] == m_buffer[0] : std::memcmp(m_driving.data(), m_buffer.data(), size) == 0) return;
  }
  if (firstElem == 0 && last == n - 1) {
    if (net->value.size() == 1) m_delta[0] = m_buffer[0];
    else std::memcpy(m_delta.data(), m_buffer.data(), net->value.size());
    m_deltaAll = true;
  } else {
    m_deltaLo = std::min(m_deltaLo, firstElem);
    m_deltaHi = std::max(m_deltaHi, last);
    for (int32_t e = firstElem; e <= last; ++e) {
      const ZelkScalarSlot& s = slots[std::size_t(e)];
      std::memcpy(m_delta.data() + s.offset, m_buffer.data() + (s.offset - base), std::size_t(s.size));
      m_deltaMask[std::size_t(e)] = 1;
    }
  }
  if (m_pendingTimed > 0) {
    // A zero-delay assignment deletes every later transaction of those elements.
    for (int32_t e = firstElem; e <= last; ++e) {
      auto& wave = m_waves[std::size_t(e)];
      if (!wave.empty()) {
        wave.clear();
        --m_pendingTimed;
      }
    }
  }
  ZelkSimulator::instance().scheduleDelta(this);
}

void Zelk__s2::__f25() { assignNow(0, int32_t(m_signal->net()->slots.size())); }

void Zelk__s2::__f26() { __f25(); }

void Zelk__s2::__f24(int32_t offset, int32_t count, int64_t delay) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  m_lastOffset = offset;
  m_lastCount = 0;
  if (delay < 0) {
    std::string text = "negative delay " + ZelkFormatTime(delay) + " in a signal assignment";
    globalKernel.error(text.c_str());
    return;
  }
  if (delay == 0) {
    assignNow(offset, count);
    return;
  }
  ZelkNet* net = m_signal->net();
  const auto& slots = net->slots;
  int32_t n = int32_t(slots.size());
  int32_t last = std::min(n - 1, offset + count - 1);
  if (offset < 0 || offset > last) return;
  if (m_waves.size() != std::size_t(n)) m_waves.resize(std::size_t(n));
  const int64_t t = ZelkStandardPkg::timeAdd(sim.now(), delay);
  m_lastTime = t;
  if (t == ZelkStandardPkg::MaxLongLong) {
    // "Never": no transaction is queued, and none can be pending at or after it to delete.
    m_lastCount = last - offset + 1;
    return;
  }
  int32_t base = slots[std::size_t(offset)].offset;
  for (int32_t e = offset; e <= last; ++e) {
    const ZelkScalarSlot& s = slots[std::size_t(e)];
    uint64_t v = loadElement(m_buffer.data() + (s.offset - base), s.size);
    auto& wave = m_waves[std::size_t(e)];
    while (!wave.empty() && wave.back().time >= t) wave.pop_back();
    if (wave.empty()) ++m_pendingTimed;
    wave.push_back({t, v});
  }
  m_lastCount = last - offset + 1;
  sim.scheduleTimed(this, t);
}

void Zelk__s2::__f17(int64_t reject, int64_t) {
  if (m_lastCount <= 0) return;
  // A transaction at TIME'HIGH was not queued: it stands after the end of each waveform, with
  // its value still in the buffer.
  const bool never = m_lastTime == ZelkStandardPkg::MaxLongLong;
  const auto& slots = m_signal->net()->slots;
  const int32_t base = slots[std::size_t(m_lastOffset)].offset;
  int64_t windowStart = m_lastTime - std::max<int64_t>(reject, 0);
  for (int32_t e = m_lastOffset; e < m_lastOffset + m_lastCount; ++e) {
    auto& wave = m_waves[std::size_t(e)];
    if (wave.size() < (never ? 1u : 2u)) continue;
    // Old transactions inside the rejection window are removed, except the run of those just
    // before the new one that carry its value.
    std::size_t newest = never ? wave.size() : wave.size() - 1;
    const ZelkScalarSlot& s = slots[std::size_t(e)];
    uint64_t v = never ? loadElement(m_buffer.data() + (s.offset - base), s.size) : wave[newest].value;
    std::size_t keepFrom = newest;
    while (keepFrom > 0 && wave[keepFrom - 1].time >= windowStart && wave[keepFrom - 1].value == v) --keepFrom;
    std::size_t dropFrom = keepFrom;
    while (dropFrom > 0 && wave[dropFrom - 1].time >= windowStart) --dropFrom;
    if (dropFrom < keepFrom) wave.erase(wave.begin() + std::ptrdiff_t(dropFrom), wave.begin() + std::ptrdiff_t(keepFrom));
    if (wave.empty()) --m_pendingTimed;
  }
}

#include "kernel/simulator.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/invariants.h"
#include "kernel/kernel.h"
#include "kernel/memory.h"
#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/region.h"
#include "kernel/signal.h"
#include "kernel/simulator_impl.h"
#include "kernel/time_queue.h"

namespace {
// A zero-delay loop that never lets time advance is reported as a fatal error.
constexpr int32_t kDeltaLimit = 100000;

// Transient memory obtained by the processes run inside the scope is reclaimed when it ends.
struct TransientScope {
  TransientScope() { ZelkMemPool::beginRun(); }
  ~TransientScope() { ZelkMemPool::endRun(); }
  TransientScope(const TransientScope&) = delete;
  TransientScope& operator=(const TransientScope&) = delete;
};
}  // namespace

ZelkSimulator& ZelkSimulator::make() {
  static ZelkSimulator* sim = new ZelkSimulator;  // lives until the very end of the program
  s_instance = sim;
  return *sim;
}

ZelkSimulator::ZelkSimulator() : m_impl(std::make_unique<Impl>()) {}
ZelkSimulator::~ZelkSimulator() = default;

// ---------------------------------------------------------------------------------------------
// Elaboration

ZelkNet* ZelkSimulator::newNet() {
  m_impl->nets.emplace_back();
  ZelkNet* n = &m_impl->nets.back();
  n->id = int32_t(m_impl->nets.size()) - 1;
  // A net made after elaboration (a signal a process declares) gets what the cycle keeps of it in
  // the next cycle, before drivers made since join it: its value is not built yet.
  if (m_elaborated) {
    m_impl->lateNets.push_back(n);
    m_rareWork = true;
  }
  return n;
}

void ZelkSimulator::addProcess(Zelk__s7* process) {
  if (process->m_registered) return;
  process->m_registered = true;
  process->m_index = int32_t(m_processes.size());
  m_processes.push_back(process);
  // A process registered once the start-up has begun runs first in the next cycle.
  if (m_initialized) {
    m_impl->lateProcesses.push_back(process);
    m_rareWork = true;
  }
}

void ZelkSimulator::addDriver(Zelk__s2* driver) {
  m_impl->drivers.push_back(driver);
  m_deltaDrivers.reserve(m_impl->drivers.size());  // no cycle is applying transactions now
  if (!m_elaborated) return;
  // A driver made after elaboration takes the net's current value and joins the net in the next
  // cycle, before that cycle's transactions apply.
  if (ZelkNet* net = driver->signal() ? driver->net() : nullptr) driver->attachTo(*net, net->value);
  m_impl->lateDrivers.push_back(driver);
  m_rareWork = true;
}

void ZelkSimulator::addOwnedProcess(Zelk__s7* process) {
  if (process->m_registered) return;
  m_impl->adoptedProcesses.emplace_back(process);
  addProcess(process);
}

void ZelkSimulator::adoptWaitRecord(ZelkWaitInfo* record) { m_impl->adoptedWaits.emplace_back(record); }

void ZelkSimulator::adoptRegion(Zelk__s6* region) { m_impl->adoptedRegions.emplace_back(region); }

void ZelkSimulator::adoptSignal(Zelk__s1* signal) { m_impl->adoptedSignals.emplace_back(signal); }

void ZelkSimulator::adoptAccessObject(Zelk__s4* object) { m_impl->accessObjects.try_emplace(object, object); }

void ZelkSimulator::freeAccessObject(Zelk__s4* object) { m_impl->accessObjects.erase(object); }

void ZelkSimulator::noteReport(int32_t severity) {
  if (m_stopLevel >= 0 && severity >= m_stopLevel) {
    m_stopRequested = true;
    noteRunEnds();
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
    if (s->m_initial.empty()) s->m_initial = from->value;  // the port's own initial value
    s->m_net = into;
    s->m_value = into->value.data();
    into->members.push_back(s);
  }
  from->members.clear();
  for (auto& s : from->sensitivity) {
    into->addSensitivity(s);
    for (ZelkWaitInfo::Binding& b : s.record->m_bindings)
      if (b.net == from) b.net = into;
  }
  for (ZelkWaitInfo* record : from->armed)
    if (!from->quiet || record != &from->quiet->marker) ZelkWaitInfo::insertArmed(into, record);
  from->sensitivity.clear();
  from->armed.clear();
  from->quiet.reset();
  // The summaries that read the port's value are made again, reading the actual's.
  for (ZelkNet* reader : from->hintReaders) reader->noteArmedChanged();
  from->hintReaders.clear();
  from->rangeEntries.clear();
  into->hasRangeItems = into->hasRangeItems || from->hasRangeItems;
  into->noteDrivers();
  into->elementAttributes = into->elementAttributes || from->elementAttributes;
  if (!into->resolution) into->resolution = from->resolution;
}

// An unresolved signal may have several drivers only on distinct elements; more is an
// elaboration error, and fatal (reported here; the simulation has then ended).
bool ZelkSimulator::checkDriverCount(const ZelkNet& net) {
  if (net.drivers.size() < 2 || net.resolution) return true;
  std::vector<int32_t> count(net.slots.size(), 0);
  for (Zelk__s2* d : net.drivers)
    for (int32_t e = d->firstElement(); e <= d->lastElement(); ++e)
      if (++count[std::size_t(e)] > 1) {
        const Zelk__s1* s = net.members.front();
        std::string text = std::string("signal \"") + s->declName() + "\" of " +
                           (s->region() ? s->region()->path() : "") +
                           " has several drivers but is not of a resolved subtype";
        globalKernel.error(text.c_str(), "", "", "");
        globalKernel.fatalError("elaboration failed");
        return false;
      }
  return true;
}

void ZelkSimulator::finishElaboration() {
  Impl& I = *m_impl;
  for (ZelkNet& n : I.nets) n.drivers.clear();
  for (Zelk__s2* d : I.drivers) {
    ZelkNet* net = d->signal() ? d->net() : nullptr;
    if (!net) continue;
    // A driver starts with the initial value of the signal it is declared on: a port's own,
    // not its actual's.
    const std::vector<unsigned char>& own = d->signal()->m_initial;
    d->attachTo(*net, own.size() == net->value.size() ? own : net->value);
    net->drivers.push_back(d);
  }
  for (ZelkNet& net : I.nets) {
    if (net.members.empty()) continue;
    initialValue(net);
    prepareNet(net);
  }
  for (ZelkNet& net : I.nets) net.noteArmedChanged();  // the hints read the nets' values now
  m_timeQueue.reserve(1024);
  reserveNetLists();
  m_runList.reserve(m_processes.size());
  m_deltaWakes.reserve(m_processes.size());
}

// What the cycle keeps of a net beside its value, from its value, elements and drivers:
// 'LAST_VALUE, the flags of its fast paths, the element history asked for, the hints' value
// pointers. No event has happened on it yet.
void ZelkSimulator::prepareNet(ZelkNet& net) {
  if (net.resolution) net.resolution->pairTable();
  net.noteDrivers();
  net.lastValue = net.value;
  net.byteElements = true;
  for (std::size_t i = 0; i < net.slots.size(); ++i)
    if (net.slots[i].size != 1 || net.slots[i].offset != int32_t(i)) net.byteElements = false;
  if (net.hasRangeItems) net.elementEventCycle.assign(net.slots.size(), ~uint64_t(0));
  if (net.elementAttributes) net.resetElementHistory();
  for (const ZelkNet::Sensitivity& s : net.sensitivity) s.record->refreshHints();
}

// The lists of nets the cycle appends to without a test hold each net once: room for every net.
void ZelkSimulator::reserveNetLists() {
  m_dirtyNets.reserve(m_impl->nets.size());
  m_changedNets.reserve(m_impl->nets.size());
}

void ZelkSimulator::endElaboration() {
  if (m_elaborated) return;
  m_elaborated = true;
  // What is reported outside any process from now on is reported by no region.
  globalKernel.setScope(nullptr);
  try {
    finishElaboration();
  } catch (const ZelkError&) {
    // A fatal error raised by design code it calls (a resolution function), reported there.
    noteFatal();
  }
}

void ZelkSimulator::initialize() {
  if (m_initialized) return;
  endElaboration();
  m_initialized = true;
  m_now = 0;
  m_delta = 0;
  s_cycle = 0;
  if (m_fatal) return;
  for (const ZelkNet& net : m_impl->nets)
    if (!net.members.empty() && !checkDriverCount(net)) return;
  // Every process registered so far runs once, in registration order; 'EVENT is false
  // throughout. Those registered meanwhile wait for the first cycle.
  const std::size_t registered = m_processes.size();
  for (std::size_t i = 0; i < registered; ++i) m_processes[i]->m_started = true;
  for (std::size_t i = 0; i < registered && !m_fatal; ++i) {
    TransientScope scope;
    runProcess(m_processes[i]);
  }
  m_current = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Run side: waits and transactions

// Runs a process woken in this cycle (its records disarmed, no timed wait pending). Returning
// with nothing armed, it has ended: nothing can wake it again. The caller clears m_current once
// its processes have run (an exception that leaves the run clears it here). False when a fatal
// error ended the run.
inline bool ZelkSimulator::runProcess(Zelk__s7* p) {
  m_current = p;
  try {
    p->execute();
  } catch (const ZelkError&) {
    // The fatal error has been reported where it was raised; the run ends.
    noteFatal();
    return false;
  } catch (...) {
    m_current = nullptr;
    throw;
  }
  return true;
}

// A process is woken at most once per cycle without a check: what wakes it (an armed record,
// its current timed wait, its WAIT FOR 0) is each cancelled by waking it.
inline void ZelkSimulator::wake(Zelk__s7* p) {
  if (!m_runList.empty()) m_mixedWakes = true;  // from another source than the one before
  for (ZelkWaitInfo* w : p->m_waits) w->m_armed = false;  // every record of the process
  p->m_timedWaitPending = false;
  m_runList.pushReserved(p);
}

// Wakes the process of an armed record that sees an event. (A process with an armed record
// has not ended, nor been woken in this cycle: waking disarms every record of the process.)
inline void ZelkSimulator::wakeFrom(ZelkWaitInfo* fired) {
  Zelk__s7* const p = fired->m_process;
  // Every record of the process is disarmed; usually the one that fired is its only one.
  if (p->m_singleWait) fired->m_armed = false;
  else
    for (ZelkWaitInfo* w : p->m_waits) w->m_armed = false;
  p->m_timedWaitPending = false;
  m_runList.pushReserved(p);
}

// The wakes leave the stamps to this test, so that they cost the usual cycle nothing: the
// processes woken since its last call in this cycle are stamped first (each once per cycle).
bool ZelkSimulator::wokenInThisCycle(const Zelk__s7* p) {
  if (m_stampedCycle != s_cycle) {
    m_stampedCycle = s_cycle;
    m_stamped = 0;
  }
  for (; m_stamped < m_runList.size(); ++m_stamped) m_runList[m_stamped]->m_wokenCycle = s_cycle;
  return p->m_wokenCycle == s_cycle;
}

void ZelkSimulator::scheduleTimed(Zelk__s2* driver, int64_t time) {
  const ZelkTimeQueue::Entry entry = ZelkTimeQueue::forDriver(time, driver);
  if (!m_timeQueue.tryPush(entry)) pushGrowing(entry);
}

void ZelkSimulator::processWait(Zelk__s7* process, int64_t delay) {
  if (!process) return;
  process->m_timedWaitPending = true;
  if (process->m_hinted) [[unlikely]] noteHintedTimedWait(process);
  if (delay <= 0) return waitForDelta(process, delay);
  const int64_t time = ZelkStandardPkg::timeAdd(m_now, delay);
  process->m_timedWaitTime = time;
  // With wait records, an event may end the wait before its time.
  if (!process->m_waits.empty()) [[unlikely]] noteCancelled(time);
  const ZelkTimeQueue::Entry entry = ZelkTimeQueue::forProcess(time, process);
  if (!m_timeQueue.tryPush(entry)) pushGrowing(entry);  // the usual path saves no registers
}

void ZelkSimulator::noteHintedTimedWait(Zelk__s7* process) {
  if (process->m_hintsTimed) return;
  process->m_hintsTimed = true;
  for (const ZelkWaitInfo* record : process->m_waits)
    for (const ZelkWaitInfo::Binding& b : record->m_bindings)
      if (b.net) b.net->noteArmedChanged();
}

void ZelkSimulator::pushGrowing(ZelkTimeQueue::Entry entry) { m_timeQueue.push(entry); }

// WAIT FOR 0 (after reporting a negative delay): the process resumes in the next delta cycle.
// Out of line, so that the timed wait's path saves no registers.
void ZelkSimulator::waitForDelta(Zelk__s7* process, int64_t delay) {
  if (delay < 0) {
    std::string text = "negative delay " + ZelkFormatTime(delay) + " in a wait statement";
    globalKernel.error(text.c_str());
  }
  process->m_timedWaitTime = INT64_MIN;
  m_deltaWakes.push_back(process);
  m_rareWork = true;
}

// ---------------------------------------------------------------------------------------------
// The simulation cycle

ZelkStopReason ZelkSimulator::runUntil(int64_t until, bool bounded) {
  if (m_fatal) return ZelkStopReason::Fatal;
  initialize();
  if (m_fatal) return ZelkStopReason::Fatal;
  if (m_stopRequested) {
    // A stop asked for outside any run (while the design was built or initialised) ends this
    // run before it advances.
    m_stopRequested = false;
    m_break = 0;
    return ZelkStopReason::Stopped;
  }
  // A break requested as the run begins (a signal while it initialises) is kept: it ends this
  // run after its first cycle.
  // Memory the design takes during the run (in its processes, in resolution functions) is
  // transient: given back after each cycle's processes, and when the run returns.
  TransientScope scope;
  for (;;) {
    ZelkStopReason reason;
    const CycleKind kind = advanceTime(until, bounded, reason);
    if (kind == CycleKind::None)
      return endRun(reason, bounded && reason != ZelkStopReason::Fatal ? until : m_now);
    applyTransactions(kind == CycleKind::TimeStep);
    updateNets();
    wakeProcesses();
    if constexpr (kZelkCheckInvariants) ZelkInvariants::beforeRun(*this);
    runProcesses();
    if constexpr (kZelkCheckInvariants) ZelkInvariants::afterCycle(*this);
    if (m_break) {
      // A fatal error, a stop request or a break.
      if (m_fatal) return endRun(ZelkStopReason::Fatal, m_now);
      m_stopRequested = false;
      m_break = 0;
      return endRun(ZelkStopReason::Stopped, m_now);
    }
  }
}

// The phases are forced inline into runUntil's loop: kept out of line, their calls and the
// state reloaded around them cost a tenth of the cycle.

// Phase 1: a delta cycle when anything is due in the next delta, else the earliest pending
// time. None (with the reason) when the run ends here instead.
[[gnu::always_inline]] inline ZelkSimulator::CycleKind ZelkSimulator::advanceTime(int64_t until, bool bounded,
                                                                              ZelkStopReason& reason) {
  const bool delta = !m_deltaDrivers.empty() || (m_rareWork && rareDeltaWork());
  if (delta) {
    if (m_delta >= kDeltaLimit) [[unlikely]] {
      const std::string text = "more than " + std::to_string(kDeltaLimit) + " delta cycles at " +
                               ZelkFormatTime(m_now) + ": a zero-delay loop";
      globalKernel.fatalError(text.c_str());
      reason = ZelkStopReason::Fatal;
      return CycleKind::None;
    }
    ++m_delta;
  } else {
    const bool idle = m_timeQueue.empty();
    if (idle || (bounded && m_timeQueue.top().time > until)) {
      reason = idle ? ZelkStopReason::Idle : ZelkStopReason::TimeReached;
      return CycleKind::None;
    }
    if (!bounded && m_timeQueue.top().time <= m_cancelledUntil) [[unlikely]] {
      dropEntriesNoLongerDue();
      if (m_timeQueue.empty()) {
        reason = ZelkStopReason::Idle;
        return CycleKind::None;
      }
    }
    const int64_t next = m_timeQueue.top().time;
    if (next != m_now && m_observer) m_observer->timeStepDone(m_now);
    m_now = next;
    m_delta = 0;
  }
  ++s_cycle;
  return delta ? CycleKind::Delta : CycleKind::TimeStep;
}

// The driver of elements lo..hi of the net changed: the net is settled in phase 3.
inline void ZelkSimulator::markDirty(ZelkNet* net, int32_t lo, int32_t hi) {
  if (!net->dirty) {
    net->dirty = true;
    net->dirtyLo = lo;
    net->dirtyHi = hi;
    m_dirtyNets.pushReserved(net);
  } else {
    net->dirtyLo = std::min(net->dirtyLo, lo);
    net->dirtyHi = std::max(net->dirtyHi, hi);
  }
}

// Phase 2: drivers made since the last cycle join their nets; every transaction due now
// becomes its driver's value, and the nets it drives are marked for update (a net of one driver
// assigned as a whole is settled at once, with its event). A timed wait that
// expires now wakes its process. (No process runs before phase 5, so the lists are read and
// cleared in place.)
[[gnu::always_inline]] inline void ZelkSimulator::applyTransactions(bool timeStep) {
  if (m_rareWork) attachLateDrivers();
  if (!timeStep) {
    for (Zelk__s2* d : m_deltaDrivers) {
      ZelkNet* net = d->net();
      if (net->soleByteDriver && d->wholeQueued() && !net->dirty) [[likely]] {
        // The usual case: the one driver of a one-byte value (one element: every assignment is
        // whole) gives the net its value, settled here.
        settleByte(net, d->applyDeltaByte());
        continue;
      }
      if (d->wholeQueued()) {
        d->applyWholeDelta();
        // The net's one driver gives it its whole value: settled here. (No timed transaction
        // applies in a delta cycle, so these nets still come first.)
        if (net->soleDriver && !net->dirty) settleWhole(net, d->driving());
        else markDirty(net, 0, net->elementCount() - 1);
        continue;
      }
      const Zelk__s2::Changed changed = d->applyElementDeltas(*net);
      if (changed.any()) markDirty(net, changed.lo, changed.hi);
    }
    m_deltaDrivers.clear();
    return;
  }
  // A time step: no zero-delay transaction is pending (else a delta cycle would run first), and
  // the queue's earliest entry is due now.
  do {
    const ZelkTimeQueue::Entry t = m_timeQueue.top();
    m_timeQueue.pop();
    if (t.isProcess()) {
      // The process's timed wait ends now unless it was overtaken (an older wait's entry; a
      // newer one at this same time wakes it once).
      Zelk__s7* const p = t.process();
      if (p->m_timedWaitPending && p->m_timedWaitTime == m_now) wake(p);
      continue;
    }
    Zelk__s2* const d = t.driver();
    ZelkNet* net = d->net();
    const Zelk__s2::Changed changed = d->applyTimed(*net, m_now);
    if (changed.any()) markDirty(net, changed.lo, changed.hi);
  } while (!m_timeQueue.empty() && m_timeQueue.top().time == m_now);
}

// The one driver of a one-byte net drives `next` now.
inline void ZelkSimulator::settleByte(ZelkNet* net, unsigned char next) {
  unsigned char* value = net->value.data();
  if (*value == next) return;
  net->lastValue.data()[0] = *value;  // 'LAST_VALUE
  *value = next;
  noteEvent(net);
}

// The one driver of the net drives the whole value `next` now.
inline void ZelkSimulator::settleWhole(ZelkNet* net, const unsigned char* next) {
  unsigned char* value = net->value.data();
  const std::size_t size = net->value.size();
  if (zelkSameBytes(value, next, size)) return;
  // 'LAST_VALUE: the whole value just before this event.
  zelkCopyBytes(net->lastValue.data(), value, size);
  zelkCopyBytes(value, next, size);
  noteEvent(net);
}

bool ZelkSimulator::rareDeltaWork() const {
  const Impl& I = *m_impl;
  return !m_deltaWakes.empty() || !I.lateProcesses.empty() || !I.lateDrivers.empty();
}

void ZelkSimulator::dropEntriesNoLongerDue() {
  while (!m_timeQueue.empty() && m_timeQueue.top().time <= m_cancelledUntil && !stillDue(m_timeQueue.top()))
    m_timeQueue.pop();
}

bool ZelkSimulator::stillDue(const ZelkTimeQueue::Entry& entry) const {
  if (entry.isProcess()) {
    const Zelk__s7* p = entry.process();
    return p->m_timedWaitPending && p->m_timedWaitTime == entry.time;
  }
  return entry.driver()->hasTransactionAt(entry.time);
}

void ZelkSimulator::attachLateDrivers() {
  Impl& I = *m_impl;
  if (!I.lateNets.empty()) {
    // Nets made since: their values are built; room for them in the lists of nets (which are
    // empty between cycles).
    for (ZelkNet* net : I.lateNets)
      if (!net->members.empty()) prepareNet(*net);
    I.lateNets.clear();
    reserveNetLists();
  }
  m_runList.reserve(m_processes.size());  // room for the processes registered since
  for (Zelk__s2* d : I.lateDrivers) {
    ZelkNet* net = d->signal() ? d->net() : nullptr;
    if (!net || net->members.empty()) continue;
    if (!d->sizedTo(*net)) d->attachTo(*net, net->value);
    net->drivers.push_back(d);
    net->noteDrivers();
    checkDriverCount(*net);  // when it fails, the run ends after this cycle
    if (d->lastElement() >= d->firstElement()) markDirty(net, d->firstElement(), d->lastElement());
  }
  I.lateDrivers.clear();
}

// Phase 3: the effective value of every net marked in phase 2, and its events (the nets of
// one driver assigned as a whole were settled in phase 2, before these).
inline void ZelkSimulator::updateNets() {
  if (m_dirtyNets.empty()) return;  // usually: the nets of one driver were settled in phase 2
  for (ZelkNet* net : m_dirtyNets) {
    if (!m_runList.empty()) m_mixedWakes = true;  // timed waits ended: its event may wake others
    settleNet(net);
  }
  m_dirtyNets.clear();
}

inline void ZelkSimulator::settleNet(ZelkNet* net) {
  net->dirty = false;
  if (net->soleDriver) {
    // One driver and no element ranges to note: the dirty elements compared and copied as one
    // run of bytes.
    const int32_t from = net->slots[std::size_t(net->dirtyLo)].offset;
    const ZelkScalarSlot& lastSlot = net->slots[std::size_t(net->dirtyHi)];
    const std::size_t bytes = std::size_t(lastSlot.offset + lastSlot.size - from);
    const unsigned char* src = net->drivers[0]->driving() + from;
    unsigned char* dst = net->value.data() + from;
    if (zelkSameBytes(dst, src, bytes)) return;
    // 'LAST_VALUE: the whole value just before this event.
    zelkCopyBytes(net->lastValue.data(), net->value.data(), net->value.size());
    zelkCopyBytes(dst, src, bytes);
    noteEvent(net);
    return;
  }
  bool changed = false;
  for (int32_t e = net->dirtyLo; e <= net->dirtyHi; ++e) {
    const ZelkScalarSlot& s = net->slots[std::size_t(e)];
    unsigned char resolved = 0;
    const unsigned char* src = drivenValue(*net, e, resolved);
    if (!src) continue;
    unsigned char* dst = net->value.data() + s.offset;
    if (std::memcmp(dst, src, std::size_t(s.size)) != 0) {
      // 'LAST_VALUE: the whole value just before this event.
      if (!changed) std::memcpy(net->lastValue.data(), net->value.data(), net->value.size());
      std::memcpy(dst, src, std::size_t(s.size));
      if (net->hasRangeItems) net->noteElementEvent(e, s_cycle, m_now);
      changed = true;
    }
  }
  if (changed) noteEvent(net);
}

// The value the drivers give element e of the net: the one driver's, or the resolution of
// theirs (folded from the left); null when no driver drives e. One-byte results go through
// `resolved`.
inline const unsigned char* ZelkSimulator::drivenValue(const ZelkNet& net, int32_t e, unsigned char& resolved) {
  const std::size_t offset = std::size_t(net.slots[std::size_t(e)].offset);
  if (net.drivers.size() == 1) {
    const Zelk__s2* d = net.drivers[0];
    return d->drives(e) ? d->driving() + offset : nullptr;
  }
  Impl& I = *m_impl;
  const unsigned char* src = nullptr;
  int32_t found = 0;
  const unsigned char* table = net.resolution ? net.resolution->pairTable() : nullptr;
  const int32_t lits = net.resolution ? net.resolution->literalCount() : 0;
  I.resolveScratch.clear();
  for (const Zelk__s2* d : net.drivers) {
    if (!d->drives(e)) continue;
    const unsigned char* v = d->driving() + offset;
    if (found == 0) src = v;
    if (net.resolution) {
      if (table) resolved = found == 0 ? *v : table[resolved * lits + *v];
      else I.resolveScratch.push_back(*v);
    }
    ++found;
  }
  if (found > 1 && net.resolution) {
    if (!table) resolved = net.resolution->resolve(I.resolveScratch.data(), int32_t(I.resolveScratch.size()));
    return &resolved;
  }
  return src;
}

// At elaboration: the value of a driven net at time 0 is its drivers' initial values, resolved
// as in any cycle; elements that nothing drives keep the declared initial value. No event.
void ZelkSimulator::initialValue(ZelkNet& net) {
  if (net.drivers.empty()) return;
  for (int32_t e = 0; e < net.elementCount(); ++e) {
    unsigned char resolved = 0;
    const unsigned char* src = drivenValue(net, e, resolved);
    const ZelkScalarSlot& s = net.slots[std::size_t(e)];
    if (src) std::memcpy(net.value.data() + s.offset, src, std::size_t(s.size));
  }
}

inline void ZelkSimulator::noteEvent(ZelkNet* net) {
  net->eventCycle = s_cycle;
  net->lastEventTime = m_now;
  if (!m_changedNets.empty()) m_mixedWakes = true;  // the wakes of several nets
  m_changedNets.pushReserved(net);
  if (const uint8_t watchers = net->watchers) {
    if (watchers == ZelkNet::kTraced) {
      if (m_observer) m_observer->netChanged(net);
    } else {
      noteWatched(*net);
    }
  }
}

void ZelkSimulator::noteWatched(ZelkNet& net) {
  if (net.watchers & ZelkNet::kHintRead) ZelkQuietValues::noteRead(net);
  if ((net.watchers & ZelkNet::kTraced) && m_observer) m_observer->netChanged(&net);
}

// Phase 4: processes resuming after a WAIT FOR 0, processes whose armed wait records see an
// event, and processes registered since the last cycle.
[[gnu::always_inline]] inline void ZelkSimulator::wakeProcesses() {
  if (m_changedNets.empty()) {
    if (m_rareWork) wakeRarely();
    return;
  }
  const uint64_t cycle = s_cycle;
  // An armed record that sees an event wakes its process, unless the process said it would
  // only arm the record again (then it stays suspended).
  for (ZelkNet* net : m_changedNets) {
    for (ZelkWaitInfo* const record : net->armed) {
      if (!record->m_armed) [[unlikely]] {
        if (!record->m_process) {
          // The marker of the list's summary of hints, listed first: when they say that the
          // event wakes none of the records, the rest of the list is passed over.
          if (net->quiet && record == &net->quiet->marker && net->quiet->wakesNone(*net, net->value[0])) break;
          continue;
        }
        // Disarmed by a wake earlier in this cycle (an event on another of its nets), it stays
        // listed, as a prune would keep it until its process has run; otherwise its process
        // waits on another record and it leaves this list.
        if (!wokenInThisCycle(record->m_process) && (m_staleNets.empty() || m_staleNets.back() != net)) {
          m_staleNets.push_back(net);  // pruned once the scan is done (listed once)
          m_rareWork = true;
        }
        continue;
      }
      if (record->m_hinted && !record->mayResume() && !record->m_process->m_timedWaitPending) continue;
      wakeFrom(record);
    }
    if (!net->hasRangeItems) continue;  // element ranges are kept only then
    for (const ZelkNet::Sensitivity& s : net->rangeEntries) {
      ZelkWaitInfo* const record = s.record;
      if (!record->m_armed) continue;
      bool hit = false;
      for (int32_t e = s.lo; e <= s.hi && !hit; ++e)
        hit = e >= 0 && e < int32_t(net->elementEventCycle.size()) && net->elementEventCycle[std::size_t(e)] == cycle;
      if (!hit) continue;
      if (record->m_hinted && !record->mayResume() && !record->m_process->m_timedWaitPending) continue;
      wake(record->m_process);
    }
  }
  m_changedNets.clear();
  if (m_rareWork) wakeRarely();
}

// The rest of phase 4, rarely needed: a WAIT FOR 0 resumes, newly registered processes run
// first, armed lists are pruned. (A process woken both after a WAIT FOR 0 and by a record of
// WAIT ON ... FOR 0 ns resumes once: either wake cancels the other.)
void ZelkSimulator::wakeRarely() {
  Impl& I = *m_impl;
  // Each entry is read in the cycle after its WAIT FOR 0: the process has not run since, and its
  // wait is still pending unless a record of the same wait resumed it in this cycle.
  for (Zelk__s7* p : m_deltaWakes)
    if (p->m_timedWaitPending && p->m_timedWaitTime == INT64_MIN) wake(p);
  m_deltaWakes.clear();
  if (!m_staleNets.empty()) pruneArmed();
  for (Zelk__s7* p : I.lateProcesses) {
    // Its first run, as at start-up: no wait record of its own is disarmed.
    if (p->m_started) continue;
    p->m_started = true;
    if (wokenInThisCycle(p)) continue;
    p->m_timedWaitPending = false;
    m_runList.pushReserved(p);
    m_mixedWakes = true;
  }
  I.lateProcesses.clear();
  m_rareWork = false;  // the late drivers joined their nets in phase 2
}

// The records the scan found disarmed leave the armed lists of their nets. Those of the
// processes it woke stay: they are disarmed only until their processes run.
void ZelkSimulator::pruneArmed() {
  for (ZelkNet* net : m_staleNets) {
    auto& list = net->armed;
    std::size_t kept = 0;
    for (ZelkWaitInfo* record : list) {
      if (record->m_armed || !record->m_process || wokenInThisCycle(record->m_process)) list[kept++] = record;
      else record->unlistedFrom(net);
    }
    if (kept != list.size()) net->noteArmedChanged();
    list.resize(kept);
  }
  m_staleNets.clear();
}

// Phase 5: every process woken, to its next wait, in registration order. The transient
// memory of the processes is reclaimed once they have all run.
inline void ZelkSimulator::runProcesses() {
  const std::size_t n = m_runList.size();
  if (n == 0) return;
  const auto registeredBefore = [](const Zelk__s7* a, const Zelk__s7* b) { return a->m_index < b->m_index; };
  if (n > 1 && m_mixedWakes) {
    m_mixedWakes = false;
    if (!std::is_sorted(m_runList.begin(), m_runList.end(), registeredBefore))
      std::sort(m_runList.begin(), m_runList.end(), registeredBefore);
  }
  Zelk__s7* const* list = m_runList.data();  // no process is queued while they run
  for (std::size_t i = 0; i < n; ++i)
    if (!runProcess(list[i])) break;
  m_current = nullptr;
  m_runList.clear();
  ZelkMemPool::recycleRun();
}

// Every delta cycle at the current time has run: the observer is told, and the run ends at
// `endTime` (a bounded run that found nothing more to do stands at its end time).
ZelkStopReason ZelkSimulator::endRun(ZelkStopReason reason, int64_t endTime) {
  m_break = 0;  // a break too late for this run is not one for the next
  if (m_observer) m_observer->timeStepDone(m_now);
  if (endTime > m_now) {
    m_now = endTime;
    m_delta = 0;
  }
  return reason;
}



ZelkStopReason ZelkSimulator::runFor(int64_t duration) {
  if (duration < 0) duration = 0;
  int64_t until = ZelkStandardPkg::timeAdd(m_now, duration);
  return runUntil(until, true);
}

ZelkStopReason ZelkSimulator::runAll() {
  return runUntil(ZelkStandardPkg::MaxLongLong, false);
}

void ZelkSimulator::clearForTests() {
  Impl& I = *m_impl;
  I.nets.clear();
  for (Zelk__s2* d : I.drivers) delete d;
  I.drivers.clear();
  I.adoptedProcesses.clear();
  I.adoptedWaits.clear();
  I.adoptedRegions.clear();
  I.adoptedSignals.clear();
  I.accessObjects.clear();
  I.lateDrivers.clear();
  I.lateProcesses.clear();
  I.lateNets.clear();
  m_deltaDrivers.clear();
  m_deltaWakes.clear();
  m_cancelledUntil = INT64_MIN;
  m_rareWork = false;
  m_mixedWakes = false;
  m_hintsIgnored = false;
  m_timeQueue.clear();
  m_dirtyNets.clear();
  m_changedNets.clear();
  m_staleNets.clear();
  m_runList.clear();
  m_stampedCycle = ~uint64_t(0);
  m_stamped = 0;
  m_processes.clear();
  m_packages.clear();
  m_top = nullptr;
  m_observer = nullptr;
  m_now = 0;
  m_delta = 0;
  s_cycle = 0;
  m_initialized = false;
  m_elaborated = false;
  m_stopRequested = false;
  m_fatal = false;
  m_errorStop = false;
  m_stopLevelHit = false;
  m_stopCause = ZelkStopCause::None;
  m_stopLevel = 3;
  m_break = 0;
}

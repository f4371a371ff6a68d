/*
 * Decides which waits can wake a process and builds concurrent assignments on top of that. An
 * armed record joins the armed lists of its nets, sorted by process index, and stays listed until
 * a net's event finds it disarmed. Hints add the values for which resuming does something, and a
 * change to them reaches the lists through noteListed.
 */
#include "kernel/process.h"

#include <algorithm>
#include <cstdarg>

#include "kernel/net.h"

#include "kernel/signal.h"
#include "kernel/simulator.h"

ZelkDesign globalDesign;

void ZelkWaitInfo::initialize(Zelk__s7* process) {
  setStatus(false);
  m_process = process;
  if (process) process->addWaitRecord(this);
}

void ZelkWaitInfo::resumesOnlyIf(const Zelk__s1& signal, std::initializer_list<unsigned char> values) {
  if (ZelkSimulator::instance().resumeHintsIgnored()) return;
  addHint(signal, values);
  // The lists the record is on see other hints now.
  for (const Binding& b : m_bindings)
    if (b.listed) noteListed(b.net, this);
  if (m_process && m_hinted) {
    m_process->m_hinted = true;
    if (m_process->m_timedWaitPending) ZelkSimulator::instance().noteHintedTimedWait(m_process);
  }
}

void ZelkWaitInfo::addHint(const Zelk__s1& signal, std::initializer_list<unsigned char> values) {
  uint64_t set = 0;
  const auto* type = dynamic_cast<const ZelkEnumType*>(signal.type());
  bool checkable = type && type->baseType()->literalCount() <= 64 && signal.size() == 1 &&
                   m_conditionCount < kMaxConditions && (m_hinted || m_conditionCount == 0);
  for (unsigned char v : values) {
    // Values 3 and 7 give the set 0x88; mayResume shifts it right by the current byte and tests
    // the lowest bit.
    if (v < 64) set |= uint64_t(1) << v;
    else checkable = false;
  }
  if (!checkable) {
    // A hint that cannot be checked on one byte makes the record always resume.
    m_hinted = false;
    // A full count makes later calls fail the check above, so no usable hint can turn hints back
    // on after a refused one.
    m_conditionCount = kMaxConditions;
    return;
  }
  m_conditionSignal[m_conditionCount] = &signal;
  m_conditionValue[m_conditionCount] = signal.m_value;
  m_conditionSet[m_conditionCount] = set;
  ++m_conditionCount;
  m_hinted = true;
}

void ZelkWaitInfo::refreshHints() {
  // A refused hint leaves a full count with signals that may be null, so the loop must not run
  // then.
  if (!m_hinted) return;
  for (int i = 0; i < m_conditionCount; ++i) m_conditionValue[i] = m_conditionSignal[i]->m_value;
}

void ZelkWaitInfo::listOnNets() {
  m_listed = true;
  for (Binding& b : m_bindings) {
    if (!b.whole || b.listed) continue;
    b.listed = true;
    insertArmed(b.net, this);
  }
}

void ZelkWaitInfo::unlistedFrom(const ZelkNet* net) {
  // The next arming now calls listOnNets, which rejoins just the whole bindings whose listed flag
  // is off.
  m_listed = false;
  for (Binding& b : m_bindings)
    if (b.net == net && b.listed) {
      b.listed = false;
      return;
    }
}

void ZelkWaitInfo::insertArmed(ZelkNet* net, ZelkWaitInfo* record) {
  const auto index = [](const ZelkWaitInfo* r) { return r->m_process ? r->m_process->m_index : -1; };
  const int32_t key = index(record);
  // A record goes behind those with an equal key: 5 enters 2, 5, 8 after the 5. Without a process
  // the key is -1, ahead of registered ones.
  auto at = std::upper_bound(net->armed.begin(), net->armed.end(), key,
                             [&](int32_t k, const ZelkWaitInfo* r) { return k < index(r); });
  net->armed.insert(at, record);
  noteListed(net, record);
}

void ZelkWaitInfo::noteListed(ZelkNet* net, const ZelkWaitInfo* record) {
  net->noteArmedChanged();
  // The count includes the record just inserted; the marker goes in once, since quiet is set from
  // then on.
  if (!net->quiet && record->m_hinted && net->armed.size() >= kQuietMinimum) {
    net->quiet = std::make_unique<ZelkQuietValues>();
    net->armed.insert(net->armed.begin(), &net->quiet->marker);
  }
}

Zelk__s7::Zelk__s7(const char* file, const char* label, Zelk__s6* region)
    : ZelkRegion(label), m_file(file ? file : ""), m_region(region) {
  if (region) region->addProcessChild(this);
}

// Out of line, so that the kernel's call of execute() is not tried first against this empty
// body.
void Zelk__s7::execute() {}

bool Zelk__s7::hasEnded() const {
  // A process that has not started may have nothing armed either, so the records alone cannot
  // tell.
  if (!m_started || m_timedWaitPending) return false;
  for (const ZelkWaitInfo* w : m_waits)
    if (w->status()) return false;
  return true;
}

std::string Zelk__s7::path() const { return (m_region ? m_region->path() : std::string()) + "/" + declName(); }

void ZelkDesign::initDesign() {}

void ZelkDesign::addProcess(Zelk__s7* process, int32_t) {
  if (process) ZelkSimulator::instance().addOwnedProcess(process);
}

ZelkConcSigAssign::ZelkConcSigAssign(const char* label, Zelk__s6* region, const char* path, ZelkConcBodyFn body,
                                     Zelk__s1* target)
    : Zelk__s7(path, label, region), m_body(body), m_driver(nullptr) {
  m_wait.initialize(this);
  if (target) {
    m_driver = new Zelk__s2(this, target, nullptr);
    m_driver->__f5();
  }
}

Zelk__s7* ZelkConcSigAssign::createConcSigAssign(const char* label, Zelk__s6* region, int32_t, const char* path,
                                                 ZelkConcBodyFn body, Zelk__s1* target, ...) {
  auto* c = new ZelkConcSigAssign(label, region, path, body, target);
  va_list ap;
  va_start(ap, target);
  for (;;) {
    int tag = va_arg(ap, int);
    if (tag == 'w') {
      Zelk__s1* s = va_arg(ap, Zelk__s1*);
      if (s) s->__f4(&c->m_wait);
      c->m_sensitive = true;
    } else if (tag == 'r') {
      Zelk__s1* s = va_arg(ap, Zelk__s1*);
      // The range is read even for a null signal, or the next tag would be taken from the wrong
      // argument.
      int first = va_arg(ap, int);
      int last = va_arg(ap, int);
      if (s) s->__f4(&c->m_wait, first, last);
      c->m_sensitive = true;
    } else {
      break;
    }
  }
  va_end(ap);
  return c;
}

void ZelkConcSigAssign::execute() {
  if (m_body) m_body(region(), m_driver);
  // Waking disarms the record, so each run arms it again; with no items, hasEnded is true after
  // the first run.
  if (m_sensitive) m_wait.setStatus(true);
}

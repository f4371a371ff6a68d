/*
 * Gives each new signal a net of its own, attaches wait records to nets and answers the event
 * attributes for ranges of elements. Signals reach values and events through the net. A wait on
 * part of a net makes it track events per element; the fuller history of times and last values
 * starts on request or at the first range query that needs it, rebuilt as far as possible from the
 * net's latest event.
 */
#include "kernel/signal.h"

#include <algorithm>
#include <cstring>

#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/region.h"
#include "kernel/simulator.h"

Zelk__s1::Zelk__s1(const char* name, ZelkType* type, Zelk__s6* region, int32_t kind, const void* init) {
  build(name, type, nullptr, region, kind, init);
}

Zelk__s1::Zelk__s1(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
                   const void* init, bool) {
  build(name, type, bounds, region, kind, init);
}

void Zelk__s1::initialize(const char* name, ZelkType* type, Zelk__s6* region, int32_t kind, const void* init) {
  build(name, type, nullptr, region, kind, init);
}

void Zelk__s1::initialize(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region,
                          int32_t kind, const void* init) {
  build(name, type, bounds, region, kind, init);
}

// The bounds are settled first because constraints() feeds the slot layout and the value size
// below. `init`, when given, must hold at least as many bytes as the value takes.
void Zelk__s1::build(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
                     const void* init) {
  setDeclName(name);
  m_type = type;
  m_region = region;
  m_kind = kind;
  m_bounds.clear();
  if (const auto* a = dynamic_cast<const ZelkBaseArrayType*>(type)) {
    int32_t dims = std::max(1, a->dimensions());
    // One entry is kept per dimension, so passed bounds must supply that many. Without bounds from
    // the caller or the type, default entries fill the places.
    const ZelkConstraints* b = bounds ? bounds : a->constraints(1);
    if (b) m_bounds.assign(b, b + dims);
    else m_bounds.assign(std::size_t(dims), ZelkConstraints());
  }
  ZelkNet* net = ZelkSimulator::instance().newNet();
  net->members.push_back(this);
  if (type) type->appendScalars(net->slots, 0, constraints());
  net->value.assign(std::size_t(std::max(0, type ? type->valueSize(constraints()) : 0)), 0);
  if (init && !net->value.empty()) std::memcpy(net->value.data(), init, net->value.size());
  else if (type && !net->value.empty()) type->writeDefault(net->value.data(), constraints());
  if (type) net->resolution = dynamic_cast<const ZelkEnumType*>(type->resolvedSubtype());
  m_net = net;
  // This points into the net's vector; resizing that vector would leave it dangling.
  m_value = net->value.data();
  if (region) region->addSignal(this);
}

// Writes the bytes in place and records no event, so 'EVENT and 'LAST_EVENT do not change.
void Zelk__s1::setDefaultValue(const void*) {
  if (m_type && m_net && !m_net->value.empty()) m_type->writeDefault(m_value, constraints());
}

int64_t Zelk__s1::getLastEvent() const {
  // INT64_MIN marks a net without events; subtracting it from the time would overflow.
  if (!m_net || m_net->lastEventTime == INT64_MIN) return ZelkStandardPkg::MaxLongLong;
  return ZelkSimulator::instance().now() - m_net->lastEventTime;
}

void Zelk__s1::bind(ZelkWaitInfo* record, int32_t lo, int32_t hi, bool whole) {
  // One binding must cover the range alone. With 0..3 and 4..7 bound, 2..3 adds nothing but 2..5
  // is added.
  for (const ZelkWaitInfo::Binding& b : record->m_bindings)
    if (b.net == m_net && b.lo <= lo && b.hi >= hi) return;  // already covered
  record->m_bindings.push_back({m_net, lo, hi, whole, false});
  m_net->addSensitivity({record, lo, hi, whole});
  if (whole) {
    record->m_listed = false;
    // An armed record is already waiting, so it has to be listed again at once to take in this
    // net.
    if (record->m_armed) record->listOnNets();
  }
  if (!whole) m_net->keepElementEvents();
}

void Zelk__s1::__f4(ZelkWaitInfo* record) {
  if (!m_net || !record) return;
  bind(record, 0, m_net->elementCount() - 1, true);
}

void Zelk__s1::__f4(ZelkWaitInfo* record, int32_t first, int32_t last) {
  if (!m_net || !record) return;
  if (first > last) std::swap(first, last);
  if (first <= 0 && last >= m_net->elementCount() - 1) {
    __f4(record);
    return;
  }
  bind(record, first, last, false);
}

// Reuses a record only if it belongs to the same process and one binding on this net covers the
// range; it may cover more than was asked.
ZelkWaitInfo* Zelk__s1::findWaitInfo(int32_t low, int32_t high, Zelk__s7* process) {
  if (low > high) std::swap(low, high);
  if (m_net) {
    for (const auto& s : m_net->sensitivity)
      if (s.record->process() == process && s.lo <= low && s.hi >= high) return s.record;
  }
  auto* record = new ZelkWaitInfo();
  ZelkSimulator::instance().adoptWaitRecord(record);  // the kernel keeps it
  record->initialize(process);
  __f4(record, low, high);
  return record;
}

void ZelkNet::keepElementEvents() {
  hasRangeItems = true;
  noteDrivers();
  // Filled only when the size differs, so a second range binding does not wipe events already
  // noted. All ones means no event.
  if (elementEventCycle.size() != slots.size()) elementEventCycle.assign(slots.size(), ~uint64_t(0));
}

void ZelkNet::resetElementHistory() {
  elementEventCycle.assign(slots.size(), ~uint64_t(0));
  elementEventTime.assign(slots.size(), INT64_MIN);
  elementLastValue = value;
}

void ZelkNet::keepElementHistory() {
  if (elementAttributes) return;
  // Must be read before keepElementEvents(), which makes both conditions true.
  bool eventsKept = hasRangeItems && elementEventCycle.size() == slots.size();
  elementAttributes = true;
  keepElementEvents();
  elementEventTime.assign(slots.size(), INT64_MIN);
  elementLastValue = value;
  if (eventCycle == ~uint64_t(0) || lastValue.size() != value.size()) return;
  // The elements that changed in the latest event differ from the value before it.
  for (std::size_t e = 0; e < slots.size(); ++e) {
    const ZelkScalarSlot& s = slots[e];
    // If "0101" became "0111" in the latest event, only element 2 passes this test and receives
    // that event's time and its old value '0'.
    if (std::memcmp(value.data() + s.offset, lastValue.data() + s.offset, std::size_t(s.size)) == 0) continue;
    if (!eventsKept) elementEventCycle[e] = eventCycle;
    elementEventTime[e] = lastEventTime;
    std::memcpy(elementLastValue.data() + s.offset, lastValue.data() + s.offset, std::size_t(s.size));
  }
}

namespace {
// The elements offset .. offset + count - 1 clipped to the net's: false when none is left.
bool elementRange(const ZelkNet* net, int32_t offset, int32_t count, int32_t& lo, int32_t& hi) {
  // The sum is taken in 64 bits so a large offset cannot overflow. On 8 elements, offset 6 with
  // count 5 gives 6..7, while offset 9 gives lo 9 above hi 7 and so false.
  int64_t last = std::min<int64_t>(int64_t(offset) + count - 1, net->elementCount() - 1);
  lo = std::max(0, offset);
  hi = int32_t(last);
  return count > 0 && lo <= hi;
}
// The range is every element of the net.
bool wholeNet(const ZelkNet* net, int32_t offset, int32_t count) {
  return offset <= 0 && int64_t(offset) + count >= net->elementCount();
}
}  // namespace

// Const for the signal only: the call may switch on history in the shared net. Callers check m_net
// first.
ZelkNet* Zelk__s1::historyNet() const {
  if (!m_net->elementAttributes) m_net->keepElementHistory();
  return m_net;
}

void Zelk__s1::registerElementAttributes() {
  if (m_net && m_net->elementCount() > 1) m_net->keepElementHistory();
}

bool Zelk__s1::__f2(int32_t offset, int32_t count) const {
  if (!m_net || m_net->elementCount() <= 1 || wholeNet(m_net, offset, count)) return __f2();
  // This also spares a net without a current event from starting its history.
  if (!__f2()) return false;  // no event on the net, none on any element
  int32_t lo, hi;
  if (!elementRange(m_net, offset, count, lo, hi)) return false;
  const ZelkNet* net = historyNet();
  const uint64_t cycle = ZelkSimulator::currentCycle();
  for (int32_t e = lo; e <= hi; ++e)
    if (net->elementEventCycle[std::size_t(e)] == cycle) return true;
  return false;
}

// Even a range over the whole net goes element by element, as the results can differ: after "00",
// "01", "11" the net's last value is "01", but each element's own is '0', giving "00". The pointer
// leads into the net's own storage, so later events can change the bytes.
const unsigned char* Zelk__s1::__f3(int32_t offset, int32_t count) const {
  if (!m_net || m_net->elementCount() <= 1) return __f3();
  int32_t lo, hi;
  if (!elementRange(m_net, offset, count, lo, hi)) return __f3();
  ZelkNet* net = historyNet();
  for (int32_t e = lo; e <= hi; ++e) {
    if (net->elementEventTime[std::size_t(e)] != INT64_MIN) continue;
    // No event yet: 'LAST_VALUE is the present value.
    const ZelkScalarSlot& s = net->slots[std::size_t(e)];
    // The copy made when history began may be stale, since setDefaultValue() changes the value
    // without an event.
    std::memcpy(net->elementLastValue.data() + s.offset, net->value.data() + s.offset, std::size_t(s.size));
  }
  return net->elementLastValue.data() + net->slots[std::size_t(lo)].offset;
}

int64_t Zelk__s1::getLastEvent(int32_t offset, int32_t count) const {
  if (!m_net || m_net->elementCount() <= 1 || wholeNet(m_net, offset, count)) return getLastEvent();
  int32_t lo, hi;
  if (!elementRange(m_net, offset, count, lo, hi)) return ZelkStandardPkg::MaxLongLong;
  const ZelkNet* net = historyNet();
  int64_t latest = INT64_MIN;
  // Elements without an event hold INT64_MIN and so lose to any real time; if it is still the
  // result, no element has had one.
  for (int32_t e = lo; e <= hi; ++e) latest = std::max(latest, net->elementEventTime[std::size_t(e)]);
  if (latest == INT64_MIN) return ZelkStandardPkg::MaxLongLong;
  return ZelkSimulator::instance().now() - latest;
}

int32_t Zelk__s1::size() const { return m_net ? m_net->size() : 0; }

bool Zelk__s1::isResolved() const { return m_net && m_net->resolution; }

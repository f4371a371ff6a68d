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

void Zelk__s1::build(const char* name, ZelkType* type, const ZelkConstraints* bounds, Zelk__s6* region, int32_t kind,
                     const void* init) {
  setDeclName(name);
  m_type = type;
  m_region = region;
  m_kind = kind;
  m_bounds.clear();
  if (const auto* a = dynamic_cast<const ZelkBaseArrayType*>(type)) {
    int32_t dims = std::max(1, a->dimensions());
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
  m_value = net->value.data();
  if (region) region->addSignal(this);
}

void Zelk__s1::setDefaultValue(const void*) {
  if (m_type && m_net && !m_net->value.empty()) m_type->writeDefault(m_value, constraints());
}

const unsigned char* Zelk__s1::__f3() const {
  if (!m_net || m_net->lastValue.size() != m_net->value.size()) return m_value;
  return m_net->lastValue.data();
}

int64_t Zelk__s1::getLastEvent() const {
  if (!m_net || m_net->lastEventTime == INT64_MIN) return ZelkStandardPkg::MaxLongLong;
  return ZelkSimulator::instance().now() - m_net->lastEventTime;
}

void Zelk__s1::__f4(ZelkWaitInfo* record) {
  if (!m_net || !record) return;
  m_net->sensitivity.push_back({record, 0, m_net->elementCount() - 1, true});
}

void Zelk__s1::__f4(ZelkWaitInfo* record, int32_t first, int32_t last) {
  if (!m_net || !record) return;
  if (first > last) std::swap(first, last);
  if (first <= 0 && last >= m_net->elementCount() - 1) {
    __f4(record);
    return;
  }
  m_net->sensitivity.push_back({record, first, last, false});
  m_net->hasRangeItems = true;
}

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

int32_t Zelk__s1::size() const { return m_net ? m_net->size() : 0; }

bool Zelk__s1::isResolved() const { return m_net && m_net->resolution; }

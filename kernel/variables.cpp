/*
 * Keeps the bytes and bounds of a variable in step with its type, and hands objects designated by
 * access values to the simulator, which adopts and frees them. Bounds are settled first, resize()
 * then sizes the buffer from them, and the value is written last, because copies take their length
 * from the buffer and not from the source.
 */
#include "kernel/variables.h"

#include <algorithm>
#include <cstring>

#include "kernel/simulator.h"

namespace {
const ZelkBaseArrayType* asArray(const ZelkType* type) {
  return type && type->typeKind() == ZelkTypeKind::Array ? static_cast<const ZelkBaseArrayType*>(type) : nullptr;
}
// Returns 0 for a non-array, which makes the constructor skip bounds, and 2 for a two-dimensional
// array.
int32_t dimensionsOf(const ZelkType* type) {
  const ZelkBaseArrayType* a = asArray(type);
  return a ? std::max(1, a->dimensions()) : 0;
}
}  // namespace

Zelk__s4::Zelk__s4(const char* name, ZelkType* type, const void* init, bool isStatic)
    : Zelk__s4(name, type, nullptr, init, isStatic) {}

Zelk__s4::Zelk__s4(const char* name, ZelkType* type, const ZelkConstraints* bounds, const void* init, bool isStatic)
    : ZelkDeclaration(name), m_type(type), m_static(isStatic) {
  int32_t dims = dimensionsOf(type);
  if (dims > 0) {
    const auto* a = static_cast<const ZelkBaseArrayType*>(type);
    // Explicit bounds win over the type's own; an unconstrained type given none gets default
    // records.
    const ZelkConstraints* b = bounds ? bounds : a->constraints(1);
    if (b) m_bounds.assign(b, b + dims);
    else m_bounds.assign(std::size_t(dims), ZelkConstraints());
  }
  resize();
  // The initial bytes must cover the whole buffer, as no source length is passed.
  if (init && !m_value.empty()) std::memcpy(m_value.data(), init, m_value.size());
  else if (m_type && !m_value.empty()) m_type->writeDefault(m_value.data(), constraints());
}

void Zelk__s4::resize() {
  int32_t n = m_type ? m_type->valueSize(constraints()) : 0;
  // Zeroes the old contents too, so a new value must follow, and pointers from value() may dangle.
  m_value.assign(std::size_t(std::max(0, n)), 0);
}

void Zelk__s4::resetType(ZelkType* type) {
  m_type = type;
  const ZelkBaseArrayType* a = asArray(type);
  // An unconstrained array type leaves the old bounds and bytes until resetConstr().
  if (a && a->isConstrained()) {
    int32_t dims = std::max(1, a->dimensions());
    m_bounds.assign(a->constraints(1), a->constraints(1) + dims);
    resize();
  }
}

void Zelk__s4::resetConstr(int32_t left, int32_t right, int32_t direction) {
  m_bounds.assign(1, ZelkConstraints(left, right, direction));
  resize();
}

void Zelk__s4::resetConstr(const ZelkConstraints* bounds) {
  if (!bounds) return;
  int32_t dims = std::max(1, dimensionsOf(m_type));
  m_bounds.assign(bounds, bounds + dims);
  resize();
}

void Zelk__s4::resetValue(const void* bytes) {
  if (bytes && !m_value.empty()) std::memcpy(m_value.data(), bytes, m_value.size());
}

void Zelk__s4::setDefaultValue(const void*) {
  if (m_type && !m_value.empty()) m_type->writeDefault(m_value.data(), constraints());
}

void Zelk__s4::reset(const void* bytes) { resetValue(bytes); }

void ZelkAccessVar::setValue(Zelk__s4* object) {
  if (object) ZelkSimulator::instance().adoptAccessObject(object);
  m_object = object;
}

void ZelkAccessVar::deallocate() {
  if (m_object) ZelkSimulator::instance().freeAccessObject(m_object);
  // Clearing the pointer makes a repeated call on this variable do nothing.
  m_object = nullptr;
}

void ZelkAccessValue::setValue(Zelk__s4* designated) {
  if (designated) ZelkSimulator::instance().adoptAccessObject(designated);
  object = designated;
}

void ZelkAccessValue::deallocate() {
  if (object) ZelkSimulator::instance().freeAccessObject(object);
  object = nullptr;
}

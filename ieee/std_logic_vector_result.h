// The bodies of the STD_LOGIC_SIGNED and STD_LOGIC_UNSIGNED operators with an array or INTEGER
// result: each forwards to std_logic_arith and returns its function-local "result" with the
// range the package gives it.
//
// A body is a template on the std_logic_arith member it forwards to (`op`), so that each
// package member that calls it has an instance of its own, and with it its own function-local
// statics ("result", and "length" where there is one): no two members forward to the same
// std_logic_arith member.
#pragma once

#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "kernel/zelk.h"

namespace slv_result {

inline ZelkType* slvType() { return &IeeeStd_logic_1164->std_logic_vector; }

// The function-local "result" of an array-valued operator gets, at every call, the type
// std_logic_vector, this call's range and all elements 'U'.
inline void shapeResult(Zelk__s4& result, int32_t left, int32_t right, int32_t direction) {
  result.resetType(slvType());
  result.resetConstr(left, right, direction);
  if (result.size() > 0) std::memset(result.value(), 0, std::size_t(result.size()));
}

// result := value (the length test of an array assignment), then return "result": its
// elements in transient memory and its own range, whatever bounds std_logic_arith gave value.
inline unsigned char* returnResult(ZelkConstraints* bounds, Zelk__s4& result, const unsigned char* value,
                                   const ZelkConstraints& valueBounds) {
  ZELKMEMARRAYCPY(result.value(), result.size(), value, valueBounds.length());
  return ZelkMemPool::returnArray(bounds, result.value(), *result.constraints());
}

// result : STD_LOGIC_VECTOR(left, right, direction); result := op(operands); return result.
template <auto op, typename... Operands>
unsigned char* throughResult(ZelkConstraints* bounds, int32_t left, int32_t right, int32_t direction,
                             Operands... operands) {
  static Zelk__s4 result("result", slvType(), MKConstr(left, right, direction), nullptr, true);
  shapeResult(result, left, right, direction);
  ZelkConstraints valueBounds;
  const unsigned char* value = (IeeeStd_logic_arith->*op)(&valueBounds, operands...);
  return returnResult(bounds, result, value, valueBounds);
}

// "+" and "-" of two vectors: length := `longer` (the package's Fg of L'LENGTH and R'LENGTH);
// the result is (length - 1 downto 0).
template <auto op>
unsigned char* ofLongerLength(ZelkConstraints* bounds, int32_t longer, const unsigned char* l,
                              const ZelkConstraints* lBounds, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  length.resetValue(ZelkSA::intToMem(longer));
  const int32_t n = zelkLoad<int32_t>(length.value());
  return throughResult<op>(bounds, n - 1, 0, Zelk::Descending, l, lBounds, r, rBounds);
}

// "*" of two vectors: the result is (L'LENGTH + R'LENGTH - 1 downto 0).
template <auto op>
unsigned char* ofSumOfLengths(ZelkConstraints* bounds, const unsigned char* l, const ZelkConstraints* lBounds,
                              const unsigned char* r, const ZelkConstraints* rBounds) {
  const int32_t left = lBounds->length() + rBounds->length() - 1;
  return throughResult<op>(bounds, left, 0, Zelk::Descending, l, lBounds, r, rBounds);
}

// An operator with one vector operand, whose bounds are `range` (the other operand an INTEGER
// or a STD_LOGIC, or none): the result has the range of that operand, bounds and direction
// unchanged.
template <auto op, typename... Operands>
unsigned char* withRangeOf(ZelkConstraints* bounds, const ZelkConstraints* range, Operands... operands) {
  return throughResult<op>(bounds, range->left(), range->right(), range->direction(), operands...);
}

// SHL and SHR: the shifted value with the bounds std_logic_arith gives it.
template <auto op>
unsigned char* shifted(ZelkConstraints* bounds, const unsigned char* arg, const ZelkConstraints* argBounds,
                       const unsigned char* count, const ZelkConstraints* countBounds) {
  ZelkConstraints valueBounds;
  const unsigned char* value = (IeeeStd_logic_arith->*op)(&valueBounds, arg, argBounds, count, countBounds);
  return ZelkMemPool::returnArray(bounds, value, valueBounds);
}

// CONV_INTEGER: variable result : T(ARG'RANGE); result := T(ARG); return conv(result), T being
// std_logic_arith's `type` (UNSIGNED or SIGNED).
template <auto type, auto conv>
int32_t convInteger(const unsigned char* arg, const ZelkConstraints* argBounds) {
  ZelkType* const t = &(IeeeStd_logic_arith->*type);
  static Zelk__s4 result("result", t, MKConstr(argBounds->left(), argBounds->right(), argBounds->direction()),
                         nullptr, true);
  result.resetType(t);
  result.resetConstr(argBounds->left(), argBounds->right(), argBounds->direction());
  if (result.size() > 0) std::memset(result.value(), 0, std::size_t(result.size()));
  ZELKMEMARRAYCPY(result.value(), result.size(), arg, argBounds->length());
  return (IeeeStd_logic_arith->*conv)(result.value(), result.constraints());
}

}  // namespace slv_result

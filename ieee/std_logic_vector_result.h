// Results of the STD_LOGIC_SIGNED and STD_LOGIC_UNSIGNED operators: each forwards to
// std_logic_arith and returns its function-local "result" with the range the package gives it.
#pragma once

#include <cstring>

#include "ieee/std_logic_1164.h"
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
inline void shapeResult(Zelk__s4& result, const ZelkConstraints* range) {
  shapeResult(result, range->left(), range->right(), range->direction());
}

// The range (left, right, direction) of `bounds` as a new bounds record.
inline ZelkConstraints* rangeOf(const ZelkConstraints* bounds) {
  return MKConstr(bounds->left(), bounds->right(), bounds->direction());
}

// result := value (the length test of an array assignment), then return "result": its
// elements in transient memory and its own range, whatever bounds std_logic_arith gave value.
inline unsigned char* returnResult(ZelkConstraints* bounds, Zelk__s4& result, const unsigned char* value,
                                   const ZelkConstraints& valueBounds) {
  ZELKMEMARRAYCPY(result.value(), result.size(), value, valueBounds.length());
  return ZelkMemPool::returnArray(bounds, result.value(), *result.constraints());
}

}  // namespace slv_result

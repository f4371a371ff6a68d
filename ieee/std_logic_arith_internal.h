// Shared helpers of the std_logic_arith units: std_ulogic codes, result vectors in transient
// memory and the package's metavalue warning.
#pragma once

#include <cstdint>
#include <cstring>

#include "ieee/std_logic_arith.h"

namespace slarith {

// std_ulogic codes.
constexpr unsigned char kU = 0;
constexpr unsigned char kX = 1;
constexpr unsigned char k0 = 2;
constexpr unsigned char k1 = 3;
constexpr unsigned char kL = 6;
constexpr unsigned char kH = 7;

// '0', '1', 'L', 'H': the codes that read as a bit.
constexpr bool isBinary(unsigned char c) { return c == k0 || c == k1 || c == kL || c == kH; }
// '1' or 'H'.
constexpr bool isOne(unsigned char c) { return c == k1 || c == kH; }
// '0' or 'L'.
constexpr bool isZero(unsigned char c) { return c == k0 || c == kL; }
// '0' and 'L' to '0', '1' and 'H' to '1'; other codes unchanged.
constexpr unsigned char toX01(unsigned char c) { return c == kL ? k0 : c == kH ? k1 : c; }

// Non-negative element count: a negative requested length gives a null vector.
inline int32_t clampLength(int64_t n) { return n < 0 ? 0 : n > INT32_MAX ? INT32_MAX : int32_t(n); }

inline void copyBytes(void* dst, const void* src, int64_t n) {
  if (n > 0) std::memmove(dst, src, std::size_t(n));
}
inline void fillBytes(void* dst, unsigned char code, int64_t n) {
  if (n > 0) std::memset(dst, code, std::size_t(n));
}

// n elements of transient memory (n clamped at 0) with the bounds (n - 1 downto 0).
unsigned char* newVector(ZelkConstraints* result, int64_t n);
// A copy of n elements in transient memory, with the given bounds.
unsigned char* copyOut(ZelkConstraints* result, const unsigned char* src, const ZelkConstraints& bounds);

// "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es)."
extern const char kMetavalueWarning[];
constexpr int32_t kMetavalueWarningLength = 85;
// The warning of the hand-written routines: reported while `warning1` is set, which it clears.
void reportMetavalueOnce();
// The warning of the normalisation subprograms: reported at every call.
void reportMetavalue();

// The value of a function-local static INTEGER "length" set for this call.
int32_t setInteger(Zelk__s4& variable, int32_t value);

}  // namespace slarith

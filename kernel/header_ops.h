// Byte compare and copy of array values with length tests, repeated stores of an element.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernel/report.h"

// 1 when the n bytes at a and b are equal (n <= 0 gives 1), else 0.
inline int ZELKMEMCMP(const void* a, const void* b, int32_t n) {
  if (n <= 0) return 1;
  return std::memcmp(a, b, std::size_t(n)) == 0 ? 1 : 0;
}

// A length test: when a differs from b the mismatch is reported and the run ends, since the
// access that follows would go out of range.
void COMPAREDIMSIZE(int32_t a, int32_t b, int32_t c);

// Copies the len bytes of `element` count times one after another; returns len * count.
inline int ZELKMEMSETDATA(void* dst, const void* element, int32_t len, int32_t count) {
  auto* d = static_cast<unsigned char*>(dst);
  for (int32_t i = 0; i < count; ++i) std::memcpy(d + std::size_t(i) * std::size_t(len), element, std::size_t(len));
  return len * count;
}

// Array assignment with length test: a mismatch is reported and ends the run; nothing is ever
// written past dstLen bytes. Returns srcLen.
int ZELKMEMARRAYCPY(void* dst, int32_t dstLen, const void* src, int32_t srcLen);

// Stores count copies of a 64-bit value one after another.
inline void ZELKMEMSETINT64(void* dst, int64_t value, int32_t count) {
  auto* d = static_cast<unsigned char*>(dst);
  for (int32_t i = 0; i < count; ++i) std::memcpy(d + std::size_t(i) * 8u, &value, 8);
}

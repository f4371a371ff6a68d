/*
 * Builds bounds records in the kernel's transient memory pool and turns numbers into text; the
 * records are placement-constructed in pool storage, so callers must not delete them.
 */
#include "kernel/base.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/memory.h"

ZelkConstraints* MKConstr(int32_t left, int32_t right, int32_t direction) {
  void* p = ZelkMemPool::getTransientMemory(sizeof(ZelkConstraints));
  return new (p) ZelkConstraints(left, right, direction);
}

ZelkConstraints* MKConstrArr(int32_t dims, ...) {
  if (dims < 1) return nullptr;  // no dimension: no arguments to read
  auto* c = static_cast<ZelkConstraints*>(ZelkMemPool::getTransientMemory(sizeof(ZelkConstraints) * std::size_t(dims)));
  va_list ap;
  va_start(ap, dims);
  for (int32_t d = 0; d < dims; ++d) {
    // Each argument is read in its own statement because the evaluation order of function
    // arguments is unspecified, and left, right and direction could otherwise be swapped.
    int32_t l = va_arg(ap, int32_t);
    int32_t r = va_arg(ap, int32_t);
    int32_t dir = va_arg(ap, int32_t);
    new (&c[d]) ZelkConstraints(l, r, dir);
  }
  va_end(ap);
  return c;
}

ZelkString ZelkString::itoa(int64_t value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
  return ZelkString(buf);
}

ZelkString ZelkString::dtoa(double value) {
  // NaN compares unequal even to itself, so the read-back loop below could not match it.
  if (std::isnan(value)) return ZelkString("nan");
  if (std::isinf(value)) return ZelkString(value < 0 ? "-inf" : "inf");
  if (value == 0) return ZelkString(std::signbit(value) ? "-0" : "0");
  // Shortest number of significant digits that reads back as the same double.
  char buf[64];
  int digits = 1;
  for (; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  if (digits > 17) digits = 17;
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  const char* e = std::strchr(buf, 'e');
  int exponent = e ? std::atoi(e + 1) : 0;
  double magnitude = std::fabs(value);
  if (magnitude >= 1e-4 && magnitude < 1e15) {
    // Digits left after the point: 1.5 gives "1.5e+00", so 2 - 1 - 0 = 1; 1200 gives "1.2e+03", so
    // -2, raised to 0, and prints "1200".
    int decimals = digits - 1 - exponent;
    if (decimals < 0) decimals = 0;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return ZelkString(buf);
  }
  // Here buf still holds the exponent form.
  return ZelkString(buf);
}

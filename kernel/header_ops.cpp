/*
 * Both entry points compare lengths before anything else, and on a difference report the two
 * numbers and end the run, so no byte is copied.
 */
#include "kernel/header_ops.h"

#include <string>

namespace {
[[noreturn]] void lengthMismatch(int32_t a, int32_t b) {
  zelkReport(ZelkSeverity::Error, "length mismatch: " + std::to_string(a) + " and " + std::to_string(b));
  zelkFatal("simulation ended after a length mismatch");
}
}  // namespace

void COMPAREDIMSIZE(int32_t a, int32_t b, int32_t) {
  if (a != b) lengthMismatch(a, b);
}

int ZELKMEMARRAYCPY(void* dst, int32_t dstLen, const void* src, int32_t srcLen) {
  if (dstLen != srcLen) lengthMismatch(dstLen, srcLen);
  // memmove allows source and destination to overlap; a zero or negative length copies nothing.
  if (srcLen > 0) std::memmove(dst, src, std::size_t(srcLen));
  return srcLen;
}

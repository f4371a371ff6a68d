// Helpers shared by the VPKG subprograms: element codes, STRING literals with their bounds, and
// the message LINEs that the memory and attribute reports build with TEXTIO's WRITE.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pelkors/vpkg.h"
#include "std/textio.h"

namespace vpkg {

constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3;  // 'U', 'X', '0', '1'
constexpr unsigned char kRight = 0;                      // TEXTIO's SIDE RIGHT

// A STRING literal, an operand of a concatenation or a WRITE: its characters and bounds 1 to
// its length.
struct Text {
  const char* chars;
  ZelkConstraints bounds;
  template <std::size_t N>
  Text(const char (&s)[N]) : chars(s), bounds(1, int32_t(N - 1), Zelk::Ascending) {}
};

// WRITE (message, s, RIGHT, 0): the characters appended unchanged.
inline void write(Zelk__s7* process, ZelkAccessVar& message, const char* s, const ZelkConstraints* b) {
  StdTextio->Write7(process, message, s, b, kRight, 0);
}
inline void write(Zelk__s7* process, ZelkAccessVar& message, const Text& t) {
  write(process, message, t.chars, &t.bounds);
}

// Reports the characters of the LINE at `severity`, then deallocates it.
inline void reportAndDeallocate(ZelkAccessVar& message, unsigned char severity) {
  ZelkStringVar* line = message.all();
  globalKernel.report(line->getRawData(), line->length(), severity);
  message.deallocate();
}

}  // namespace vpkg

/*
 * Holds the out-of-line part of the shared process operations: comparisons of vectors with
 * literals, and the building and reporting of a LINE message. A comparison is first tried on
 * numbers alone; when that gives -1, signedEquals or signedDiffers expands the literal into codes
 * for the package operator. For messages, the write functions add to a line that reportLine then
 * reports and deallocates.
 */
#include "pelkors/tavrin_proc.h"

#include <cstring>
#include <new>

#include "ieee/std_logic_signed.h"
#include "std/textio.h"

namespace tavrin_proc {

namespace {

// The literal's first `length` characters (at most 32) as std_ulogic codes, with the bounds
// (0 to length - 1).
struct LiteralCodes {
  LiteralCodes(const char* text, int32_t count) {
    length = count < int32_t(sizeof codes) ? count : int32_t(sizeof codes);
    for (int32_t i = 0; i < length; ++i) codes[i] = text[i] == '1' ? k1 : k0;
    bounds.setConstraints(0, length - 1, Zelk::Ascending);
  }
  explicit LiteralCodes(const char* text) : LiteralCodes(text, int32_t(std::strlen(text))) {}
  unsigned char codes[32];
  int32_t length;
  ZelkConstraints bounds;
};

}  // namespace

// literalEquality for the other lengths: the elements gathered into a number, sign-extended and
// compared with the literal's.
int literalEqualityGathered(const unsigned char* v, int32_t n, const Literal& literal) {
  if (n > 32) return -1;
  uint64_t bits = 0;
  bool binary = true;
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) binary = gather8(v + i, bits) && binary;
  if (i + 4 <= n) {
    binary = gather4(v + i, bits) && binary;
    i += 4;
  }
  if (i < n && n >= 4) {
    // The last one to three elements: the four elements ending with them, the last ones kept.
    uint64_t tail = 0;
    binary = gather4(v + n - 4, tail) && binary;
    // With n = 7, four elements are already in, so n - i is 3: the word at v + 3 is read and its
    // low three bits are kept. The element read twice only has its code checked again.
    bits = bits << (n - i) | (tail & ((uint64_t(1) << (n - i)) - 1));
    i = n;
  }
  unsigned seen = 0;
  for (; i < n; ++i) {
    const unsigned a = kSignedReading[v[i]];
    seen |= a;
    bits = bits << 1 | (a & 1u);
  }
  if (!binary || (seen & 2u)) return -1;
  // The sign bit is moved to bit 63 and back, so "101" gives 5 and then -3, equal to the literal
  // "1101". Zero elements are set apart because a shift by 64 is undefined.
  const int64_t value = n == 0 ? 0 : int64_t(bits << (64 - n)) >> (64 - n);
  return value == literal.value ? 1 : 0;
}

bool signedEquals(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal) {
  const LiteralCodes lit(literal.text, literal.length);
  return IeeeStd_logic_signed->Equal221(v, bounds, lit.codes, &lit.bounds);
}

bool signedDiffers(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal) {
  const LiteralCodes lit(literal.text, literal.length);
  return IeeeStd_logic_signed->notEqual245(v, bounds, lit.codes, &lit.bounds);
}

bool caseIs(const Zelk__s1& s, const char* literal) {
  const LiteralCodes lit(literal);
  // Codes are compared as they are, so 'L' does not match '0' here, unlike in the signed
  // comparisons.
  return lit.length == s.size() && ZELKMEMCMP(s.value(), lit.codes, lit.length);
}

void writeText(Zelk__s7* process, ZelkAccessVar& line, const char* text) {
  ZelkConstraints bounds(1, int32_t(std::strlen(text)), Zelk::Ascending);
  StdTextio->Write7(process, line, text, &bounds, 0, 0);
}

void writeBits(Zelk__s7* process, ZelkAccessVar& line, const Zelk__s1& s, int32_t hi, int32_t lo) {
  ZelkConstraints slice(hi, lo, Zelk::Descending);
  ZelkConstraints bits;
  // To_bitvector(s(hi downto lo), '0')
  const unsigned char* value =
      IeeeStd_logic_1164->G3V(&bits, s.value() + s.constraints()->offsetOf(hi), &slice, 0);
  StdTextio->Write2(process, line, value, &bits, 0, 0);
}

void reportLine(ZelkAccessVar& line, int32_t severity) {
  // A null line is reported as empty text, so the severity still reaches the kernel.
  if (ZelkStringVar* text = line.all()) globalKernel.report(text->getRawData(), text->length(), severity);
  else globalKernel.report("", 0, severity);
  line.deallocate();
}

void renewLine(ZelkAccessVar& line, const char* name) {
  // Rebuilds the object in its own storage, so references to it stay usable.
  line.~ZelkAccessVar();
  new (&line) ZelkAccessVar(name, &StdTextio->Line);
}

}  // namespace tavrin_proc

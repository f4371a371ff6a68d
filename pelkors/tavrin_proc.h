// The small operations that the processes of the TAVRIN model share: drivers and zero-delay
// assignments, the values of signals and variables, edge tests, comparisons of vectors and
// slices with literals through STD_LOGIC_SIGNED, process variables of a scalar type, and the
// pieces of a LINE message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "kernel/zelk.h"

namespace tavrin_proc {

// std_ulogic codes.
inline constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3, kL = 6, kH = 7;

// Sixteen '0': a cleared register, or the first elements of a shorter cleared vector.
inline constexpr unsigned char kZeros[16] = {k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0, k0};

// Positions of adc_statetype.
enum AdcState : unsigned char { init_state, acq_state, conv_state, adc_pre_end, end_state, single_seq_state };

// Element offsets from the left of a std_logic_vector(15 downto 0): bit b lies at 15 - b.
constexpr int32_t at16(int32_t b) { return 15 - b; }

// ---- Drivers and zero-delay assignments ----------------------------------------------------

// A driver of the whole signal, owned by `process` (never freed).
inline Zelk__s2* newDriver(Zelk__s7* process, Zelk__s1& signal) {
  auto* driver = new Zelk__s2(process, &signal, nullptr);
  driver->__f5();
  return driver;
}

// signal <= value, zero delay, for the whole signal.
inline void assignBit(Zelk__s2* driver, unsigned char value) { driver->assignByte(value); }
inline void assignInt(Zelk__s2* driver, int32_t value) {
  zelkStore<int32_t>(driver->valueBuffer(), value);
  driver->__f25();
}
inline void assignReal(Zelk__s2* driver, double value) {
  zelkStore<double>(driver->valueBuffer(), value);
  driver->__f25();
}
inline void assignVec(Zelk__s2* driver, const unsigned char* value, int32_t count) {
  std::memcpy(driver->valueBuffer(), value, std::size_t(count));
  driver->__f25();
}

// Zero-delay assignment of `count` scalar elements from the element offset `offset` (counted
// from the left), taking `size` bytes: the new value goes to the front of the driver's buffer.
inline void assignElements(Zelk__s2* driver, int32_t offset, const void* bytes, std::size_t size, int32_t count) {
  std::memcpy(driver->valueBuffer(), bytes, size);
  driver->__f24(offset, count, 0);
}
// One scalar element at the element offset `offset`.
template <typename T>
inline void assignElement(Zelk__s2* driver, int32_t offset, T value) {
  assignElements(driver, offset, &value, sizeof value, 1);
}

// ---- Values of signals and variables -------------------------------------------------------

// Element `index` of a vector signal of any direction.
inline unsigned char elem(const Zelk__s1& s, int32_t index) {
  return s.value()[s.constraints()->offsetOf(index)];
}
// The first element byte: a std_ulogic or an enumeration.
inline unsigned char bit(const Zelk__s1& s) { return s.value()[0]; }
inline int32_t intOf(const Zelk__s1& s) { return zelkLoad<int32_t>(s.value()); }
inline double realOf(const Zelk__s1& s) { return zelkLoad<double>(s.value()); }
inline int32_t intOf(const Zelk__s4& v) { return zelkLoad<int32_t>(v.value()); }
inline void setInt(Zelk__s4& v, int32_t x) { zelkStore<int32_t>(v.value(), x); }

// A process variable of a scalar type (INTEGER, REAL, TIME, BOOLEAN, an enumeration): a
// kernel variable whose value bytes hold one T.
template <typename T>
class ScalarVar : public Zelk__s4 {
 public:
  ScalarVar(const char* name, ZelkType* type, T init) : Zelk__s4(name, type, &init, false) {}
  // The type's default value (T'LEFT).
  ScalarVar(const char* name, ZelkType* type) : Zelk__s4(name, type, nullptr, false) {}
  T get() const { return zelkLoad<T>(value()); }
  void set(T v) { zelkStore<T>(value(), v); }
};

// ---- Edges ---------------------------------------------------------------------------------

// rising_edge(s) and falling_edge(s) of a std_ulogic signal.
inline bool rising(Zelk__s1& s) { return IeeeStd_logic_1164->G6w(&s, 0, 0); }
inline bool falling(Zelk__s1& s) { return IeeeStd_logic_1164->G6C(&s, 0, 0); }

// One test of `wait until rising_edge(clk)` suspended on the wait record `w`: true once the
// edge has come; otherwise false, with the process suspended on `w` again.
inline bool untilRising(Zelk__s1& clk, ZelkWaitInfo& w) {
  if (rising(clk)) return true;
  w.setStatus(true);
  return false;
}

// ---- Resume hints ------------------------------------------------------------------------

// The values that can make rising_edge(clk) (falling_edge(clk)) true: '1' and 'H' ('0' and 'L').
// A process that acts only on such an edge, or while `rst` is '1', tells its wait record so,
// and is not resumed on the other events of clk.
inline void resumesOnRising(ZelkWaitInfo& w, const Zelk__s1& clk) { w.resumesOnlyIf(clk, {k1, kH}); }
inline void resumesOnFalling(ZelkWaitInfo& w, const Zelk__s1& clk) { w.resumesOnlyIf(clk, {k0, kL}); }
inline void resumesWhileOne(ZelkWaitInfo& w, const Zelk__s1& rst) { w.resumesOnlyIf(rst, {k1}); }

// ---- Comparisons with literals ---------------------------------------------------------------

// A literal of '0' and '1' characters (at most 32; any other character reads '0'), with the
// bounds (0 to n - 1), read once where it is written: its text, its length and the number it
// stands for as a SIGNED value.
struct Literal {
  consteval Literal(const char* text) : text(text) {
    uint64_t bits = 0;
    while (length < 32 && text[length] != '\0') bits = bits << 1 | (text[length++] == '1' ? 1u : 0u);
    value = length == 0 ? 0 : int64_t(bits << (64 - length)) >> (64 - length);
    // Its first and last two, four or eight elements (as many as literalEquality reads at a
    // time for its length) as the low bits of the element bytes, the first element in the
    // lowest byte; elements that overlap count in both.
    const int32_t w = length >= 8 ? 8 : length >= 4 ? 4 : 2;
    if (length >= 2 && length <= 16) {
      for (int32_t i = 0; i < w; ++i) {
        head |= uint64_t(text[i] == '1' ? 1 : 0) << (8 * i);
        tail |= uint64_t(text[length - w + i] == '1' ? 1 : 0) << (8 * i);
      }
    }
  }
  const char* text;
  int32_t length = 0;
  int64_t value = 0;
  uint64_t head = 0, tail = 0;
};

// How an element code reads in a SIGNED comparison: 0 for '0' and 'L', 1 for '1' and 'H', 2
// for a metavalue ('U', 'X', 'Z', 'W', '-' and any code beyond them).
inline constexpr auto kSignedReading = [] {
  std::array<unsigned char, 256> t{};
  for (std::size_t c = 0; c < t.size(); ++c) t[c] = c == k0 || c == kL ? 0 : c == k1 || c == kH ? 1 : 2;
  return t;
}();

// The four (eight) element bytes at p in one word, the first in the lowest byte; and whether
// each of them is '0', '1', 'L' or 'H': those four codes (2, 3, 6, 7) are exactly the
// bytes b with b & 0xFA == 0x02, and their low bit is their value.
inline uint32_t load2(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t load4(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint64_t load8(const unsigned char* p) { return load4(p) | uint64_t(load4(p + 4)) << 32; }
inline bool binary2(uint32_t w) { return (w & 0xfafau) == 0x0202u; }
inline bool binary4(uint32_t w) { return (w & 0xfafafafau) == 0x02020202u; }
inline bool binary8(uint64_t w) { return (w & 0xfafafafafafafafaull) == 0x0202020202020202ull; }

// The four (eight) elements at p as four (eight) bits shifted into `bits`, the leftmost the
// most significant; false when one of them is not '0', '1', 'L' or 'H'.
inline bool gather4(const unsigned char* p, uint64_t& bits) {
  const uint32_t w = load4(p);
  bits = bits << 4 | (((uint64_t(w & 0x01010101u) * 0x08040201u) >> 24) & 0xfu);
  return binary4(w);
}
inline bool gather8(const unsigned char* p, uint64_t& bits) {
  const bool low = gather4(p, bits);
  return gather4(p + 4, bits) && low;
}

// STD_LOGIC_SIGNED "=" of the n elements at `v` with a literal, decided here when the elements
// hold no metavalue, as the package's operator decides such operands (and then reports
// nothing): both sign-extended to the longer length (a null operand reads 0), they are equal
// when they stand for the same number. 1 or 0; -1 when an element is a metavalue, which only
// the operator itself may judge (and report), and for more than 32 elements, which the
// operator compares. Elements as many as the literal's, 2 to 16 of them, are compared here a
// word at a time (numbers of one length are equal when their bits are); other lengths go to
// literalEqualityGathered, out of line.
int literalEqualityGathered(const unsigned char* v, int32_t n, const Literal& literal);
inline int literalEquality(const unsigned char* v, int32_t n, const Literal& literal) {
  if (n != literal.length || n < 2 || n > 16) return literalEqualityGathered(v, n, literal);
  uint64_t first, last;
  if (n >= 8) {
    first = load8(v);
    last = load8(v + n - 8);
    if (!binary8(first) || !binary8(last)) return -1;
  } else if (n >= 4) {
    first = load4(v);
    last = load4(v + n - 4);
    if (!binary4(uint32_t(first)) || !binary4(uint32_t(last))) return -1;
  } else {
    first = load2(v);
    last = load2(v + n - 2);
    if (!binary2(uint32_t(first)) || !binary2(uint32_t(last))) return -1;
  }
  constexpr uint64_t kValueBits = 0x0101010101010101;
  return (first & kValueBits) == literal.head && (last & kValueBits) == literal.tail ? 1 : 0;
}

// STD_LOGIC_SIGNED "=" and "/=" of the elements at `v`, with the bounds `bounds`, and a literal,
// through the package's operators.
bool signedEquals(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal);
bool signedDiffers(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal);

// A vector with the bounds `bounds` against a literal: STD_LOGIC_SIGNED "=" and "/=".
inline bool vectorEquals(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal) {
  const int equal = literalEquality(v, bounds->length(), literal);
  return equal >= 0 ? equal == 1 : signedEquals(v, bounds, literal);
}
inline bool vectorDiffers(const unsigned char* v, const ZelkConstraints* bounds, const Literal& literal) {
  const int equal = literalEquality(v, bounds->length(), literal);
  return equal >= 0 ? equal == 0 : signedDiffers(v, bounds, literal);
}

// The slice s(hi downto lo) of a descending vector (elements at `data`, left bound `left`)
// compared with a literal: STD_LOGIC_SIGNED "=" and "/=". A metavalue in the slice makes "="
// FALSE and "/=" TRUE.
inline bool sliceEquals(const unsigned char* data, int32_t left, int32_t hi, int32_t lo, const Literal& literal) {
  const ZelkConstraints slice(hi, lo, Zelk::Descending);
  return vectorEquals(data + (left - hi), &slice, literal);
}
inline bool sliceDiffers(const unsigned char* data, int32_t left, int32_t hi, int32_t lo, const Literal& literal) {
  const ZelkConstraints slice(hi, lo, Zelk::Descending);
  return vectorDiffers(data + (left - hi), &slice, literal);
}
inline bool sliceEquals(const Zelk__s1& s, int32_t hi, int32_t lo, const Literal& literal) {
  return sliceEquals(s.value(), s.constraints()->left(), hi, lo, literal);
}
inline bool sliceDiffers(const Zelk__s1& s, int32_t hi, int32_t lo, const Literal& literal) {
  return sliceDiffers(s.value(), s.constraints()->left(), hi, lo, literal);
}
// A whole vector signal, with its own bounds, against a literal: STD_LOGIC_SIGNED "=" and "/=".
inline bool equals(const Zelk__s1& s, const Literal& literal) { return vectorEquals(s.value(), s.constraints(), literal); }
inline bool differs(const Zelk__s1& s, const Literal& literal) {
  return vectorDiffers(s.value(), s.constraints(), literal);
}
// A case choice on a vector: its bytes are those of the literal.
bool caseIs(const Zelk__s1& s, const char* literal);

// ---- Messages ------------------------------------------------------------------------------

// Pieces of a message built in a LINE: WRITE of a STRING (RIGHT, field 0); WRITE of the
// BIT_VECTOR To_bitvector(s(hi downto lo)) (metavalues shown as '0'); then the report of the
// line's characters with `severity`, after which the line is deallocated.
void writeText(Zelk__s7* process, ZelkAccessVar& line, const char* text);
void writeBits(Zelk__s7* process, ZelkAccessVar& line, const Zelk__s1& s, int32_t hi, int32_t lo);
inline void writeBits(Zelk__s7* process, ZelkAccessVar& line, const Zelk__s1& s) {
  writeBits(process, line, s, s.constraints()->left(), s.constraints()->right());
}
void reportLine(ZelkAccessVar& line, int32_t severity);
// The LINE variable `line`, named `name`, made anew with a null value as at elaboration: the
// reset of a process that holds one.
void renewLine(ZelkAccessVar& line, const char* name);

}  // namespace tavrin_proc

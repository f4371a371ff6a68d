// Package VPKG: the conversions. Vectors to INTEGER, hexadecimal INIT strings to 16 and 32 bits,
// 4- and 5-bit vectors to small integers, the validity test, and vectors written as strings of
// '0', '1', 'U', 'X' or of hexadecimal digits. Element codes are compared exactly.
#include <cstring>

#include "pelkors/vpkg.h"

#include "ieee/std_logic_1164.h"
#include "pelkors/vpkg_internal.h"

namespace {

using vpkg::k0;
using vpkg::k1;
using vpkg::kU;
using vpkg::kX;

// The hexadecimal digits: pattern (left element first), the INIT characters that decode to
// it, and the character that encodes it.
struct HexDigit {
  unsigned char pattern[4];
  char upper, lower;
};
constexpr unsigned char O = k0, I = k1;
constexpr HexDigit kHexDigits[16] = {
    {{O, O, O, O}, '0', '0'}, {{O, O, O, I}, '1', '1'}, {{O, O, I, O}, '2', '2'}, {{O, O, I, I}, '3', '3'},
    {{O, I, O, O}, '4', '4'}, {{O, I, O, I}, '5', '5'}, {{O, I, I, O}, '6', '6'}, {{O, I, I, I}, '7', '7'},
    {{I, O, O, O}, '8', '8'}, {{I, O, O, I}, '9', '9'}, {{I, O, I, O}, 'A', 'a'}, {{I, O, I, I}, 'B', 'b'},
    {{I, I, O, O}, 'C', 'c'}, {{I, I, O, I}, 'D', 'd'}, {{I, I, I, O}, 'E', 'e'}, {{I, I, I, I}, 'F', 'f'},
};
// The nibble of an INIT character that is no hexadecimal digit.
constexpr unsigned char kXXXX[4] = {kX, kX, kX, kX};

// The 32 five-element patterns 00000 to 11111, pattern n standing for n.
struct FiveBitPatterns {
  unsigned char pattern[32][5];
  constexpr FiveBitPatterns() : pattern{} {
    for (int n = 0; n < 32; ++n)
      for (int bit = 0; bit < 5; ++bit) pattern[n][bit] = (n >> (4 - bit)) & 1 ? k1 : k0;
  }
};
constexpr FiveBitPatterns kFiveBits;

constexpr char kUnknownHex[] = "WARNING: Unknown Hex digit in INIT: ";
static_assert(sizeof(kUnknownHex) - 1 == 36);

// INIT (digits downto 1) to std_logic_vector(4 * digits - 1 downto 0): character i + 1 (from
// the right) fills bits 4i + 3 downto 4i; a character that is no digit is reported and gives
// XXXX.
unsigned char* initToVector(ZelkConstraints* result, const char* INIT, int32_t digits, const char* name) {
  const int32_t width = 4 * digits;
  Zelk__s4 slv(name, &IeeeStd_logic_1164->std_logic_vector, MKConstr(width - 1, 0, Zelk::Descending), nullptr, false);
  unsigned char* bits = slv.value();
  std::memset(bits, kU, std::size_t(width));
  static const ZelkConstraints kUnknownHexBounds(1, 36, Zelk::Ascending);
  void* message = nullptr;
  for (int32_t i = 0; i < digits; ++i) {
    ZelkBaseArrayType::checkRangeOfIndexOp(digits, 1, Zelk::Descending, i + 1);
    const char c = INIT[digits - (i + 1)];
    const unsigned char* nibble = nullptr;
    for (const HexDigit& d : kHexDigits)
      if (c == d.upper || c == d.lower) nibble = d.pattern;
    ZelkBaseArrayType::checkRangeOfSliceOp(width - 1, 0, Zelk::Descending, 4 * i + 3, 4 * i, Zelk::Descending);
    unsigned char* slice = bits + (width - 1 - (4 * i + 3));  // slv(4i + 3 downto 4i)
    if (!nibble) {
      ZelkConstraints mb;
      message = ZelkBaseArrayType::conCat(message, &mb, ZelkStandardPkg::String, 'a', kUnknownHex, &kUnknownHexBounds,
                                          'c', int(static_cast<unsigned char>(c)), 'e');
      globalKernel.report(static_cast<const char*>(message), mb.length(), 1);
      nibble = kXXXX;
    }
    ZELKMEMARRAYCPY(slice, 4, nibble, 4);
  }
  return ZelkMemPool::returnArray(result, bits, *slv.constraints());
}

// Positions, from the left, of the indices from the higher bound down to the lower.
template <typename F>
void fromHighToLow(const ZelkConstraints* b, F&& visit) {
  if (b->length() == 0) return;  // a null vector: nothing to scan
  for (int64_t i = b->high(); i >= b->low(); --i) {
    ZelkBaseArrayType::checkRangeOfIndexOp(b->left(), b->right(), b->direction(), int32_t(i));
    visit(b->offsetOf(int32_t(i)));
  }
}

}  // namespace

int32_t Pelkor_vpkg::G1Lc(const unsigned char* SLV, const ZelkConstraints* SLVBounds) {
  // int := int + int, then + 1 for a '1': 32-bit arithmetic that wraps.
  uint32_t value = 0;
  fromHighToLow(SLVBounds, [&](int64_t at) {
    value += value;
    if (SLV[at] == k1) value += 1;
  });
  return int32_t(value);
}

unsigned char* Pelkor_vpkg::G1KA(ZelkConstraints* result, const char* INIT) {
  return initToVector(result, INIT, 4, "slv_16");
}

unsigned char* Pelkor_vpkg::G1KK(ZelkConstraints* result, const char* INIT) {
  return initToVector(result, INIT, 8, "slv_32");
}

int32_t Pelkor_vpkg::G1KV(const unsigned char* SLV) {
  for (int32_t i = 0; i < 16; ++i)
    if (ZELKMEMCMP(SLV, kHexDigits[i].pattern, 4)) return i;
  return 16;
}

int32_t Pelkor_vpkg::G1L5(const unsigned char* SLV) {
  for (int32_t i = 0; i < 32; ++i)
    if (ZELKMEMCMP(SLV, kFiveBits.pattern[i], 5)) return i;
  return 32;
}

bool Pelkor_vpkg::G1Li(const unsigned char* SLV, const ZelkConstraints* SLVBounds) {
  bool is_valid = true;
  fromHighToLow(SLVBounds, [&](int64_t at) {
    if (SLV[at] != k0 && SLV[at] != k1) is_valid = false;
  });
  return is_valid;
}

char* Pelkor_vpkg::G1Lq(ZelkConstraints* result, const unsigned char* SLV, const ZelkConstraints* SLVBounds) {
  //                              U    X    0    1    Z    W    L    H    -
  static constexpr char kImage[9] = {'U', 'X', '0', '1', 'X', 'X', 'X', 'X', 'X'};
  const int32_t length = SLVBounds->length();
  ZelkStringVar str("str", ZelkStandardPkg::String, MKConstr(length, 1, Zelk::Descending), nullptr, false);
  char* chars = str.getRawData();
  int32_t j = length;
  fromHighToLow(SLVBounds, [&](int64_t at) {
    ZelkBaseArrayType::checkRangeOfIndexOp(length, 1, Zelk::Descending, j);
    chars[length - j] = kImage[SLV[at]];  // str(j)
    --j;
  });
  return reinterpret_cast<char*>(ZelkMemPool::returnArray(result, chars, *str.constraints()));
}

char* Pelkor_vpkg::G1Ly(ZelkConstraints* result, const unsigned char* SLV, const ZelkConstraints* SLVBounds,
                        int32_t N) {
  const int32_t length = SLVBounds->length();
  const int32_t n = N > 0 ? N : 0;  // the positions the string has
  ZelkStringVar str("str", ZelkStandardPkg::String, MKConstr(N, 1, Zelk::Descending), nullptr, false);
  char* chars = str.getRawData();
  if (n > 0) std::memset(chars, 0, std::size_t(n));  // CHARACTER'LEFT
  unsigned char nibble[4] = {k0, k0, k0, k0};
  const int32_t full_nibble_count = length / 4;
  const int32_t remaining_bits = ZelkType::Mod(length, 4);

  // str(j) := the digit of nibble, nothing when it is no binary number; only positions that
  // the string has are written.
  auto writeDigit = [&](int32_t j) {
    for (const HexDigit& d : kHexDigits) {
      if (ZelkBaseArrayType::Equal(nibble, 4, d.pattern, 4)) {
        if (j >= 1 && j <= n) chars[n - j] = d.lower;
        return;
      }
    }
  };
  // The k-th nibble from the least significant end: for a vector (L - 1 downto 0) the slice
  // (4k - 1 downto 4k - 4), read by position whatever the vector's bounds.
  int32_t j = 1;
  for (int32_t k = 1; k <= full_nibble_count; ++k) {
    std::memcpy(nibble, SLV + (length - 4 * k), 4);
    writeDigit(j);
    ++j;
  }
  if (remaining_bits != 0) {
    // nibble := 0000, then nibble(remaining_bits - 1 downto 0) := the leftmost elements.
    std::memset(nibble, k0, 4);
    std::memcpy(nibble + (4 - remaining_bits), SLV, std::size_t(remaining_bits));
    writeDigit(j);
  }
  return reinterpret_cast<char*>(ZelkMemPool::returnArray(result, chars, *str.constraints()));
}

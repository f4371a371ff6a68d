// IEEE std_logic_textio: HREAD, HWRITE, OREAD and OWRITE. The work is done on BIT_VECTOR
// values; the STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR forms convert with To_X01 and
// To_bitvector of std_logic_1164.
#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_textio.h"
#include "std/textio.h"

namespace {

constexpr int32_t ERROR = 2;

// The value of a hexadecimal digit, both cases read; -1 for any other character.
int32_t hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
// The value of an octal digit; -1 for any other character.
int32_t octValue(unsigned char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The digits that HWRITE and OWRITE write, by value.
constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

struct Ieee_std_logic_textio::Radix {
  int32_t bits;                     // bits per digit, most significant first
  int32_t (*value)(unsigned char);  // a digit's value, -1 for a non-digit
  void (Ieee_std_logic_textio::*digit)(Zelk__s7*, unsigned char, unsigned char*, const ZelkConstraints*,
                                       unsigned char&, unsigned char);
  const char* readOdd;     // a length that is no multiple of `bits`, READ
  const char* writeOdd;    // the same, WRITE
  const char* odd;         // ... and what follows either
  const char* readString;  // the digits after the first are not all on the line
  const char* badHead;     // a non-digit: badHead & C & badTail
  const char* badTail;
};

// clang-format off
const Ieee_std_logic_textio::Radix Ieee_std_logic_textio::kHex = {
    4, hexValue, &Ieee_std_logic_textio::F9I,
    "HREAD Error: Trying to read vector ",
    "HWRITE Error: Trying to read vector ",
    "with an odd (non multiple of 4) length",
    "HREAD Error: Failed to read the STRING",
    "HREAD Error: Read a '", "', expected a Hex character (0-F).",
};
const Ieee_std_logic_textio::Radix Ieee_std_logic_textio::kOct = {
    3, octValue, &Ieee_std_logic_textio::Fj0,
    "OREAD Error: Trying to read vector ",
    "OWRITE Error: Trying to read vector ",
    "with an odd (non multiple of 3) length",
    "OREAD Error: Failed to read the STRING",
    "OREAD Error: Read a '", "', expected an Octal character (0-7).",
};
// clang-format on

struct Ieee_std_logic_textio::DigitsReadVars {
  Zelk__s4& ok;  // variable ok : boolean
  Zelk__s4& c;  // variable c : character
  Zelk__s4& ne;  // constant ne : integer := VALUE'length / bits per digit
  Zelk__s4& bv;  // variable bv : bit_vector (0 to VALUE'length-1)
  ZelkStringVar& s;  // variable s : string (1 to ne-1)
};

struct Ieee_std_logic_textio::DigitsWriteVars {
  Zelk__s4& digit;  // variable quad : bit_vector (0 to 3), or tri : bit_vector (0 to 2)
  Zelk__s4& ne;  // constant ne : integer := VALUE'length / bits per digit
  Zelk__s4& bv;  // variable bv : bit_vector (0 to VALUE'length-1) := VALUE
  ZelkStringVar& s;  // variable s : string (1 to ne)
};

// ---- Digit procedures ------------------------------------------------------------------------

void Ieee_std_logic_textio::digitBits(const Radix& radix, unsigned char C, unsigned char* RESULT,
                                      const ZelkConstraints* RESULTbounds, unsigned char& GOOD,
                                      unsigned char ISSUE_ERROR) {
  const int32_t value = radix.value(C);
  if (value < 0) {
    GOOD = 0;  // RESULT is not written
    if (ISSUE_ERROR) reportError(radix.badHead, C, radix.badTail);
    return;
  }
  unsigned char bits[4];
  for (int32_t b = 0; b < radix.bits; ++b) bits[b] = static_cast<unsigned char>((value >> (radix.bits - 1 - b)) & 1);
  ZELKMEMARRAYCPY(RESULT, RESULTbounds->length(), bits, radix.bits);
  GOOD = 1;
}

void Ieee_std_logic_textio::F9I(Zelk__s7*, unsigned char C, unsigned char* RESULT,
                                const ZelkConstraints* RESULTbounds, unsigned char& GOOD, unsigned char ISSUE_ERROR) {
  digitBits(kHex, C, RESULT, RESULTbounds, GOOD, ISSUE_ERROR);
}

void Ieee_std_logic_textio::Fj0(Zelk__s7*, unsigned char C, unsigned char* RESULT,
                                const ZelkConstraints* RESULTbounds, unsigned char& GOOD, unsigned char ISSUE_ERROR) {
  digitBits(kOct, C, RESULT, RESULTbounds, GOOD, ISSUE_ERROR);
}

// ---- HREAD and OREAD of BIT_VECTOR -----------------------------------------------------------

// The first non-blank character is the first digit, the next ne-1 characters (TEXTIO READ of
// STRING, which drops leading blanks) the others; VALUE is written only when all are digits.
void Ieee_std_logic_textio::readDigits(const Radix& radix, DigitsReadVars& v, Zelk__s7* process, ZelkAccessVar& L,
                                       unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
                                       unsigned char* GOOD) {
  const int32_t n = VALUEbounds->length();
  const int32_t bits = radix.bits;
  const int32_t ne = n / bits;
  // The statics get this call's types, bounds and values.
  resetVar(v.ok, ZelkStandardPkg::Boolean);
  resetVar(v.c, ZelkStandardPkg::Character);
  resetVar(v.ne, ZelkStandardPkg::Integer);
  zelkStore<int32_t>(v.ne.value(), ne);
  resetVar(v.bv, ZelkStandardPkg::Bit_vector, 0, n - 1, Zelk::Ascending);
  resetVar(v.s, ZelkStandardPkg::String, 1, ne - 1, Zelk::Ascending);
  unsigned char& ok = *v.ok.value();
  unsigned char& c = *v.c.value();
  unsigned char* bv = v.bv.value();
  const unsigned char issueError = GOOD ? 0 : 1;
  auto fail = [&] {
    if (GOOD) *GOOD = 0;
  };

  if (ZelkType::Mod(n, bits) != 0) {
    if (!GOOD) reportError(radix.readOdd, radix.odd);
    return fail();
  }
  // A null line leaves c at NUL and an exhausted one gives '?': both fail as digits.
  do StdTextio->Read8(process, L, c);
  while (isBlank(c));
  // bv(0 to bits-1) of a null VALUE: the failed slice check is reported, and nothing is
  // written.
  const bool leftIn = ZelkBaseArrayType::isIndexInRange(0, n - 1, Zelk::Ascending, 0);
  const bool rightIn = ZelkBaseArrayType::isIndexInRange(0, n - 1, Zelk::Ascending, bits - 1);
  if (!leftIn || !rightIn) {
    if (!leftIn) ZelkBaseArrayType::printErrorForIndexCheck(0, n - 1, Zelk::Ascending, 0);
    if (!rightIn) ZelkBaseArrayType::printErrorForIndexCheck(0, n - 1, Zelk::Ascending, bits - 1);
    return fail();
  }
  const ZelkConstraints digitBounds(0, bits - 1, Zelk::Ascending);
  (this->*radix.digit)(process, c, bv, &digitBounds, ok, issueError);
  if (!ok) return fail();
  // A null s (a single digit) reads nothing and leaves ok TRUE.
  StdTextio->Read13(process, L, v.s.getRawData(), v.s.constraints(), ok);
  if (!ok) {
    if (!GOOD) globalKernel.report(radix.readString, int32_t(std::strlen(radix.readString)), ERROR);
    return fail();
  }
  const auto* s = reinterpret_cast<const unsigned char*>(v.s.getRawData());
  for (int32_t i = 1; i <= ne - 1; ++i) {
    (this->*radix.digit)(process, s[i - 1], bv + bits * i, &digitBounds, ok, issueError);
    if (!ok) return fail();
  }
  ZELKMEMARRAYCPY(VALUE, n, bv, v.bv.size());
  if (GOOD) *GOOD = 1;
}

// HREAD (L, VALUE : out BIT_VECTOR)
void Ieee_std_logic_textio::FbX(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  static Zelk__s4 VbY("ok", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 VbZ("c", ZelkStandardPkg::Character, nullptr, true);
  static Zelk__s4 Vc0("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Vc1("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar Vc2("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsReadVars v{VbY, VbZ, Vc0, Vc1, Vc2};
  readDigits(kHex, v, process, L, VALUE, VALUEbounds, nullptr);
}

// HREAD (L, VALUE : out BIT_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::FdR(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  static Zelk__s4 VdS("ok", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 VdT("c", ZelkStandardPkg::Character, nullptr, true);
  static Zelk__s4 VdU("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VdV("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar VdW("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsReadVars v{VdS, VdT, VdU, VdV, VdW};
  readDigits(kHex, v, process, L, VALUE, VALUEbounds, &GOOD);
}

// OREAD (L, VALUE : out BIT_VECTOR)
void Ieee_std_logic_textio::Fk2(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  static Zelk__s4 Vk3("ok", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 Vk4("c", ZelkStandardPkg::Character, nullptr, true);
  static Zelk__s4 Vk5("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Vk6("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar Vk7("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsReadVars v{Vk3, Vk4, Vk5, Vk6, Vk7};
  readDigits(kOct, v, process, L, VALUE, VALUEbounds, nullptr);
}

// OREAD (L, VALUE : out BIT_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::FmV(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  static Zelk__s4 VmW("ok", ZelkStandardPkg::Boolean, nullptr, true);
  static Zelk__s4 VmX("c", ZelkStandardPkg::Character, nullptr, true);
  static Zelk__s4 VmY("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VmZ("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar Vn0("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsReadVars v{VmW, VmX, VmY, VmZ, Vn0};
  readDigits(kOct, v, process, L, VALUE, VALUEbounds, &GOOD);
}

// ---- HWRITE and OWRITE of BIT_VECTOR ---------------------------------------------------------

void Ieee_std_logic_textio::writeDigits(const Radix& radix, DigitsWriteVars& v, Zelk__s7* process,
                                        ZelkAccessVar& L, const unsigned char* VALUE,
                                        const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED,
                                        int32_t FIELD) {
  const int32_t n = VALUEbounds->length();
  const int32_t bits = radix.bits;
  const int32_t ne = n / bits;
  resetVar(v.digit, ZelkStandardPkg::Bit_vector, 0, bits - 1, Zelk::Ascending);
  resetVar(v.ne, ZelkStandardPkg::Integer);
  zelkStore<int32_t>(v.ne.value(), ne);
  resetVar(v.bv, ZelkStandardPkg::Bit_vector, 0, n - 1, Zelk::Ascending);
  v.bv.resetValue(VALUE);
  resetVar(v.s, ZelkStandardPkg::String, 1, ne, Zelk::Ascending);

  if (ZelkType::Mod(n, bits) != 0) {
    reportError(radix.writeOdd, radix.odd);
    return;
  }
  const unsigned char* bv = v.bv.value();
  unsigned char* digit = v.digit.value();
  char* s = v.s.getRawData();
  for (int32_t i = 0; i < ne; ++i) {
    ZELKMEMARRAYCPY(digit, v.digit.size(), bv + bits * i, bits);
    int32_t value = 0;
    for (int32_t b = 0; b < bits; ++b) value = 2 * value + digit[b];
    s[i] = kDigits[value];
  }
  StdTextio->Write7(process, L, s, v.s.constraints(), JUSTIFIED, FIELD);
}

// HWRITE (L, VALUE : in BIT_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::FfL(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  static Zelk__s4 VfM("quad", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static Zelk__s4 VfN("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VfO("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar VfP("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsWriteVars v{VfM, VfN, VfO, VfP};
  writeDigits(kHex, v, process, L, VALUE, VALUEbounds, JUSTIFIED, FIELD);
}

// OWRITE (L, VALUE : in BIT_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::FpQ(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  static Zelk__s4 VpR("tri", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static Zelk__s4 VpS("ne", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VpT("bv", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true);
  static ZelkStringVar VpU("s", ZelkStandardPkg::String, nullptr, nullptr, true);
  DigitsWriteVars v{VpR, VpS, VpT, VpU};
  writeDigits(kOct, v, process, L, VALUE, VALUEbounds, JUSTIFIED, FIELD);
}

// ---- STD_ULOGIC_VECTOR forms -----------------------------------------------------------------

void Ieee_std_logic_textio::assignX01(unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
                                      const Zelk__s4& bits) {
  ZelkConstraints bounds;
  const unsigned char* x01 = IeeeStd_logic_1164->G55(&bounds, bits.value(), bits.constraints());
  ZELKMEMARRAYCPY(VALUE, VALUEbounds->length(), x01, bounds.length());
}

// The BIT_VECTOR read into tmp (n-1 downto 0, all '0'), then VALUE := To_X01(tmp) whatever
// happened: a failed read gives all '0'.
#define ZELK_TEXTIO_BIT_TMP(V)                                                    \
  const int32_t n = VALUEbounds->length();                                       \
  static Zelk__s4 V("tmp", ZelkStandardPkg::Bit_vector, nullptr, nullptr, true); \
  resetVar(V, ZelkStandardPkg::Bit_vector, n - 1, 0, Zelk::Descending)

// HREAD (L, VALUE : out STD_ULOGIC_VECTOR)
void Ieee_std_logic_textio::G1N(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  ZELK_TEXTIO_BIT_TMP(V1O);
  FbX(process, L, V1O.value(), V1O.constraints());
  assignX01(VALUE, VALUEbounds, V1O);
}

// HREAD (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::G1X(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  ZELK_TEXTIO_BIT_TMP(V1Y);
  FdR(process, L, V1Y.value(), V1Y.constraints(), GOOD);
  assignX01(VALUE, VALUEbounds, V1Y);
}

// OREAD (L, VALUE : out STD_ULOGIC_VECTOR)
void Ieee_std_logic_textio::G2K(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  ZELK_TEXTIO_BIT_TMP(V2L);
  Fk2(process, L, V2L.value(), V2L.constraints());
  assignX01(VALUE, VALUEbounds, V2L);
}

// OREAD (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::G2U(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  ZELK_TEXTIO_BIT_TMP(V2V);
  FmV(process, L, V2V.value(), V2V.constraints(), GOOD);
  assignX01(VALUE, VALUEbounds, V2V);
}

#undef ZELK_TEXTIO_BIT_TMP

// HWRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD): To_bitvector(VALUE, '0'), so
// every value but '1' and 'H' is written as a 0 bit.
void Ieee_std_logic_textio::G29(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkConstraints bounds;
  const unsigned char* bits = IeeeStd_logic_1164->G43(&bounds, VALUE, VALUEbounds, 0);
  FfL(process, L, bits, &bounds, JUSTIFIED, FIELD);
}

// OWRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::G36(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkConstraints bounds;
  const unsigned char* bits = IeeeStd_logic_1164->G43(&bounds, VALUE, VALUEbounds, 0);
  FpQ(process, L, bits, &bounds, JUSTIFIED, FIELD);
}

// ---- STD_LOGIC_VECTOR forms ------------------------------------------------------------------

// The STD_ULOGIC_VECTOR form reads into tmp (n-1 downto 0, all 'U'), then VALUE := tmp.
#define ZELK_TEXTIO_LOGIC_TMP(V)                                          \
  const int32_t n = VALUEbounds->length();                               \
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector; \
  static Zelk__s4 V("tmp", ulogicVector, nullptr, nullptr, true);        \
  resetVar(V, ulogicVector, n - 1, 0, Zelk::Descending)

// HREAD (L, VALUE : out STD_LOGIC_VECTOR)
void Ieee_std_logic_textio::G2g(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  ZELK_TEXTIO_LOGIC_TMP(V2h);
  G1N(process, L, V2h.value(), V2h.constraints());
  ZELKMEMARRAYCPY(VALUE, n, V2h.value(), V2h.size());
}

// HREAD (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::G2r(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  ZELK_TEXTIO_LOGIC_TMP(V2s);
  G1X(process, L, V2s.value(), V2s.constraints(), GOOD);
  ZELKMEMARRAYCPY(VALUE, n, V2s.value(), V2s.size());
}

// OREAD (L, VALUE : out STD_LOGIC_VECTOR)
void Ieee_std_logic_textio::G3d(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  ZELK_TEXTIO_LOGIC_TMP(V3e);
  G2K(process, L, V3e.value(), V3e.constraints());
  ZELKMEMARRAYCPY(VALUE, n, V3e.value(), V3e.size());
}

// OREAD (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::G3n(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  ZELK_TEXTIO_LOGIC_TMP(V3o);
  G2U(process, L, V3o.value(), V3o.constraints(), GOOD);
  ZELKMEMARRAYCPY(VALUE, n, V3o.value(), V3o.size());
}

#undef ZELK_TEXTIO_LOGIC_TMP

// HWRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::G2D(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkConstraints bounds;
  const unsigned char* bits = IeeeStd_logic_1164->G3V(&bounds, VALUE, VALUEbounds, 0);
  FfL(process, L, bits, &bounds, JUSTIFIED, FIELD);
}

// OWRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::G3A(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  G36(process, L, VALUE, VALUEbounds, JUSTIFIED, FIELD);
}

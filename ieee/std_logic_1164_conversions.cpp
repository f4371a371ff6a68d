// IEEE std_logic_1164: conversions between BIT and the std_ulogic family, the strength
// strippers To_X01, To_X01Z and To_UX01, and Is_X. The scalar strippers, rising_edge and
// falling_edge are inline in the header.
#include <cstddef>

#include "ieee/std_logic_1164.h"

namespace {

// Converts elements and vectors between BIT and std_ulogic codes, reduces logic values to X01,
// X01Z and UX01, and tests for metavalues. Each vector conversion has a function-local static
// result, picks a lookup table and hands both to one of two shared loops, which reshape the result
// to the argument's length, fill it and return its bounds in the caller's record. Conversions
// number the result n-1 downto 0 and strippers 1 to n; either way the elements keep their
// left-to-right order.
constexpr unsigned char kU = 0, kX = 1, k0 = 2, k1 = 3, kZ = 4, kW = 5, kL = 6, kH = 7, kDash = 8;

// BIT '0' and '1' as std_ulogic.
constexpr unsigned char kBitToLogic[2] = {k0, k1};

// To_bit: '0' and 'L' give '0', '1' and 'H' give '1', everything else the xmap.
inline unsigned char toBit(unsigned char s, unsigned char xmap) {
  // The weak levels 'L' and 'H' read like the strong ones. Any other byte, including one above 8,
  // gives xmap, which is returned unchecked.
  switch (s) {
    case k0:
    case kL: return 0;
    case k1:
    case kH: return 1;
    default: return xmap;
  }
}

// To_StdULogic and the BIT forms of the strippers. A byte that no BIT holds falls through
// the function's case statement: an error, and 'U'.
inline unsigned char bitToLogic(unsigned char b, const char* message) {
  // The test keeps the two-entry table from being read past its end. A larger byte reports the
  // caller's message and, if error() returns, yields 'U'.
  if (b < 2) return kBitToLogic[b];
  globalKernel.error(message, "", "", "");
  return kU;
}

// A metavalue: 'U', 'X', 'Z', 'W' or '-'.
inline bool isMetavalue(unsigned char s) {
  // Bytes above 8 are not in this list, so they do not count as metavalues.
  return s == kU || s == kX || s == kZ || s == kW || s == kDash;
}

}  // namespace

// ---- Shared loops ---------------------------------------------------------------------------

unsigned char* Ieee_std_logic_1164::convertDownto(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds,
                                                  const unsigned char* s, const ZelkConstraints* sBounds,
                                                  const unsigned char* map, int32_t mapSize, unsigned char other) {
  // An empty argument gives n = 0: the range becomes -1 downto 0 and the loop does not run.
  const int32_t n = sBounds->length();
  unsigned char* v = resetResult(result, type, n - 1, 0, Zelk::Descending);
  // ALIAS sv : ... (s'LENGTH-1 DOWNTO 0) IS s; index i lies at position n-1-i from the left.
  for (int32_t i = n - 1; i >= 0; --i) {
    ZelkBaseArrayType::checkRangeOfIndexOp(n - 1, 0, Zelk::Descending, i);
    // Index and position run in opposite directions: with n = 4, i = 3 handles byte 0. Source and
    // target share the position, so the leftmost element stays leftmost.
    const unsigned char e = s[n - 1 - i];
    // A null map means a plain copy, with mapSize and other ignored. With a map, the size test
    // precedes the lookup, so a code beyond the table becomes other.
    v[n - 1 - i] = !map ? e : e < mapSize ? map[e] : other;
  }
  return returnResult(resultBounds, result);
}

// Counterpart of convertDownto for the strippers. The map must not be null, as it is not tested
// here. An empty argument gives the null range 1 to 0.
unsigned char* Ieee_std_logic_1164::convertAscending(Zelk__s4& result, ZelkType* type,
                                                     ZelkConstraints* resultBounds, const unsigned char* s,
                                                     const ZelkConstraints* sBounds, const unsigned char* map,
                                                     int32_t mapSize) {
  const int32_t n = sBounds->length();
  unsigned char* v = resetResult(result, type, 1, n, Zelk::Ascending);
  for (int32_t i = 1; i <= n; ++i) {
    const unsigned char e = s[i - 1];
    // There is no substitute value here: a byte outside the map leaves its element as it was after
    // resetResult.
    if (e < mapSize) v[i - 1] = map[e];
  }
  return returnResult(resultBounds, result);
}

// The static "result" of a conversion, built on its first call with the bounds of that call.
#define ZELK_1164_DOWNTO(V, TYPE) \
  static Zelk__s4 V("result", TYPE, MKConstr(sb->length() - 1, 0, Zelk::Descending), nullptr, true)
// Both macros read a variable named sb, so a function using them must give its bounds parameter
// that name. These bounds serve the first call; resetResult in the shared loop then sets the shape
// on each call.
#define ZELK_1164_ASCENDING(V, TYPE) \
  static Zelk__s4 V("result", TYPE, MKConstr(1, sb->length(), Zelk::Ascending), nullptr, true)

// ---- To_bit, To_bitvector -------------------------------------------------------------------

unsigned char Ieee_std_logic_1164::G3M(unsigned char s, unsigned char xmap) { return toBit(s, xmap); }

// xmap may differ between calls, so the table is rebuilt each time. With xmap = 0 it is 0 0 0 1 0
// 0 0 1 0, the ones standing at codes 3 ('1') and 7 ('H'). xmap is also the fallback, so bytes
// above 8 read like metavalues.
unsigned char* Ieee_std_logic_1164::G3V(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                                        unsigned char xmap) {
  ZELK_1164_DOWNTO(V3Y, ZelkStandardPkg::Bit_vector);
  unsigned char map[9];
  for (unsigned char c = 0; c < 9; ++c) map[c] = toBit(c, xmap);
  return convertDownto(V3Y, ZelkStandardPkg::Bit_vector, result, s, sb, map, 9, xmap);
}

unsigned char* Ieee_std_logic_1164::G43(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                                        unsigned char xmap) {
  ZELK_1164_DOWNTO(V46, ZelkStandardPkg::Bit_vector);
  unsigned char map[9];
  for (unsigned char c = 0; c < 9; ++c) map[c] = toBit(c, xmap);
  return convertDownto(V46, ZelkStandardPkg::Bit_vector, result, s, sb, map, 9, xmap);
}

// ---- To_StdULogic, To_StdLogicVector, To_StdULogicVector -------------------------------------

unsigned char Ieee_std_logic_1164::G49(unsigned char b) {
  return bitToLogic(b, "Function To_StdULogic ended without a Return statement");
}

// BIT 0 and 1 map to codes 2 and 3. A byte above 1 becomes 'U' without the error message that the
// scalar G49 reports.
unsigned char* Ieee_std_logic_1164::G4g(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_DOWNTO(V4i, &std_logic_vector);
  return convertDownto(V4i, &std_logic_vector, result, b, sb, kBitToLogic, 2, kU);
}

// The null map makes convertDownto copy each byte unchanged, even one above 8; only the type and
// range of the result are set anew.
unsigned char* Ieee_std_logic_1164::G4n(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_DOWNTO(V4p, &std_logic_vector);
  return convertDownto(V4p, &std_logic_vector, result, s, sb, nullptr, 0, kU);
}

unsigned char* Ieee_std_logic_1164::G4u(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_DOWNTO(V4w, &std_ulogic_vector);
  return convertDownto(V4w, &std_ulogic_vector, result, b, sb, kBitToLogic, 2, kU);
}

unsigned char* Ieee_std_logic_1164::G4A(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_DOWNTO(V4C, &std_ulogic_vector);
  return convertDownto(V4C, &std_ulogic_vector, result, s, sb, nullptr, 0, kU);
}

// ---- To_X01 ---------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_1164::G4G(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V4I, &std_logic_vector);
  // cvt_to_x01 must hold at least nine entries, since codes 0 to 8 index it directly.
  return convertAscending(V4I, &std_logic_vector, result, s, sb, cvt_to_x01.value(), 9);
}

unsigned char* Ieee_std_logic_1164::G4M(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V4O, &std_ulogic_vector);
  return convertAscending(V4O, &std_ulogic_vector, result, s, sb, cvt_to_x01.value(), 9);
}

// A BIT is 0 or 1, so there is no strength to strip and the BIT table does the whole job. The BIT
// forms of To_X01Z and To_UX01 use the same table.
unsigned char* Ieee_std_logic_1164::G4Z(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V51, &std_logic_vector);
  return convertAscending(V51, &std_logic_vector, result, b, sb, kBitToLogic, 2);
}

unsigned char* Ieee_std_logic_1164::G55(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V57, &std_ulogic_vector);
  return convertAscending(V57, &std_ulogic_vector, result, b, sb, kBitToLogic, 2);
}

// The scalar BIT strippers G5b, G5N and G6q compute the same value; they differ only in the
// function name inside the error message.
unsigned char Ieee_std_logic_1164::G5b(unsigned char b) {
  return bitToLogic(b, "Function To_X01 ended without a Return statement");
}

// ---- To_X01Z --------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_1164::G5h(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V5j, &std_logic_vector);
  return convertAscending(V5j, &std_logic_vector, result, s, sb, cvt_to_x01z.value(), 9);
}

unsigned char* Ieee_std_logic_1164::G5p(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V5r, &std_ulogic_vector);
  return convertAscending(V5r, &std_ulogic_vector, result, s, sb, cvt_to_x01z.value(), 9);
}

unsigned char* Ieee_std_logic_1164::G5B(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V5D, &std_logic_vector);
  return convertAscending(V5D, &std_logic_vector, result, b, sb, kBitToLogic, 2);
}

unsigned char* Ieee_std_logic_1164::G5H(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V5J, &std_ulogic_vector);
  return convertAscending(V5J, &std_ulogic_vector, result, b, sb, kBitToLogic, 2);
}

unsigned char Ieee_std_logic_1164::G5N(unsigned char b) {
  return bitToLogic(b, "Function To_X01Z ended without a Return statement");
}

// ---- To_UX01 --------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_1164::G5U(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V5W, &std_logic_vector);
  return convertAscending(V5W, &std_logic_vector, result, s, sb, cvt_to_ux01.value(), 9);
}

unsigned char* Ieee_std_logic_1164::G60(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V62, &std_ulogic_vector);
  return convertAscending(V62, &std_ulogic_vector, result, s, sb, cvt_to_ux01.value(), 9);
}

unsigned char* Ieee_std_logic_1164::G6c(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V6e, &std_logic_vector);
  return convertAscending(V6e, &std_logic_vector, result, b, sb, kBitToLogic, 2);
}

unsigned char* Ieee_std_logic_1164::G6i(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* sb) {
  ZELK_1164_ASCENDING(V6k, &std_ulogic_vector);
  return convertAscending(V6k, &std_ulogic_vector, result, b, sb, kBitToLogic, 2);
}

unsigned char Ieee_std_logic_1164::G6q(unsigned char b) {
  return bitToLogic(b, "Function To_UX01 ended without a Return statement");
}

#undef ZELK_1164_DOWNTO
#undef ZELK_1164_ASCENDING

// ---- Is_X -----------------------------------------------------------------------------------

bool Ieee_std_logic_1164::G6I(const unsigned char* s, const ZelkConstraints* sb) {
  // Stops at the first metavalue. An empty vector has none and gives false.
  const int32_t n = sb->length();
  for (int32_t k = 0; k < n; ++k)
    if (isMetavalue(s[k])) return true;
  return false;
}

// Forwards to G6I, since the test needs only the element bytes and the length.
bool Ieee_std_logic_1164::G6P(const unsigned char* s, const ZelkConstraints* sb) { return G6I(s, sb); }

bool Ieee_std_logic_1164::G6V(unsigned char s) { return isMetavalue(s); }

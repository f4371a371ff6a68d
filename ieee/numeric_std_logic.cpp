// IEEE numeric_std: the logical operators on UNSIGNED and SIGNED, STD_MATCH and TO_01.
#include <cstring>

#include "ieee/numeric_std.h"

namespace {

template <std::size_t N>
constexpr int32_t len(const char (&)[N]) {
  return int32_t(N - 1);
}

constexpr char kTo01NullNau[] = "NUMERIC_STD.TO_01: null detected, returning NAU";
constexpr char kTo01NullNas[] = "NUMERIC_STD.TO_01: null detected, returning NAS";
constexpr char kMatchNull[] = "NUMERIC_STD.STD_MATCH: null detected, returning FALSE";
constexpr char kMatchLength[] = "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE";

}  // namespace

// ---- TO_01 ------------------------------------------------------------------------------------

unsigned char* Ieee_numeric_std::to01(Zelk__s4& resultVar, Zelk__s4& badElement, ZelkType* type,
                                      const Zelk__s4& nullArray, const char* nullMessage, int32_t nullMessageLength,
                                      ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                                      unsigned char xmap) {
  // Shared body of Gg3 and Ggb, which differ in type, null array, message and variables. The
  // outcome is all or nothing: "1LH" gives "101", while "1LZ" with XMAP 1 gives "XXX".
  const int32_t n = sb->length();
  unsigned char* v = resetVector(resultVar, type, n, 0);
  // The callers pass a static variable, so the flag left by an earlier call has to be cleared
  // before the loop.
  unsigned char& bad = *badElement.value();
  bad = 0;
  if (n < 1) {
    globalKernel.report(nullMessage, nullMessageLength, 1);
    return returnNull(result, nullArray);
  }
  // '0' and 'L' give '0', '1' and 'H' give '1'; any other element (0 here) is bad and leaves
  // RESULT(I) as it is. S is viewed as (S'LENGTH-1 downto 0); every element is visited.
  //                                   U  X  0  1  Z  W  L  H  -
  static constexpr unsigned char kBinary[9] = {0, 0, 2, 3, 0, 0, 2, 3, 0};
  for (int32_t i = n - 1; i >= 0; --i) {
    const int32_t at = n - 1 - i;
    // The code indexes the nine-entry table directly, so S must hold codes 0 to 8. Zero can mark a
    // bad element because '0' and '1' are 2 and 3.
    const unsigned char b = kBinary[s[at]];
    if (b) v[at] = b;
    else bad = 1;
  }
  // This has to wait for the end of the loop, since a bad element may come last and the good ones
  // already stored are overwritten too. GcZ and Gd5 rely on it when they look at element 0 alone.
  if (bad) std::memset(v, xmap, std::size_t(n));
  return returnVector(result, resultVar);
}

// Has its own static result and flag, so a call of Ggb leaves them alone.
unsigned char* Ieee_numeric_std::Gg3(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                                     unsigned char xmap) {
  static Zelk__s4 V2f5("result", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V2f7("bad_element", ZelkStandardPkg::Boolean, nullptr, true);
  return to01(V2f5, V2f7, &UNSIGNED, nau, kTo01NullNau, len(kTo01NullNau), result, s, sb, xmap);
}

// The sign element is mapped like the others, so the UNSIGNED body serves here unchanged.
unsigned char* Ieee_numeric_std::Ggb(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                                     unsigned char xmap) {
  static Zelk__s4 V2gg("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V2gi("bad_element", ZelkStandardPkg::Boolean, nullptr, true);
  return to01(V2gg, V2gi, &SIGNED, nas, kTo01NullNas, len(kTo01NullNas), result, s, sb, xmap);
}

// ---- Logical operators ------------------------------------------------------------------------

unsigned char* Ieee_numeric_std::logical(Zelk__s4& resultVar, ZelkType* type, ZelkConstraints* result,
                                         const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                         const ZelkConstraints* rb, VectorOp op) {
  // The element work is done by the std_logic_1164 operator that OP points to; this body moves the
  // answer into a variable of TYPE. The result is sized from L, and the copy is given both
  // lengths, the variable's and the one in ob.
  const int32_t n = lb->length();
  unsigned char* v = resetVector(resultVar, type, n, 0);
  // The std_logic_vector operator: L'LENGTH elements ('U' after its length message).
  ZelkConstraints ob;
  const unsigned char* t = (IeeeStd_logic_1164->*op)(&ob, l, lb, r, rb);
  ZELKMEMARRAYCPY(v, resultVar.size(), t, ob.length());
  return returnVector(result, resultVar);
}

// G3x takes a single operand, so it cannot go through logical as a VectorOp and gets the same
// steps here.
unsigned char* Ieee_numeric_std::logicalNot(Zelk__s4& resultVar, ZelkType* type, ZelkConstraints* result,
                                            const unsigned char* l, const ZelkConstraints* lb) {
  const int32_t n = lb->length();
  unsigned char* v = resetVector(resultVar, type, n, 0);
  ZelkConstraints ob;
  const unsigned char* t = IeeeStd_logic_1164->G3x(&ob, l, lb);
  ZELKMEMARRAYCPY(v, resultVar.size(), t, ob.length());
  return returnVector(result, resultVar);
}

unsigned char* Ieee_numeric_std::Gdt(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb) {
  static Zelk__s4 V220("result", &UNSIGNED, &nullRange, nullptr, true);
  return logicalNot(V220, &UNSIGNED, result, l, lb);
}

unsigned char* Ieee_numeric_std::Gen(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb) {
  static Zelk__s4 V258("result", &SIGNED, &nullRange, nullptr, true);
  return logicalNot(V258, &SIGNED, result, l, lb);
}

// Each use defines one two-operand operator. The static variable sits inside the function body, so
// every operator has result storage of its own, and SYM only names it. OP must be a std_logic_1164
// operator whose signature matches VectorOp.
#define ZELK_NSTD_LOGICAL(NAME, SYM, TYPE, OP)                                                                      \
  unsigned char* Ieee_numeric_std::NAME(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, \
                                        const unsigned char* r, const ZelkConstraints* rb) {                        \
    static Zelk__s4 SYM("result", &TYPE, &nullRange, nullptr, true);                                                \
    return logical(SYM, &TYPE, result, l, lb, r, rb, &Ieee_std_logic_1164::OP);                                     \
  }

// The UNSIGNED and SIGNED rows name the same std_logic_1164 operators, since a bitwise operation
// looks at neither weight nor sign; only the type of the result differs.
ZELK_NSTD_LOGICAL(GdB, V22r, UNSIGNED, G1W)  // "and"
ZELK_NSTD_LOGICAL(GdJ, V22T, UNSIGNED, G2u)  // "or"
ZELK_NSTD_LOGICAL(GdS, V23l, UNSIGNED, G2c)  // "nand"
ZELK_NSTD_LOGICAL(Ge0, V23N, UNSIGNED, G2K)  // "nor"
ZELK_NSTD_LOGICAL(Ge8, V24f, UNSIGNED, G31)  // "xor"
ZELK_NSTD_LOGICAL(Geg, V24H, UNSIGNED, G3h)  // "xnor"
ZELK_NSTD_LOGICAL(Gew, V25z, SIGNED, G1W)    // "and"
ZELK_NSTD_LOGICAL(GeE, V261, SIGNED, G2u)    // "or"
ZELK_NSTD_LOGICAL(GeM, V26t, SIGNED, G2c)    // "nand"
ZELK_NSTD_LOGICAL(GeV, V26V, SIGNED, G2K)    // "nor"
ZELK_NSTD_LOGICAL(Gf3, V27n, SIGNED, G31)    // "xor"
ZELK_NSTD_LOGICAL(Gfb, V27P, SIGNED, G3h)    // "xnor"

#undef ZELK_NSTD_LOGICAL

// ---- STD_MATCH --------------------------------------------------------------------------------

bool Ieee_numeric_std::Gfk(unsigned char l, unsigned char r) {
  static Zelk__s4 V2aa("value", ZelkStdLogic::Std_ulogic, nullptr, true);
  *V2aa.value() = 0;  // 'U'
  // The table is laid out in rows of nine, the left code choosing the row: '0' (2) against '-' (8)
  // reads entry 26. stdMatch reads the same table in the same way.
  return match_table.value()[9 * l + r] != 0;
}

bool Ieee_numeric_std::stdMatch(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                const ZelkConstraints* rb) {
  // The null test comes before the length test, so two null operands give FALSE with the null
  // message instead of passing as equal lengths with nothing to compare.
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  if (ln < 1 || rn < 1) {
    globalKernel.report(kMatchNull, len(kMatchNull), 1);
    return false;
  }
  if (ln != rn) {
    globalKernel.report(kMatchLength, len(kMatchLength), 1);
    return false;
  }
  // Both viewed as (1 to LENGTH), compared from the left; the first mismatch decides.
  const unsigned char* table = match_table.value();
  // Equal lengths were established above, so one index serves both operands. It runs from 1 as in
  // the VHDL view, hence the i - 1 for the byte offset.
  for (int32_t i = 1; i <= ln; ++i)
    if (!table[9 * l[i - 1] + r[i - 1]]) return false;
  return true;
}

// Gfu, GfC, GfL and GfV all hand over to stdMatch: matching works on element codes alone, so the
// array type makes no difference.
bool Ieee_numeric_std::Gfu(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return stdMatch(l, lb, r, rb);
}

bool Ieee_numeric_std::GfC(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return stdMatch(l, lb, r, rb);
}

bool Ieee_numeric_std::GfL(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return stdMatch(l, lb, r, rb);
}

bool Ieee_numeric_std::GfV(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return stdMatch(l, lb, r, rb);
}

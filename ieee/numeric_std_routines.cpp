// IEEE numeric_std, local subprograms of the package body: MAX and MIN, the bit counts of
// integers, the ripple-carry adders, the shift and rotate kernels and the comparisons.
//
// Each routine reads an array operand through an alias (length-1 downto 0): element i, of
// weight 2**i, is the byte at offset length-1-i.
#include <algorithm>
#include <cstring>

#include "ieee/numeric_std.h"

namespace {

// A slice bound computed in 64 bits, kept within INTEGER for the range check that follows.
int32_t sliceBound(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// One step of the ripple-carry adders for every (CBIT, L(I), R(I)), entry 81 * cbit + 9 * l + r:
//   RESULT(I) := (CBIT xor L(I)) xor R(I);
//   CBIT := ((CBIT and L(I)) or (CBIT and R(I))) or (L(I) and R(I));
// with the std_ulogic operators of std_logic_1164 (G1y, G10, G1g) in exactly this grouping,
// evaluated once.
struct FullAdder {
  // Code of RESULT(I); 729 is 9 * 9 * 9, one entry for each mix of three element codes.
  unsigned char sum[729];
  // Code of the next CBIT under the same index, so one index computation serves both look-ups of a
  // step.
  unsigned char carry[729];
};

// The table is built on the first call and shared by later ones. That first call goes through
// IeeeStd_logic_1164, which has to be set by then.
const FullAdder& fullAdder() {
  static const FullAdder table = [] {
    FullAdder t{};
    Ieee_std_logic_1164* const p = IeeeStd_logic_1164;
    for (unsigned char c = 0; c < 9; ++c) {
      for (unsigned char a = 0; a < 9; ++a) {
        for (unsigned char b = 0; b < 9; ++b) {
          // For carry '0' and two operands '1' (codes 2, 3, 3) k is 162 + 27 + 3 = 192; the sum
          // there is '0' and the carry '1'.
          const int k = 81 * c + 9 * a + b;
          t.sum[k] = p->G1y(p->G1y(c, a), b);
          t.carry[k] = p->G1g(p->G1g(p->G10(c, a), p->G10(c, b)), p->G10(a, b));
        }
      }
    }
    return t;
  }();
  return table;
}

}  // namespace

int32_t Ieee_numeric_std::FG(int32_t left, int32_t right) { return left > right ? left : right; }

int32_t Ieee_numeric_std::FX(int32_t left, int32_t right) { return left < right ? left : right; }

// Counts the bits of ARG in two's complement: one for the sign and one for each halving until
// zero. 5 goes to 2, 1, 0 and needs 4 ("0101"); -8 is counted as 7 and also needs 4 ("1000"); 0
// and -1 need 1.
int32_t Ieee_numeric_std::F1b(int32_t arg) {
  static Zelk__s4 V1f("nbits", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1h("n", ZelkStandardPkg::Natural, nullptr, true);
  V1f.setDefaultValue();
  V1h.setDefaultValue();
  // -(ARG+1) for a negative ARG: INTEGER'LOW gives 2**31-1 without overflow.
  int32_t n = arg >= 0 ? arg : -(arg + 1);
  int32_t nbits = 1;
  while (n > 0) {
    ++nbits;
    n /= 2;
  }
  setInt(V1h, n);
  setInt(V1f, nbits);
  return nbits;
}

// Counts without a sign bit, so the halving stops at 1 and not at 0: 5 goes to 2 and 1 and needs 3
// ("101"). Both 0 and 1 skip the loop and need 1.
int32_t Ieee_numeric_std::F1N(int32_t arg) {
  static Zelk__s4 V1R("nbits", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1T("n", ZelkStandardPkg::Natural, nullptr, true);
  V1R.setDefaultValue();
  V1T.setDefaultValue();
  int32_t n = arg;
  int32_t nbits = 1;
  while (n > 1) {
    ++nbits;
    n /= 2;
  }
  setInt(V1T, n);
  setInt(V1R, nbits);
  return nbits;
}

// ---- ADD_UNSIGNED, ADD_SIGNED --------------------------------------------------------------

unsigned char* Ieee_numeric_std::addUnsignedOrSigned(Zelk__s4& lLeft, Zelk__s4& resultVar, Zelk__s4& cbit,
                                                     ZelkType* type, ZelkConstraints* result, const unsigned char* l,
                                                     const ZelkConstraints* lb, const unsigned char* r,
                                                     const ZelkConstraints* rb, unsigned char c) {
  // Shared by F2k and F3A. The result has L's length, and the carry out of the top element ends up
  // in cbit without being returned, so sums wrap: "111" plus "001" with carry '0' gives "000".
  const int32_t n = lb->length();
  const int32_t rn = rb->length();
  setInt(lLeft, n - 1);
  unsigned char* v = resetVector(resultVar, type, n, 0);
  unsigned char cb = c;
  *cbit.value() = cb;
  // R is read with L's length: the first element missing from a shorter R fails its index check.
  if (rn < n) ZelkBaseArrayType::checkRangeOfIndexOp(rn - 1, 0, Zelk::Descending, rn);
  const FullAdder& add = fullAdder();
  for (int32_t i = 0; i < n; ++i) {
    // Both operands are indexed from the right end, so a longer R loses its top elements. For
    // "011" plus "001" with carry '0' the steps give '0' carry '1', '0' carry '1', '1' carry '0':
    // "100".
    const int k = 81 * cb + 9 * l[n - 1 - i] + r[rn - 1 - i];
    v[n - 1 - i] = add.sum[k];
    // The carry is an element code, not a number, so a metavalue can travel through it into higher
    // elements.
    cb = add.carry[k];
  }
  *cbit.value() = cb;
  return returnVector(result, resultVar);
}

// C is the carry into element 0, given as an element code: 2 adds nothing, 3 adds one.
unsigned char* Ieee_numeric_std::F2k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb, unsigned char c) {
  static Zelk__s4 C2s("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V2I("result", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V2K("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  return addUnsignedOrSigned(C2s, V2I, V2K, &UNSIGNED, result, l, lb, r, rb, c);
}

// Two's-complement addition yields the same bits as unsigned addition, so the loop is shared and
// only the result type changes. "0111" plus "0001" wraps to "1000".
unsigned char* Ieee_numeric_std::F3A(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb, unsigned char c) {
  static Zelk__s4 C3G("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V3X("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V3Z("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  return addUnsignedOrSigned(C3G, V3X, V3Z, &SIGNED, result, l, lb, r, rb, c);
}

// ---- Shift kernels --------------------------------------------------------------------------

unsigned char* Ieee_numeric_std::F7e(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  // Left shift. The leftmost element is stored first, so moving elements up by COUNT means reading
  // COUNT bytes further on, and the last COUNT bytes keep their '0': "1011" by 1 gives "0110".
  static Zelk__s4 C7k("arg_l", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V7A("result", &IeeeStd_logic_1164->std_logic_vector, &nullRange, nullptr, true);
  const int32_t n = argb->length();
  const int32_t argL = n - 1;
  setInt(C7k, argL);
  unsigned char* v = resetVector(V7A, &IeeeStd_logic_1164->std_logic_vector, n, 2);
  // A COUNT of ARG'LENGTH or more moves every element out, and the '0' fill from resetVector is
  // the answer. For a null ARG, ARG_L is -1, so a COUNT from 0 up skips the copy as well.
  if (count <= argL) {
    // RESULT(ARG_L downto COUNT) := ARG(ARG_L-COUNT downto 0)
    ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, argL, count, Zelk::Descending);
    ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, argL - count, 0, Zelk::Descending);
    std::memcpy(v, arg + count, std::size_t(n - count));
  }
  return returnVector(result, V7A);
}

// Logical right shift: the first COUNT bytes keep the '0' fill whatever the sign was. "1011" by 1
// gives "0101".
unsigned char* Ieee_numeric_std::F7V(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  static Zelk__s4 C81("arg_l", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V8f("result", &IeeeStd_logic_1164->std_logic_vector, &nullRange, nullptr, true);
  const int32_t n = argb->length();
  const int32_t argL = n - 1;
  setInt(C81, argL);
  unsigned char* v = resetVector(V8f, &IeeeStd_logic_1164->std_logic_vector, n, 2);
  // ARG_L - COUNT is formed in 64 bits for the check, because a COUNT near INTEGER'LOW would take
  // it past INTEGER'HIGH; sliceBound then clamps it back to 32 bits.
  if (count <= argL) {
    // RESULT(ARG_L-COUNT downto 0) := ARG(ARG_L downto COUNT)
    ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, sliceBound(int64_t(argL) - count), 0,
                                           Zelk::Descending);
    ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, argL, count, Zelk::Descending);
    std::memcpy(v + count, arg, std::size_t(n - count));
  }
  return returnVector(result, V8f);
}

// Arithmetic right shift: the vacated elements take the sign, so "1011" by 1 gives "1101". The
// moved block and the sign fill together cover the whole result.
unsigned char* Ieee_numeric_std::F8B(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  static Zelk__s4 C8H("arg_l", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V8T("result", &IeeeStd_logic_1164->std_logic_vector, &nullRange, nullptr, true);
  static Zelk__s4 V8V("xcount", ZelkStandardPkg::Natural, nullptr, true);
  const int32_t n = argb->length();
  const int32_t argL = n - 1;
  setInt(C8H, argL);
  unsigned char* v = resetVector(V8T, &IeeeStd_logic_1164->std_logic_vector, n, 0);
  int32_t xcount = count;
  setInt(V8V, xcount);
  // return ARG: the argument itself, with its own bounds
  if (n <= 1 || xcount == 0) return returnCopy(result, arg, argb);
  // A shift by ARG_L already leaves only copies of the sign, so a larger COUNT is cut back to it.
  // "1011" by 9 acts as by 3 and gives "1111"; n - xcount stays at 1 or more.
  if (xcount > argL) xcount = argL;
  setInt(V8V, xcount);
  // RESULT(ARG_L-XCOUNT downto 0) := ARG(ARG_L downto XCOUNT)
  ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, sliceBound(int64_t(argL) - xcount), 0,
                                         Zelk::Descending);
  ZelkBaseArrayType::checkRangeOfSliceOp(argL, 0, Zelk::Descending, argL, xcount, Zelk::Descending);
  std::memcpy(v + xcount, arg, std::size_t(n - xcount));
  // RESULT(ARG_L downto ARG_L-XCOUNT+1) := (others => ARG(ARG_L)): the sign fills the top
  std::memset(v, arg[0], std::size_t(xcount));
  return returnVector(result, V8T);
}

// Common body of F9E and FaA. The result starts as a copy of ARG, which is already right when the
// reduced count is 0; otherwise two blocks of n - m and m bytes overwrite it, the second being the
// part that wraps round.
unsigned char* Ieee_numeric_std::rotate(bool left, Zelk__s4& argL, Zelk__s4& resultVar, Zelk__s4& countm,
                                        ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                        int32_t count) {
  const int32_t n = argb->length();
  setInt(argL, n - 1);
  unsigned char* v = resetVector(resultVar, &IeeeStd_logic_1164->std_logic_vector, n, 0);
  if (n > 0) std::memcpy(v, arg, std::size_t(n));
  countm.setDefaultValue();
  int32_t m = 0;
  // COUNT mod ARG'LENGTH, guarded against a null ARG.
  if (n == 0)
    globalKernel.error("Divide by zero (mod) error", "", "", "");
  else
    m = ZelkType::Mod(count, n);
  setInt(countm, m);
  if (m != 0) {
    // "1000" by 5 has m = 1. To the left, "000" goes to the front and '1' behind it: "0001". To
    // the right, "100" moves one byte on and the last '0' comes to the front: "0100".
    if (left) {
      // RESULT(ARG_L downto COUNTM) := ARG(ARG_L-COUNTM downto 0);
      // RESULT(COUNTM-1 downto 0) := ARG(ARG_L downto ARG_L-COUNTM+1)
      std::memcpy(v, arg + m, std::size_t(n - m));
      std::memcpy(v + (n - m), arg, std::size_t(m));
    } else {
      // RESULT(ARG_L-COUNTM downto 0) := ARG(ARG_L downto COUNTM);
      // RESULT(ARG_L downto ARG_L-COUNTM+1) := ARG(COUNTM-1 downto 0)
      std::memcpy(v + m, arg, std::size_t(n - m));
      std::memcpy(v, arg + (n - m), std::size_t(m));
    }
  }
  return returnVector(result, resultVar);
}

unsigned char* Ieee_numeric_std::F9E(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  static Zelk__s4 C9K("arg_l", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V9W("result", &IeeeStd_logic_1164->std_logic_vector, &nullRange, nullptr, true);
  static Zelk__s4 V9Y("countm", ZelkStandardPkg::Integer, nullptr, true);
  return rotate(true, C9K, V9W, V9Y, result, arg, argb, count);
}

unsigned char* Ieee_numeric_std::FaA(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  static Zelk__s4 CaG("arg_l", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VaS("result", &IeeeStd_logic_1164->std_logic_vector, &nullRange, nullptr, true);
  static Zelk__s4 VaU("countm", ZelkStandardPkg::Integer, nullptr, true);
  return rotate(false, CaG, VaS, VaU, result, arg, argb, count);
}

// ---- Comparisons ----------------------------------------------------------------------------

bool Ieee_numeric_std::Fbw(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  // The element codes are passed on as they are, so metavalues get no special treatment here.
  return ZelkBaseArrayType::Equal(l, lb->length(), r, rb->length());
}

bool Ieee_numeric_std::FbN(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return ZelkBaseArrayType::Equal(l, lb->length(), r, rb->length());
}

// STD_LOGIC_VECTOR(L) < STD_LOGIC_VECTOR(R): '0' (code 2) sorts before '1' (code 3).
bool Ieee_numeric_std::Fc2(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  // Array order is decided from the left, so it agrees with numeric order only for operands of
  // equal length: "1" would sort after "011", although 1 is less than 3.
  return ZelkBaseArrayType::lessthan(l, lb->length(), r, rb->length());
}

bool Ieee_numeric_std::Fd8(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  return ZelkBaseArrayType::lessthanEqual(l, lb->length(), r, rb->length());
}

namespace {

// INTERN_L := L; INTERN_L(0) := not INTERN_L(0): the sign inverted maps two's-complement order
// onto unsigned order.
unsigned char* signInverted(Zelk__s4& intern, ZelkType* type, const unsigned char* v, const ZelkConstraints* vb) {
  // INTERN gets the range 0 to n-1, which makes index 0 the leftmost element, the sign. The
  // pointer returned leads into INTERN's storage and holds only until that variable is reset.
  const int32_t n = vb->length();
  intern.resetType(type);
  intern.resetConstr(0, n - 1, Zelk::Ascending);
  unsigned char* x = intern.value();
  if (n > 0) std::memset(x, 0, std::size_t(n));
  ZELKMEMARRAYCPY(x, intern.size(), v, n);
  // The range 0 to -1 of a null operand has no index 0, so this check has to come before x[0] is
  // touched.
  ZelkBaseArrayType::checkRangeOfIndexOp(0, n - 1, Zelk::Ascending, 0);
  // -1 as "1111" becomes "0111" and 1 as "0001" becomes "1001", so a plain left-to-right
  // comparison puts -1 first. The copy is changed, not the operand.
  x[0] = IeeeStd_logic_1164->G1M(x[0]);
  return x;
}

}  // namespace

// Each operand needs a variable of its own, because both inverted copies must exist when they are
// compared.
bool Ieee_numeric_std::Fcj(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  static Zelk__s4 Vcv("intern_l", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VcE("intern_r", &SIGNED, &nullRange, nullptr, true);
  const unsigned char* a = signInverted(Vcv, &SIGNED, l, lb);
  const unsigned char* b = signInverted(VcE, &SIGNED, r, rb);
  return ZelkBaseArrayType::lessthan(a, Vcv.size(), b, VcE.size());
}

// Both operands get the same inversion, so equal values stay equal and the "or equal" case still
// holds.
bool Ieee_numeric_std::Fdr(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                           const ZelkConstraints* rb) {
  static Zelk__s4 VdB("intern_l", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VdK("intern_r", &SIGNED, &nullRange, nullptr, true);
  const unsigned char* a = signInverted(VdB, &SIGNED, l, lb);
  const unsigned char* b = signInverted(VdK, &SIGNED, r, rb);
  return ZelkBaseArrayType::lessthanEqual(a, VdB.size(), b, VdK.size());
}

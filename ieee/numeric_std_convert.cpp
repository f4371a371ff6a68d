// IEEE numeric_std: TO_UNSIGNED, TO_SIGNED, RESIZE and TO_INTEGER.
#include <cstring>

#include "ieee/numeric_std.h"

namespace {

// N includes the terminating NUL, so a three-character literal has N = 4 and gives 3. Taking the
// array by reference keeps N, which a pointer parameter would lose.
template <std::size_t N>
constexpr int32_t len(const char (&)[N]) {
  return int32_t(N - 1);
}

constexpr char kToUnsignedTruncated[] = "NUMERIC_STD.TO_UNSIGNED: vector truncated";
constexpr char kToSignedTruncated[] = "NUMERIC_STD.TO_SIGNED: vector truncated";
constexpr char kToIntegerNull[] = "NUMERIC_STD.TO_INTEGER: null detected, returning 0";
constexpr char kToIntegerMeta[] = "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0";

}  // namespace

// ---- TO_UNSIGNED, TO_SIGNED -------------------------------------------------------------------

unsigned char* Ieee_numeric_std::Gdd(ZelkConstraints* result, int32_t arg, int32_t size) {
  static Zelk__s4 V1Xh("result", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1Xj("i_val", ZelkStandardPkg::Natural, nullptr, true);
  unsigned char* v = resetVector(V1Xh, &UNSIGNED, size, 0);
  int32_t ival = arg;
  setInt(V1Xj, ival);
  if (size < 1) return returnNull(result, nau);
  // Bit I is the element at index I of (SIZE-1 downto 0), the byte at offset SIZE-1-I.
  for (int32_t i = 0; i < size; ++i) {
    if (ival == 0) {
      // Every remaining bit is '0'.
      std::memset(v, 2, std::size_t(size - i));
      break;
    }
    v[size - 1 - i] = ZelkType::Mod(ival, 2) == 0 ? 2 : 3;
    ival /= 2;
  }
  setInt(V1Xj, ival);
  // What SIZE halvings leave over did not fit. ARG 9 with SIZE 3 leaves 1: it is reported, and the
  // low bits "001" are still returned.
  if (ival != 0) globalKernel.report(kToUnsignedTruncated, len(kToUnsignedTruncated), 1);
  return returnVector(result, V1Xh);
}

// The loop runs on a non-negative number while bval holds the sign. For -3 and SIZE 4, ival is 2:
// the right end gets '1', then '0', and the fill puts "11" in front, giving "1101".
unsigned char* Ieee_numeric_std::Gdm(ZelkConstraints* result, int32_t arg, int32_t size) {
  static Zelk__s4 V1Yc("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1Ye("b_val", &IeeeStd_logic_1164->std_logic, nullptr, true);
  static Zelk__s4 V1Yg("i_val", ZelkStandardPkg::Integer, nullptr, true);
  unsigned char* v = resetVector(V1Yc, &SIGNED, size, 0);
  unsigned char& bval = *V1Ye.value();
  bval = 2;  // '0'
  int32_t ival = arg;
  setInt(V1Yg, ival);
  if (size < 1) return returnNull(result, nas);
  if (arg < 0) {
    // The bits of the complement of ARG, inverted: -(ARG+1) is never negative.
    bval = 3;  // '1'
    ival = -(arg + 1);
  }
  const unsigned char notB = IeeeStd_logic_1164->G1M(bval);
  for (int32_t i = 0; i < size; ++i) {
    if (ival == 0) {
      // Every remaining bit repeats the sign.
      std::memset(v, bval, std::size_t(size - i));
      break;
    }
    v[size - 1 - i] = ZelkType::Mod(ival, 2) == 0 ? bval : notB;
    ival /= 2;
  }
  setInt(V1Yg, ival);
  // Either bits are left over or one has run into the sign position. ARG 4 with SIZE 3 ends with
  // ival 0 but "100", which only the v[0] test catches; -4 gives the same bits with a matching
  // sign and no report. v[0] exists because a SIZE below 1 has already returned.
  if (ival != 0 || bval != v[0]) globalKernel.report(kToSignedTruncated, len(kToSignedTruncated), 1);
  return returnVector(result, V1Yc);
}

// ---- RESIZE -----------------------------------------------------------------------------------

unsigned char* Ieee_numeric_std::GcK(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t newSize) {
  static Zelk__s4 V1ZC("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 C1ZJ("bound", ZelkStandardPkg::Integer, nullptr, true);
  const int32_t an = argb->length();
  unsigned char* v = resetVector(V1ZC, &SIGNED, newSize, 2);
  const int32_t rn = V1ZC.size();
  // The sign is handled apart, so BOUND is the top index below it in the shorter vector. "1011"
  // resized to 3 has BOUND 1 and gives "111"; "101" resized to 5 also has BOUND 1 and gives
  // "11101".
  const int32_t bound = FX(an, rn) - 2;
  setInt(C1ZJ, bound);
  if (newSize < 1) return returnNull(result, nas);
  // A null ARG has no sign element to read, so the result stays at the '0' that resetVector filled
  // in.
  if (an == 0) return returnVector(result, V1ZC);
  // RESULT := (others => ARG(ARG'LEFT)): the sign everywhere
  std::memset(v, arg[0], std::size_t(rn));
  // BOUND is -1 when the shorter vector has one element; the sign fill is then the whole result.
  if (bound >= 0) {
    // RESULT(BOUND downto 0) := ARG(BOUND downto 0), ARG viewed as (ARG'LENGTH-1 downto 0)
    ZelkBaseArrayType::checkRangeOfSliceOp(rn - 1, 0, Zelk::Descending, bound, 0, Zelk::Descending);
    ZelkBaseArrayType::checkRangeOfSliceOp(an - 1, 0, Zelk::Descending, bound, 0, Zelk::Descending);
    std::memcpy(v + (rn - 1 - bound), arg + (an - 1 - bound), std::size_t(bound + 1));
  }
  return returnVector(result, V1ZC);
}

// Shrinking drops the top elements and keeps no sign, unlike GcK: "1101" resized to 2 gives "01",
// and resized to 6 it gives "001101".
unsigned char* Ieee_numeric_std::GcT(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t newSize) {
  static Zelk__s4 C20A("arg_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V20R("result", &UNSIGNED, &nullRange, nullptr, true);
  const int32_t an = argb->length();
  setInt(C20A, an - 1);
  unsigned char* v = resetVector(V20R, &UNSIGNED, newSize, 2);
  if (newSize < 1) return returnNull(result, nau);
  if (an == 0) return returnVector(result, V20R);
  if (newSize < an) {
    // RESULT(NEW_SIZE-1 downto 0) := XARG(NEW_SIZE-1 downto 0): the low-order elements
    ZelkBaseArrayType::checkRangeOfSliceOp(an - 1, 0, Zelk::Descending, newSize - 1, 0, Zelk::Descending);
    std::memcpy(v, arg + (an - newSize), std::size_t(newSize));
  } else {
    // RESULT(RESULT'LEFT downto XARG'LEFT+1) stays '0'; RESULT(XARG'LEFT downto 0) := XARG
    ZelkBaseArrayType::checkRangeOfSliceOp(newSize - 1, 0, Zelk::Descending, an - 1, 0, Zelk::Descending);
    std::memcpy(v + (newSize - an), arg, std::size_t(an));
  }
  return returnVector(result, V20R);
}

// ---- TO_INTEGER -------------------------------------------------------------------------------

int32_t Ieee_numeric_std::GcZ(const unsigned char* arg, const ZelkConstraints* argb) {
  static Zelk__s4 C1UZ("arg_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1Va("xarg", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1Vd("result", ZelkStandardPkg::Natural, nullptr, true);
  const int32_t n = argb->length();
  setInt(C1UZ, n - 1);
  unsigned char* xarg = resetVector(V1Va, &UNSIGNED, n, 0);
  setInt(V1Vd, 0);
  if (n < 1) {
    globalKernel.report(kToIntegerNull, len(kToIntegerNull), 1);
    return 0;
  }
  ZelkConstraints tb;
  const unsigned char* t = Gg3(&tb, arg, argb, 1);
  ZELKMEMARRAYCPY(xarg, V1Va.size(), t, tb.length());
  // Gg3 was given 1 as XMAP, so one metavalue in ARG has made every element 1, and looking at
  // element 0 is enough.
  if (xarg[0] == 1) {
    globalKernel.report(kToIntegerMeta, len(kToIntegerMeta), 1);
    return 0;
  }
  // RESULT := RESULT + RESULT, plus one for a '1': the sum wraps modulo 2**32.
  uint32_t sum = 0;
  // Works from the leftmost element down: "101" goes through 1, 2 and 5. The sum is unsigned so
  // that the wrap is well defined; 32 ones reach 2**32-1 and come back as -1.
  for (int32_t i = 0; i < n; ++i) sum = sum + sum + (xarg[i] == 3 ? 1u : 0u);
  setInt(V1Vd, int32_t(sum));
  return int32_t(sum);
}

int32_t Ieee_numeric_std::Gd5(const unsigned char* arg, const ZelkConstraints* argb) {
  static Zelk__s4 V1Wb("xarg", &SIGNED, &nullRange, nullptr, true);
  const int32_t n = argb->length();
  unsigned char* xarg = resetVector(V1Wb, &SIGNED, n, 0);
  if (n < 1) {
    globalKernel.report(kToIntegerNull, len(kToIntegerNull), 1);
    return 0;
  }
  ZelkConstraints tb;
  const unsigned char* t = Ggb(&tb, arg, argb, 1);
  ZELKMEMARRAYCPY(xarg, V1Wb.size(), t, tb.length());
  if (xarg[0] == 1) {
    globalKernel.report(kToIntegerMeta, len(kToIntegerMeta), 1);
    return 0;
  }
  const ZelkConstraints* xb = V1Wb.constraints();
  // With a '0' sign the elements weigh the same as in an UNSIGNED, so GcZ can read them directly.
  // xb describes the local copy, not ARG.
  if (xarg[0] == 2) return GcZ(xarg, xb);
  // The one-element "1" is -1; XARG + 1 would need the constant 1 as a one-element SIGNED,
  // which does not fit.
  if (n == 1) return -1;
  // -TO_INTEGER(UNSIGNED(-(XARG + 1))) - 1, the last step as a complement so that it cannot
  // overflow.
  ZelkConstraints pb, mb;
  // For "101" (-3) the sum is "110", its negation "010", GcZ returns 2 and ~2 is -3. Adding 1
  // first also lets the lowest value be negated: "100" becomes "101", then "011", 3 and -4.
  const unsigned char* plus = Add88(&pb, xarg, xb, 1);
  const unsigned char* minus = Subtract37(&mb, plus, &pb);
  return ~GcZ(minus, &mb);
}

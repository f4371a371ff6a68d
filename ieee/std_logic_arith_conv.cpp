// IEEE std_logic_arith: CONV_INTEGER, CONV_UNSIGNED, CONV_SIGNED, CONV_STD_LOGIC_VECTOR, EXT
// and SXT. Every array result has the requested length and the bounds (size - 1 downto 0).
#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

namespace {

// Converts between integers, single std_ulogic codes and vectors of codes, where element 0 is the
// most significant. Conversions to an integer accumulate bits from the left and give 0 on a
// metavalue. Conversions to UNSIGNED or SIGNED write straight into a new vector, whereas those
// that go through a static "result" variable reshape it, fill it and copy it out. Negative sizes
// are clamped to 0 before anything is allocated or filled. A vector is extended by the rule chosen
// for its argument, whatever the result type.
const char kConvIntegerMetavalue[] =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";
// Used for vectors of more than 32 elements; exactly 32 still convert, filling the whole integer.
const char kArgTooLarge[] = "ARG is too large in CONV_INTEGER";

// Resizing of an UNSIGNED (zero extension) or a SIGNED (sign extension) to m elements,
// normalised to '0' and '1'; a metavalue in the kept or dropped elements gives all 'X'.
unsigned char* resize(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds, int32_t size,
                      bool signExtend) {
  int32_t n = clampLength(argBounds->length());
  int32_t m = clampLength(size);
  unsigned char* r = newVector(result, m);
  // Equal lengths take this branch too, with nothing dropped, so the vector is only copied and
  // then normalised.
  if (n >= m) {
    // Truncation: the value is cut to its m least significant elements.
    int32_t dropped = n - m;
    // Dropped elements never reach r, so the loop at the end cannot see them. They are checked
    // here: "X01" cut to two elements gives "XX", not "01".
    for (int32_t i = 0; i < dropped; ++i) {
      if (!isBinary(arg[i])) {
        reportMetavalueOnce();
        fillBytes(r, kX, m);
        return r;
      }
    }
    copyBytes(r, arg + dropped, m);
  } else {
    // Extension; a null SIGNED has the value 0 and extends with '0'.
    unsigned char fill = signExtend && n > 0 ? arg[0] : k0;
    // The fill is the raw sign element, possibly 'H', 'L' or a metavalue; the loop below
    // normalises or rejects it with the rest. Sign-extending "H010" to 6 elements first gives
    // "HHH010", then "111010".
    fillBytes(r, fill, m - n);
    copyBytes(r + (m - n), arg, n);
  }
  for (int32_t i = m - 1; i >= 0; --i) {
    if (!isBinary(r[i])) {
      reportMetavalueOnce();
      fillBytes(r, kX, m);
      return r;
    }
    // Normalisation comes after the check because toX01 leaves metavalues unchanged.
    r[i] = toX01(r[i]);
  }
  return r;
}

// The m least significant bits of ARG's two's complement, the sign repeated beyond 32.
void integerBits(unsigned char* r, int32_t m, int32_t arg) {
  // With m = 4 and arg = -3 the loop takes 1, 0, 1, 1 from the right while temp goes -3, -2, -1,
  // -1, which leaves "1101". A value too large for m elements loses its high bits without a
  // warning.
  int64_t temp = arg;
  for (int32_t k = m - 1; k >= 0; --k) {
    r[k] = (temp & 1) ? k1 : k0;
    temp >>= 1;  // halving rounded toward minus infinity: keeps the exact two's complement
  }
}

// The metavalue ending a conversion to INTEGER: the once-per-run warning, then its own.
int32_t convIntegerMetavalue() {
  reportMetavalueOnce();
  globalKernel.report(kConvIntegerMetavalue, 1);
  return 0;
}

}  // namespace

// Integer to integer needs no work: there is no range check and no warning.
int32_t Ieee_std_logic_arith::GfZ(int32_t arg) { return arg; }

int32_t Ieee_std_logic_arith::Conv_Integer_Unsigned(const unsigned char* arg, const ZelkConstraints* argBounds) {
  int32_t n = clampLength(argBounds->length());
  // The length is tested before any element, so an overlong vector reports only its size, even if
  // it also holds metavalues.
  if (n > 32) {
    ZelkString text(kArgTooLarge);
    globalKernel.report(text, 3);
    return 0;
  }
  uint32_t r = 0;  // INTEGER arithmetic wraps around
  for (int32_t i = 0; i < n; ++i) {
    // The value built so far is discarded: one metavalue makes the whole result 0.
    if (!isBinary(arg[i])) return convIntegerMetavalue();
    // Each step doubles the value and adds the next bit, so "101" goes 1, 2, 5. With 32 elements
    // and a leading '1' the final cast gives a negative integer; 32 ones give -1.
    r = 2 * r + (isOne(arg[i]) ? 1u : 0u);
  }
  return static_cast<int32_t>(r);
}

int32_t Ieee_std_logic_arith::Conv_Integer_Signed(const unsigned char* arg, const ZelkConstraints* argBounds) {
  int32_t n = clampLength(argBounds->length());
  if (n > 32) globalKernel.errorStop(true, ZelkString(kArgTooLarge));
  if (n == 0) return 0;  // a null SIGNED has no sign element: the value 0
  uint32_t r = 0;        // INTEGER arithmetic wraps around
  // Starts at 1 because the sign element has a negative weight and is applied after the loop. For
  // "1011" the loop yields 3, and subtracting 8 gives -5.
  for (int32_t i = 1; i < n; ++i) {
    if (!isBinary(arg[i])) return convIntegerMetavalue();
    r = 2 * r + (isOne(arg[i]) ? 1u : 0u);
  }
  // The sign element weighs -2 ** (n - 1); any other code there is read as 0.
  if (isOne(arg[0])) r -= static_cast<uint32_t>(VrukExpo(2, n - 1));
  return static_cast<int32_t>(r);
}

// 'H' counts as 1 and 'L' as 0. Another code gives 0 with this conversion's own warning only; the
// once-per-run warning is neither reported nor used up.
int32_t Ieee_std_logic_arith::Conv_Integer_Ulogic(unsigned char arg) {
  if (isOne(arg)) return 1;
  if (isZero(arg)) return 0;
  globalKernel.report(kConvIntegerMetavalue, 1);
  return 0;
}

// A negative arg is accepted and keeps its two's complement pattern: -1 with size 4 gives "1111",
// which reads as 15 in an UNSIGNED.
unsigned char* Ieee_std_logic_arith::Conv_Unsigned_Integer(ZelkConstraints* result, int32_t arg, int32_t size) {
  int32_t m = clampLength(size);
  unsigned char* r = newVector(result, m);
  integerBits(r, m, arg);
  return r;
}

unsigned char* Ieee_std_logic_arith::Conv_Unsigned_ZeroExt(ZelkConstraints* result, const unsigned char* arg,
                                                           const ZelkConstraints* argBounds, int32_t size) {
  return resize(result, arg, argBounds, size, false);
}

// The sign is repeated although the result is unsigned: "1110" widened to 6 elements becomes
// "111110".
unsigned char* Ieee_std_logic_arith::Conv_Unsigned_SignExt(ZelkConstraints* result, const unsigned char* arg,
                                                           const ZelkConstraints* argBounds, int32_t size) {
  return resize(result, arg, argBounds, size, true);
}

unsigned char* Ieee_std_logic_arith::Conv_Signed_Integer(ZelkConstraints* result, int32_t arg, int32_t size) {
  int32_t m = clampLength(size);
  unsigned char* r = newVector(result, m);
  integerBits(r, m, arg);
  return r;
}

// Filling with '0' keeps the argument's unsigned value only if size exceeds its length; at equal
// length a leading '1' becomes the sign of the result.
unsigned char* Ieee_std_logic_arith::Conv_Signed_ZeroExt(ZelkConstraints* result, const unsigned char* arg,
                                                         const ZelkConstraints* argBounds, int32_t size) {
  return resize(result, arg, argBounds, size, false);
}

unsigned char* Ieee_std_logic_arith::Conv_Signed_SignExt(ZelkConstraints* result, const unsigned char* arg,
                                                         const ZelkConstraints* argBounds, int32_t size) {
  return resize(result, arg, argBounds, size, true);
}

namespace {

// "result" of the local type "rtype" (m - 1 downto 0), all 'U'.
unsigned char* shapeResult(Zelk__s4& result, ZelkArrayType& rtype, int32_t m) {
  result.resetType(&rtype);
  // For m = 0 the bounds are (-1 downto 0), a null range.
  result.resetConstr(m - 1, 0, Zelk::Descending);
  fillBytes(result.value(), kU, result.size());
  return result.value();
}

// CONV_xxx (ARG : STD_ULOGIC; SIZE) for the result type `base`.
unsigned char* fromUlogic(Ieee_std_logic_arith* pkg, Zelk__s4& result, ZelkBaseArrayType* base, ZelkConstraints* out,
                          unsigned char arg, int32_t size) {
  int32_t m = clampLength(size);
  ZelkArrayType rtype("rtype", "", base, m - 1, 0, Zelk::Descending);
  unsigned char* r = shapeResult(result, rtype, m);
  fillBytes(r, k0, m);
  // Called even when the result is null; only the store below depends on m.
  unsigned char bit = pkg->F24(arg);
  if (m > 0) {
    // The guard on m keeps this index from becoming -1. The bit is never repeated to the left: a
    // '1' with size 4 gives "0001", while 'X' spreads over all elements.
    r[m - 1] = bit;  // "result"(0), the rightmost element
    if (bit == kX) fillBytes(r, kX, m);
  }
  // The variable is static in the calling method and reshaped at its next call, so the caller
  // receives a copy instead of a pointer into it.
  return copyOut(out, r, *result.constraints());
}

// CONV_STD_LOGIC_VECTOR, EXT and SXT of a vector: the normalised ARG (its warning at every
// call) zero- or sign-extended, or truncated, to SIZE elements.
using Normaliser = unsigned char* (Ieee_std_logic_arith::*)(ZelkConstraints*, const unsigned char*,
                                                            const ZelkConstraints*);
unsigned char* toVector(Ieee_std_logic_arith* pkg, Zelk__s4& msb, Zelk__s4& newBounds, Zelk__s4& result,
                        Normaliser normalise, bool signExtend, ZelkConstraints* out, const unsigned char* arg,
                        const ZelkConstraints* argBounds, int32_t size) {
  int32_t n = clampLength(argBounds->length());
  int32_t m = clampLength(size);
  // The copy at the end moves top + 1 elements, so F15 must return no more than n and no more than
  // m, or it would run outside nb or r.
  int32_t top = setInteger(msb, pkg->F15(n, m) - 1);
  ZelkArrayType rtype("rtype", "", &IeeeStd_logic_1164->std_logic_vector, m - 1, 0, Zelk::Descending);
  unsigned char* r = shapeResult(result, rtype, m);
  newBounds.resetType(&IeeeStd_logic_1164->std_logic_vector);
  newBounds.resetConstr(n - 1, 0, Zelk::Descending);
  unsigned char* nb = newBounds.value();
  fillBytes(nb, kU, n);
  ZelkConstraints normBounds;
  // The normaliser is a pointer to member, so one body serves argument types that differ only in
  // how they are normalised. It runs for a null argument too.
  const unsigned char* normalised = (pkg->*normalise)(&normBounds, arg, argBounds);
  ZELKMEMARRAYCPY(nb, n, normalised, normBounds.length());
  if (n == 0) {
    // A null ARG has the value 0.
    fillBytes(r, k0, m);
  } else if (nb[n - 1] == kX) {
    // Only the rightmost normalised element was tested, so this relies on the normaliser turning
    // the whole vector to 'X' when it meets a metavalue.
    fillBytes(r, kX, m);
  } else {
    // The fill covers all of r, and the copy then overwrites its right end. With n = 4, m = 8 and
    // top = 3, elements 0 to 3 keep the fill and 4 to 7 take nb; with n = 8 and m = 4, nb elements
    // 4 to 7 fill r completely.
    fillBytes(r, signExtend ? nb[0] : k0, m);
    // "result"(msb downto 0) := "new_bounds"(msb downto 0)
    copyBytes(r + (m - 1 - top), nb + (n - 1 - top), top + 1);
  }
  return copyOut(out, r, *result.constraints());
}

Zelk__s4 makeArrayStatic(const char* name, ZelkType* type) {
  // Starts as a null range; each call sets the real bounds before the variable is filled.
  ZelkConstraints b(-1, 0, Zelk::Descending);
  return Zelk__s4(name, type, &b, nullptr, true);
}

}  // namespace

// The static variable is built at the first call and reused by later ones, so two calls of this
// method must not overlap. The same holds for the methods below.
unsigned char* Ieee_std_logic_arith::GgQ(ZelkConstraints* result, unsigned char arg, int32_t size) {
  static Zelk__s4 var = makeArrayStatic("result", &UNSIGNED);
  return fromUlogic(this, var, &UNSIGNED, result, arg, size);
}

// Zero-extended despite the SIGNED result, so a '1' with a size above 1 becomes +1; with size 1
// the lone element is the sign, and the value is -1.
unsigned char* Ieee_std_logic_arith::Ghn(ZelkConstraints* result, unsigned char arg, int32_t size) {
  static Zelk__s4 var = makeArrayStatic("result", &SIGNED);
  return fromUlogic(this, var, &SIGNED, result, arg, size);
}

unsigned char* Ieee_std_logic_arith::GhV(ZelkConstraints* result, unsigned char arg, int32_t size) {
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  return fromUlogic(this, var, &IeeeStd_logic_1164->std_logic_vector, result, arg, size);
}

unsigned char* Ieee_std_logic_arith::Ghw(ZelkConstraints* result, int32_t arg, int32_t size) {
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  static Zelk__s4 temp("temp", ZelkStandardPkg::Integer, nullptr, true);
  int32_t m = clampLength(size);
  var.resetType(&IeeeStd_logic_1164->std_logic_vector);
  var.resetConstr(m - 1, 0, Zelk::Descending);
  fillBytes(var.value(), kU, var.size());
  // Overwrites every 'U' just written, since the variable has exactly m elements.
  integerBits(var.value(), m, setInteger(temp, arg));
  return copyOut(result, var.value(), *var.constraints());
}

unsigned char* Ieee_std_logic_arith::GhE(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, int32_t size) {
  static Zelk__s4 msb("msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 newBounds = makeArrayStatic("new_bounds", &IeeeStd_logic_1164->std_logic_vector);
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  return toVector(this, msb, newBounds, var, &Ieee_std_logic_arith::F5r, false, result, arg, argBounds, size);
}

unsigned char* Ieee_std_logic_arith::GhM(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, int32_t size) {
  static Zelk__s4 msb("msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 newBounds = makeArrayStatic("new_bounds", &IeeeStd_logic_1164->std_logic_vector);
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  return toVector(this, msb, newBounds, var, &Ieee_std_logic_arith::F62, true, result, arg, argBounds, size);
}

// Shares its normaliser with Gic and differs only in the fill: an argument normalised to "10" and
// widened to 4 elements gives "0010" here and "1110" there.
unsigned char* Ieee_std_logic_arith::Gi4(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, int32_t size) {
  static Zelk__s4 msb("msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 newBounds = makeArrayStatic("new_bounds", &IeeeStd_logic_1164->std_logic_vector);
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  return toVector(this, msb, newBounds, var, &Ieee_std_logic_arith::F4P, false, result, arg, argBounds, size);
}

unsigned char* Ieee_std_logic_arith::Gic(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, int32_t size) {
  static Zelk__s4 msb("msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 newBounds = makeArrayStatic("new_bounds", &IeeeStd_logic_1164->std_logic_vector);
  static Zelk__s4 var = makeArrayStatic("result", &IeeeStd_logic_1164->std_logic_vector);
  return toVector(this, msb, newBounds, var, &Ieee_std_logic_arith::F4P, true, result, arg, argBounds, size);
}

// IEEE numeric_std: SHIFT_LEFT, SHIFT_RIGHT, ROTATE_LEFT, ROTATE_RIGHT and the operators sll,
// srl, rol and ror on UNSIGNED and SIGNED.
#include <cstdint>

#include "ieee/numeric_std.h"

// The kernel gives its bounds in kb, and its elements are then copied out through result. The null
// test comes first: an empty ARG yields the null array passed in, and rotate never has to take a
// count modulo 0.
unsigned char* Ieee_numeric_std::shiftNamed(ShiftKernel kernel, const Zelk__s4& nullArray, ZelkConstraints* result,
                                            const unsigned char* arg, const ZelkConstraints* argb, int32_t count) {
  if (argb->length() < 1) return returnNull(result, nullArray);
  ZelkConstraints kb;
  const unsigned char* k = (this->*kernel)(&kb, arg, argb, count);
  return returnCopy(result, k, &kb);
}

// A negative COUNT runs the opposite function with the count made positive: sll by -2 becomes a
// right shift by 2. A COUNT of 0 takes the positive branch.
unsigned char* Ieee_numeric_std::shiftOperator(ShiftFunction positive, ShiftFunction negative, bool rotate,
                                               ZelkConstraints* result, const unsigned char* arg,
                                               const ZelkConstraints* argb, int32_t count) {
  ZelkConstraints fb;
  const unsigned char* f;
  if (count >= 0) {
    f = (this->*positive)(&fb, arg, argb, count);
  } else {
    // -COUNT. INTEGER'LOW has no negation in 32 bits: a shift by 2**31 moves every element out
    // (as INTEGER'HIGH does), a rotation by 2**31 is one by 2**31 mod ARG'LENGTH.
    int32_t n;
    // INTEGER'HIGH can replace 2**31 in a shift because it is above any ARG'LENGTH-1, but a
    // rotation needs the true remainder: for length 3, 2**31 mod 3 is 2, while (2**31-1) mod 3 is
    // 1. Length 0 is kept out of the division.
    if (count != INT32_MIN)
      n = -count;
    else if (!rotate)
      n = INT32_MAX;
    else
      n = argb->length() > 0 ? int32_t((int64_t(1) << 31) % argb->length()) : 0;
    f = (this->*negative)(&fb, arg, argb, n);
  }
  return returnCopy(result, f, &fb);
}

// ---- Named functions with a NATURAL count -----------------------------------------------------

unsigned char* Ieee_numeric_std::GaA(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F7e, nau, result, arg, argb, count);
}

// Right shift with '0' entering at the top: "1000" by 1 gives "0100".
unsigned char* Ieee_numeric_std::GaI(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F7V, nau, result, arg, argb, count);
}

// Same kernel as GaA, so the sign is not preserved: "0100" by 1 gives "1000".
unsigned char* Ieee_numeric_std::GaR(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F7e, nas, result, arg, argb, count);
}

// Uses F8B and not F7V, so the sign is repeated: "1000" (-8) by 1 gives "1100" (-4).
unsigned char* Ieee_numeric_std::GaZ(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F8B, nas, result, arg, argb, count);
}

// COUNT may exceed ARG'LENGTH, as the kernel reduces it: four elements rotated by 6 turn as by 2.
unsigned char* Ieee_numeric_std::Gb7(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F9E, nau, result, arg, argb, count);
}

unsigned char* Ieee_numeric_std::Gbf(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::FaA, nau, result, arg, argb, count);
}

// The sign element moves like the others: "1000" by 1 gives "0001".
unsigned char* Ieee_numeric_std::Gbp(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::F9E, nas, result, arg, argb, count);
}

// The lowest element can become the sign: "0001" by 1 gives "1000".
unsigned char* Ieee_numeric_std::Gbx(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftNamed(&Ieee_numeric_std::FaA, nas, result, arg, argb, count);
}

// ---- Operators with an INTEGER count ----------------------------------------------------------
// sll and srl of a SIGNED shift logically both ways: the elements are read as an UNSIGNED.

unsigned char* Ieee_numeric_std::GbF(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  // The first function serves a COUNT from 0 up, the second a negative one. The false marks a
  // shift, which matters only for INTEGER'LOW.
  return shiftOperator(&Ieee_numeric_std::GaA, &Ieee_numeric_std::GaI, false, result, arg, argb, count);
}

// The second function is GaI and not the arithmetic GaZ, so "1000" with COUNT -1 gives "0100" and
// not "1100".
unsigned char* Ieee_numeric_std::GbN(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::GaR, &Ieee_numeric_std::GaI, false, result, arg, argb, count);
}

unsigned char* Ieee_numeric_std::GbW(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::GaI, &Ieee_numeric_std::GaA, false, result, arg, argb, count);
}

// GaI comes first here for the same reason: with GaZ, srl would repeat the sign.
unsigned char* Ieee_numeric_std::Gc4(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::GaI, &Ieee_numeric_std::GaR, false, result, arg, argb, count);
}

// The true selects the remainder for INTEGER'LOW. The two functions undo each other, so COUNT -1
// reverses COUNT 1.
unsigned char* Ieee_numeric_std::Gcc(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::Gb7, &Ieee_numeric_std::Gbf, true, result, arg, argb, count);
}

unsigned char* Ieee_numeric_std::Gck(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::Gbp, &Ieee_numeric_std::Gbx, true, result, arg, argb, count);
}

// The functions of Gcc in the opposite order: "0001" by 1 gives "1000", and by -1 "0010".
unsigned char* Ieee_numeric_std::Gcu(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::Gbf, &Ieee_numeric_std::Gb7, true, result, arg, argb, count);
}

// Ordered as in Gcu, but with the functions that return nas for a null ARG.
unsigned char* Ieee_numeric_std::GcC(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                                     int32_t count) {
  return shiftOperator(&Ieee_numeric_std::Gbx, &Ieee_numeric_std::Gbp, true, result, arg, argb, count);
}

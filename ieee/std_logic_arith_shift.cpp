// IEEE std_logic_arith: SHL and SHR of UNSIGNED and SIGNED by an UNSIGNED count. The elements
// of ARG move unchanged; only the count is examined for metavalues. The result has the bounds
// (ARG'length - 1 downto 0).
#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

namespace {

// The value of a binary UNSIGNED count of any length, saturated at cap + 1: every shift by
// more than ARG'length - 1 places gives the same all-fill result.
int32_t countValue(const unsigned char* count, int32_t n, int32_t cap) {
  int64_t v = 0;
  for (int32_t i = 0; i < n; ++i) {
    v = 2 * v + (isOne(count[i]) ? 1 : 0);
    if (v > cap) v = int64_t(cap) + 1;
  }
  return int32_t(v);
}

Zelk__s4 makeArray(const char* name, ZelkType* type) {
  ZelkConstraints b(-1, 0, Zelk::Descending);
  return Zelk__s4(name, type, &b, nullptr, true);
}

// Shifts `len` elements of `arg` into `r` by `shift` places, left or right, filling with `fill`.
void shiftInto(unsigned char* r, const unsigned char* arg, int32_t len, int32_t shift, bool left, unsigned char fill) {
  fillBytes(r, fill, len);
  if (shift >= len) return;
  if (left)
    copyBytes(r, arg + shift, len - shift);  // element k + shift := ARG element k
  else
    copyBytes(r + shift, arg, len - shift);  // element k := ARG element k + shift
}

struct ShiftVars {
  Zelk__s4& resultMsb;
  Zelk__s4& controlMsb;
  Zelk__s4& control;
  Zelk__s4& result;
  Zelk__s4& temp;
  Zelk__s4* signBit;  // SHR of a SIGNED only
};

// SHL of a SIGNED and SHR of UNSIGNED or SIGNED: the count normalised with the warning at
// every metavalue; a metavalue in it gives all 'X'.
unsigned char* shiftByBits(Ieee_std_logic_arith* p, const ShiftVars& v, ZelkBaseArrayType* base, bool left,
                           ZelkConstraints* out, const unsigned char* arg, const ZelkConstraints* argBounds,
                           const unsigned char* count, const ZelkConstraints* countBounds) {
  int32_t cmsb = setInteger(v.controlMsb, countBounds->length() - 1);
  v.control.resetType(&p->UNSIGNED);
  v.control.resetConstr(cmsb, 0, Zelk::Descending);
  fillBytes(v.control.value(), kU, v.control.size());
  int32_t rmsb = setInteger(v.resultMsb, argBounds->length() - 1);
  int32_t len = clampLength(int64_t(rmsb) + 1);
  ZelkArrayType rtype("rtype", "", base, rmsb, 0, Zelk::Descending);
  v.result.resetType(&rtype);
  v.temp.resetType(&rtype);
  fillBytes(v.result.value(), kU, v.result.size());
  fillBytes(v.temp.value(), kU, v.temp.size());
  unsigned char signBit = kU;
  if (v.signBit) v.signBit->resetValue(ZelkSA::charToMem(signBit));

  ZelkConstraints cb;
  const unsigned char* normalised = p->F2k(&cb, count, countBounds);
  unsigned char* control = v.control.value();
  ZELKMEMARRAYCPY(control, v.control.size(), normalised, cb.length());
  int32_t clen = v.control.size();
  unsigned char* r = v.result.value();
  if (clen > 0 && control[clen - 1] == kX) {
    fillBytes(r, kX, len);
  } else {
    ZELKMEMARRAYCPY(r, len, arg, argBounds->length());
    if (v.signBit && len > 0) {
      signBit = arg[0];
      v.signBit->resetValue(ZelkSA::charToMem(signBit));
    }
    // A null count shifts by 0 places.
    int32_t shift = countValue(control, clen, len);
    if (shift > 0) {
      shiftInto(v.temp.value(), r, len, shift, left, v.signBit ? signBit : k0);
      copyBytes(r, v.temp.value(), len);
    }
  }
  return copyOut(out, r, *v.result.constraints());
}

}  // namespace

unsigned char* Ieee_std_logic_arith::Gfu(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, const unsigned char* count,
                                         const ZelkConstraints* countBounds) {
  static Zelk__s4 shiftval("shiftval", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 result_msb("result_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 var = makeArray("result", &UNSIGNED);
  shiftval.setDefaultValue();
  int32_t msb = setInteger(result_msb, argBounds->length() - 1);
  int32_t len = clampLength(int64_t(msb) + 1);
  var.resetType(&UNSIGNED);
  var.resetConstr(msb, 0, Zelk::Descending);
  unsigned char* r = var.value();
  fillBytes(r, kU, len);
  if (Fd(count, countBounds)) {
    fillBytes(r, kX, len);
  } else {
    int32_t shift = setInteger(shiftval, countValue(count, clampLength(countBounds->length()), len));
    shiftInto(r, arg, len, shift, true, k0);
  }
  return copyOut(result, r, *var.constraints());
}

unsigned char* Ieee_std_logic_arith::GfC(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, const unsigned char* count,
                                         const ZelkConstraints* countBounds) {
  static Zelk__s4 control_msb("control_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 control = makeArray("control", &UNSIGNED);
  static Zelk__s4 result_msb("result_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 var = makeArray("result", &SIGNED);
  static Zelk__s4 temp = makeArray("temp", &SIGNED);
  return shiftByBits(this, {result_msb, control_msb, control, var, temp, nullptr}, &SIGNED, true, result, arg,
                     argBounds, count, countBounds);
}

unsigned char* Ieee_std_logic_arith::GfK(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, const unsigned char* count,
                                         const ZelkConstraints* countBounds) {
  static Zelk__s4 control_msb("control_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 control = makeArray("control", &UNSIGNED);
  static Zelk__s4 result_msb("result_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 var = makeArray("result", &UNSIGNED);
  static Zelk__s4 temp = makeArray("temp", &UNSIGNED);
  return shiftByBits(this, {result_msb, control_msb, control, var, temp, nullptr}, &UNSIGNED, false, result, arg,
                     argBounds, count, countBounds);
}

unsigned char* Ieee_std_logic_arith::GfT(ZelkConstraints* result, const unsigned char* arg,
                                         const ZelkConstraints* argBounds, const unsigned char* count,
                                         const ZelkConstraints* countBounds) {
  static Zelk__s4 control_msb("control_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 control = makeArray("control", &UNSIGNED);
  static Zelk__s4 result_msb("result_msb", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 var = makeArray("result", &SIGNED);
  static Zelk__s4 temp = makeArray("temp", &SIGNED);
  static Zelk__s4 sign_bit("sign_bit", ZelkStdLogic::Std_ulogic, nullptr, true);
  return shiftByBits(this, {result_msb, control_msb, control, var, temp, &sign_bit}, &SIGNED, false, result, arg,
                     argBounds, count, countBounds);
}

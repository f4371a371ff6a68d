// VITAL_Primitives frames: the two-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND2 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G6A::execute() {
  // The first lambda passes ResultMap along, so its result is already mapped. The second leaves
  // the map out, hands the plain value back through `value` and returns the schedule that belongs
  // to it. Both capture `this` and read the inputs when they are called, not when execute() sets
  // them up.
  return run(
      "VitalAND2", [this] { return prim().G2Q(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G10(level(a), level(b));
        value = scratch;
        // The schedules of a and b must be merged by the same logic function as their levels
        // above. If one of the two calls is exchanged without the other, the delay no longer fits
        // the value.
        resultTemp = P.F14y(a_schd.value(), b_schd.value());
        return resultTemp;
      });
}

// ---- VitalOR2 -----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G6Q::execute() {
  return run(
      "VitalOR2", [this] { return prim().G30(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G1g(level(a), level(b));
        value = scratch;
        resultTemp = P.F15m(a_schd.value(), b_schd.value());
        return resultTemp;
      });
}

// ---- VitalNAND2 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G7k::execute() {
  return run(
      "VitalNAND2", [this] { return prim().G3k(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        // With a = b = '1' this gives '0', and a '0' on either input gives '1'. The inversion is
        // part of the one call, as it is in the schedule function below.
        scratch = L.G18(level(a), level(b));
        value = scratch;
        resultTemp = P.F16a(a_schd.value(), b_schd.value());
        return resultTemp;
      });
}

// ---- VitalNOR2 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G7B::execute() {
  return run(
      "VitalNOR2", [this] { return prim().G3w(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        // Only a = b = '0' gives '1' here; a '1' on either input forces '0'.
        scratch = L.G1q(level(a), level(b));
        value = scratch;
        resultTemp = P.F16Z(a_schd.value(), b_schd.value());
        return resultTemp;
      });
}

// ---- VitalXOR2 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G75::execute() {
  return run(
      "VitalXOR2", [this] { return prim().G3a(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch = L.G1y(level(a), level(b));
        value = scratch;
        // An edge on a can move an XOR output either way: a rising gives a rising output while b
        // is '0' and a falling one while b is '1'. So both inputs bring two schedules instead of
        // one.
        resultTemp = P.F17S(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
        return resultTemp;
      });
}

// ---- VitalXNOR2 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G7R::execute() {
  return run(
      "VitalXNOR2", [this] { return prim().G3G(level(a), level(b), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        // The XNOR value takes two steps: a = '1', b = '0' gives '1' in scratch[0] and '0' here.
        scratch[1] = L.G1M(scratch[0]);
        value = scratch[1];
        // Takes the same four schedules as the XOR gate, but through a different function, so the
        // inversion has no separate step on the schedule side.
        resultTemp = P.F19r(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value());
        return resultTemp;
      });
}

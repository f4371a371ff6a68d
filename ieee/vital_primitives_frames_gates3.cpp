// VITAL_Primitives frames: the three-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND3 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G8a::execute() {
  return run(
      "VitalAND3", [this] { return prim().G3T(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        // The third input joins the result of the first two: a = b = '1' leaves '1' in scratch[0],
        // and c = '0' then turns the output to '0'.
        scratch[1] = L.G10(scratch[0], level(c));
        value = scratch[1];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        // Follows the same grouping as the levels, (a, b) first and then c, so resultTemp[0] must
        // be filled before this call reads it.
        resultTemp[1] = P.F14y(resultTemp[0], c_schd.value());
        return resultTemp[1];
      });
}

// ---- VitalOR3 -----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G8v::execute() {
  return run(
      "VitalOR3", [this] { return prim().G45(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        // A '1' from a or b is already in scratch[0] and stays '1' whatever c is.
        scratch[1] = L.G1g(scratch[0], level(c));
        value = scratch[1];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(resultTemp[0], c_schd.value());
        return resultTemp[1];
      });
}

// ---- VitalNAND3 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G98::execute() {
  return run(
      "VitalNAND3", [this] { return prim().G4v(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        // Inversion belongs in the last step alone. With a = b = c = '1', scratch[0] is '1' and
        // this gives '0'; inverting in the first step too would make scratch[0] '0' and the output
        // a wrong '1'.
        scratch[1] = L.G18(scratch[0], level(c));
        value = scratch[1];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        // The schedules switch from the AND form to the NAND form at the same step as the levels.
        resultTemp[1] = P.F16a(resultTemp[0], c_schd.value());
        return resultTemp[1];
      });
}

// ---- VitalNOR3 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G9t::execute() {
  return run(
      "VitalNOR3", [this] { return prim().G4H(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        // Again the inverting function comes last: a = '1', b = c = '0' gives '1' in scratch[0]
        // and '0' here. Using it for the first pair as well would yield '1'.
        scratch[1] = L.G1q(scratch[0], level(c));
        value = scratch[1];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        // Takes the OR schedule of a and b, not their NOR schedule, to match scratch[0].
        resultTemp[1] = P.F16Z(resultTemp[0], c_schd.value());
        return resultTemp[1];
      });
}

// ---- VitalXOR3 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G8P::execute() {
  return run(
      "VitalXOR3", [this] { return prim().G4h(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        // The output is '1' for an odd number of '1' inputs: '1', '1', '1' gives '0' in scratch[0]
        // and '1' here.
        scratch[1] = L.G1y(scratch[0], level(c));
        value = scratch[1];
        // Unlike the AND and OR gates, the schedules are not merged pair by pair. One call takes
        // both schedules of all three inputs, since the direction an input edge gives the output
        // depends on the other two.
        resultTemp = P.F1b3(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value());
        return resultTemp;
      });
}

// ---- VitalXNOR3 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::G9M::execute() {
  return run(
      "VitalXNOR3", [this] { return prim().G4U(level(a), level(b), level(c), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        // Inverts once, after all three inputs are in: '1', '1', '1' gives '1' in scratch[1] and
        // '0' here.
        scratch[2] = L.G1M(scratch[1]);
        value = scratch[2];
        // The arguments are those of the three-input XOR in the same order; the choice of function
        // is what accounts for the inversion.
        resultTemp = P.F1bD(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value());
        return resultTemp;
      });
}

// VITAL_Primitives frames: the four-input gates.
#include "ieee/vital_primitives_frames_gates.h"

using namespace vital_frames;

// ---- VitalAND4 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::Gaa::execute() {
  return run(
      "VitalAND4", [this] { return prim().G58(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        scratch[1] = L.G10(scratch[0], level(c));
        // The inputs are taken in one after another, so each step needs the slot before it. With a
        // = b = c = '1' and d = '0', scratch[1] is still '1' and this step brings the output to
        // '0'.
        scratch[2] = L.G10(scratch[1], level(d));
        value = scratch[2];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F14y(resultTemp[0], c_schd.value());
        // The schedule chain runs a, b, c, d like the level chain. Changing the grouping in one of
        // them means changing it in the other.
        resultTemp[2] = P.F14y(resultTemp[1], d_schd.value());
        return resultTemp[2];
      });
}

// ---- VitalOR4 -----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::Gaz::execute() {
  return run(
      "VitalOR4", [this] { return prim().G5n(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1g(scratch[0], level(c));
        // The last input matters only while the first three gave no '1': with a = b = c = '0', the
        // output follows d.
        scratch[2] = L.G1g(scratch[1], level(d));
        value = scratch[2];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(resultTemp[0], c_schd.value());
        resultTemp[2] = P.F15m(resultTemp[1], d_schd.value());
        return resultTemp[2];
      });
}

// ---- VitalNAND4 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::Gbk::execute() {
  return run(
      "VitalNAND4", [this] { return prim().G5R(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G10(level(a), level(b));
        // Here the inputs are paired, (a, b) and (c, d), rather than chained as in the four-input
        // AND. Both pairs use the plain AND, and the inversion waits for the step that joins them.
        scratch[1] = L.G10(level(c), level(d));
        // With a = b = c = '1' and d = '0' the pairs are '1' and '0', and the output is '1'. It is
        // '0' when both pairs are '1'.
        scratch[2] = L.G18(scratch[0], scratch[1]);
        value = scratch[2];
        resultTemp[0] = P.F14y(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F14y(c_schd.value(), d_schd.value());
        // Joins the two pair schedules with the inverting function, in step with scratch[2].
        resultTemp[2] = P.F16a(resultTemp[0], resultTemp[1]);
        return resultTemp[2];
      });
}

// ---- VitalNOR4 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::GbJ::execute() {
  return run(
      "VitalNOR4", [this] { return prim().G65(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1g(level(a), level(b));
        scratch[1] = L.G1g(level(c), level(d));
        // Both pairs are ORed without inversion first. With c = '1' and the rest '0' the pairs are
        // '0' and '1', which gives '0'; four '0' inputs give '1'.
        scratch[2] = L.G1q(scratch[0], scratch[1]);
        value = scratch[2];
        resultTemp[0] = P.F15m(a_schd.value(), b_schd.value());
        resultTemp[1] = P.F15m(c_schd.value(), d_schd.value());
        // The pair schedules above are independent of each other, but both must exist before this
        // call.
        resultTemp[2] = P.F16Z(resultTemp[0], resultTemp[1]);
        return resultTemp[2];
      });
}

// ---- VitalXOR4 ----------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::GaX::execute() {
  return run(
      "VitalXOR4", [this] { return prim().G5C(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        // Parity of the four inputs: '1', '0', '1', '1' runs through '1', '0' and ends at '1', an
        // odd number of ones.
        scratch[2] = L.G1y(scratch[1], level(d));
        value = scratch[2];
        // All eight schedules go in at once, two for each input, because an edge on one input can
        // raise or lower the output depending on the other three.
        resultTemp = P.F1cg(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value(), db_schd.value(), di_schd.value());
        return resultTemp;
      });
}

// ---- VitalXNOR4 ---------------------------------------------------------------------------------

int32_t Ieee_vital_primitives::Gc7::execute() {
  return run(
      "VitalXNOR4", [this] { return prim().G6j(level(a), level(b), level(c), level(d), ResultMap.value); },
      [this](unsigned char& value) {
        Ieee_vital_primitives& P = prim();
        Ieee_std_logic_1164& L = logic();
        scratch[0] = L.G1y(level(a), level(b));
        scratch[1] = L.G1y(scratch[0], level(c));
        scratch[2] = L.G1y(scratch[1], level(d));
        // The sole inversion, applied to the finished parity: '1', '0', '1', '1' has parity '1'
        // and so gives '0'.
        scratch[3] = L.G1M(scratch[2]);
        value = scratch[3];
        // Gets the plain schedules, not an XOR result to invert, so no intermediate schedule slot
        // is needed.
        resultTemp = P.F1d5(ab_schd.value(), ai_schd.value(), bb_schd.value(), bi_schd.value(), cb_schd.value(),
                            ci_schd.value(), db_schd.value(), di_schd.value());
        return resultTemp;
      });
}

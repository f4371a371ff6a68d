/*
 * Turns each measured sample into raw alarm bits, and those into enabled alarm outputs. At a
 * rising alarm_update the first process compares data_written with the limits of the channel held
 * in curr_chan_lat and drives ot_out_reg and alarm_out_reg. The second process resumes on a change
 * of those two or of their enables and drives ot_out and alarm_out. The two never call each other;
 * they meet only in signals of the shared architecture.
 */
#include "pelkors/tavrin_alarm.h"

#include "ieee/numeric_std.h"
#include "pelkors/tavrin_proc.h"

using namespace tavrin_proc;

namespace {

// The bounds of a register and of the UNSIGNED(15 downto 0) variables.
const ZelkConstraints kRegBounds(15, 0, Zelk::Descending);

// alarm_out_reg and alarm_out are (2 downto 0): element i lies at offset 2 - i.
constexpr int32_t offsetOfBit(int32_t i) { return 2 - i; }

}  // namespace

// ---- alm_reg_p -----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_alm_reg_p::Pelkor_tavrin_tavrin_v_alm_reg_p(const char* label,
                                                                   Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture),
      arch(architecture),
      tmp_unsig1("tmp_unsig1", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false),
      tmp_unsig2("tmp_unsig2", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false),
      tmp_unsig3("tmp_unsig3", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false) {
  addVariable(&tmp_unsig1);
  addVariable(&tmp_unsig2);
  addVariable(&tmp_unsig3);
  arch->alarm_update.registerAttrib(7);
  W0.initialize(this);
  // Only these two signals resume the process, so a change of data_written or of a threshold takes
  // effect no earlier than the next rising alarm_update.
  arch->alarm_update.__f4(&W0);
  arch->rst_in_not_seq.__f4(&W0);
  D0 = newDriver(this, arch->ot_out_reg);
  D1 = newDriver(this, arch->alarm_out_reg);
  D1->markAsBitDriven();
}

Pelkor_tavrin_tavrin_v_alm_reg_p::~Pelkor_tavrin_tavrin_v_alm_reg_p() = default;

void Pelkor_tavrin_tavrin_v_alm_reg_p::reset() {}

// Each bit takes one byte, so a register is a row of 16 bytes: address 57h is row 23 and starts at
// byte 368. The address must lie in 40h to 57h, as the offset is computed without a check.
void Pelkor_tavrin_tavrin_v_alm_reg_p::loadRegister(Zelk__s4& var, int32_t address) {
  // dr_sram(address): row address - 40h of REG_FILE(64 to 87).
  ZELKMEMARRAYCPY(var.value(), 16, arch->dr_sram.value() + 16 * (address - 0x40), 16);
}

void Pelkor_tavrin_tavrin_v_alm_reg_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  Ieee_numeric_std& ns = *IeeeNumeric_std;
  // Reset is a level test made before the edge test, so an alarm_update that rises while it is '1'
  // is ignored.
  if (bit(a.rst_in_not_seq) == k1) {
    static constexpr unsigned char kOff[3] = {k0, k0, k0};
    assignBit(D0, k0);
    assignVec(D1, kOff, 3);
  } else if (rising(a.alarm_update) && bit(a.rst_lock) == k0) {
    ZELKMEMARRAYCPY(tmp_unsig1.value(), 16, a.data_written.value(), 16);
    const unsigned char* D = tmp_unsig1.value();
    const ZelkConstraints* Db = tmp_unsig1.constraints();
    // D > var, D < var, ... on UNSIGNED.
    auto greater = [&](Zelk__s4& v) { return ns.Greater336(D, Db, v.value(), v.constraints()); };
    auto less = [&](Zelk__s4& v) { return ns.Less384(D, Db, v.value(), v.constraints()); };
    auto lessEqual = [&](Zelk__s4& v) { return ns.LessEqual432(D, Db, v.value(), v.constraints()); };

    if (equals(a.curr_chan_lat, "00000")) {
      // Over-temperature: set at C780h and above; reset below register 57h, or below AE40h in
      // the default sequence mode.
      if (ns.GreaterEqual480(D, Db, a.ot_limit_reg.value(), a.ot_limit_reg.constraints())) {
        assignBit(D0, k1);
      } else {
        // A sample between the two limits assigns nothing, so ot_out_reg keeps its state. In the
        // default sequence mode B000h is below C780h but not below AE40h, and changes nothing.
        loadRegister(tmp_unsig2, 0x57);
        if ((less(tmp_unsig2) && differs(a.curr_seq1_0_lat, "00")) ||
            (equals(a.curr_seq1_0_lat, "00") &&
             ns.Less384(D, Db, a.ot_sf_limit_low_reg.value(), a.ot_sf_limit_low_reg.constraints())))
          assignBit(D0, k0);
      }
      // Temperature alarm with hysteresis: set above register 50h, cleared at or below 54h.
      loadRegister(tmp_unsig2, 0x50);
      loadRegister(tmp_unsig3, 0x54);
      // With 50h at B000h and 54h at A000h, a sample of B001h sets the bit, A000h clears it and
      // A800h leaves it as it was.
      if (greater(tmp_unsig2))
        assignElement<unsigned char>(D1, offsetOfBit(0), k1);
      else if (lessEqual(tmp_unsig3))
        assignElement<unsigned char>(D1, offsetOfBit(0), k0);
    }
    if (equals(a.curr_chan_lat, "00001")) {
      // VCCINT window [55h, 51h].
      loadRegister(tmp_unsig2, 0x51);
      loadRegister(tmp_unsig3, 0x55);
      // There is no hysteresis here: each sample writes the bit afresh, and a sample equal to
      // either limit gives '0'.
      assignElement<unsigned char>(D1, offsetOfBit(1), greater(tmp_unsig2) || less(tmp_unsig3) ? k1 : k0);
    }
    if (equals(a.curr_chan_lat, "00010")) {
      // VCCAUX window [56h, 52h].
      loadRegister(tmp_unsig2, 0x52);
      loadRegister(tmp_unsig3, 0x56);
      assignElement<unsigned char>(D1, offsetOfBit(2), greater(tmp_unsig2) || less(tmp_unsig3) ? k1 : k0);
    }
  }
  W0.setStatus(true);
}

// ---- alm_p ---------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_alm_p::Pelkor_tavrin_tavrin_v_alm_p(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->ot_out_reg.__f4(&W0);
  arch->ot_en.__f4(&W0);
  arch->alarm_out_reg.__f4(&W0);
  arch->alarm_en.__f4(&W0);
  D0 = newDriver(this, arch->ot_out);
  D1 = newDriver(this, arch->alarm_out);
  D1->markAsBitDriven();
}

Pelkor_tavrin_tavrin_v_alm_p::~Pelkor_tavrin_tavrin_v_alm_p() = default;

void Pelkor_tavrin_tavrin_v_alm_p::reset() {}

void Pelkor_tavrin_tavrin_v_alm_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
  assignBit(D0, P.G10(bit(a.ot_out_reg), bit(a.ot_en)));
  // One offset serves all three vectors, so alarm i meets enable i: i = 0 is byte 2 and i = 2 is
  // byte 0.
  for (int32_t i = 0; i <= 2; ++i) {
    const int32_t at = offsetOfBit(i);
    assignElement<unsigned char>(D1, at, P.G10(a.alarm_out_reg.value()[at], a.alarm_en.value()[at]));
  }
  W0.setStatus(true);
}

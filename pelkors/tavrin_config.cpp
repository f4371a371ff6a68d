/*
 * Sets the alarm and over-temperature enables and makes the sequencer's start-up pulse. Both
 * processes are written as state machines: resumeState records at which wait the process stopped,
 * and execute continues from there at the next call. drp_update_p passes through two clock waits
 * during a reset before it reads the mode, and otherwise goes straight from its top to the update.
 * seq_en_init_p uses timed waits and stops for good after its pulse.
 */
#include "pelkors/tavrin_config.h"

#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_proc.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

namespace {
constexpr int64_t kPs = 1000;  // 1 ps in fs
}

// ---- drp_update_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_drp_update_p::Pelkor_tavrin_tavrin_v_drp_update_p(const char* label,
                                                                         Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  new (&seq_bits) Zelk__s4("seq_bits", &IeeeStd_logic_1164->std_logic_vector, MKConstr(1, 0, Zelk::Descending),
                           nullptr, false);
  addVariable(&seq_bits);

  arch->dclk_in.registerAttrib(7);
  arch->drp_update.registerAttrib(7);
  W1.initialize(this);
  arch->dclk_in.__f4(&W1);
  W2.initialize(this);
  arch->dclk_in.__f4(&W2);
  W3.initialize(this);
  arch->drp_update.__f4(&W3);
  arch->rst_in.__f4(&W3);

  D_alarm_en = newDriver(this, arch->alarm_en);
  D_ot_en = newDriver(this, arch->ot_en);
}

Pelkor_tavrin_tavrin_v_drp_update_p::~Pelkor_tavrin_tavrin_v_drp_update_p() = default;

void Pelkor_tavrin_tavrin_v_drp_update_p::execute() {
  T& a = *arch;
  switch (resumeState) {
    case 1:  // wait until rising_edge(dclk_in);
      // On an event that is not a rising edge resumeState stays as it is, so the same wait goes
      // on.
      if (!untilRising(a.dclk_in, W1)) return;
      resumeState = 2;
      W2.setStatus(true);
      return;
    case 2:  // wait until rising_edge(dclk_in);
      if (!untilRising(a.dclk_in, W2)) return;
      // This mode comes directly from the register copy, whereas an update pulse uses curr_seq1_0.
      ZELKMEMARRAYCPY(seq_bits.value(), 2, a.seq1_0.value(), 2);
      break;
    default:  // the top, also after wait on drp_update, rst_in
      // While the two edges are awaited the process does not listen to drp_update or rst_in.
      if (bit(a.rst_in) == k1) {
        resumeState = 1;
        W1.setStatus(true);
        return;
      }
      if (rising(a.drp_update)) ZELKMEMARRAYCPY(seq_bits.value(), 2, a.curr_seq1_0.value(), 2);
      break;
  }

  // Both conditions are tested again because the path through the reset waits also arrives here.
  // On that path rst_in must still be '1' at the second edge for the enables to be loaded; the
  // fall of rst_in alone changes nothing.
  if (rising(a.drp_update) || bit(a.rst_in) == k1) {
    if (sliceEquals(seq_bits.value(), 1, 1, 0, "00")) {
      // The default sequence: every alarm off, OT on.
      constexpr unsigned char kOff[3] = {k0, k0, k0};
      assignVec(D_alarm_en, kOff, 3);
      assignBit(D_ot_en, k1);
    } else {
      // The register bits are disables, hence the inversion. Bits 3 to 1 lie at offset 15 - 3 = 12
      // from the left; "101" there gives alarm_en "010".
      assignBit(D_ot_en, IeeeStd_logic_1164->G1M(elem(a.cfg_reg1, 0)));
      // alarm_en <= not cfg_reg1(3 downto 1)
      ZelkConstraints alarms(3, 1, Zelk::Descending);
      ZelkConstraints result;
      const unsigned char* v = IeeeStd_logic_1164->G3x(&result, a.cfg_reg1.value() + 12, &alarms);
      ZELKMEMARRAYCPY(D_alarm_en->valueBuffer(), 3, v, result.length());
      D_alarm_en->__f25();
    }
  }
  resumeState = 3;
  W3.setStatus(true);  // wait on drp_update, rst_in;
}

// ---- seq_en_init_p -----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_seq_en_init_p::Pelkor_tavrin_tavrin_v_seq_en_init_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  D_seq_en_init = newDriver(this, arch->seq_en_init);
}

Pelkor_tavrin_tavrin_v_seq_en_init_p::~Pelkor_tavrin_tavrin_v_seq_en_init_p() = default;

void Pelkor_tavrin_tavrin_v_seq_en_init_p::execute() {
  switch (resumeState) {
    case 1:
      // resumeState is advanced along with each timed wait, so the next call makes the following
      // step and not this one again.
      assignBit(D_seq_en_init, k1);
      resumeState = 2;
      globalKernel.processWait(this, 150 * kPs);
      return;
    case 2:
      // No wait is started after this, so nothing wakes the process again.
      assignBit(D_seq_en_init, k0);
      resumeState = 3;
      return;  // wait; (for ever)
    case 3:
      return;
    default:
      // cfg_reg1_init is never driven (0000h), so the pulse is always made.
      if (sliceDiffers(arch->cfg_reg1_init, 13, 12, "11")) {
        assignBit(D_seq_en_init, k0);
        resumeState = 1;
        globalKernel.processWait(this, 20 * kPs);
        return;
      }
      resumeState = 3;
      return;
  }
}

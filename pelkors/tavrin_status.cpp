/*
 * Seven processes carry the end of a conversion from the ADC clock to DCLK and store its result.
 * On adcclk the enables become eoc_out_tmp and eos_out_tmp, whose rising edges set the request
 * flags eoc_out_tmp1 and eos_out_tmp1. A fall of busy_out restarts op_count on DCLK, and at count
 * 9 the flags are passed on as eoc_out and eos_out. The rise of eoc_out then clears its flag and
 * makes the register process store the result. The processes share nothing but the signals of the
 * architecture object; each constructor sets up the wait and the drivers that its execute() uses.
 */
#include "pelkors/tavrin_status.h"

#include "ieee/numeric_std.h"
#include "pelkors/tavrin_proc.h"

using namespace tavrin_proc;

namespace {

// data_reg is DR_data_reg (0 to 63); each register holds 16 elements, bit 15 first.
constexpr int32_t kRegLeft = 0, kRegRight = 63, kRegBits = 16;

// Each element takes a whole byte holding its std_ulogic code, so FFFFh is sixteen k1 codes and
// not two bytes of FFh.
constexpr unsigned char kAllOne[16] = {k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1, k1};
// X"D555": 1101 0101 0101 0101
constexpr unsigned char kD555[16] = {k1, k1, k0, k1, k0, k1, k0, k1, k0, k1, k0, k1, k0, k1, k0, k1};

// The bounds of a register and of the UNSIGNED(15 downto 0) variables.
const ZelkConstraints kRegBounds(15, 0, Zelk::Descending);

// Register n of data_reg, after the index test.
const unsigned char* registerAt(const Zelk__s1& data_reg, int32_t n) {
  // The test has to precede the pointer arithmetic, which has no bound of its own. Register 36,
  // for example, starts at byte 16 * 36 = 576.
  ZelkBaseArrayType::checkRangeOfIndexOp(kRegLeft, kRegRight, Zelk::Ascending, n);
  return data_reg.value() + kRegBits * n;
}

}  // namespace

// ---- eos_eoc_p -----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_eos_eoc_p::Pelkor_tavrin_tavrin_v_eos_eoc_p(const char* label,
                                                                   Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // In these constructors this call is made for the signals whose edge execute() tests; rst_in is
  // read by level and goes without it.
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  // The driver numbers do not follow the data: D3 (eoc_en_delay) is the stage ahead of D2
  // (eoc_out_tmp).
  D0 = newDriver(this, arch->seq_count_en);
  D1 = newDriver(this, arch->eos_out_tmp);
  D2 = newDriver(this, arch->eoc_out_tmp);
  D3 = newDriver(this, arch->eoc_en_delay);
}

Pelkor_tavrin_tavrin_v_eos_eoc_p::~Pelkor_tavrin_tavrin_v_eos_eoc_p() = default;

void Pelkor_tavrin_tavrin_v_eos_eoc_p::reset() {}

// EOS passes one register and EOC two. With eos_en and eoc_en both '1' at edge n, eos_out_tmp
// rises after edge n and eoc_out_tmp after edge n + 1. Signal assignments take effect after the
// process has run, so D2 gets the eoc_en_delay of the previous edge although D3 is assigned first.
void Pelkor_tavrin_tavrin_v_eos_eoc_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in) == k1) {
    assignBit(D0, k0);
    assignBit(D1, k0);
    assignBit(D2, k0);
  } else if (rising(a.adcclk)) {
    // The sequencer steps at the end of each conversion outside single-channel mode.
    const bool step = bit(a.adc_state) == conv_state && bit(a.next_state) == end_state &&
                      differs(a.curr_seq1_0_lat, "11") && bit(a.rst_lock) == k0;
    // rst_lock is already part of step, so this assignment can stand outside the rst_lock test
    // below.
    assignBit(D0, step ? k1 : k0);
    if (bit(a.rst_lock) == k0) {
      assignBit(D1, bit(a.eos_en));
      assignBit(D3, bit(a.eoc_en));
      assignBit(D2, bit(a.eoc_en_delay));
    } else {
      assignBit(D1, k0);
      assignBit(D3, k0);
      assignBit(D2, k0);
    }
  }
  // No branch returns early, so each run ends here with the wait on W0 set again.
  W0.setStatus(true);
}

// ---- data_reg_p ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_data_reg_p::Pelkor_tavrin_tavrin_v_data_reg_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture),
      arch(architecture),
      tmp_uns1("tmp_uns1", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false),
      tmp_uns2("tmp_uns2", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false),
      tmp_uns3("tmp_uns3", &IeeeNumeric_std->UNSIGNED, &kRegBounds, nullptr, false) {
  addVariable(&tmp_uns1);
  addVariable(&tmp_uns2);
  addVariable(&tmp_uns3);
  arch->eoc_out.registerAttrib(7);
  W0.initialize(this);
  arch->eoc_out.__f4(&W0);
  // The reset used here is the one without the sequencer's share, so a sequencer reset leaves the
  // stored results and extremes alone.
  arch->rst_in_not_seq.__f4(&W0);
  D0 = newDriver(this, arch->data_reg);
  // assignRegister drives data_reg in slices of 16 elements, so the driver is marked as driven by
  // element and not as a whole.
  D0->markAsBitDriven();
}

Pelkor_tavrin_tavrin_v_data_reg_p::~Pelkor_tavrin_tavrin_v_data_reg_p() = default;

void Pelkor_tavrin_tavrin_v_data_reg_p::reset() {}

// Register n covers elements 16n to 16n + 15 of the flat signal: n = 36 gives 576 to 591.
void Pelkor_tavrin_tavrin_v_data_reg_p::assignRegister(int32_t n, const unsigned char* value) {
  ZelkBaseArrayType::checkRangeOfIndexOp(kRegLeft, kRegRight, Zelk::Ascending, n);
  assignElements(D0, kRegBits * n, value, kRegBits, kRegBits);
}

// Reset touches registers 32 to 39 only; the others keep their values. Afterwards a rising eoc_out
// files the result under the channel index: index 1 writes register 1 and may write 33 and 37,
// while indexes 6 to 15 write nothing.
void Pelkor_tavrin_tavrin_v_data_reg_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in_not_seq) == k1) {
    // The maximum registers 20h to 23h to 0000h, the minimum registers 24h to 27h to FFFFh.
    for (int32_t n = 32; n <= 39; ++n) assignRegister(n, n > 35 ? kAllOne : kZeros);
  } else if (rising(a.eoc_out) && bit(a.rst_lock) == k0) {
    const int32_t i = intOf(a.curr_chan_index);
    // R points into the current value of a signal and is no copy, so it must be used within this
    // run.
    const unsigned char* R =
        equals(a.curr_avg_set, "00") ? a.conv_result_reg.value() : a.conv_acc_result.value();
    if ((i >= 0 && i <= 3) || (i >= 16 && i <= 31)) assignRegister(i, R);
    // Indexes 4 and 5 receive fixed patterns, whatever was converted.
    if (i == 4) assignRegister(4, kD555);
    if (i == 5) assignRegister(5, kZeros);
    if (i == 0 || i == 1 || i == 2) {
      // Maximum and minimum of the three on-chip sensors, against the values before this edge.
      ZELKMEMARRAYCPY(tmp_uns2.value(), 16, registerAt(a.data_reg, i + 32), 16);
      ZELKMEMARRAYCPY(tmp_uns3.value(), 16, registerAt(a.data_reg, i + 36), 16);
      ZELKMEMARRAYCPY(tmp_uns1.value(), 16, R, 16);
      Ieee_numeric_std& ns = *IeeeNumeric_std;
      // Both tests are strict and independent. After reset a first result of 8000h is above 0000h
      // and below FFFFh, so it becomes maximum and minimum at once; an equal result changes
      // nothing.
      if (ns.Greater336(tmp_uns1.value(), tmp_uns1.constraints(), tmp_uns2.value(), tmp_uns2.constraints()))
        assignRegister(i + 32, R);
      if (ns.Less384(tmp_uns1.value(), tmp_uns1.constraints(), tmp_uns3.value(), tmp_uns3.constraints()))
        assignRegister(i + 36, R);
    }
  }
  W0.setStatus(true);
}

// ---- data_written_p ------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_data_written_p::Pelkor_tavrin_tavrin_v_data_written_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->busy_r.registerAttrib(7);
  W0.initialize(this);
  arch->busy_r.__f4(&W0);
  arch->rst_in_not_seq.__f4(&W0);
  D0 = newDriver(this, arch->data_written);
}

Pelkor_tavrin_tavrin_v_data_written_p::~Pelkor_tavrin_tavrin_v_data_written_p() = default;

void Pelkor_tavrin_tavrin_v_data_written_p::reset() {}

// The result is taken when busy_r falls and not at eoc_out, with no test of channel or rst_lock.
// It therefore also shows conversions that data_reg does not store.
void Pelkor_tavrin_tavrin_v_data_written_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in_not_seq) == k1)
    assignVec(D0, kZeros, 16);
  else if (falling(a.busy_r))
    assignVec(D0, equals(a.curr_avg_set, "00") ? a.conv_result_reg.value() : a.conv_acc_result.value(), 16);
  W0.setStatus(true);
}

// ---- eoc_out_tmp1_p ------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p::Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->eoc_out_tmp.registerAttrib(7);
  arch->eoc_out.registerAttrib(7);
  W0.initialize(this);
  arch->eoc_out_tmp.__f4(&W0);
  arch->eoc_out.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D0 = newDriver(this, arch->eoc_out_tmp1);
}

Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p::~Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p() = default;

void Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p::reset() {}

// The flag holds a request from the ADC clock until the DCLK side answers with eoc_out. The
// clearing branch comes first, so it wins if both edges fall in the same run. A level that stays
// '1' on eoc_out_tmp does not set the flag again.
void Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in) == k1)
    assignBit(D0, k0);
  else if (rising(a.eoc_out))
    assignBit(D0, k0);
  else if (rising(a.eoc_out_tmp))
    // No EOC is owed for the calibration channel.
    assignBit(D0, differs(a.curr_chan, "01000") ? k1 : k0);
  W0.setStatus(true);
}

// ---- eos_out_tmp1_p ------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_eos_out_tmp1_p::Pelkor_tavrin_tavrin_v_eos_out_tmp1_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->eos_out_tmp.registerAttrib(7);
  arch->eos_out.registerAttrib(7);
  W0.initialize(this);
  arch->eos_out_tmp.__f4(&W0);
  arch->eos_out.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D0 = newDriver(this, arch->eos_out_tmp1);
}

Pelkor_tavrin_tavrin_v_eos_out_tmp1_p::~Pelkor_tavrin_tavrin_v_eos_out_tmp1_p() = default;

void Pelkor_tavrin_tavrin_v_eos_out_tmp1_p::reset() {}

// The same set and clear scheme as for EOC, but without a condition on the channel.
void Pelkor_tavrin_tavrin_v_eos_out_tmp1_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in) == k1)
    assignBit(D0, k0);
  else if (rising(a.eos_out))
    assignBit(D0, k0);
  else if (rising(a.eos_out_tmp))
    assignBit(D0, k1);
  W0.setStatus(true);
}

// ---- :172546 -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_P5303::Pelkor_tavrin_tavrin_v_P5303(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  // Both signals must wake the process: busy_out starts the pulse, and busy_out_sync, which
  // follows one DCLK edge later, ends it.
  arch->busy_out.__f4(&W0);
  arch->busy_out_sync.__f4(&W0);
  D0 = newDriver(this, arch->busy_out_low_edge);
}

Pelkor_tavrin_tavrin_v_P5303::~Pelkor_tavrin_tavrin_v_P5303() = default;

void Pelkor_tavrin_tavrin_v_P5303::execute() {
  condition = bit(arch->busy_out) == k0 && bit(arch->busy_out_sync) == k1;
  assignBit(D0, condition ? k1 : k0);
  W0.setStatus(true);
}

// ---- eoc_eos_out_p -------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_eoc_eos_out_p::Pelkor_tavrin_tavrin_v_eoc_eos_out_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_in.__f4(&W0);
  // Outside reset execute() acts on a rising dclk_in alone, and these two calls give W0 the same
  // conditions. Work added for a falling clock or for the release of reset would need them
  // changed.
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->rst_in);
  D0 = newDriver(this, arch->op_count);
  D1 = newDriver(this, arch->busy_out_sync);
  D2 = newDriver(this, arch->drp_update);
  D3 = newDriver(this, arch->alarm_update);
  D4 = newDriver(this, arch->eoc_out);
  D5 = newDriver(this, arch->eos_out);
}

Pelkor_tavrin_tavrin_v_eoc_eos_out_p::~Pelkor_tavrin_tavrin_v_eoc_eos_out_p() = default;

void Pelkor_tavrin_tavrin_v_eoc_eos_out_p::reset() {}

// The edge that sees busy_out_low_edge writes 0 to op_count. The 4th edge after it reads 3 and
// raises drp_update, the 6th reads 5 for alarm_update, and the 10th reads 9 for EOC and EOS. Each
// pulse lasts one DCLK period, since the next edge reads another count.
void Pelkor_tavrin_tavrin_v_eoc_eos_out_p::execute() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  if (bit(a.rst_in) == k1) {
    // 15 is the resting count: it matches no pulse and is not incremented, so nothing is issued
    // until BUSY falls.
    assignInt(D0, 15);
    assignBit(D1, k0);
    assignBit(D2, k0);
    assignBit(D3, k0);
    assignBit(D4, k0);
    assignBit(D5, k0);
  } else if (rising(a.dclk_in)) {
    // op_count counts the DCLK edges since BUSY fell; the pulses follow at fixed counts.
    const int32_t count = intOf(a.op_count);
    assignBit(D1, bit(a.busy_out));
    assignBit(D2, count == 3 ? k1 : k0);
    assignBit(D3, count == 5 && bit(a.eoc_out_tmp1) == k1 ? k1 : k0);
    // The flag is still set at count 9 because only the rise of eoc_out, or a reset, clears it.
    assignBit(D4, count == 9 ? bit(a.eoc_out_tmp1) : k0);
    assignBit(D5, count == 9 ? bit(a.eos_out_tmp1) : k0);
    // The restart has priority over counting. If BUSY falls again at count 7, the count returns to
    // 0 and a pending request waits for the next count of 9.
    if (bit(a.busy_out_low_edge) == k1)
      assignInt(D0, 0);
    else if (count <= 14)
      assignInt(D0, count + 1);
  }
  W0.setStatus(true);
}

/*
 * Simulates how the converter samples, as processes that pass values to one another through
 * signals of one shared architecture object. A finished conversion is shifted along the ADC clock,
 * pulls busy_reg_read low and, three DCLK edges later, refreshes the working copies of register
 * 40h. On the other path acq_count reaches its threshold, conv_start_cont rises and passes through
 * conv_start_sel to conv_start, whose edge sets busy_r and latches the channel. Constructors
 * attach the waits and drivers that execute() relies on. Assignments go to drivers, so reads in
 * the same run still see the old signal values.
 */
#include "pelkors/tavrin_acquisition.h"

#include "ieee/std_logic_1164.h"
#include "pelkors/tavrin_proc.h"
#include "std/textio.h"

using T = Pelkor_tavrin_tavrin_v;
using namespace tavrin_proc;

namespace {

// Channels 6, 7 and 10 to 15 are no analog input.
bool invalidChannel(int32_t n) { return n == 6 || n == 7 || (n >= 10 && n <= 15); }

}  // namespace

// ---- conv_end_reg_read_P -----------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_end_reg_read_p::Pelkor_tavrin_tavrin_v_conv_end_reg_read_p(
    const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_conv_end_reg_read = newDriver(this, arch->conv_end_reg_read);
  D_conv_end_reg_read->markAsBitDriven();
}

Pelkor_tavrin_tavrin_v_conv_end_reg_read_p::~Pelkor_tavrin_tavrin_v_conv_end_reg_read_p() = default;

// Byte 0 of the vector is bit 3 and byte 3 is bit 0, so copying bytes 1 to 3 onto bytes 0 to 2
// moves each bit one place up. For example, "0011" with no new conversion end becomes "0110". An
// end sampled at one ADC clock edge reaches bit 2, the one busy_reg_read_p samples, two edges
// later.
void Pelkor_tavrin_tavrin_v_conv_end_reg_read_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) {
    assignVec(D_conv_end_reg_read, kZeros, 4);
  } else if (rising(a.adcclk)) {
    // conv_end_reg_read(3 downto 1) <= conv_end_reg_read(2 downto 0);
    assignElements(D_conv_end_reg_read, 0, a.conv_end_reg_read.value() + 1, 3, 3);
    // conv_end_reg_read(0) <= single_chan_conv_end or conv_end;
    assignElement<unsigned char>(D_conv_end_reg_read, 3,
                                 IeeeStd_logic_1164->G1g(bit(a.single_chan_conv_end), bit(a.conv_end)));
  }
  W0.setStatus(true);
}

// ---- busy_reg_read_P ---------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_reg_read_p::Pelkor_tavrin_tavrin_v_busy_reg_read_p(const char* label,
                                                                               Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_in.__f4(&W0);
  // execute() assigns nothing on a falling DCLK edge or when rst_in goes low, so narrowing the
  // wait to these two conditions loses no update. A new branch that reacts to another edge would
  // need the conditions widened too.
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->rst_in);
  D_busy_reg_read = newDriver(this, arch->busy_reg_read);
}

Pelkor_tavrin_tavrin_v_busy_reg_read_p::~Pelkor_tavrin_tavrin_v_busy_reg_read_p() = default;

// Reset drives '1', the idle level, so the next fall, which starts an update in cfg_reg0_adc_p,
// comes from a conversion end that has reached bit 2.
void Pelkor_tavrin_tavrin_v_busy_reg_read_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) assignBit(D_busy_reg_read, k1);
  else if (rising(a.dclk_in)) assignBit(D_busy_reg_read, IeeeStd_logic_1164->G1M(elem(a.conv_end_reg_read, 2)));
  W0.setStatus(true);
}

// ---- cfg_reg0_adc_P ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p::Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  const unsigned char one = k1;
  // The default-constructed member is rebuilt in place with its name, type and start value.
  // Starting at '1' makes the first update take the register at once even if no reset came before
  // it.
  new (&first_after_reset) Zelk__s4("first_after_reset", ZelkStdLogic::Std_ulogic, &one, false);
  addVariable(&first_after_reset);

  arch->rst_in.registerAttrib(7);
  arch->dclk_in.registerAttrib(7);
  arch->busy_reg_read.registerAttrib(7);
  // Each wait statement of the process has its own wait object, and execute() arms the one that
  // belongs to the next resumeState. W1 to W3 watch DCLK alone; only W4 watches busy_reg_read and
  // rst_in.
  W1.initialize(this);
  arch->dclk_in.__f4(&W1);
  W2.initialize(this);
  arch->dclk_in.__f4(&W2);
  W3.initialize(this);
  arch->dclk_in.__f4(&W3);
  W4.initialize(this);
  arch->busy_reg_read.__f4(&W4);
  arch->rst_in.__f4(&W4);

  D_cfg_reg0_seq = newDriver(this, arch->cfg_reg0_seq);
  D_cfg_reg0_adc = newDriver(this, arch->cfg_reg0_adc);
  D_acq_e_c = newDriver(this, arch->acq_e_c);
}

Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p::~Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p() = default;

// resumeState records the wait at which the process stopped, so each call continues from there. If
// the awaited DCLK edge has not come, the call returns with the state unchanged and the same step
// is tried again. rst_in is tested only in the default case, not during the three-edge delay.
void Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p::execute() {
  T& a = *arch;
  switch (resumeState) {
    case 1:  // wait until rising_edge(dclk_in); (the first of three)
      if (!untilRising(a.dclk_in, W1)) return;
      resumeState = 2;
      W2.setStatus(true);
      return;
    case 2:
      if (!untilRising(a.dclk_in, W2)) return;
      resumeState = 3;
      W3.setStatus(true);
      return;
    case 3:
      if (!untilRising(a.dclk_in, W3)) return;
      if (first_after_reset.value()[0] == k1) {
        // The first update after a reset takes register 40h at once.
        first_after_reset.value()[0] = k0;
        assignVec(D_cfg_reg0_adc, a.cfg_reg0.value(), 16);
        assignVec(D_cfg_reg0_seq, a.cfg_reg0.value(), 16);
      } else {
        // cfg_reg0_seq still reads as the value of the previous update here, since the assignment
        // below takes effect only after this run. If the register holds A, B and C at three
        // successive updates after a reset, cfg_reg0_adc becomes A, A, B while cfg_reg0_seq
        // becomes A, B, C.
        assignVec(D_cfg_reg0_adc, a.cfg_reg0_seq.value(), 16);
        assignVec(D_cfg_reg0_seq, a.cfg_reg0.value(), 16);
      }
      // Taken straight from the register, so the event-mode bit takes effect one update earlier
      // than the same bit in cfg_reg0_adc.
      assignBit(D_acq_e_c, elem(a.cfg_reg0, 9));
      break;
    default:  // the top, also after wait on busy_reg_read, rst_in
      if (bit(a.rst_in) == k1) {
        assignVec(D_cfg_reg0_seq, kZeros, 16);
        assignVec(D_cfg_reg0_adc, kZeros, 16);
        assignBit(D_acq_e_c, k0);
        first_after_reset.value()[0] = k1;
      } else if (falling(a.busy_reg_read) || falling(a.rst_in)) {
        // Only a fall of busy_reg_read or the release of reset starts the delay. A rise of
        // busy_reg_read matches neither test and goes straight back to waiting on W4.
        resumeState = 1;
        W1.setStatus(true);
        return;
      }
      break;
  }
  // State 4 has no case of its own, so the next resume enters the default case and tests reset
  // first.
  resumeState = 4;
  W4.setStatus(true);  // wait on busy_reg_read, rst_in;
}

// ---- busy_r_p ----------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_r_p::Pelkor_tavrin_tavrin_v_busy_r_p(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->busy_r_rst.registerAttrib(7);
  arch->conv_start.registerAttrib(7);
  W0.initialize(this);
  arch->conv_start.__f4(&W0);
  arch->busy_r_rst.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_busy_r = newDriver(this, arch->busy_r);
}

Pelkor_tavrin_tavrin_v_busy_r_p::~Pelkor_tavrin_tavrin_v_busy_r_p() = default;

// The order of the tests sets the priority: reset wins over both edges, and a conversion start
// wins over a busy_r_rst edge in the same run. rst_lock is not in the wait, so it is only sampled
// when conv_start rises; a start during the lock does not set busy_r, even if the lock is released
// while conv_start stays high.
void Pelkor_tavrin_tavrin_v_busy_r_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) assignBit(D_busy_r, k0);
  else if (rising(a.conv_start) && bit(a.rst_lock) == k0) assignBit(D_busy_r, k1);
  else if (rising(a.busy_r_rst)) assignBit(D_busy_r, k0);
  W0.setStatus(true);
}

// ---- start_conv_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_start_conv_p::Pelkor_tavrin_tavrin_v_start_conv_p(const char* label,
                                                                         Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  new (&message) ZelkAccessVar("message", &StdTextio->Line);
  arch->conv_start.registerAttrib(7);
  W0.initialize(this);
  arch->conv_start.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_analog_mux_in = newDriver(this, arch->analog_mux_in);
  D_curr_chan = newDriver(this, arch->curr_chan);
  D_curr_seq1_0_lat = newDriver(this, arch->curr_seq1_0_lat);
  D_curr_avg_set = newDriver(this, arch->curr_avg_set);
  D_curr_b_u = newDriver(this, arch->curr_b_u);
  D_curr_e_c = newDriver(this, arch->curr_e_c);
  D_curr_acq = newDriver(this, arch->curr_acq);
}

Pelkor_tavrin_tavrin_v_start_conv_p::~Pelkor_tavrin_tavrin_v_start_conv_p() = default;

void Pelkor_tavrin_tavrin_v_start_conv_p::reset() {
  renewLine(message, "message");
}

// Reset clears only the analog value and the channel. The other five drivers keep what they last
// drove until the next rising edge of conv_start.
void Pelkor_tavrin_tavrin_v_start_conv_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) {
    constexpr unsigned char kChannel0[5] = {k0, k0, k0, k0, k0};
    assignReal(D_analog_mux_in, 0.0);
    assignVec(D_curr_chan, kChannel0, 5);
  } else if (rising(a.conv_start)) {
    const int32_t n = intOf(a.acq_chan_index);
    // Channel 3 (VP/VN) and the auxiliary channels are differential.
    ZelkBaseArrayType::checkRangeOfIndexOp(0, 31, Zelk::Ascending, n);
    // Both arrays hold doubles of 8 bytes, so the channel number is scaled to a byte offset:
    // channel 17 reads offset 136 of analog_in_diff, channel 4 offset 32 of analog_in_uni. The
    // range check above must come first, as it covers the index used for this raw load.
    const Zelk__s1& analog = n == 3 || (n >= 16 && n <= 31) ? a.analog_in_diff : a.analog_in_uni;
    assignReal(D_analog_mux_in, zelkLoad<double>(analog.value() + 8 * std::size_t(n)));
    assignVec(D_curr_chan, a.acq_chan.value(), 5);
    assignVec(D_curr_seq1_0_lat, a.curr_seq1_0.value(), 2);
    // An invalid channel is only reported. Its value and number have already been assigned above,
    // and the settings below are still latched. The three writes build one line, which is then
    // reported as a whole.
    if (invalidChannel(n)) {
      writeText(this, message, " Invalid Input Warning : The analog channel  ");
      StdTextio->Write5(this, message, n, 0, 0);
      writeText(this, message, " to TAVRIN is invalid.");
      reportLine(message, 1);
    }
    // The other branch is taken for "11", and for "01" once adc_s1_flag is '1'. Sequence slots
    // supply the averaging in bits 13 and 12, and they have no event-mode setting, so curr_e_c is
    // forced to '0' there. The other branch reads bits 9 and 8 from cfg_reg0 itself, not from its
    // delayed copies.
    if ((equals(a.seq1_0, "01") && bit(a.adc_s1_flag) == k0) || equals(a.seq1_0, "10") || equals(a.seq1_0, "00")) {
      // A sequence mode in its sequence phase: the slot's settings.
      assignVec(D_curr_avg_set, a.curr_seq.value() + at16(13), 2);
      assignBit(D_curr_b_u, elem(a.curr_seq, 10));
      assignBit(D_curr_e_c, k0);
      assignBit(D_curr_acq, elem(a.curr_seq, 8));
    } else {
      assignVec(D_curr_avg_set, a.acq_avg.value(), 2);
      assignBit(D_curr_b_u, bit(a.acq_b_u));
      assignBit(D_curr_e_c, elem(a.cfg_reg0, 9));
      assignBit(D_curr_acq, elem(a.cfg_reg0, 8));
    }
  }
  W0.setStatus(true);
}

// ---- short_acq_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_short_acq_p::Pelkor_tavrin_tavrin_v_short_acq_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adc_state.registerAttrib(2);
  arch->first_acq.registerAttrib(2);
  W0.initialize(this);
  arch->adc_state.__f4(&W0);
  arch->rst_in.__f4(&W0);
  arch->first_acq.__f4(&W0);
  D_shorten_acq = newDriver(this, arch->shorten_acq);
}

Pelkor_tavrin_tavrin_v_short_acq_p::~Pelkor_tavrin_tavrin_v_short_acq_p() = default;

// The result is added to the step of acq_count, so 1 makes a clock count twice. It lasts for a
// single counted clock: that clock clears first_acq, whose event brings the process back here to
// drive 0. busy_out_dly is sampled only on these events and does not resume the process.
void Pelkor_tavrin_tavrin_v_short_acq_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) {
    assignInt(D_shorten_acq, 0);
  } else if (a.adc_state.__f2() || a.first_acq.__f2()) {
    const bool shorten = bit(a.busy_out_dly) == k0 && bit(a.adc_state) == acq_state && bit(a.first_acq) == k1;
    assignInt(D_shorten_acq, shorten ? 1 : 0);
  }
  W0.setStatus(true);
}

// ---- acq_count_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_acq_count_p::Pelkor_tavrin_tavrin_v_acq_count_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->adcclk.registerAttrib(7);
  W0.initialize(this);
  arch->adcclk.__f4(&W0);
  arch->rst_in.__f4(&W0);
  D_acq_count = newDriver(this, arch->acq_count);
  D_first_acq = newDriver(this, arch->first_acq);
}

Pelkor_tavrin_tavrin_v_acq_count_p::~Pelkor_tavrin_tavrin_v_acq_count_p() = default;

// A first acquisition starts from 1 and later ones from 0. With acq_acqsel at '0' and shorten_acq
// at 1, the first goes 1, 3, 4, 5 and reaches the start threshold after three clocks; a later one
// goes 0, 1, 2, 3, 4, 5 and needs five.
void Pelkor_tavrin_tavrin_v_acq_count_p::execute() {
  T& a = *arch;
  if (bit(a.rst_in) == k1) {
    assignInt(D_acq_count, 1);
    assignBit(D_first_acq, k1);
  } else if (rising(a.adcclk)) {
    const int32_t count = intOf(a.acq_count);
    if (bit(a.adc_state) == acq_state && bit(a.rst_lock) == k0 && bit(a.acq_e_c) == k0) {
      // Continuous sampling: count the ADC clocks of the acquisition.
      assignBit(D_first_acq, k0);
      // Counting stops just past the limit, at 5 or 12 with single steps. Both lie at or above the
      // counts of 5 and 11 that conv_start_con_p asks for, so these limits and its thresholds must
      // be changed together.
      const int32_t limit = bit(a.acq_acqsel) == k1 ? 11 : 4;
      if (count <= limit) assignInt(D_acq_count, count + 1 + intOf(a.shorten_acq));
      // Tests the count from before this edge. A start requested by the count itself comes at 5 or
      // 11 and never warns, so the warning needs an earlier start. The 48 is the length of the
      // text and must follow any change to it.
      if (bit(a.next_state) == conv_state &&
          ((bit(a.acq_acqsel) == k1 && count <= 9) || (bit(a.acq_acqsel) == k0 && count <= 3)))
        globalKernel.report("Warning: Acquisition time not enough for TAVRIN.", 48, 1);
    } else {
      // Outside continuous sampling the count is put back to its start value. first_acq stays '1'
      // until a clock is really counted, so time spent in event mode or under rst_lock does not
      // use up the first acquisition.
      assignInt(D_acq_count, bit(a.first_acq) == k1 ? 1 : 0);
    }
  }
  W0.setStatus(true);
}

// ---- conv_start_con_p --------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_start_con_p::Pelkor_tavrin_tavrin_v_conv_start_con_p(const char* label,
                                                                                 Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->adc_state.__f4(&W0);
  arch->acq_acqsel.__f4(&W0);
  arch->acq_count.__f4(&W0);
  D_conv_start_cont = newDriver(this, arch->conv_start_cont);
}

Pelkor_tavrin_tavrin_v_conv_start_con_p::~Pelkor_tavrin_tavrin_v_conv_start_con_p() = default;

// Leaving acq_state drops the request, which gives conv_start_p a fresh rising edge in the next
// acquisition. While rst_lock is '1' in acq_state nothing is assigned and the driver keeps its
// value. rst_lock, seq_reset_flag and the divider are only sampled when the state, acq_acqsel or
// the count changes.
void Pelkor_tavrin_tavrin_v_conv_start_con_p::execute() {
  T& a = *arch;
  if (bit(a.adc_state) != acq_state) {
    assignBit(D_conv_start_cont, k0);
  } else if (bit(a.rst_lock) == k0) {
    // Held back after a sequencer restart while the ADC clock divider is 3 or less.
    const bool allowed = bit(a.seq_reset_flag) == k0 || (bit(a.seq_reset_flag) == k1 && intOf(a.curr_clkdiv_sel_int) > 3);
    const int32_t count = intOf(a.acq_count);
    const bool long_enough = (bit(a.acq_acqsel) == k1 && count > 10) || (bit(a.acq_acqsel) == k0 && count > 4);
    assignBit(D_conv_start_cont, allowed && long_enough ? k1 : k0);
  }
  W0.setStatus(true);
}

// ---- :172165 and :172166 -----------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_P4353::Pelkor_tavrin_tavrin_v_P4353(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // The wait holds all three signals that execute() reads, so the output follows any change of the
  // selector or of either source, as a concurrent assignment must.
  W0.initialize(this);
  arch->acq_e_c.__f4(&W0);
  arch->convst_in.__f4(&W0);
  arch->conv_start_cont.__f4(&W0);
  D_conv_start_sel = newDriver(this, arch->conv_start_sel);
}

Pelkor_tavrin_tavrin_v_P4353::~Pelkor_tavrin_tavrin_v_P4353() = default;

void Pelkor_tavrin_tavrin_v_P4353::execute() {
  // Event mode: the conversion starts on CONVST or CONVSTCLK.
  assignBit(D_conv_start_sel, bit(arch->acq_e_c) == k1 ? bit(arch->convst_in) : bit(arch->conv_start_cont));
  W0.setStatus(true);
}

Pelkor_tavrin_tavrin_v_P4361::Pelkor_tavrin_tavrin_v_P4361(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->conv_count.__f4(&W0);
  D_reset_conv_start_tmp = newDriver(this, arch->reset_conv_start_tmp);
}

Pelkor_tavrin_tavrin_v_P4361::~Pelkor_tavrin_tavrin_v_P4361() = default;

// Compares for equality, so the output is '1' only while the count stands at 2 and falls again at
// any other value.
void Pelkor_tavrin_tavrin_v_P4361::execute() {
  assignBit(D_reset_conv_start_tmp, intOf(arch->conv_count) == 2 ? k1 : k0);
  W0.setStatus(true);
}

// ---- conv_start_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_conv_start_p::Pelkor_tavrin_tavrin_v_conv_start_p(const char* label,
                                                                         Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->conv_start_sel.registerAttrib(7);
  W0.initialize(this);
  arch->conv_start_sel.__f4(&W0);
  arch->reset_conv_start.__f4(&W0);
  D_conv_start = newDriver(this, arch->conv_start);
}

Pelkor_tavrin_tavrin_v_conv_start_p::~Pelkor_tavrin_tavrin_v_conv_start_p() = default;

// conv_start is held after the request ends, until reset_conv_start clears it. The clear is tested
// by level and comes first, so a request that rises while it is '1' is lost, and conv_start_sel
// must fall and rise again to start a conversion.
void Pelkor_tavrin_tavrin_v_conv_start_p::execute() {
  if (bit(arch->reset_conv_start) == k1) assignBit(D_conv_start, k0);
  else if (rising(arch->conv_start_sel)) assignBit(D_conv_start, k1);
  W0.setStatus(true);
}

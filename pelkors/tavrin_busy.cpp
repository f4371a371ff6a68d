/*
 * Produces the busy output and the channel number that goes with it, as a set of processes linked
 * only by signals of the architecture. busy_r is sampled into two stages on dclk_in, their
 * differences give the fall and rise pulses, the pulses set and clear busy_conv, and busy_conv
 * becomes busy_out outside the reset stretch. busy_out in turn latches the converted channel and
 * starts the count behind busy_seq_rst, which feeds back into busy_conv after a sequencer reset.
 * Signal assignments take effect only after a process suspends, so each process reads the values
 * from before the current edge.
 */
#include "pelkors/tavrin_busy.h"

#include "ieee/numeric_std.h"
#include "ieee/std_logic_signed.h"
#include "pelkors/tavrin_proc.h"

using namespace tavrin_proc;

namespace {

// The literals compared with, left element first; their bounds are (0 to n - 1).
constexpr unsigned char kChannel0[5] = {k0, k0, k0, k0, k0};  // "00000"
constexpr unsigned char kChannel8[5] = {k0, k1, k0, k0, k0};  // "01000"
constexpr unsigned char kMode00[2] = {k0, k0};                // "00"

// s = literal (STD_LOGIC_SIGNED "="): a metavalue in s makes it FALSE.
template <int32_t N>
bool is(const Zelk__s1& s, const unsigned char (&literal)[N], ZelkConstraints* bounds) {
  // The record is rewritten before each comparison, so a caller may reuse one for literals of
  // different lengths; five elements give (0 to 4).
  bounds->setConstraints(0, N - 1, Zelk::Ascending);
  return IeeeStd_logic_signed->Equal221(s.value(), s.constraints(), literal, bounds);
}
// s /= literal (STD_LOGIC_SIGNED "/="): a metavalue in s makes it TRUE.
template <int32_t N>
bool isNot(const Zelk__s1& s, const unsigned char (&literal)[N], ZelkConstraints* bounds) {
  bounds->setConstraints(0, N - 1, Zelk::Ascending);
  return IeeeStd_logic_signed->notEqual245(s.value(), s.constraints(), literal, bounds);
}

}  // namespace

// ---- busy_out_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_out_p::Pelkor_tavrin_tavrin_v_busy_out_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->busy_rst.__f4(&W0);
  arch->busy_conv.__f4(&W0);
  arch->rst_lock.__f4(&W0);
  D_busy_out = newDriver(this, arch->busy_out);
}

Pelkor_tavrin_tavrin_v_busy_out_p::~Pelkor_tavrin_tavrin_v_busy_out_p() = default;

void Pelkor_tavrin_tavrin_v_busy_out_p::reset() {}

void Pelkor_tavrin_tavrin_v_busy_out_p::execute() {
  // During the reset stretch BUSY is busy_rst, otherwise the conversion busy.
  if (bit(arch->rst_lock) == k1)
    assignBit(D_busy_out, bit(arch->busy_rst));
  else
    assignBit(D_busy_out, bit(arch->busy_conv));
  W0.setStatus(true);
}

// ---- busy_conv_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_conv_p::Pelkor_tavrin_tavrin_v_busy_conv_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  literalBounds = ZelkMemPool::getZelkConstraints(1);
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_in.__f4(&W0);
  // These two conditions mirror the tests in execute(), which acts only at a rising dclk_in or
  // while rst_in is '1'. An action added for another edge or signal would need them widened.
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->rst_in);
  D_busy_conv = newDriver(this, arch->busy_conv);
  D_cal_chan_update = newDriver(this, arch->cal_chan_update);
}

Pelkor_tavrin_tavrin_v_busy_conv_p::~Pelkor_tavrin_tavrin_v_busy_conv_p() = default;

void Pelkor_tavrin_tavrin_v_busy_conv_p::reset() {}

void Pelkor_tavrin_tavrin_v_busy_conv_p::execute() {
  // Reset is tested before the clock edge, so it clears both outputs without waiting for dclk_in.
  cond = bit(arch->rst_in) == k1;
  if (cond) {
    assignBit(D_busy_conv, k0);
    assignBit(D_cal_chan_update, k0);
  } else {
    cond = rising(arch->dclk_in);
    if (cond) {
      // The order of the branches is a priority. If busy_r is high at only one dclk_in edge, the
      // fall and rise pulses are both '1' at the next; the fall wins and busy_conv is never set.
      // With no branch taken busy_conv holds its value.
      cond2 = bit(arch->seq_reset_flag) == k1 && intOf(arch->curr_clkdiv_sel_int) <= 3;
      if (cond2)
        assignBit(D_busy_conv, bit(arch->busy_seq_rst));
      else if (bit(arch->busy_sync_fall) == k1)
        assignBit(D_busy_conv, k0);
      else if (bit(arch->busy_sync_rise) == k1)
        assignBit(D_busy_conv, k1);
      // A calibration conversion (channel 8) at conversion count 21.
      cond2 = intOf(arch->conv_count) == 21 && is(arch->curr_chan, kChannel8, literalBounds);
      // This is written at each rising dclk_in, so the flag drops at the first edge where the
      // count is no longer 21 or the channel no longer 8.
      assignBit(D_cal_chan_update, cond2 ? k1 : k0);
    }
  }
  W0.setStatus(true);
}

// ---- busy_sync_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_sync_p::Pelkor_tavrin_tavrin_v_busy_sync_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_lock.__f4(&W0);
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->rst_lock);
  D_busy_sync1 = newDriver(this, arch->busy_sync1);
  D_busy_sync2 = newDriver(this, arch->busy_sync2);
}

Pelkor_tavrin_tavrin_v_busy_sync_p::~Pelkor_tavrin_tavrin_v_busy_sync_p() = default;

void Pelkor_tavrin_tavrin_v_busy_sync_p::reset() {}

void Pelkor_tavrin_tavrin_v_busy_sync_p::execute() {
  cond = bit(arch->rst_lock) == k1;
  if (cond) {
    assignBit(D_busy_sync1, k0);
    assignBit(D_busy_sync2, k0);
  } else {
    cond = rising(arch->dclk_in);
    if (cond) {
      // busy_sync2 receives the value busy_sync1 had before this edge, because the new one is not
      // visible until the process suspends. The two lines could be swapped without changing the
      // two-stage delay.
      assignBit(D_busy_sync1, bit(arch->busy_r));
      assignBit(D_busy_sync2, bit(arch->busy_sync1));
    }
  }
  W0.setStatus(true);
}

// ---- busy_sync_fall, busy_sync_rise -----------------------------------------------------------

Pelkor_tavrin_tavrin_v_P2004::Pelkor_tavrin_tavrin_v_P2004(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->busy_r.__f4(&W0);
  arch->busy_sync1.__f4(&W0);
  D_busy_sync_fall = newDriver(this, arch->busy_sync_fall);
}

Pelkor_tavrin_tavrin_v_P2004::~Pelkor_tavrin_tavrin_v_P2004() = default;

void Pelkor_tavrin_tavrin_v_P2004::execute() {
  // This compares busy_r itself with the first stage, so the pulse begins as soon as busy_r falls
  // and ends when the next dclk_in edge copies the '0'. busy_conv therefore clears at the first
  // edge after the fall.
  cond = bit(arch->busy_r) == k0 && bit(arch->busy_sync1) == k1;
  assignBit(D_busy_sync_fall, cond ? k1 : k0);
  W0.setStatus(true);
}

Pelkor_tavrin_tavrin_v_P2013::Pelkor_tavrin_tavrin_v_P2013(const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  W0.initialize(this);
  arch->busy_sync1.__f4(&W0);
  arch->busy_sync2.__f4(&W0);
  D_busy_sync_rise = newDriver(this, arch->busy_sync_rise);
}

Pelkor_tavrin_tavrin_v_P2013::~Pelkor_tavrin_tavrin_v_P2013() = default;

void Pelkor_tavrin_tavrin_v_P2013::execute() {
  // This compares the two stages, so the pulse begins only at the edge that samples busy_r as '1'.
  // busy_conv sees it one edge later, which makes a rise take two edges where a fall takes one.
  cond = bit(arch->busy_sync1) == k1 && bit(arch->busy_sync2) == k0;
  assignBit(D_busy_sync_rise, cond ? k1 : k0);
  W0.setStatus(true);
}

// ---- busy_seq_rst_p ---------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_seq_rst_p::Pelkor_tavrin_tavrin_v_busy_seq_rst_p(const char* label,
                                                                             Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  new (&tmp_uns_div)
      Zelk__s4("tmp_uns_div", &IeeeNumeric_std->UNSIGNED, MKConstr(7, 0, Zelk::Descending), nullptr, false);
  tmp_uns_div.setDefaultValue(nullptr);
  addVariable(&tmp_uns_div);
  literalBounds = ZelkMemPool::getZelkConstraints(1);
  arch->busy_r.registerAttrib(7);
  arch->dclk_in.registerAttrib(7);
  arch->busy_out.registerAttrib(7);
  // Each wait statement has its own record: statements 1 to 5 count the short delay and 6 to 12
  // the long one.
  for (int k = 0; k < 12; ++k) {
    W[k].initialize(this);
    arch->dclk_in.__f4(&W[k]);
  }
  W[12].initialize(this);
  arch->busy_out.__f4(&W[12]);
  arch->busy_r.__f4(&W[12]);
  D_busy_seq_rst = newDriver(this, arch->busy_seq_rst);
}

Pelkor_tavrin_tavrin_v_busy_seq_rst_p::~Pelkor_tavrin_tavrin_v_busy_seq_rst_p() = default;

void Pelkor_tavrin_tavrin_v_busy_seq_rst_p::reset() {}

// Statement k uses record k - 1, so statement 13 arms W[12]. Each path through execute() leaves by
// way of this method, which keeps the armed record and resumeState in step.
void Pelkor_tavrin_tavrin_v_busy_seq_rst_p::suspend(int32_t k) {
  W[k - 1].setStatus(true);
  resumeState = k;
}

void Pelkor_tavrin_tavrin_v_busy_seq_rst_p::execute() {
  switch (resumeState) {
    case 1: case 2: case 3: case 4:  // wait until rising_edge(dclk_in), five times
    case 6: case 7: case 8: case 9: case 10: case 11:  // seven times
      cond = rising(arch->dclk_in);
      // A resume without a rising edge waits again in the same state. While counting, only dclk_in
      // is waited on, so changes of busy_out and busy_r go unnoticed until the count is over.
      return suspend(cond ? resumeState + 1 : resumeState);
    case 5:  // the fifth edge: busy_seq_rst <= '1'
    case 12:  // the seventh edge
      cond = rising(arch->dclk_in);
      if (!cond) return suspend(resumeState);
      assignBit(D_busy_seq_rst, k1);
      return suspend(13);  // wait on busy_out, busy_r
    default:  // 0, and 13 after the wait on busy_out, busy_r: the top of the process
      // State 0 is the first run, which finds the same test as a return from statement 13: without
      // one of these edges it just goes on to wait.
      cond = falling(arch->busy_out) || rising(arch->busy_r);
      if (!cond) return suspend(13);
      cond2 = bit(arch->seq_reset_flag) == k1 && is(arch->seq1_0, kMode00, literalBounds) &&
              intOf(arch->curr_clkdiv_sel_int) <= 3;
      // Entering at 1 uses states 1 to 5, hence five edges; entering at 6 uses states 6 to 12,
      // hence seven.
      if (cond2) return suspend(1);
      // A metavalue in seq1_0 makes is() FALSE and isNot() TRUE, so an undefined mode takes the
      // seven-edge path.
      cond3 = bit(arch->seq_reset_flag) == k1 && isNot(arch->seq1_0, kMode00, literalBounds) &&
              intOf(arch->curr_clkdiv_sel_int) <= 3;
      if (cond3) return suspend(6);
      // The only place that clears busy_seq_rst. An edge that starts a count leaves it as it was,
      // so a '1' from an earlier count can last through the next.
      assignBit(D_busy_seq_rst, k0);
      return suspend(13);
  }
}

// ---- chan_out_p -------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_chan_out_p::Pelkor_tavrin_tavrin_v_chan_out_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->cal_chan_update.registerAttrib(7);
  arch->busy_out.registerAttrib(7);
  W0.initialize(this);
  arch->busy_out.__f4(&W0);
  arch->rst_in_out.__f4(&W0);
  arch->cal_chan_update.__f4(&W0);
  D_channel_out = newDriver(this, arch->channel_out);
  D_curr_chan_lat = newDriver(this, arch->curr_chan_lat);
}

Pelkor_tavrin_tavrin_v_chan_out_p::~Pelkor_tavrin_tavrin_v_chan_out_p() = default;

void Pelkor_tavrin_tavrin_v_chan_out_p::reset() {}

void Pelkor_tavrin_tavrin_v_chan_out_p::execute() {
  cond = bit(arch->rst_in_out) == k1;
  if (cond) {
    // curr_chan_lat is not assigned here, so it keeps the last converted channel through the
    // reset.
    assignVec(D_channel_out, kChannel0, 5);
  } else {
    cond2 = rising(arch->busy_out) || rising(arch->cal_chan_update);
    if (cond2) {
      // Either signal may rise last, but both must be '1'. A rise of busy_out alone leaves
      // channel_out unchanged.
      if (bit(arch->busy_out) == k1 && bit(arch->cal_chan_update) == k1) assignVec(D_channel_out, kChannel8, 5);
    } else {
      cond3 = falling(arch->busy_out);
      if (cond3) {
        // The channel just converted.
        assignVec(D_channel_out, arch->curr_chan.value(), 5);
        // curr_chan is captured at the fall of busy_out so that it may move on afterwards;
        // alm_reg_p picks its thresholds by this latched copy.
        assignVec(D_curr_chan_lat, arch->curr_chan.value(), 5);
      }
    }
  }
  W0.setStatus(true);
}

// ---- first_cal_chan_p -------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_first_cal_chan_p::Pelkor_tavrin_tavrin_v_first_cal_chan_p(const char* label,
                                                                                 Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  channelBounds = ZelkMemPool::getZelkConstraints(1);
  modeBounds = ZelkMemPool::getZelkConstraints(1);
  arch->busy_out.registerAttrib(7);
  W0.initialize(this);
  arch->busy_out.__f4(&W0);
  D_first_cal_chan = newDriver(this, arch->first_cal_chan);
}

Pelkor_tavrin_tavrin_v_first_cal_chan_p::~Pelkor_tavrin_tavrin_v_first_cal_chan_p() = default;

void Pelkor_tavrin_tavrin_v_first_cal_chan_p::reset() {}

void Pelkor_tavrin_tavrin_v_first_cal_chan_p::execute() {
  if (rising(arch->busy_out)) {
    // The flag is decided only at a rising busy_out and then holds until the next one, even if the
    // sequencer flag or the mode changes in between.
    cond = bit(arch->seq_reset_flag_dly) == k1 && is(arch->acq_chan, kChannel8, channelBounds) &&
           is(arch->seq1_0, kMode00, modeBounds);
    assignBit(D_first_cal_chan, cond ? k1 : k0);
  }
  W0.setStatus(true);
}

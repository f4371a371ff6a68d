/*
 * Generates the model's reset signals, each group in its own kernel process. A constructor ties
 * the process's waits to the signals that wake it and creates its drivers; execute() then runs
 * once per resumption, assigns signals and arms the next wait. The processes call none of each
 * other's methods and meet only in the architecture's signals: in a sequencer restart,
 * seq_reset_dly sets seq_reset_flag, whose rise sets seq_reset_flag_dly. The two processes with
 * several wait statements keep their place in resumeState, while the others run from the top at
 * each wake.
 */
#include "pelkors/tavrin_reset.h"

#include "pelkors/tavrin_proc.h"

using namespace tavrin_proc;

// ---- INT_RST_GEN_P ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_int_rst_gen_p::Pelkor_tavrin_tavrin_v_int_rst_gen_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  // In these constructors a signal tested with rising() or falling() is registered with 7, and one
  // tested with __f2() with 2. Keep the registration in step with the test used in execute().
  arch->dclk_in.registerAttrib(7);
  W1.initialize(this);
  arch->dclk_in.__f4(&W1);
  W2.initialize(this);
  arch->dclk_in.__f4(&W2);
  D_int_rst = newDriver(this, arch->int_rst);
}

Pelkor_tavrin_tavrin_v_int_rst_gen_p::~Pelkor_tavrin_tavrin_v_int_rst_gen_p() = default;

void Pelkor_tavrin_tavrin_v_int_rst_gen_p::reset() {}

void Pelkor_tavrin_tavrin_v_int_rst_gen_p::execute() {
  // The first run finds none of the states 1 to 3 and takes the default branch, which starts the
  // pulse.
  switch (resumeState) {
    case 1:  // wait until rising_edge(dclk_in), the first
      cond = untilRising(arch->dclk_in, W1);
      // Without a rising edge the state stays 1, so the next resumption tests the same wait again.
      if (!cond) return;
      // W2 is armed only after the first edge has been seen, so one edge cannot satisfy both
      // waits.
      W2.setStatus(true);
      resumeState = 2;
      return;
    case 2:  // the second
      cond = untilRising(arch->dclk_in, W2);
      if (!cond) return;
      assignBit(D_int_rst, k0);
      resumeState = 3;  // wait;
      return;
    // No wait is armed here or on entering this state: the process has ended and the pulse is
    // given only once.
    case 3:
      return;
    default:
      assignBit(D_int_rst, k1);
      W1.setStatus(true);
      resumeState = 1;
      return;
  }
}

// ---- RST_DE_SYNC_P ----------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_rst_de_sync_p::Pelkor_tavrin_tavrin_v_rst_de_sync_p(const char* label,
                                                                           Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(2);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_input_t.__f4(&W0);
  // The two conditions let the process resume only for what execute() acts on: a rising clock or a
  // request at '1'. They must be widened if execute() is ever to react to something else, such as
  // a falling edge.
  W0.resumesOnlyIf(arch->dclk_in, {k1});  // dclk_in'EVENT and dclk_in = '1'
  resumesWhileOne(W0, arch->rst_input_t);
  D_rst_in2 = newDriver(this, arch->rst_in2);
  D_rst_in1 = newDriver(this, arch->rst_in1);
}

Pelkor_tavrin_tavrin_v_rst_de_sync_p::~Pelkor_tavrin_tavrin_v_rst_de_sync_p() = default;

void Pelkor_tavrin_tavrin_v_rst_de_sync_p::reset() {}

void Pelkor_tavrin_tavrin_v_rst_de_sync_p::execute() {
  // The request is tested as a level and before the clock, so it asserts both stages without
  // waiting for an edge and wins over an edge in the same delta cycle.
  cond = bit(arch->rst_input_t) == k1;
  if (cond) {
    assignBit(D_rst_in2, k1);
    assignBit(D_rst_in1, k1);
  } else {
    // dclk_in'EVENT and dclk_in = '1'
    cond = arch->dclk_in.__f2() && bit(arch->dclk_in) == k1;
    if (cond) {
      // A signal assignment is not visible until a later delta cycle, so rst_in2 takes the old
      // rst_in1 whatever the order of these two lines. After the request falls, the first edge
      // gives rst_in1 = '0' and rst_in2 = '1'; the second gives '0' on both.
      assignBit(D_rst_in2, bit(arch->rst_in1));
      assignBit(D_rst_in1, bit(arch->rst_input_t));
    }
  }
  // Armed on both paths; a return without it would leave the process with no wait to resume from.
  W0.setStatus(true);
}

// ---- busy_mkup_p ------------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_busy_mkup_p::Pelkor_tavrin_tavrin_v_busy_mkup_p(const char* label,
                                                                       Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->dclk_in.registerAttrib(7);
  W0.initialize(this);
  arch->dclk_in.__f4(&W0);
  arch->rst_in_out.__f4(&W0);
  resumesOnRising(W0, arch->dclk_in);
  resumesWhileOne(W0, arch->rst_in_out);
  D_busy_rst = newDriver(this, arch->busy_rst);
  D_rst_lock = newDriver(this, arch->rst_lock);
  D_rst_lock_early = newDriver(this, arch->rst_lock_early);
  D_busy_rst_cnt = newDriver(this, arch->busy_rst_cnt);
}

Pelkor_tavrin_tavrin_v_busy_mkup_p::~Pelkor_tavrin_tavrin_v_busy_mkup_p() = default;

void Pelkor_tavrin_tavrin_v_busy_mkup_p::reset() {}

void Pelkor_tavrin_tavrin_v_busy_mkup_p::execute() {
  // A reset at any point of the stretch starts it again from a count of 0, without a clock edge.
  cond = bit(arch->rst_in_out) == k1;
  if (cond) {
    assignBit(D_busy_rst, k1);
    assignBit(D_rst_lock, k1);
    assignBit(D_rst_lock_early, k1);
    assignInt(D_busy_rst_cnt, 0);
  } else {
    // rst_lock is both output and enable: once it has fallen, later edges change nothing and the
    // count rests at 29 until the next reset.
    cond = rising(arch->dclk_in) && bit(arch->rst_lock) == k1;
    if (cond) {
      // The count read is the one before this delta cycle's assignments.
      const int32_t count = intOf(arch->busy_rst_cnt);
      // The first edge reads 0 and the 29th reads 28, leaving 29; the 30th therefore takes the
      // else branch and releases. The limits 26 and 28 are thus three edges apart in effect: the
      // early release comes on edge 27, which reads 26.
      if (count <= 28) {
        assignInt(D_busy_rst_cnt, count + 1);
        if (count == 26) assignBit(D_rst_lock_early, k0);
      } else {
        assignBit(D_busy_rst, k0);
        assignBit(D_rst_lock, k0);
      }
    }
  }
  W0.setStatus(true);
}

// ---- seq_reset_dly_p --------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_seq_reset_dly_p::Pelkor_tavrin_tavrin_v_seq_reset_dly_p(const char* label,
                                                                               Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->seq_reset.registerAttrib(7);
  arch->dclk_in.registerAttrib(7);
  // Every wait statement gets its own wait object, so that only the one for the current state is
  // armed at a time.
  for (int k = 0; k < 7; ++k) {
    W[k].initialize(this);
    arch->dclk_in.__f4(&W[k]);
  }
  // W[k - 1] is the wait of state k: each waits for a rising edge of dclk_in but the one of
  // state 4, for a falling edge.
  for (int k = 0; k < 7; ++k) {
    // Index 3 belongs to state 4, the one wait for a falling edge. The filter must agree with the
    // edge tested in that state of execute(), or the process would not be resumed for the edge it
    // needs.
    if (k == 3) resumesOnFalling(W[k], arch->dclk_in);
    else resumesOnRising(W[k], arch->dclk_in);
  }
  W[7].initialize(this);
  arch->seq_reset.__f4(&W[7]);
  arch->dclk_in.__f4(&W[7]);
  resumesOnRising(W[7], arch->seq_reset);  // the top of the process tests rising_edge(seq_reset)
  D_seq_reset_dly = newDriver(this, arch->seq_reset_dly);
  D_seq_reset_busy_out = newDriver(this, arch->seq_reset_busy_out);
}

Pelkor_tavrin_tavrin_v_seq_reset_dly_p::~Pelkor_tavrin_tavrin_v_seq_reset_dly_p() = default;

void Pelkor_tavrin_tavrin_v_seq_reset_dly_p::reset() {}

// Arms the wait of state k and stores k, so the next execute() continues in that case. The state
// and the wait index differ by one: state 1 uses W[0], state 8 uses W[7].
void Pelkor_tavrin_tavrin_v_seq_reset_dly_p::suspend(int32_t k) {
  W[k - 1].setStatus(true);
  resumeState = k;
}

void Pelkor_tavrin_tavrin_v_seq_reset_dly_p::execute() {
  // Each case first tests the edge it waited for and suspends on itself again if it is missing.
  // While states 1 to 7 run, only dclk_in is waited for, so another rise of seq_reset in that time
  // does not restart or lengthen the pulses.
  switch (resumeState) {
    case 1:  // wait until rising_edge(dclk_in)
      cond = rising(arch->dclk_in);
      return suspend(cond ? 2 : 1);
    case 2:  // wait until rising_edge(dclk_in); seq_reset_dly <= '1'
      cond = rising(arch->dclk_in);
      if (!cond) return suspend(2);
      // This is the second rising edge after the request; the output stays '1' for four clock
      // periods, until state 7 clears it on the sixth.
      assignBit(D_seq_reset_dly, k1);
      return suspend(3);
    case 3:  // wait until rising_edge(dclk_in)
      cond = rising(arch->dclk_in);
      return suspend(cond ? 4 : 3);
    case 4:  // wait until falling_edge(dclk_in); seq_reset_busy_out <= '1'
      cond = falling(arch->dclk_in);
      if (!cond) return suspend(4);
      // Raised half a cycle apart from the rising edges, after seq_reset_dly is already '1'.
      assignBit(D_seq_reset_busy_out, k1);
      return suspend(5);
    case 5:  // wait until rising_edge(dclk_in)
      cond = rising(arch->dclk_in);
      return suspend(cond ? 6 : 5);
    case 6:  // wait until rising_edge(dclk_in)
      cond = rising(arch->dclk_in);
      return suspend(cond ? 7 : 6);
    case 7:  // wait until rising_edge(dclk_in); both '0'
      cond = rising(arch->dclk_in);
      if (!cond) return suspend(7);
      // Both outputs fall on the same edge, although they rose at different times.
      assignBit(D_seq_reset_dly, k0);
      assignBit(D_seq_reset_busy_out, k0);
      return suspend(8);  // wait on seq_reset, dclk_in
    default:  // 0, and 8 after the wait on seq_reset, dclk_in: the top of the process
      // Only the rise of seq_reset counts; its level is not looked at, so a request held at '1'
      // gives a single pair of pulses.
      cond = rising(arch->seq_reset);
      return suspend(cond ? 1 : 8);
  }
}

// ---- seq_reset_flag_p -------------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_seq_reset_flag_p::Pelkor_tavrin_tavrin_v_seq_reset_flag_p(const char* label,
                                                                                 Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->busy_r.registerAttrib(7);
  arch->seq_reset_dly.registerAttrib(7);
  W0.initialize(this);
  arch->seq_reset_dly.__f4(&W0);
  arch->busy_r.__f4(&W0);
  D_seq_reset_flag = newDriver(this, arch->seq_reset_flag);
}

Pelkor_tavrin_tavrin_v_seq_reset_flag_p::~Pelkor_tavrin_tavrin_v_seq_reset_flag_p() = default;

void Pelkor_tavrin_tavrin_v_seq_reset_flag_p::reset() {}

void Pelkor_tavrin_tavrin_v_seq_reset_flag_p::execute() {
  // Setting is tested first, so if both signals rise in the same delta cycle the flag ends at '1'.
  cond = rising(arch->seq_reset_dly);
  if (cond) {
    assignBit(D_seq_reset_flag, k1);
  } else {
    // With neither edge present nothing is assigned and the flag keeps its value; falling edges of
    // either signal wake the process to no effect.
    cond = rising(arch->busy_r);
    if (cond) assignBit(D_seq_reset_flag, k0);
  }
  W0.setStatus(true);
}

// ---- seq_reset_flag_dly_p ---------------------------------------------------------------------

Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p::Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p(
    const char* label, Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture), arch(architecture) {
  arch->seq_reset_flag.registerAttrib(7);
  arch->busy_out.registerAttrib(7);
  W0.initialize(this);
  arch->seq_reset_flag.__f4(&W0);
  arch->busy_out.__f4(&W0);
  D_seq_reset_flag_dly = newDriver(this, arch->seq_reset_flag_dly);
}

Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p::~Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p() = default;

void Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p::reset() {}

void Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p::execute() {
  // Same set-before-clear order as in the process above, but started by the flag itself. It is set
  // by the rise only, so it can be cleared by busy_out while seq_reset_flag is still '1'.
  cond = rising(arch->seq_reset_flag);
  if (cond) {
    assignBit(D_seq_reset_flag_dly, k1);
  } else {
    cond = rising(arch->busy_out);
    if (cond) assignBit(D_seq_reset_flag_dly, k0);
  }
  W0.setStatus(true);
}

// The TAVRIN model's resets: the power-up pulse, the two-stage synchroniser of the reset
// request to DCLK, the 30-edge BUSY stretch with its early release of the ADC state machine,
// and the reset pulses and flags of a sequencer restart.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// INT_RST_GEN_P : process
//   int_rst <= '1'; wait until rising_edge(dclk_in); wait until rising_edge(dclk_in);
//   int_rst <= '0'; wait;
class Pelkor_tavrin_tavrin_v_int_rst_gen_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_int_rst_gen_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_int_rst_gen_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W1;  // wait until rising_edge(dclk_in), the first
  ZelkWaitInfo W2;  // wait until rising_edge(dclk_in), the second
  Zelk__s2* D_int_rst = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// RST_DE_SYNC_P : process (dclk_in, rst_input_t)
// Asserts rst_in1 and rst_in2 at once; releases them one after the other on DCLK.
class Pelkor_tavrin_tavrin_v_rst_de_sync_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_rst_de_sync_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_rst_de_sync_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, rst_input_t
  Zelk__s2* D_rst_in2 = nullptr;
  Zelk__s2* D_rst_in1 = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// busy_mkup_p : process (dclk_in, rst_in_out)
// After a reset, counts 30 rising DCLK edges: rst_lock_early falls on the 27th, busy_rst and
// rst_lock on the 30th.
class Pelkor_tavrin_tavrin_v_busy_mkup_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_mkup_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_mkup_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, rst_in_out
  Zelk__s2* D_busy_rst = nullptr;
  Zelk__s2* D_rst_lock = nullptr;
  Zelk__s2* D_rst_lock_early = nullptr;
  Zelk__s2* D_busy_rst_cnt = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// seq_reset_dly_p : process
// On a rising seq_reset: seq_reset_dly from the 2nd to the 6th following rising DCLK edge,
// seq_reset_busy_out from the falling edge after the 3rd to the 6th; then waits for the next
// event of seq_reset or dclk_in.
class Pelkor_tavrin_tavrin_v_seq_reset_dly_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_seq_reset_dly_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_seq_reset_dly_p() override;
  void execute() override;
  void reset() override;

 private:
  // Suspends on wait statement k (1 to 8) and resumes there.
  void suspend(int32_t k);

  Pelkor_tavrin_tavrin_v* arch;
  // W[0] to W[6]: the edge waits on dclk_in; W[7]: wait on seq_reset, dclk_in.
  ZelkWaitInfo W[8];
  Zelk__s2* D_seq_reset_dly = nullptr;
  Zelk__s2* D_seq_reset_busy_out = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// seq_reset_flag_p : process (seq_reset_dly, busy_r)
// '1' from a sequencer reset until the next conversion starts.
class Pelkor_tavrin_tavrin_v_seq_reset_flag_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_seq_reset_flag_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_seq_reset_flag_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // seq_reset_dly, busy_r
  Zelk__s2* D_seq_reset_flag = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// seq_reset_flag_dly_p : process (seq_reset_flag, busy_out)
// '1' from the rise of seq_reset_flag until BUSY next rises.
class Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // seq_reset_flag, busy_out
  Zelk__s2* D_seq_reset_flag_dly = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

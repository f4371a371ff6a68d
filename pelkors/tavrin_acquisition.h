// The TAVRIN model's acquisition and conversion start: the working copies of register 40h,
// kept one update behind the register; the acquisition counter on the ADC clock; the start of
// a conversion, by count or by CONVST; and the latching of the channel, its settings and its
// analog value at that start.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// conv_end_reg_read_P : process (adcclk, rst_in): the conversion ends shifted along the ADC clock.
class Pelkor_tavrin_tavrin_v_conv_end_reg_read_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_end_reg_read_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_end_reg_read_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adcclk, rst_in
  Zelk__s2* D_conv_end_reg_read = nullptr;  // assigned in parts
};

// busy_reg_read_P : process (dclk_in, rst_in): '0' while bit 2 of conv_end_reg_read is '1'.
class Pelkor_tavrin_tavrin_v_busy_reg_read_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_reg_read_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_reg_read_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, rst_in
  Zelk__s2* D_busy_reg_read = nullptr;
};

// cfg_reg0_adc_P : process
// Three rising DCLK edges after each fall of busy_reg_read (or of rst_in) register 40h is
// latched: cfg_reg0_adc takes the value latched at the previous update (the current one right
// after a reset), cfg_reg0_seq the current one, acq_e_c its event-mode bit.
class Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W1;  // wait until rising_edge(dclk_in), three times
  ZelkWaitInfo W2;
  ZelkWaitInfo W3;
  ZelkWaitInfo W4;  // wait on busy_reg_read, rst_in
  Zelk__s2* D_cfg_reg0_seq = nullptr;
  Zelk__s2* D_cfg_reg0_adc = nullptr;
  Zelk__s2* D_acq_e_c = nullptr;
  Zelk__s4 first_after_reset;  // std_ulogic := '1'
};

// busy_r_p : process (conv_start, busy_r_rst, rst_in): busy from the conversion start until
// busy_r_rst rises.
class Pelkor_tavrin_tavrin_v_busy_r_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_r_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_r_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // conv_start, busy_r_rst, rst_in
  Zelk__s2* D_busy_r = nullptr;
};

// start_conv_p : process (conv_start, rst_in)
// At the conversion start: the analog value of the channel, the channel, the sequence mode and
// the conversion's settings; a channel that is no analog input is reported.
class Pelkor_tavrin_tavrin_v_start_conv_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_start_conv_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_start_conv_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // conv_start, rst_in
  Zelk__s2* D_analog_mux_in = nullptr;
  Zelk__s2* D_curr_chan = nullptr;
  Zelk__s2* D_curr_seq1_0_lat = nullptr;
  Zelk__s2* D_curr_avg_set = nullptr;
  Zelk__s2* D_curr_b_u = nullptr;
  Zelk__s2* D_curr_e_c = nullptr;
  Zelk__s2* D_curr_acq = nullptr;
  ZelkAccessVar message;  // LINE, null between messages
};

// short_acq_p : process (adc_state, rst_in, first_acq): 1 shortens the first acquisition
// after reset while BUSY is low.
class Pelkor_tavrin_tavrin_v_short_acq_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_short_acq_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_short_acq_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adc_state, rst_in, first_acq
  Zelk__s2* D_shorten_acq = nullptr;
};

// acq_count_p : process (adcclk, rst_in): the ADC clocks counted in the acquisition, and the
// warning of an acquisition cut short.
class Pelkor_tavrin_tavrin_v_acq_count_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_acq_count_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_acq_count_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adcclk, rst_in
  Zelk__s2* D_acq_count = nullptr;
  Zelk__s2* D_first_acq = nullptr;
};

// conv_start_con_p : process (adc_state, acq_acqsel, acq_count): the acquisition in continuous
// sampling is long enough.
class Pelkor_tavrin_tavrin_v_conv_start_con_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_start_con_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_start_con_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adc_state, acq_acqsel, acq_count
  Zelk__s2* D_conv_start_cont = nullptr;
};

// conv_start_sel <= convst_in when acq_e_c = '1' else conv_start_cont;
class Pelkor_tavrin_tavrin_v_P4353 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P4353(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P4353() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // acq_e_c, convst_in, conv_start_cont
  Zelk__s2* D_conv_start_sel = nullptr;
};

// reset_conv_start_tmp <= '1' when conv_count = 2 else '0';
class Pelkor_tavrin_tavrin_v_P4361 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P4361(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P4361() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // conv_count
  Zelk__s2* D_reset_conv_start_tmp = nullptr;
};

// conv_start_p : process (conv_start_sel, reset_conv_start): conv_start from the request's
// rising edge until reset_conv_start.
class Pelkor_tavrin_tavrin_v_conv_start_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_start_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_start_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // conv_start_sel, reset_conv_start
  Zelk__s2* D_conv_start = nullptr;
};

// The TAVRIN model's conversion and averaging: the conversion timer and averaging bookkeeping
// (":conv_count_p"), the code of a finished conversion (":conv_result_p"), the running sums
// and averaged codes (":conv_acc_result_p") and the single-sequence flag (":adc_s1_flag_p").
#pragma once

#include <cstdint>

#include "kernel/zelk.h"
#include "pelkors/tavrin_proc.h"
#include "pelkors/tavrin_v.h"

// conv_count_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_conv_count_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_count_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_count_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // conv_count
  Zelk__s2* D1 = nullptr;  // conv_end
  Zelk__s2* D2 = nullptr;  // seq_status_avg
  Zelk__s2* D3 = nullptr;  // busy_r_rst
  Zelk__s2* D4 = nullptr;  // busy_r_rst_done
  Zelk__s2* D5 = nullptr;  // conv_avg_count, element by element
  Zelk__s2* D6 = nullptr;  // single_chan_conv_end
  Zelk__s2* D7 = nullptr;  // eoc_en
  Zelk__s2* D8 = nullptr;  // conv_result_reg
};

// conv_result_p: process (adc_state, next_state, curr_chan, curr_chan_index, analog_mux_in, curr_b_u)
class Pelkor_tavrin_tavrin_v_conv_result_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_result_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_result_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;
  Zelk__s2* D0 = nullptr;  // adc_temp_result
  Zelk__s2* D1 = nullptr;  // conv_result_int
  Zelk__s2* D2 = nullptr;  // conv_result
  Zelk__s2* D3 = nullptr;  // adc_intpwr_result
  Zelk__s2* D4 = nullptr;  // adc_ext_result
  tavrin_proc::ScalarVar<int32_t> conv_result_int_i;
  tavrin_proc::ScalarVar<int32_t> conv_result_int_tmp;
  tavrin_proc::ScalarVar<double> conv_result_int_tmp_rl;
  tavrin_proc::ScalarVar<double> adc_analog_tmp;
};

// conv_acc_result_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_conv_acc_result_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_conv_acc_result_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_conv_acc_result_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // conv_acc, element by element
  Zelk__s2* D1 = nullptr;  // conv_acc_result
  Zelk__s4 conv_acc_vec;   // std_logic_vector(23 downto 0)
  tavrin_proc::ScalarVar<int32_t> conv_acc_vec_int;
};

// adc_s1_flag_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_adc_s1_flag_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_adc_s1_flag_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_adc_s1_flag_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // adc_s1_flag
};

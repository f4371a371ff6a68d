// The TAVRIN model's ADC state machine: the state register loaded on the ADC clock and held
// in init_state by a reset, the early reset release or a missing stimulus file, and the
// computation of the next state.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// ADC_SM : process (adcclk, rst_in, sim_file_flag)
class Pelkor_tavrin_tavrin_v_adc_sm : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_adc_sm(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_adc_sm() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adcclk, rst_in, sim_file_flag
  Zelk__s2* D_adc_state = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// next_state_p : process (adc_state, eos_en, conv_start, conv_end, curr_seq1_0_lat)
class Pelkor_tavrin_tavrin_v_next_state_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_next_state_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_next_state_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adc_state, eos_en, conv_start, conv_end, curr_seq1_0_lat
  Zelk__s2* D_next_state = nullptr;
  ZelkConstraints* literalBounds = nullptr;  // "01"
  unsigned char cond = 0;  // BOOLEAN
};

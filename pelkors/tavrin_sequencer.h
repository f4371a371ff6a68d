// The TAVRIN model's channel sequencer: the slot table built from the channel-selection
// registers, the configuration word of the current slot, the slot counter with the
// end-of-sequence enables, the sequence mode sampled at the end of BUSY, and the settings of
// the next acquisition.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// seq_num_p : process (seq_en_dly)
// At each rising seq_en_dly: in modes "01" and "10" the slots are the set bits of 48h (bits 0
// to 15) then 49h (sequence bits 16 to 31), in ascending order; in mode "00" the four fixed
// slots 0, 8, 9, 10.
class Pelkor_tavrin_tavrin_v_seq_num_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_seq_num_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_seq_num_p() override;
  void execute() override;
  void reset() override {}

 private:
  // seq_mem(slot) <= bitNumber
  void assignSlot(int32_t slot, int32_t bitNumber);

  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // seq_en_dly
  Zelk__s2* D_seq_mem = nullptr;  // assigned element by element
  Zelk__s2* D_seq_num = nullptr;
  Zelk__s4 seq_num_tmp;  // INTEGER := 0
  Zelk__s4 si_tmp;       // INTEGER := 0
  Zelk__s4 si;           // INTEGER := 0
};

// curr_seq_p : process (seq_count, seq_en_dly)
// When the slot changes or seq_en_dly falls: the configuration word of slot seq_count, laid
// out like register 40h (channel, long acquisition, bipolar, averaging).
class Pelkor_tavrin_tavrin_v_curr_seq_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_curr_seq_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_curr_seq_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // seq_count, seq_en_dly
  Zelk__s2* D_curr_seq = nullptr;
  Zelk__s4 seq_curr_i;      // std_logic_vector(4 downto 0)
  Zelk__s4 seq_curr_index;  // INTEGER
  Zelk__s4 tmp_value;       // INTEGER
  Zelk__s4 curr_seq_tmp;    // std_logic_vector(15 downto 0)
};

// eos_en_p : process (adcclk, rst_in)
// On the ADC clock: the end-of-sequence enables and the advance of the slot counter.
class Pelkor_tavrin_tavrin_v_eos_en_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_eos_en_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_eos_en_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adcclk, rst_in
  Zelk__s2* D_seq_count = nullptr;
  Zelk__s2* D_eos_en = nullptr;
  Zelk__s2* D_eos_tmp_en = nullptr;
};

// curr_seq1_0_p : process (busy_out): the sequence mode taken at each falling edge of BUSY.
class Pelkor_tavrin_tavrin_v_curr_seq1_0_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_curr_seq1_0_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_curr_seq1_0_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_out
  Zelk__s2* D_curr_seq1_0 = nullptr;
};

// acq_latch_p : process (seq1_0, adc_s1_flag, curr_seq, cfg_reg0_adc, rst_in)
// The settings of the next acquisition: from the slot's word in the sequence modes, from the
// latched register 40h in single-channel mode (and in mode "01" after its pass).
class Pelkor_tavrin_tavrin_v_acq_latch_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_acq_latch_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_acq_latch_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // seq1_0, adc_s1_flag, curr_seq, cfg_reg0_adc, rst_in
  Zelk__s2* D_acq_acqsel = nullptr;
  Zelk__s2* D_acq_avg = nullptr;
  Zelk__s2* D_acq_chan = nullptr;
  Zelk__s2* D_acq_b_u = nullptr;
};

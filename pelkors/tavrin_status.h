// The TAVRIN model's status registers and end-of-conversion timing: the ADC-clock delay stages
// of EOC and EOS (":eos_eoc_p"), the EOC and EOS request flags (":eoc_out_tmp1_p",
// ":eos_out_tmp1_p"), the falling-BUSY detector (":172546"), the DCLK step counter with the
// pulses drp_update, alarm_update, EOC and EOS (":eoc_eos_out_p"), the status register file
// data_reg (":data_reg_p") and the last result data_written (":data_written_p").
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// eos_eoc_p: process (adcclk, rst_in)
class Pelkor_tavrin_tavrin_v_eos_eoc_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_eos_eoc_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_eos_eoc_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // adcclk, rst_in
  Zelk__s2* D0 = nullptr;  // seq_count_en
  Zelk__s2* D1 = nullptr;  // eos_out_tmp
  Zelk__s2* D2 = nullptr;  // eoc_out_tmp
  Zelk__s2* D3 = nullptr;  // eoc_en_delay
};

// data_reg_p: process (eoc_out, rst_in_not_seq)
class Pelkor_tavrin_tavrin_v_data_reg_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_data_reg_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_data_reg_p() override;
  void execute() override;
  void reset() override;

 private:
  // data_reg(n) <= the 16 elements at `value`.
  void assignRegister(int32_t n, const unsigned char* value);

  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // eoc_out, rst_in_not_seq
  Zelk__s2* D0 = nullptr;  // data_reg, register by register
  Zelk__s4 tmp_uns1;       // UNSIGNED(15 downto 0)
  Zelk__s4 tmp_uns2;       // UNSIGNED(15 downto 0)
  Zelk__s4 tmp_uns3;       // UNSIGNED(15 downto 0)
};

// data_written_p: process (busy_r, rst_in_not_seq)
class Pelkor_tavrin_tavrin_v_data_written_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_data_written_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_data_written_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // busy_r, rst_in_not_seq
  Zelk__s2* D0 = nullptr;  // data_written
};

// eoc_out_tmp1_p: process (eoc_out_tmp, eoc_out, rst_in)
class Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_eoc_out_tmp1_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // eoc_out_tmp, eoc_out, rst_in
  Zelk__s2* D0 = nullptr;  // eoc_out_tmp1
};

// eos_out_tmp1_p: process (eos_out_tmp, eos_out, rst_in)
class Pelkor_tavrin_tavrin_v_eos_out_tmp1_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_eos_out_tmp1_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_eos_out_tmp1_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // eos_out_tmp, eos_out, rst_in
  Zelk__s2* D0 = nullptr;  // eos_out_tmp1
};

// busy_out_low_edge <= '1' when busy_out = '0' and busy_out_sync = '1' else '0';
class Pelkor_tavrin_tavrin_v_P5303 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P5303(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P5303() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;              // busy_out, busy_out_sync
  Zelk__s2* D0 = nullptr;       // busy_out_low_edge
  unsigned char condition = 0;  // BOOLEAN
};

// eoc_eos_out_p: process (dclk_in, rst_in)
class Pelkor_tavrin_tavrin_v_eoc_eos_out_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_eoc_eos_out_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_eoc_eos_out_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // dclk_in, rst_in
  Zelk__s2* D0 = nullptr;  // op_count
  Zelk__s2* D1 = nullptr;  // busy_out_sync
  Zelk__s2* D2 = nullptr;  // drp_update
  Zelk__s2* D3 = nullptr;  // alarm_update
  Zelk__s2* D4 = nullptr;  // eoc_out
  Zelk__s2* D5 = nullptr;  // eos_out
};

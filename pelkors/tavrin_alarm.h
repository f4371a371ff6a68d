// The TAVRIN model's alarms: the raw alarm states, evaluated against the thresholds of the
// control registers 50h to 57h at each alarm_update pulse (":alm_reg_p"), and the outputs
// gated with their enables (":alm_p").
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// alm_reg_p: process (alarm_update, rst_in_not_seq)
class Pelkor_tavrin_tavrin_v_alm_reg_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_alm_reg_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_alm_reg_p() override;
  void execute() override;
  void reset() override;

 private:
  // Register 40h + k of dr_sram as the UNSIGNED value of `var`.
  void loadRegister(Zelk__s4& var, int32_t address);

  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // alarm_update, rst_in_not_seq
  Zelk__s2* D0 = nullptr;  // ot_out_reg
  Zelk__s2* D1 = nullptr;  // alarm_out_reg, element by element
  Zelk__s4 tmp_unsig1;     // UNSIGNED(15 downto 0)
  Zelk__s4 tmp_unsig2;     // UNSIGNED(15 downto 0)
  Zelk__s4 tmp_unsig3;     // UNSIGNED(15 downto 0)
};

// alm_p: process (ot_out_reg, ot_en, alarm_out_reg, alarm_en)
class Pelkor_tavrin_tavrin_v_alm_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_alm_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_alm_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;         // ot_out_reg, ot_en, alarm_out_reg, alarm_en
  Zelk__s2* D0 = nullptr;  // ot_out
  Zelk__s2* D1 = nullptr;  // alarm_out, element by element
};

// The TAVRIN model's ADC clock: DCLK divided by two (sysclk), the divider field of register 42h
// as an integer, the modulo-d count of DCLK edges (adcclk_tmp), and the choice between the two
// for the ADC clock adcclk.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// sysclk_p : process (dclk_in): sysclk toggles on every rising DCLK edge.
class Pelkor_tavrin_tavrin_v_sysclk_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_sysclk_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_sysclk_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in
  Zelk__s2* D_sysclk = nullptr;
};

// curr_clkdiv_sel_int_p : process (curr_clkdiv_sel): the divider field as an INTEGER.
class Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_curr_clkdiv_sel_int_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // curr_clkdiv_sel
  Zelk__s2* D_curr_clkdiv_sel_int = nullptr;
};

// clk_count_p : process (dclk_in)
// For a divider d above 2, counts the rising DCLK edges modulo d: adcclk_tmp is '0' for the
// counts 0 to d/2 - 1 and '1' for the rest. For d of 2 and less it toggles on every edge.
class Pelkor_tavrin_tavrin_v_clk_count_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_clk_count_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_clk_count_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in
  Zelk__s2* D_adcclk_tmp = nullptr;
  Zelk__s4 clk_count;  // INTEGER := -1
};

// adcclk_div1 <= '0' when curr_clkdiv_sel_int > 1 else '1';
class Pelkor_tavrin_tavrin_v_P3523 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3523(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3523() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // curr_clkdiv_sel_int
  Zelk__s2* D_adcclk_div1 = nullptr;
};

// adcclk <= not sysclk when adcclk_div1 = '1' else adcclk_tmp;
class Pelkor_tavrin_tavrin_v_P3532 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3532(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3532() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // adcclk_div1, sysclk, adcclk_tmp
  Zelk__s2* D_adcclk = nullptr;
};

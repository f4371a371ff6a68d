// The TAVRIN model's register port: the port state machine (address latch, DRDY pipeline, DO
// register, register writes with their checks, sequence-mode pulses) and the read multiplexer
// that follows the latched address.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// DRPORT_DO_OUT_P : process (dclk_in, gsr_in)
// The port's state machine on the rising DCLK edge: DEN latches the address and starts a
// transfer; DRDY and DO follow three edges later; DWE with DEN writes DI into the control
// register and runs the write checks; a write to 41h emits the sequence-mode pulses.
class Pelkor_tavrin_tavrin_v_drport_do_out_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_drport_do_out_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_drport_do_out_p() override;
  void execute() override;
  void reset() override;

 private:
  // The checks of a register write, in their order; each only reports.
  void writeChecks();
  // Branches of a rising edge with a port access (see execute).
  [[gnu::noinline]] void enabledAccess();
  [[gnu::noinline]] void registerWrite();
  [[gnu::noinline]] void sequenceModeWrite();

  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, gsr_in
  Zelk__s2* D_drdy_out = nullptr;
  Zelk__s2* D_daddr_in_lat = nullptr;
  Zelk__s2* D_do_out = nullptr;
  Zelk__s2* D_drdy_out_tmp1 = nullptr;
  Zelk__s2* D_drdy_out_tmp2 = nullptr;
  Zelk__s2* D_drdy_out_tmp3 = nullptr;
  Zelk__s2* D_dr_sram = nullptr;  // one register at a time
  Zelk__s2* D_seq_reset = nullptr;
  Zelk__s2* D_seq_en_drp = nullptr;
  ZelkAccessVar message;   // LINE: the message being built, null between messages
  Zelk__s4 valid_daddr;    // BOOLEAN := FALSE: DADDR held only '0' and '1' at the last DEN
  Zelk__s4 address;        // INTEGER: the address of the last DEN with a valid DADDR
  Zelk__s4 tmp_value;      // INTEGER := 0
  Zelk__s4 tmp_value1;     // std_logic_vector(7 downto 0)
};

// tmp_dr_sram_out <= dr_sram(daddr_in_lat_int) when 64 <= daddr_in_lat_int <= 87 else X"0000";
class Pelkor_tavrin_tavrin_v_P3266 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3266(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3266() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat_int, dr_sram
  Zelk__s2* D_tmp_dr_sram_out = nullptr;
};

// tmp_data_reg_out <= data_reg(daddr_in_lat_int) when 0 <= daddr_in_lat_int <= 38 else X"0000";
class Pelkor_tavrin_tavrin_v_P3279 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P3279(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P3279() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat_int, data_reg
  Zelk__s2* D_tmp_data_reg_out = nullptr;
};

// do_out_rdtmp_p : process (daddr_in_lat, tmp_data_reg_out, tmp_dr_sram_out)
// The read multiplexer: the latched address as an integer, and the value DO takes at the
// next DRDY (undefined addresses read sixteen 'X').
class Pelkor_tavrin_tavrin_v_do_out_rdtmp_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_do_out_rdtmp_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_do_out_rdtmp_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // daddr_in_lat, tmp_data_reg_out, tmp_dr_sram_out
  Zelk__s2* D_daddr_in_lat_int = nullptr;
  Zelk__s2* D_do_out_rdtmp = nullptr;
  ZelkAccessVar message;  // LINE, null; nothing writes it
  Zelk__s4 valid_daddr;   // BOOLEAN := FALSE
};

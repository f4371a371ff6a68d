// The TAVRIN model's wiring: its simple concurrent signal assignments (bodies that the kernel
// calls with the architecture and the driver of the target) and the conditional assignment
// of convst_in.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// Output ports after 100 ps, inertial: BUSY, DRDY, EOC, EOS, OT, DO, CHANNEL, ALM.
void Pelkor_tavrin_tavrin_v_P1470Execute(Zelk__s6* region, Zelk__s2* driver);  // BUSY <= busy_out
void Pelkor_tavrin_tavrin_v_P1473Execute(Zelk__s6* region, Zelk__s2* driver);  // DRDY <= drdy_out
void Pelkor_tavrin_tavrin_v_P1476Execute(Zelk__s6* region, Zelk__s2* driver);  // EOC <= eoc_out
void Pelkor_tavrin_tavrin_v_P1479Execute(Zelk__s6* region, Zelk__s2* driver);  // EOS <= eos_out
void Pelkor_tavrin_tavrin_v_P1482Execute(Zelk__s6* region, Zelk__s2* driver);  // OT <= ot_out
void Pelkor_tavrin_tavrin_v_P1485Execute(Zelk__s6* region, Zelk__s2* driver);  // DO <= do_out
void Pelkor_tavrin_tavrin_v_P1488Execute(Zelk__s6* region, Zelk__s2* driver);  // CHANNEL <= channel_out
void Pelkor_tavrin_tavrin_v_P1491Execute(Zelk__s6* region, Zelk__s2* driver);  // ALM <= alarm_out
// Input copies, zero delay.
void Pelkor_tavrin_tavrin_v_P1493Execute(Zelk__s6* region, Zelk__s2* driver);  // convst_raw_in <= CONVST
void Pelkor_tavrin_tavrin_v_P1495Execute(Zelk__s6* region, Zelk__s2* driver);  // convstclk_in <= CONVSTCLK
void Pelkor_tavrin_tavrin_v_P1497Execute(Zelk__s6* region, Zelk__s2* driver);  // dclk_in <= DCLK
void Pelkor_tavrin_tavrin_v_P1499Execute(Zelk__s6* region, Zelk__s2* driver);  // den_in <= DEN
void Pelkor_tavrin_tavrin_v_P1501Execute(Zelk__s6* region, Zelk__s2* driver);  // rst_input <= RESET
void Pelkor_tavrin_tavrin_v_P1503Execute(Zelk__s6* region, Zelk__s2* driver);  // dwe_in <= DWE
void Pelkor_tavrin_tavrin_v_P1505Execute(Zelk__s6* region, Zelk__s2* driver);  // di_in <= DI
void Pelkor_tavrin_tavrin_v_P1507Execute(Zelk__s6* region, Zelk__s2* driver);  // daddr_in <= DADDR
void Pelkor_tavrin_tavrin_v_P1509Execute(Zelk__s6* region, Zelk__s2* driver);  // gsr_in <= VCOMPONENTS.gsr
// The JTAG status outputs, tied to '0'.
void Pelkor_tavrin_tavrin_v_P1520Execute(Zelk__s6* region, Zelk__s2* driver);  // JTAGLOCKED <= '0'
void Pelkor_tavrin_tavrin_v_P1522Execute(Zelk__s6* region, Zelk__s2* driver);  // JTAGMODIFIED <= '0'
void Pelkor_tavrin_tavrin_v_P1524Execute(Zelk__s6* region, Zelk__s2* driver);  // JTAGBUSY <= '0'
// Channel numbers as integers.
void Pelkor_tavrin_tavrin_v_P1749Execute(Zelk__s6* region, Zelk__s2* driver);  // curr_chan_index
void Pelkor_tavrin_tavrin_v_P1753Execute(Zelk__s6* region, Zelk__s2* driver);  // curr_chan_index_lat
// Resets.
void Pelkor_tavrin_tavrin_v_P2146Execute(Zelk__s6* region, Zelk__s2* driver);  // rst_input_t
void Pelkor_tavrin_tavrin_v_P2167Execute(Zelk__s6* region, Zelk__s2* driver);  // rst_in_not_seq
void Pelkor_tavrin_tavrin_v_P2172Execute(Zelk__s6* region, Zelk__s2* driver);  // rst_in
void Pelkor_tavrin_tavrin_v_P2177Execute(Zelk__s6* region, Zelk__s2* driver);  // rst_in_out
void Pelkor_tavrin_tavrin_v_P2379Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_en
// Control registers 40h-42h and 48h-4Fh of dr_sram, and fields of them.
void Pelkor_tavrin_tavrin_v_P3342Execute(Zelk__s6* region, Zelk__s2* driver);  // cfg_reg0 <= dr_sram(16#40#)
void Pelkor_tavrin_tavrin_v_P3346Execute(Zelk__s6* region, Zelk__s2* driver);  // cfg_reg1 <= dr_sram(16#41#)
void Pelkor_tavrin_tavrin_v_P3350Execute(Zelk__s6* region, Zelk__s2* driver);  // cfg_reg2 <= dr_sram(16#42#)
void Pelkor_tavrin_tavrin_v_P3354Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_chan_reg1 <= dr_sram(16#48#)
void Pelkor_tavrin_tavrin_v_P3358Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_chan_reg2 <= dr_sram(16#49#)
void Pelkor_tavrin_tavrin_v_P3362Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_avg_reg1 <= dr_sram(16#4A#)
void Pelkor_tavrin_tavrin_v_P3366Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_avg_reg2 <= dr_sram(16#4B#)
void Pelkor_tavrin_tavrin_v_P3370Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_du_reg1 <= dr_sram(16#4C#)
void Pelkor_tavrin_tavrin_v_P3374Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_du_reg2 <= dr_sram(16#4D#)
void Pelkor_tavrin_tavrin_v_P3378Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_acq_reg1 <= dr_sram(16#4E#)
void Pelkor_tavrin_tavrin_v_P3382Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_acq_reg2 <= dr_sram(16#4F#)
void Pelkor_tavrin_tavrin_v_P3388Execute(Zelk__s6* region, Zelk__s2* driver);  // seq1_0 <= cfg_reg1(13..12)
void Pelkor_tavrin_tavrin_v_P3515Execute(Zelk__s6* region, Zelk__s2* driver);  // curr_clkdiv_sel <= cfg_reg2(15..8)
void Pelkor_tavrin_tavrin_v_P3613Execute(Zelk__s6* region, Zelk__s2* driver);  // acq_chan_index
// Delayed copies.
void Pelkor_tavrin_tavrin_v_P3873Execute(Zelk__s6* region, Zelk__s2* driver);  // seq_en_dly <= seq_en after 1 ps
void Pelkor_tavrin_tavrin_v_P4209Execute(Zelk__s6* region, Zelk__s2* driver);  // busy_out_dly <= busy_out after 10 ps
void Pelkor_tavrin_tavrin_v_P4366Execute(Zelk__s6* region, Zelk__s2* driver);  // reset_conv_start

// convst_in <= '1' when convst_raw_in = '1' or convstclk_in = '1' else '0';
class Pelkor_tavrin_tavrin_v_P1518 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P1518(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P1518() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;              // convst_raw_in, convstclk_in
  Zelk__s2* D0 = nullptr;       // convst_in
  unsigned char condition = 0;  // BOOLEAN
};

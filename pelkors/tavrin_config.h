// The TAVRIN model's configuration updates: the alarm and over-temperature enables taken from
// register 41h after a reset and at each update pulse, and the sequencer's start-up enable.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// drp_update_p : process
// After a reset (two rising DCLK edges later, with the mode stored in 41h) and at each rising
// drp_update (with the mode sampled at the last fall of BUSY) the enables alarm_en and ot_en
// are taken from register 41h; in the default sequence mode all alarms are off and OT is on.
class Pelkor_tavrin_tavrin_v_drp_update_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_drp_update_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_drp_update_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W1;  // A: wait until rising_edge(dclk_in)
  ZelkWaitInfo W2;  // B: wait until rising_edge(dclk_in)
  ZelkWaitInfo W3;  // C: wait on drp_update, rst_in
  Zelk__s2* D_alarm_en = nullptr;
  Zelk__s2* D_ot_en = nullptr;
  Zelk__s4 seq_bits;  // std_logic_vector(1 downto 0): the sequence mode that decides the enables
};

// seq_en_init_p : process
// One pulse of seq_en_init from 20 ps to 170 ps, which starts the sequencer at power-up; then
// the process ends.
class Pelkor_tavrin_tavrin_v_seq_en_init_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_seq_en_init_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_seq_en_init_p() override;
  void execute() override;
  void reset() override {}

 private:
  Pelkor_tavrin_tavrin_v* arch;
  Zelk__s2* D_seq_en_init = nullptr;
};

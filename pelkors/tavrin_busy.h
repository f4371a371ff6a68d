// The TAVRIN model's BUSY and CHANNEL: the choice between the reset stretch and the conversion
// busy, the synchroniser of busy_r to DCLK with its fall and rise pulses, the busy of a
// sequencer restart, the channel output and the calibration-channel flag.
#pragma once

#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"

// busy_out_p : process (busy_rst, busy_conv, rst_lock)
class Pelkor_tavrin_tavrin_v_busy_out_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_out_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_out_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_rst, busy_conv, rst_lock
  Zelk__s2* D_busy_out = nullptr;
};

// busy_conv_p : process (dclk_in, rst_in)
// Sets and clears busy_conv from the synchronised pulses (or copies busy_seq_rst after a
// sequencer reset with a divider of at most 3), and flags the calibration update.
class Pelkor_tavrin_tavrin_v_busy_conv_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_conv_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_conv_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, rst_in
  Zelk__s2* D_busy_conv = nullptr;
  Zelk__s2* D_cal_chan_update = nullptr;
  ZelkConstraints* literalBounds = nullptr;  // "01000"
  unsigned char cond = 0;   // BOOLEAN
  unsigned char cond2 = 0;  // BOOLEAN
};

// busy_sync_p : process (dclk_in, rst_lock)
// busy_r through two DCLK stages.
class Pelkor_tavrin_tavrin_v_busy_sync_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_sync_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_sync_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // dclk_in, rst_lock
  Zelk__s2* D_busy_sync1 = nullptr;
  Zelk__s2* D_busy_sync2 = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// busy_sync_fall <= '1' when (busy_r = '0' and busy_sync1 = '1') else '0';
class Pelkor_tavrin_tavrin_v_P2004 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P2004(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P2004() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_r, busy_sync1
  Zelk__s2* D_busy_sync_fall = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// busy_sync_rise <= '1' when (busy_sync1 = '1' and busy_sync2 = '0') else '0';
class Pelkor_tavrin_tavrin_v_P2013 : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_P2013(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_P2013() override;
  void execute() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_sync1, busy_sync2
  Zelk__s2* D_busy_sync_rise = nullptr;
  unsigned char cond = 0;  // BOOLEAN
};

// busy_seq_rst_p : process
// At a falling BUSY or a rising busy_r while a sequencer reset is remembered and the divider
// is at most 3: busy_seq_rst rises 5 (sequence mode "00") or 7 rising DCLK edges later;
// otherwise it is cleared. Then waits for the next event of busy_out or busy_r.
class Pelkor_tavrin_tavrin_v_busy_seq_rst_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_busy_seq_rst_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_busy_seq_rst_p() override;
  void execute() override;
  void reset() override;

 private:
  // Suspends on wait statement k (1 to 13) and resumes there.
  void suspend(int32_t k);

  Pelkor_tavrin_tavrin_v* arch;
  // W[0] to W[11]: the edge waits on dclk_in; W[12]: wait on busy_out, busy_r.
  ZelkWaitInfo W[13];
  Zelk__s2* D_busy_seq_rst = nullptr;
  Zelk__s4 tmp_uns_div;  // UNSIGNED(7 downto 0) of NUMERIC_STD; never read or written
  ZelkConstraints* literalBounds = nullptr;  // "00"
  unsigned char cond = 0;   // BOOLEAN
  unsigned char cond2 = 0;  // BOOLEAN
  unsigned char cond3 = 0;  // BOOLEAN
};

// chan_out_p : process (busy_out, rst_in_out, cal_chan_update)
// CHANNEL: "00000" after a reset, "01000" for a calibration update during BUSY, the channel
// just converted from the fall of BUSY on.
class Pelkor_tavrin_tavrin_v_chan_out_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_chan_out_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_chan_out_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_out, rst_in_out, cal_chan_update
  Zelk__s2* D_channel_out = nullptr;
  Zelk__s2* D_curr_chan_lat = nullptr;
  unsigned char cond = 0;   // BOOLEAN
  unsigned char cond2 = 0;  // BOOLEAN
  unsigned char cond3 = 0;  // BOOLEAN
};

// first_cal_chan_p : process (busy_out)
// At each rising BUSY: whether the conversion that starts is the first calibration (channel
// 8) in sequence mode "00" after a sequencer reset.
class Pelkor_tavrin_tavrin_v_first_cal_chan_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_first_cal_chan_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_first_cal_chan_p() override;
  void execute() override;
  void reset() override;

 private:
  Pelkor_tavrin_tavrin_v* arch;
  ZelkWaitInfo W0;  // busy_out
  Zelk__s2* D_first_cal_chan = nullptr;
  ZelkConstraints* channelBounds = nullptr;  // "01000"
  ZelkConstraints* modeBounds = nullptr;     // "00"
  unsigned char cond = 0;  // BOOLEAN
};

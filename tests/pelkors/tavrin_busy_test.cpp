// The TAVRIN model's BUSY and CHANNEL: the ports at power-up in the whole model, and the busy
// synchroniser, the conversion busy, the sequencer-reset busy, the channel output and the
// calibration flag on their own.
#include "pelkors/tavrin_busy.h"

#include "tests/pelkors/tavrin_reset_fixture.h"

namespace tavrin_test::power_up {
namespace {

using Events = std::vector<ByteRecorder::Event>;
using TextEvents = std::vector<Monitor::Event>;

constexpr int64_t E(int k) { return dclkEdge(k); }

// BUSY is high on its port from 100 ps to 670.1 ns (the 34th rising DCLK edge and 100 ps);
// CHANNEL shows "00000" from 100 ps on.
TEST_F(PowerUpTest, BusyAndChannelPorts) {
  elaborate();
  ByteRecorder& busy = record(model->BUSY);
  Monitor channel(model, model->CHANNEL);
  run(680 * kNs);
  EXPECT_EQ(busy.events, (Events{{100 * kPs, c1}, {670 * kNs + 100 * kPs, c0}}));
  EXPECT_EQ(channel.events, (TextEvents{{100 * kPs, "00000"}}));
}

class BusyUnitTest : public ProcessUnitTest {
 protected:
  // The BUSY path from busy_r: synchroniser, pulses, conversion busy and the output choice.
  void addBusyPath() {
    add<Pelkor_tavrin_tavrin_v_busy_out_p>(":busy_out_p");
    add<Pelkor_tavrin_tavrin_v_busy_conv_p>(":busy_conv_p");
    add<Pelkor_tavrin_tavrin_v_busy_sync_p>(":busy_sync_p");
    add<Pelkor_tavrin_tavrin_v_P2004>(":171358");
    add<Pelkor_tavrin_tavrin_v_P2013>(":171359");
    clockOn(model->dclk_in);
  }
};

// Outside the reset stretch BUSY rises at the second DCLK edge after busy_r rises and falls at
// the first edge after it falls; a pulse between two edges is never sampled; a busy_r high for
// exactly one edge does not set BUSY (the fall pulse wins over the rise pulse).
TEST_F(BusyUnitTest, BusyFollowsTheSynchronisedBusyR) {
  addBusyPath();
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(0, m.rst_lock, "0");
  stimulus->at(E(3) + 3 * kNs, m.busy_r, "1").at(E(8) + 3 * kNs, m.busy_r, "0");
  stimulus->at(E(12) + 3 * kNs, m.busy_r, "1").at(E(12) + 8 * kNs, m.busy_r, "0");
  stimulus->at(E(15) - 3 * kNs, m.busy_r, "1").at(E(15) + 3 * kNs, m.busy_r, "0");
  ByteRecorder& busy_out = record(m.busy_out);
  ByteRecorder& rise = record(m.busy_sync_rise);
  ByteRecorder& fall = record(m.busy_sync_fall);
  ByteRecorder& sync1 = record(m.busy_sync1);
  run(E(20));
  EXPECT_EQ(busy_out.events, (Events{{E(5), c1}, {E(9), c0}}));
  EXPECT_EQ(sync1.events, (Events{{E(4), c1}, {E(9), c0}, {E(15), c1}, {E(16), c0}}));
  EXPECT_EQ(rise.events, (Events{{E(4), c1}, {E(5), c0}, {E(15), c1}, {E(16), c0}}));
  EXPECT_EQ(fall.events, (Events{{E(8) + 3 * kNs, c1}, {E(9), c0}, {E(15) + 3 * kNs, c1}, {E(16), c0}}));
}

// While rst_lock is '1' BUSY is busy_rst and the synchroniser is held at '0'; when it falls
// BUSY takes busy_conv, which follows busy_r from the next edges on.
TEST_F(BusyUnitTest, ResetStretchSelectsBusyRst) {
  addBusyPath();
  Pelkor_tavrin_tavrin_v& m = *model;  // rst_lock starts at '1'
  stimulus->at(5 * kNs, m.busy_rst, "1");
  stimulus->at(E(2) + 3 * kNs, m.busy_r, "1");
  stimulus->at(E(4) + 5 * kNs, m.busy_rst, "0").at(E(4) + 5 * kNs, m.rst_lock, "0");
  ByteRecorder& busy_out = record(m.busy_out);
  ByteRecorder& sync1 = record(m.busy_sync1);
  run(E(8));
  EXPECT_EQ(busy_out.events, (Events{{5 * kNs, c1}, {E(4) + 5 * kNs, c0}, {E(6), c1}}));
  EXPECT_EQ(sync1.events, (Events{{E(5), c1}}));
}

// After a sequencer reset (seq_reset_flag '1') with a divider of at most 3 the conversion busy
// copies busy_seq_rst at each edge; with a divider of 4 it does not; rst_in clears it at once.
TEST_F(BusyUnitTest, SequencerResetBusyWithSmallDividers) {
  add<Pelkor_tavrin_tavrin_v_busy_conv_p>(":busy_conv_p");
  clockOn(model->dclk_in);
  Pelkor_tavrin_tavrin_v& m = *model;
  std::vector<unsigned char> three(4), four(4);
  zelkStore<int32_t>(three.data(), 3);
  zelkStore<int32_t>(four.data(), 4);
  stimulus->at(1 * kNs, m.seq_reset_flag, "1").at(1 * kNs, m.curr_clkdiv_sel_int, three);
  stimulus->at(E(2) + 3 * kNs, m.busy_seq_rst, "1").at(E(5) + 3 * kNs, m.busy_seq_rst, "0");
  stimulus->at(E(7) + 3 * kNs, m.curr_clkdiv_sel_int, four).at(E(8) + 3 * kNs, m.busy_seq_rst, "1");
  stimulus->at(E(11) + 3 * kNs, m.curr_clkdiv_sel_int, three);
  stimulus->at(E(13) + 3 * kNs, m.rst_in, "1");
  ByteRecorder& busy_conv = record(m.busy_conv);
  run(E(15));
  EXPECT_EQ(busy_conv.events, (Events{{E(3), c1}, {E(6), c0}, {E(12), c1}, {E(13) + 3 * kNs, c0}}));
}

// cal_chan_update is '1' after the edge at which conv_count is 21 and curr_chan is channel 8;
// another channel, another count or a metavalue in the channel gives '0'.
TEST_F(BusyUnitTest, CalibrationUpdateAtCount21) {
  add<Pelkor_tavrin_tavrin_v_busy_conv_p>(":busy_conv_p");
  clockOn(model->dclk_in);
  Pelkor_tavrin_tavrin_v& m = *model;
  struct Case {
    int32_t count;
    const char* chan;
    const char* update;
  };
  const Case cases[] = {
      {21, "01000", "1"}, {20, "01000", "0"}, {21, "00111", "0"}, {21, "01000", "1"}, {21, "0X000", "0"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    std::vector<unsigned char> count(4);
    zelkStore<int32_t>(count.data(), cases[k].count);
    const int64_t t = E(int(k) + 2) + 3 * kNs;
    stimulus->at(t, m.conv_count, count).at(t, m.curr_chan, cases[k].chan);
  }
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    run(E(int(k) + 3) + 1 * kNs);
    EXPECT_EQ(text(m.cal_chan_update), cases[k].update) << cases[k].count << " " << cases[k].chan;
  }
}

// busy_seq_rst rises 5 (mode "00") or 7 (other modes) rising edges after a falling BUSY or a
// rising busy_r while seq_reset_flag is '1' and the divider at most 3; otherwise the trigger
// clears it. Triggers during the edge waits are not seen.
TEST_F(BusyUnitTest, SequencerResetBusyTiming) {
  add<Pelkor_tavrin_tavrin_v_busy_seq_rst_p>(":busy_seq_rst_p");
  clockOn(model->dclk_in);
  Pelkor_tavrin_tavrin_v& m = *model;
  std::vector<unsigned char> two(4), four(4);
  zelkStore<int32_t>(two.data(), 2);
  zelkStore<int32_t>(four.data(), 4);
  stimulus->at(1 * kNs, m.seq_reset_flag, "1").at(1 * kNs, m.curr_clkdiv_sel_int, two);
  // BUSY falls after E3: five edges, E4 to E8.
  stimulus->at(E(2) + 3 * kNs, m.busy_out, "1").at(E(3) + 3 * kNs, m.busy_out, "0");
  // Divider 4: busy_r's rise clears it.
  stimulus->at(E(9) + 3 * kNs, m.curr_clkdiv_sel_int, four).at(E(10) + 3 * kNs, m.busy_r, "1");
  // Mode "01", divider 2: busy_r rises after E12: seven edges, E13 to E19; the BUSY pulse in
  // between is not seen.
  stimulus->at(E(11) + 3 * kNs, m.curr_clkdiv_sel_int, two).at(E(11) + 3 * kNs, m.seq1_0, "01");
  stimulus->at(E(11) + 5 * kNs, m.busy_r, "0").at(E(12) + 3 * kNs, m.busy_r, "1");
  stimulus->at(E(14) + 3 * kNs, m.busy_out, "1").at(E(15) + 3 * kNs, m.busy_out, "0");
  // No sequencer reset remembered: cleared.
  stimulus->at(E(20) + 3 * kNs, m.busy_r, "0").at(E(20) + 3 * kNs, m.seq_reset_flag, "0");
  stimulus->at(E(21) + 3 * kNs, m.busy_r, "1");
  ByteRecorder& busy_seq_rst = record(m.busy_seq_rst);
  run(E(30));
  EXPECT_EQ(busy_seq_rst.events, (Events{{E(8), c1}, {E(10) + 3 * kNs, c0}, {E(19), c1}, {E(21) + 3 * kNs, c0}}));
}

// CHANNEL's source: "00000" on a reset (curr_chan_lat unchanged), channel 8 when a calibration
// update meets a high BUSY, the channel just converted when BUSY falls.
TEST_F(BusyUnitTest, ChannelOutput) {
  add<Pelkor_tavrin_tavrin_v_chan_out_p>(":chan_out_p");
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(1 * kNs, m.curr_chan, "00101");
  stimulus->at(10 * kNs, m.busy_out, "1").at(20 * kNs, m.busy_out, "0");
  stimulus->at(25 * kNs, m.curr_chan, "10011");
  stimulus->at(30 * kNs, m.busy_out, "1");
  stimulus->at(35 * kNs, m.cal_chan_update, "1").at(40 * kNs, m.cal_chan_update, "0");
  stimulus->at(45 * kNs, m.rst_in_out, "1").at(50 * kNs, m.rst_in_out, "0");
  stimulus->at(55 * kNs, m.busy_out, "0");
  stimulus->at(60 * kNs, m.cal_chan_update, "1").at(65 * kNs, m.cal_chan_update, "0");  // BUSY low
  stimulus->at(70 * kNs, m.busy_out, "1").at(70 * kNs, m.cal_chan_update, "1");
  stimulus->at(75 * kNs, m.curr_chan, "00010").at(80 * kNs, m.busy_out, "0");
  Monitor channel(model, m.channel_out);
  Monitor latched(model, m.curr_chan_lat);
  run(90 * kNs);
  EXPECT_EQ(channel.events, (TextEvents{{20 * kNs, "00101"},
                                        {35 * kNs, "01000"},
                                        {45 * kNs, "00000"},
                                        {55 * kNs, "10011"},
                                        {70 * kNs, "01000"},
                                        {80 * kNs, "00010"}}));
  EXPECT_EQ(latched.events, (TextEvents{{20 * kNs, "00101"}, {55 * kNs, "10011"}, {80 * kNs, "00010"}}));
}

// first_cal_chan at each rising BUSY: '1' only for channel 8 in mode "00" after a sequencer
// reset.
TEST_F(BusyUnitTest, FirstCalibrationChannel) {
  add<Pelkor_tavrin_tavrin_v_first_cal_chan_p>(":first_cal_chan_p");
  Pelkor_tavrin_tavrin_v& m = *model;
  struct Case {
    const char* flag;
    const char* chan;
    const char* mode;
    const char* first;
  };
  const Case cases[] = {
      {"1", "01000", "00", "1"}, {"1", "01000", "01", "0"}, {"0", "01000", "00", "0"},
      {"1", "00111", "00", "0"}, {"1", "01000", "00", "1"}, {"1", "0100X", "00", "0"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const int64_t t = int64_t(k + 1) * 10 * kNs;
    stimulus->at(t, m.seq_reset_flag_dly, cases[k].flag).at(t, m.acq_chan, cases[k].chan).at(t, m.seq1_0, cases[k].mode);
    stimulus->at(t + 2 * kNs, m.busy_out, "1").at(t + 5 * kNs, m.busy_out, "0");
    // A change while BUSY is high does not count.
    stimulus->at(t + 3 * kNs, m.seq_reset_flag_dly, std::string(cases[k].first) == "1" ? "0" : "1");
  }
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    run(int64_t(k + 1) * 10 * kNs + 4 * kNs);
    const Case& c = cases[k];
    EXPECT_EQ(text(m.first_cal_chan), c.first) << c.flag << " " << c.chan << " " << c.mode;
  }
}

}  // namespace
}  // namespace tavrin_test::power_up

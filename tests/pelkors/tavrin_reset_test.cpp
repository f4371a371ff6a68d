// The TAVRIN model's resets: the power-up chain in the whole model (int_rst, the synchroniser,
// the 30-edge BUSY stretch and BUSY on its port), a RESET pulse during the stretch, and the
// synchroniser, the stretch counter and the sequencer-reset processes on their own.
#include "pelkors/tavrin_reset.h"

#include "tests/pelkors/tavrin_reset_fixture.h"

namespace tavrin_test::power_up {
namespace {

using Events = std::vector<ByteRecorder::Event>;

// Power-up with RESET tied to '0': E2 drops int_rst, E3 rst_in1, E4 rst_in2 and with it the
// resets; E5 to E34 are counted: E31 drops rst_lock_early, E34 busy_rst and rst_lock; BUSY is
// high on its port from 100 ps to 670.1 ns.
TEST_F(PowerUpTest, ResetChainAndBusyStretch) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  ByteRecorder& int_rst = record(m.int_rst);
  ByteRecorder& rst_input_t = record(m.rst_input_t);
  ByteRecorder& rst_in1 = record(m.rst_in1);
  ByteRecorder& rst_in2 = record(m.rst_in2);
  ByteRecorder& rst_in = record(m.rst_in);
  ByteRecorder& rst_in_out = record(m.rst_in_out);
  ByteRecorder& rst_lock_early = record(m.rst_lock_early);
  ByteRecorder& busy_rst = record(m.busy_rst);
  ByteRecorder& rst_lock = record(m.rst_lock);
  ByteRecorder& count = record(m.busy_rst_cnt);
  ByteRecorder& busy = record(m.BUSY);
  run(680 * kNs);

  EXPECT_EQ(int_rst.events, (Events{{dclkEdge(2), c0}}));
  EXPECT_EQ(rst_input_t.events, (Events{{0, c1}, {dclkEdge(2), c0}}));
  EXPECT_EQ(rst_in1.events, (Events{{0, c1}, {dclkEdge(3), c0}}));
  EXPECT_EQ(rst_in2.events, (Events{{0, c1}, {dclkEdge(4), c0}}));
  EXPECT_EQ(rst_in.events, (Events{{0, c1}, {dclkEdge(4), c0}}));
  EXPECT_EQ(rst_in_out.events, (Events{{0, c1}, {dclkEdge(4), c0}}));
  EXPECT_EQ(rst_lock_early.events, (Events{{0, c1}, {610 * kNs, c0}}));
  EXPECT_EQ(busy_rst.events, (Events{{0, c1}, {670 * kNs, c0}}));
  EXPECT_EQ(rst_lock.events, (Events{{670 * kNs, c0}}));  // '1' from the start
  // The counter takes 1 to 29 on E5 to E33 and stays at 29.
  Events counted;
  for (int k = 1; k <= 29; ++k) counted.push_back({dclkEdge(4 + k), k});
  EXPECT_EQ(count.events, counted);
  EXPECT_EQ(busy.events, (Events{{100 * kPs, c1}, {670 * kNs + 100 * kPs, c0}}));
}

// RESET while the stretch runs: rst_in1 and rst_in2 rise at once, release two edges after RESET
// falls, and the 30 edges are counted again from there; BUSY stays high throughout.
TEST_F(PowerUpTest, ResetPulseRestartsTheStretch) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(dclkEdge(20) + 5 * kNs, m.RESET, "1").at(dclkEdge(21) + 5 * kNs, m.RESET, "0");
  ByteRecorder& rst_in1 = record(m.rst_in1);
  ByteRecorder& rst_in2 = record(m.rst_in2);
  ByteRecorder& rst_lock_early = record(m.rst_lock_early);
  ByteRecorder& busy_rst = record(m.busy_rst);
  ByteRecorder& count = record(m.busy_rst_cnt);
  ByteRecorder& busy = record(m.BUSY);
  run(dclkEdge(56));

  EXPECT_EQ(rst_in1.events,
            (Events{{0, c1}, {dclkEdge(3), c0}, {dclkEdge(20) + 5 * kNs, c1}, {dclkEdge(22), c0}}));
  EXPECT_EQ(rst_in2.events,
            (Events{{0, c1}, {dclkEdge(4), c0}, {dclkEdge(20) + 5 * kNs, c1}, {dclkEdge(23), c0}}));
  // Counted up to 16 on E5 to E20, back to 0 by the reset, then 1 to 29 on E24 to E52.
  ASSERT_EQ(count.events.size(), 16u + 1u + 29u);
  EXPECT_EQ(count.events[15], (ByteRecorder::Event{dclkEdge(20), 16}));
  EXPECT_EQ(count.events[16], (ByteRecorder::Event{dclkEdge(20) + 5 * kNs, 0}));
  EXPECT_EQ(count.events[17], (ByteRecorder::Event{dclkEdge(24), 1}));
  EXPECT_EQ(count.events.back(), (ByteRecorder::Event{dclkEdge(52), 29}));
  EXPECT_EQ(rst_lock_early.events, (Events{{0, c1}, {dclkEdge(50), c0}}));
  EXPECT_EQ(busy_rst.events, (Events{{0, c1}, {dclkEdge(53), c0}}));
  EXPECT_EQ(busy.events, (Events{{100 * kPs, c1}, {dclkEdge(53) + 100 * kPs, c0}}));
}

// RESET held at '1': the resets never release and BUSY stays high.
TEST_F(PowerUpTest, ResetHeldKeepsEverythingInReset) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(1 * kNs, m.RESET, "1");
  ByteRecorder& busy = record(m.BUSY);
  run(1000 * kNs);
  for (Zelk__s1* s : {&m.rst_in1, &m.rst_in2, &m.rst_in, &m.rst_in_out, &m.busy_rst, &m.rst_lock, &m.rst_lock_early})
    EXPECT_EQ(text(*s), "1") << s->declName();
  EXPECT_EQ(busy.events, (Events{{100 * kPs, c1}}));
}

class ResetUnitTest : public ProcessUnitTest {};

// The synchroniser releases on dclk_in'EVENT with '1' (so 'X' to '1' counts), the stretch
// counter on rising_edge (so it does not).
TEST_F(ResetUnitTest, XToOneClocksTheSynchroniserButNotTheCounter) {
  add<Pelkor_tavrin_tavrin_v_rst_de_sync_p>(":RST_DE_SYNC_P");
  add<Pelkor_tavrin_tavrin_v_busy_mkup_p>(":busy_mkup_p");
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(0, m.dclk_in, "0");  // rst_lock starts at '1'
  stimulus->at(1 * kNs, m.rst_input_t, "1").at(1 * kNs, m.rst_in_out, "1");
  stimulus->at(2 * kNs, m.rst_input_t, "0").at(2 * kNs, m.rst_in_out, "0");
  stimulus->at(5 * kNs, m.dclk_in, "X").at(10 * kNs, m.dclk_in, "1");  // 'X' to '1'
  stimulus->at(20 * kNs, m.dclk_in, "0").at(30 * kNs, m.dclk_in, "1");  // '0' to '1'
  ByteRecorder& rst_in1 = record(m.rst_in1);
  ByteRecorder& rst_in2 = record(m.rst_in2);
  ByteRecorder& count = record(m.busy_rst_cnt);
  run(40 * kNs);
  EXPECT_EQ(rst_in1.events, (Events{{1 * kNs, c1}, {10 * kNs, c0}}));
  EXPECT_EQ(rst_in2.events, (Events{{1 * kNs, c1}, {30 * kNs, c0}}));
  EXPECT_EQ(count.events, (Events{{30 * kNs, 1}}));
}

// A rising seq_reset: seq_reset_dly from the 2nd to the 6th following rising DCLK edge,
// seq_reset_busy_out from the falling edge after the 3rd to the 6th; a second rise during that
// sequence is not seen; a rise that coincides with a DCLK edge does not count that edge.
TEST_F(ResetUnitTest, SequencerResetPulses) {
  add<Pelkor_tavrin_tavrin_v_seq_reset_dly_p>(":seq_reset_dly_p");
  Pelkor_tavrin_tavrin_v& m = *model;
  clockOn(m.dclk_in);
  // A rise between edges 3 and 4, another between 5 and 6 (ignored), and one at edge 20.
  stimulus->at(dclkEdge(3) + 2 * kNs, m.seq_reset, "1").at(dclkEdge(4) + 2 * kNs, m.seq_reset, "0");
  stimulus->at(dclkEdge(5) + 2 * kNs, m.seq_reset, "1").at(dclkEdge(6) + 2 * kNs, m.seq_reset, "0");
  stimulus->at(dclkEdge(20), m.seq_reset, "1").at(dclkEdge(21) + 2 * kNs, m.seq_reset, "0");
  ByteRecorder& dly = record(m.seq_reset_dly);
  ByteRecorder& busy_out = record(m.seq_reset_busy_out);
  run(dclkEdge(30));
  EXPECT_EQ(dly.events, (Events{{dclkEdge(5), c1}, {dclkEdge(9), c0}, {dclkEdge(22), c1}, {dclkEdge(26), c0}}));
  EXPECT_EQ(busy_out.events, (Events{{dclkEdge(6) + 10 * kNs, c1},
                                     {dclkEdge(9), c0},
                                     {dclkEdge(23) + 10 * kNs, c1},
                                     {dclkEdge(26), c0}}));
}

// seq_reset_flag: set by a rising seq_reset_dly (which wins over a rising busy_r in the same
// cycle), cleared by a rising busy_r; seq_reset_flag_dly: set by the flag's rise, cleared by a
// rising busy_out.
TEST_F(ResetUnitTest, SequencerResetFlags) {
  add<Pelkor_tavrin_tavrin_v_seq_reset_flag_p>(":seq_reset_flag_p");
  add<Pelkor_tavrin_tavrin_v_seq_reset_flag_dly_p>(":seq_reset_flag_dly_p");
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(10 * kNs, m.seq_reset_dly, "1").at(20 * kNs, m.seq_reset_dly, "0");
  stimulus->at(30 * kNs, m.busy_out, "1").at(40 * kNs, m.busy_out, "0");
  stimulus->at(50 * kNs, m.busy_r, "1").at(60 * kNs, m.busy_r, "0");
  // Both rise together: the flag stays set.
  stimulus->at(70 * kNs, m.seq_reset_dly, "1").at(70 * kNs, m.busy_r, "1");
  stimulus->at(80 * kNs, m.seq_reset_dly, "0").at(80 * kNs, m.busy_r, "0");
  stimulus->at(90 * kNs, m.busy_r, "1");
  ByteRecorder& flag = record(m.seq_reset_flag);
  ByteRecorder& flagDly = record(m.seq_reset_flag_dly);
  run(100 * kNs);
  EXPECT_EQ(flag.events, (Events{{10 * kNs, c1}, {50 * kNs, c0}, {70 * kNs, c1}, {90 * kNs, c0}}));
  EXPECT_EQ(flagDly.events, (Events{{10 * kNs, c1}, {30 * kNs, c0}, {70 * kNs, c1}}));
}

}  // namespace
}  // namespace tavrin_test::power_up

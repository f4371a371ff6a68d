// The TAVRIN model's configuration updates, each process on its own with its inputs driven.
#include "pelkors/tavrin_config.h"
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

using Events = std::vector<Monitor::Event>;

class ConfigTest : public UnitTest {};

// The enables after a reset (two rising DCLK edges after rst_in is seen, with the mode stored
// in 41h), at each drp_update (with the mode sampled at the last fall of BUSY), and not after a
// reset that ends before its second edge.
TEST_F(ConfigTest, AlarmEnablesFollowRegister41h) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_drp_update_p>(":drp_update_p");
  Clock clock(model, m.dclk_in, 10 * kNs, 20 * kNs);
  Monitor& alarms = watch(m.alarm_en);
  Monitor& ot = watch(m.ot_en);
  Stimulus& s = *stimulus;
  s.at(0, m.cfg_reg1, hex16(0x20C7)).at(0, m.seq1_0, "10");  // mode "10", OT and two alarms disabled
  s.at(1 * kNs, m.rst_in, "1").at(75 * kNs, m.rst_in, "0");
  // Default mode at the last fall of BUSY: all alarms off, OT on, whatever 41h holds.
  s.at(190 * kNs, m.curr_seq1_0, "00");
  s.at(200 * kNs, m.drp_update, "1").at(220 * kNs, m.drp_update, "0");
  s.at(290 * kNs, m.curr_seq1_0, "11").at(290 * kNs, m.cfg_reg1, hex16(0x0005));
  s.at(300 * kNs, m.drp_update, "1").at(320 * kNs, m.drp_update, "0");
  // A reset seen at 401 ns that ends before the second rising edge (430 ns).
  s.at(400 * kNs, m.cfg_reg1, hex16(0x0000));
  s.at(401 * kNs, m.rst_in, "1").at(415 * kNs, m.rst_in, "0");
  run(600 * kNs);
  EXPECT_EQ(alarms.events, (Events{{30 * kNs, "100"}, {200 * kNs, "000"}, {300 * kNs, "101"}}));
  EXPECT_EQ(ot.events, (Events{{30 * kNs, "0"}, {200 * kNs, "1"}, {300 * kNs, "0"}}));
}

// seq_en_init makes one pulse, 20 ps to 170 ps, and the process ends.
TEST_F(ConfigTest, StartUpEnablePulse) {
  auto* p = add<Pelkor_tavrin_tavrin_v_seq_en_init_p>(":seq_en_init_p");
  Monitor& pulse = watch(model->seq_en_init);
  run(10 * kNs);
  EXPECT_EQ(pulse.events, (Events{{20 * kPs, "1"}, {170 * kPs, "0"}}));
  EXPECT_TRUE(p->hasEnded());
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

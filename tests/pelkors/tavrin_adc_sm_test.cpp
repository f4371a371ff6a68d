// The TAVRIN model's ADC state machine: the power-up hold in the whole model, and the state
// register and the next-state logic on their own.
#include "pelkors/tavrin_adc_sm.h"

#include "tests/pelkors/tavrin_reset_fixture.h"

namespace tavrin_test::power_up {
namespace {

using Events = std::vector<ByteRecorder::Event>;

// Positions of adc_statetype.
enum : int32_t { init_state, acq_state, conv_state, adc_pre_end, end_state, single_seq_state };

// At time 0 the power-up reset takes the machine from conv_state to init_state; it stays there
// while rst_lock_early holds it (until the 31st rising DCLK edge, 610 ns) and goes to
// acquisition at the first rising ADC clock edge after that.
TEST_F(PowerUpTest, HeldInInitUntilTheEarlyRelease) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  ByteRecorder& state = record(m.adc_state);
  ByteRecorder& early = record(m.rst_lock_early);
  ByteRecorder& adcclk = record(m.adcclk);
  run(1500 * kNs);
  EXPECT_EQ(early.events, (Events{{0, c1}, {610 * kNs, c0}}));
  ASSERT_GE(state.events.size(), 2u);
  EXPECT_EQ(state.events[0], (ByteRecorder::Event{0, init_state}));
  // The ADC clock's first rise after the release.
  int64_t firstRise = -1;
  for (const ByteRecorder::Event& e : adcclk.events)
    if (e.value == c1 && e.time > 610 * kNs) {
      firstRise = e.time;
      break;
    }
  ASSERT_GT(firstRise, 0) << "the ADC clock does not run after the release";
  EXPECT_EQ(state.events[1], (ByteRecorder::Event{firstRise, acq_state}));
}

class AdcStateMachineTest : public ProcessUnitTest {
 protected:
  void SetUp() override {
    ProcessUnitTest::SetUp();
    add<Pelkor_tavrin_tavrin_v_adc_sm>(":ADC_SM");
    add<Pelkor_tavrin_tavrin_v_next_state_p>(":next_state_p");
  }
  // A rising ADC clock edge at t, from `from` 5 ns before.
  void adcEdge(int64_t t, const char* from = "0") { stimulus->at(t - 5 * kNs, model->adcclk, from).at(t, model->adcclk, "1"); }
};

// The state register loads next_state at each 'EVENT of adcclk to '1' (also from 'X'); a reset
// forces init_state at once; rst_lock_early holds it in init_state but, not being on the
// sensitivity list, its fall takes effect only at the next ADC clock edge; the transitions
// follow conv_start, conv_end and, at the end of a single-pass sequence, eos_en.
TEST_F(AdcStateMachineTest, StatesOnTheAdcClock) {
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(0, m.rst_in, "1").at(0, m.rst_lock_early, "1");
  stimulus->at(15 * kNs, m.rst_in, "0");
  adcEdge(30 * kNs);                               // held by rst_lock_early
  stimulus->at(35 * kNs, m.rst_lock_early, "0");  // no change until the next edge
  adcEdge(50 * kNs);                               // acq_state
  adcEdge(70 * kNs);                               // stays: no conv_start
  stimulus->at(75 * kNs, m.conv_start, "1");
  adcEdge(90 * kNs, "X");  // 'X' to '1': conv_state
  stimulus->at(95 * kNs, m.conv_start, "0").at(95 * kNs, m.conv_end, "1");
  stimulus->at(95 * kNs, m.curr_seq1_0_lat, "01").at(95 * kNs, m.eos_en, "1");
  adcEdge(110 * kNs);  // end_state
  stimulus->at(115 * kNs, m.conv_end, "0");
  adcEdge(130 * kNs);  // single_seq_state (single pass, end of sequence)
  adcEdge(150 * kNs);  // init_state
  adcEdge(170 * kNs);  // acq_state
  stimulus->at(175 * kNs, m.conv_start, "1").at(175 * kNs, m.eos_en, "0");
  adcEdge(190 * kNs);  // conv_state
  stimulus->at(195 * kNs, m.conv_start, "0").at(195 * kNs, m.conv_end, "1");
  adcEdge(210 * kNs);  // end_state
  adcEdge(230 * kNs);  // acq_state: eos_en is '0'
  stimulus->at(235 * kNs, m.conv_start, "1").at(235 * kNs, m.curr_seq1_0_lat, "0X").at(235 * kNs, m.eos_en, "1");
  adcEdge(250 * kNs);  // conv_state
  adcEdge(270 * kNs);  // end_state (conv_end is still '1')
  adcEdge(290 * kNs);  // acq_state: a metavalue in the mode is not "01"
  adcEdge(310 * kNs);  // conv_state (conv_start is still '1')
  stimulus->at(315 * kNs, m.rst_in, "1");  // at once, between edges
  stimulus->at(325 * kNs, m.rst_in, "0");
  adcEdge(330 * kNs);  // acq_state
  ByteRecorder& state = record(m.adc_state);
  run(340 * kNs);
  EXPECT_EQ(state.events, (Events{{0, init_state},
                                  {50 * kNs, acq_state},
                                  {90 * kNs, conv_state},
                                  {110 * kNs, end_state},
                                  {130 * kNs, single_seq_state},
                                  {150 * kNs, init_state},
                                  {170 * kNs, acq_state},
                                  {190 * kNs, conv_state},
                                  {210 * kNs, end_state},
                                  {230 * kNs, acq_state},
                                  {250 * kNs, conv_state},
                                  {270 * kNs, end_state},
                                  {290 * kNs, acq_state},
                                  {310 * kNs, conv_state},
                                  {315 * kNs, init_state},
                                  {330 * kNs, acq_state}}));
}

// A missing stimulus file (sim_file_flag '1') keeps the machine in init_state for good, at
// every ADC clock edge; next_state stays acq_state.
TEST_F(AdcStateMachineTest, MissingStimulusFileHoldsInit) {
  Pelkor_tavrin_tavrin_v& m = *model;
  stimulus->at(0, m.rst_in, "1").at(5 * kNs, m.rst_in, "0");
  adcEdge(10 * kNs);  // acq_state
  stimulus->at(15 * kNs, m.sim_file_flag, "1");
  for (int k = 1; k <= 5; ++k) adcEdge(int64_t(10 + 20 * k) * kNs);
  ByteRecorder& state = record(m.adc_state);
  ByteRecorder& next = record(m.next_state);
  run(200 * kNs);
  EXPECT_EQ(state.events, (Events{{0, init_state}, {10 * kNs, acq_state}, {15 * kNs, init_state}}));
  ASSERT_FALSE(next.events.empty());
  EXPECT_EQ(next.events.back(), (ByteRecorder::Event{0, acq_state}));
}

}  // namespace
}  // namespace tavrin_test::power_up

// The start of the TAVRIN model as the test bench runs it: the reset stretch, the BUSY output,
// the ADC state machine leaving init_state, and the first conversions of the top level's
// sequence (channel 8, then VCCAUX).
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

constexpr unsigned char kInitState = 0, kAcqState = 1, kConvState = 2;

class StartUpTest : public BenchTest {};

// BUSY is the reset stretch from 100 ps (busy_rst rises at time 0) until rst_lock falls at the
// 34th rising DCLK edge (670 ns), 100 ps later. rst_lock_early fell at the 31st edge (610 ns),
// but the state machine only sees it at its next ADC clock edge: with the divider 0Ah the ADC
// clock rises at the 6th, 16th, 26th, 36th ... DCLK edges, so it leaves init_state at 710 ns.
// The first acquisition, shortened, counts 3, 4, 5 on the edges at 910, 1110 and 1310 ns, where
// conv_start rises; conv_state follows on the edge at 1510 ns.
TEST_F(StartUpTest, BusyFallAndFirstAcquisition) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  Samples& busy = sample(m.BUSY);
  Samples& state = sample(m.adc_state);
  Samples& start = sample(m.conv_start);
  run(1600 * kNs);
  ASSERT_GE(busy.events.size(), 2u);
  EXPECT_EQ(busy.events[0].time, 100 * kPs);
  EXPECT_EQ(busy.events[0].value[0], code('1'));
  EXPECT_EQ(busy.events[1].time, 670 * kNs + 100 * kPs);
  EXPECT_EQ(busy.events[1].value[0], code('0'));

  std::vector<std::pair<int64_t, unsigned char>> after0;
  for (const auto& e : state.events)
    if (e.time > 0) after0.push_back({e.time, e.value[0]});
  EXPECT_EQ(after0, (std::vector<std::pair<int64_t, unsigned char>>{{710 * kNs, kAcqState}, {1510 * kNs, kConvState}}));
  EXPECT_EQ(state.events.front().value[0], kInitState);  // from conv_state at time 0
  EXPECT_EQ(start.timesOf(code('1')), std::vector<int64_t>{1310 * kNs});
}

// The conversions follow the slot table of 48h = 0401h: channel 8, VCCAUX (2), channel 8 ...
TEST_F(StartUpTest, SequenceOfConvertedChannels) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  Monitor& chan = watch(m.curr_chan);
  run(45 * 1000 * kNs);
  std::vector<std::string> channels;
  for (const auto& e : chan.events) channels.push_back(e.value);
  ASSERT_GE(channels.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(channels.begin(), channels.begin() + 3),
            (std::vector<std::string>{"01000", "00010", "01000"}));
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

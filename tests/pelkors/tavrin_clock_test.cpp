// The TAVRIN model's ADC clock from DCLK (20 ns) and the divider field of register 42h.
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

struct Divider {
  uint32_t divider;   // register 42h bits 15:8
  int firstRise;      // the DCLK edge of the first rising ADC clock edge after time 0
  int period;         // in DCLK periods
  int high;           // DCLK periods high
};

void PrintTo(const Divider& d, std::ostream* os) { *os << "divider " << d.divider; }

class AdcClockTest : public BenchTest, public ::testing::WithParamInterface<Divider> {};

// The ADC clock's rising and falling edges after time 0, over its first three periods.
TEST_P(AdcClockTest, PeriodAndPhases) {
  const Divider d = GetParam();
  init[0x42] = d.divider << 8;
  elaborate();
  Samples& adcclk = sample(model->adcclk);
  run(edge(d.firstRise + 3 * d.period) - 1 * kNs);
  EXPECT_EQ(zelkLoad<int32_t>(model->curr_clkdiv_sel_int.value()), int32_t(d.divider));
  std::vector<int64_t> rises, falls;
  for (int64_t t : adcclk.timesOf(code('1')))
    if (t > 0) rises.push_back(t);
  for (int64_t t : adcclk.timesOf(code('0')))
    if (t > 0) falls.push_back(t);
  std::vector<int64_t> wantRises, wantFalls;
  for (int p = 0; p < 3; ++p) {
    wantRises.push_back(edge(d.firstRise + p * d.period));
    wantFalls.push_back(edge(d.firstRise + p * d.period + d.high));
  }
  if (d.divider <= 1) wantFalls.insert(wantFalls.begin(), edge(1));  // not sysclk starts high
  EXPECT_EQ(rises, wantRises);
  EXPECT_EQ(falls, wantFalls);
}

INSTANTIATE_TEST_SUITE_P(Dividers, AdcClockTest,
                         ::testing::Values(Divider{0, 2, 2, 1}, Divider{1, 2, 2, 1}, Divider{2, 1, 2, 1},
                                           Divider{3, 2, 3, 2}, Divider{8, 5, 8, 4}, Divider{10, 6, 10, 5},
                                           Divider{255, 128, 255, 128}),
                         [](const ::testing::TestParamInfo<Divider>& info) {
                           return "Divider" + std::to_string(info.param.divider);
                         });

class AdcClockBenchTest : public BenchTest {};

// With the top level's divider 0Ah the ADC clock is 200 ns, 100 ns low and 100 ns high; at
// time 0 it rises and falls within delta cycles while the divider reaches the integer.
TEST_F(AdcClockBenchTest, TopLevelDivider) {
  elaborate();
  Samples& adcclk = sample(model->adcclk);
  run(1 * kNs);
  ASSERT_EQ(adcclk.events.size(), 2u);
  EXPECT_EQ(adcclk.events[0].time, 0);
  EXPECT_EQ(adcclk.events[0].value[0], code('1'));
  EXPECT_EQ(adcclk.events[1].time, 0);
  EXPECT_EQ(adcclk.events[1].value[0], code('0'));
  run(1 * 1000 * kNs);
  EXPECT_EQ(adcclk.timesOf(code('1')), (std::vector<int64_t>{0, 110 * kNs, 310 * kNs, 510 * kNs, 710 * kNs, 910 * kNs}));
  EXPECT_EQ(adcclk.timesOf(code('0')), (std::vector<int64_t>{0, 210 * kNs, 410 * kNs, 610 * kNs, 810 * kNs}));
}

// A divider lowered below the running count (200 to 4 at count 149) restarts the count at 0 on
// the next rising DCLK edge.
TEST_F(AdcClockBenchTest, LoweredDividerRestartsTheCount) {
  init[0x42] = 0xC800;
  elaborate();
  write(150, 0x42, 0x0400);
  Samples& adcclk = sample(model->adcclk);
  run(edge(149) + 1 * kNs);
  EXPECT_EQ(text(model->adcclk), "1");  // counts 100 to 199 are high
  run(edge(158) + 1 * kNs);
  std::vector<int64_t> after;
  for (const auto& e : adcclk.events)
    if (e.time > edge(149)) after.push_back(e.time);
  EXPECT_EQ(after, (std::vector<int64_t>{edge(151), edge(153), edge(155), edge(157)}));
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

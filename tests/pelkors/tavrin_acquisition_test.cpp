// The TAVRIN model's acquisition and conversion start, its processes on their own with their
// inputs driven.
#include "pelkors/tavrin_acquisition.h"
#include "pelkors/tavrin_concurrent.h"
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

using Events = std::vector<Monitor::Event>;

// adc_statetype values.
const std::vector<unsigned char> kInitState{0}, kAcqState{1}, kConvState{2};

class AcquisitionTest : public UnitTest {
 protected:
  // The conversion-start processes with reset_conv_start = rst_in or reset_conv_start_tmp.
  void addStart() {
    Pelkor_tavrin_tavrin_v& m = *model;
    add<Pelkor_tavrin_tavrin_v_busy_r_p>(":busy_r_p");
    add<Pelkor_tavrin_tavrin_v_short_acq_p>(":short_acq_p");
    add<Pelkor_tavrin_tavrin_v_acq_count_p>(":acq_count_p");
    add<Pelkor_tavrin_tavrin_v_conv_start_con_p>(":conv_start_con_p");
    add<Pelkor_tavrin_tavrin_v_P4353>(":172165");
    add<Pelkor_tavrin_tavrin_v_P4361>(":172166");
    globalDesign.addProcess(ZelkConcSigAssign::createConcSigAssign(":172167", model, 172167, T::filename,
                                                                   &Pelkor_tavrin_tavrin_v_P4366Execute,
                                                                   &m.reset_conv_start, 'w', &m.rst_in, 'w',
                                                                   &m.reset_conv_start_tmp, 'e'),
                            255);
    add<Pelkor_tavrin_tavrin_v_conv_start_p>(":conv_start_p");
  }
  using T = Pelkor_tavrin_tavrin_v;
};

// Continuous sampling with the ADC clock rising at 100 ns + k * 200 ns. The first acquisition
// after reset starts from 1 and is shortened while BUSY is low: conv_start rises on its third
// edge. The next one counts from 0 and starts the conversion on its fifth edge; a state
// machine heading for conv_state while the count is 3 or less gets the acquisition warning.
TEST_F(AcquisitionTest, ConversionStartsWhenTheAcquisitionIsLongEnough) {
  Pelkor_tavrin_tavrin_v& m = *model;
  addStart();
  Clock adcclk(model, m.adcclk, 100 * kNs, 200 * kNs);
  Monitor& start = watch(m.conv_start);
  Monitor& busy = watch(m.busy_r);
  Samples& count = sample(m.acq_count);
  Samples& shorten = sample(m.shorten_acq);
  Stimulus& s = *stimulus;
  s.at(0, m.rst_in, "1").at(50 * kNs, m.rst_in, "0").at(0, m.rst_lock, "0").at(0, m.adc_state, kInitState);
  s.at(150 * kNs, m.adc_state, kAcqState);
  // The conversion: conv_count reaches 2, busy_r_rst rises.
  s.at(750 * kNs, m.adc_state, kConvState);
  s.at(1000 * kNs, m.conv_count, intValue(2)).at(1020 * kNs, m.conv_count, intValue(3));
  s.at(1050 * kNs, m.busy_r_rst, "1").at(1070 * kNs, m.busy_r_rst, "0");
  s.at(1150 * kNs, m.adc_state, kAcqState);
  s.at(1600 * kNs, m.next_state, kConvState).at(1750 * kNs, m.next_state, kAcqState);
  run(2200 * kNs);
  EXPECT_EQ(start.events, (Events{{700 * kNs, "1"}, {1000 * kNs, "0"}, {2100 * kNs, "1"}}));
  EXPECT_EQ(busy.events, (Events{{700 * kNs, "1"}, {1050 * kNs, "0"}, {2100 * kNs, "1"}}));
  EXPECT_EQ(count.ints(), (std::vector<int32_t>{3, 4, 5, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(shorten.ints(), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(shorten.events[1].time, 150 * kNs);
  EXPECT_EQ(reportsOf(":acq_count_p"), (std::vector<Report>{{"Warning", "1700 ns", "/my_tavrin/:acq_count_p",
                                                             "Warning: Acquisition time not enough for TAVRIN."}}));
}

// In event mode the count is not used: the conversion starts at the rising CONVST, whenever.
TEST_F(AcquisitionTest, EventModeStartsOnConvst) {
  Pelkor_tavrin_tavrin_v& m = *model;
  addStart();
  Clock adcclk(model, m.adcclk, 100 * kNs, 200 * kNs);
  Monitor& start = watch(m.conv_start);
  Samples& count = sample(m.acq_count);
  Stimulus& s = *stimulus;
  s.at(0, m.rst_lock, "0").at(0, m.adc_state, kAcqState).at(0, m.acq_e_c, "1");
  s.at(1333 * kNs, m.convst_in, "1").at(1400 * kNs, m.convst_in, "0");
  run(1500 * kNs);
  EXPECT_EQ(start.events, (Events{{1333 * kNs, "1"}}));
  EXPECT_EQ(count.ints(), (std::vector<int32_t>{}));  // held at 1
  EXPECT_EQ(reportsOf(":acq_count_p"), std::vector<Report>{});
}

// At each conversion start: the analog value (differential for channel 3 and 16 to 31), the
// channel, and the settings from the slot's word in a sequence mode or from the acquisition
// settings and register 40h in single-channel mode. Each start on channel 6 reports it once.
TEST_F(AcquisitionTest, LatchingAtConversionStart) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_start_conv_p>(":start_conv_p");
  std::vector<unsigned char> uni(32 * 8), diff(32 * 8);
  for (int n = 0; n < 32; ++n) {
    zelkStore<double>(uni.data() + 8 * n, n + 0.25);
    zelkStore<double>(diff.data() + 8 * n, -(n + 0.5));
  }
  Stimulus& s = *stimulus;
  s.at(0, m.analog_in_uni, uni).at(0, m.analog_in_diff, diff);
  s.at(0, m.seq1_0, "10").at(0, m.curr_seq, hex16(0x2500)).at(0, m.curr_seq1_0, "10");
  s.at(0, m.acq_avg, "01").at(0, m.cfg_reg0, hex16(0x0300));
  struct Start {
    int channel;
    double value;
  };
  const Start starts[] = {{0, 0.25}, {3, -3.5}, {6, 6.25}, {8, 8.25}, {16, -16.5}, {31, -31.5}, {6, 6.25}};
  int64_t t = 10 * kNs;
  for (const Start& x : starts) {
    s.at(t, m.acq_chan, hex16(uint32_t(x.channel)).substr(11)).at(t, m.acq_chan_index, intValue(x.channel));
    s.at(t + 1 * kNs, m.conv_start, "1").at(t + 2 * kNs, m.conv_start, "0");
    t += 10 * kNs;
  }
  s.at(t, m.seq1_0, "11").at(t, m.acq_chan, "00101").at(t, m.acq_chan_index, intValue(5));
  s.at(t + 1 * kNs, m.conv_start, "1").at(t + 2 * kNs, m.conv_start, "0");
  s.at(t + 5 * kNs, m.rst_in, "1");
  t = 10 * kNs;
  for (const Start& x : starts) {
    run(t + 1 * kNs + 1);
    EXPECT_EQ(zelkLoad<double>(m.analog_mux_in.value()), x.value) << "channel " << x.channel;
    EXPECT_EQ(text(m.curr_chan), hex16(uint32_t(x.channel)).substr(11));
    t += 10 * kNs;
  }
  // Mode "10": the word 2500h gives averaging "10", bipolar, long acquisition, no event mode.
  EXPECT_EQ(text(m.curr_avg_set) + text(m.curr_b_u) + text(m.curr_e_c) + text(m.curr_acq), "10101");
  EXPECT_EQ(text(m.curr_seq1_0_lat), "10");
  run(t + 1 * kNs + 1);
  // Mode "11": acq_avg and acq_b_u, with bits 9 and 8 of register 40h.
  EXPECT_EQ(text(m.curr_avg_set) + text(m.curr_b_u) + text(m.curr_e_c) + text(m.curr_acq), "01011");
  run(t + 6 * kNs);
  EXPECT_EQ(zelkLoad<double>(m.analog_mux_in.value()), 0.0);
  EXPECT_EQ(text(m.curr_chan), "00000");
  const std::string invalid = " Invalid Input Warning : The analog channel  6 to TAVRIN is invalid.";
  EXPECT_EQ(reportsOf(":start_conv_p"),
            (std::vector<Report>{{"Warning", "31 ns", "/my_tavrin/:start_conv_p", invalid},
                                 {"Warning", "71 ns", "/my_tavrin/:start_conv_p", invalid}}));
}

// Register 40h as the acquisitions use it: right after a reset the first update takes it at
// once; later each conversion end updates cfg_reg0_adc with the value of the update before, so
// a new register value arrives after two conversion ends. acq_e_c takes bit 9 at every update.
TEST_F(AcquisitionTest, Register40hIsLatchedOneUpdateBehind) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_conv_end_reg_read_p>(":conv_end_reg_read_P");
  add<Pelkor_tavrin_tavrin_v_busy_reg_read_p>(":busy_reg_read_P");
  add<Pelkor_tavrin_tavrin_v_cfg_reg0_adc_p>(":cfg_reg0_adc_P");
  Clock dclk(model, m.dclk_in, 10 * kNs, 20 * kNs);
  Clock adcclk(model, m.adcclk, 100 * kNs, 200 * kNs);
  Monitor& adc = watch(m.cfg_reg0_adc);
  Monitor& event = watch(m.acq_e_c);
  Monitor& busyRead = watch(m.busy_reg_read);
  Stimulus& s = *stimulus;
  s.at(0, m.cfg_reg0, hex16(0x0001)).at(0, m.rst_in, "1").at(45 * kNs, m.rst_in, "0");
  s.at(200 * kNs, m.cfg_reg0, hex16(0x0202));
  // Conversion ends sampled by the ADC clock at 300 ns and 1100 ns.
  s.at(250 * kNs, m.conv_end, "1").at(350 * kNs, m.conv_end, "0");
  s.at(1050 * kNs, m.conv_end, "1").at(1150 * kNs, m.conv_end, "0");
  run(2000 * kNs);
  EXPECT_EQ(adc.events, (Events{{90 * kNs, hex16(0x0001)}, {1570 * kNs, hex16(0x0202)}}));
  EXPECT_EQ(event.events, (Events{{770 * kNs, "1"}}));
  EXPECT_EQ(busyRead.events,
            (Events{{0, "1"}, {710 * kNs, "0"}, {910 * kNs, "1"}, {1510 * kNs, "0"}, {1710 * kNs, "1"}}));
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

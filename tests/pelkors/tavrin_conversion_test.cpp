// The TAVRIN model's conversion and averaging: the code of each channel kind, the conversion
// timer, the averaging runs and their results, and what resets and the start-up lock do.
#include <numeric>

#include "tests/pelkors/tavrin_conversion_fixture.h"

namespace tavrin_test {
namespace {

using namespace tavrin_proc;

constexpr int64_t kPeriod = 20 * kNs;  // the ADC clock of these tests: rising at 10 ns + k * 20 ns

std::vector<unsigned char> stateByte(AdcState s) { return {static_cast<unsigned char>(s)}; }

// Puts the next of `values` on analog_mux_in at each rising conv_start, as the conversion start
// latches the channel's value.
class Sampler : public Zelk__s7 {
 public:
  Sampler(Pelkor_tavrin_tavrin_v* a, std::vector<double> values)
      : Zelk__s7("sampler.vhd", ":sampler", a), m(*a), m_values(std::move(values)) {
    W.initialize(this);
    m.conv_start.registerAttrib(7);
    m.conv_start.__f4(&W);
    D = newDriver(this, m.analog_mux_in);
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    if (rising(m.conv_start) && m_next < m_values.size()) assignReal(D, m_values[m_next++]);
    W.setStatus(true);
  }

 private:
  Pelkor_tavrin_tavrin_v& m;
  ZelkWaitInfo W;
  Zelk__s2* D;
  std::vector<double> m_values;
  std::size_t m_next = 0;
};

// Times at which a monitored signal took `value`.
std::vector<int64_t> timesOf(const Monitor& m, const std::string& value) {
  std::vector<int64_t> t;
  for (const Monitor::Event& e : m.events)
    if (e.value == value) t.push_back(e.time);
  return t;
}

class ConversionTest : public ProcessTest {
 protected:
  // The model with its conversion processes conv_result_p and conv_count_p (and conv_acc_result_p
  // for the averaging runs), the ADC stub and the ADC clock they run on.
  void buildConverter(bool averaging) {
    build();
    add<Pelkor_tavrin_tavrin_v_conv_result_p>(":conv_result_p");
    add<Pelkor_tavrin_tavrin_v_conv_count_p>(":conv_count_p");
    if (averaging) add<Pelkor_tavrin_tavrin_v_conv_acc_result_p>(":conv_acc_result_p");
    make<AdcStub>(model, 3);
    make<Clock>(model, model->adcclk, 10 * kNs, kPeriod / 2);
  }
};

// ---- The code of a finished conversion --------------------------------------------------------

struct CodeCase {
  const char* name;
  const char* chan;  // curr_chan
  int32_t index;     // curr_chan_index
  char bipolar;      // curr_b_u
  double in;         // analog_mux_in
  int32_t code;      // conv_result_int
  uint32_t bits;     // conv_result
};

// Consecutive cases differ in their result, so each one shows that the process ran.
const CodeCase kCodes[] = {
    {"temperature 25.0 C", "00000", 0, '0', 25.0, 38751, 0x975F},
    {"temperature below absolute zero", "00000", 0, '1', -300.0, 0, 0x0000},
    {"temperature above full scale", "00000", 0, '0', 300.0, 65535, 0xFFFF},
    {"VCCINT 1.0 V", "00001", 1, '0', 1.0, 21845, 0x5555},
    {"VCCAUX 2.5 V", "00010", 2, '0', 2.5, 54613, 0xD555},
    {"VCCAUX 3.0 V clamps", "00010", 2, '0', 3.0, 65535, 0xFFFF},
    {"supplies ignore the bipolar setting", "00010", 2, '1', 2.375, 51882, 0xCAAA},
    {"VP/VN 1.0 V clamps", "00011", 3, '0', 1.0, 65535, 0xFFFF},
    {"VP/VN negative unipolar", "00011", 3, '0', -0.1, 0, 0x0000},
    {"VAUX[0] 0.5 V", "10000", 16, '0', 0.5, 32768, 0x8000},
    {"VAUX[1] bipolar -0.25 V", "10001", 17, '1', -0.25, -16384, 0xC000},
    {"bipolar +0.5 V clamps", "10001", 17, '1', 0.5, 32767, 0x7FFF},
    {"bipolar -0.6 V clamps", "10001", 17, '1', -0.6, -32768, 0x8000},
    {"bipolar truncates toward zero", "11111", 31, '1', -100.5 / 65536.0, -100, 0xFF9C},
    {"a fraction above 0.9999 rounds up", "10010", 18, '0', 100.99995 / 65536.0, 101, 0x0065},
    {"a fraction of 0.5 is dropped", "10010", 18, '0', 100.5 / 65536.0, 100, 0x0064},
    {"channel 4 converts to 0", "00100", 4, '0', 1.0, 0, 0x0000},
    {"VCCINT 0.75 V", "00001", 1, '0', 0.75, 16384, 0x4000},
    {"calibration channel converts to 0", "01000", 8, '0', 1.0, 0, 0x0000},
    {"VCCAUX 1.5 V", "00010", 2, '0', 1.5, 32768, 0x8000},
    {"invalid channel 10 converts to 0", "01010", 10, '0', 1.0, 0, 0x0000},
};

TEST_F(ConversionTest, CodesOfEachChannelKind) {
  build();
  add<Pelkor_tavrin_tavrin_v_conv_result_p>(":conv_result_p");
  Stimulus st(model);
  st.at(0, model->adc_state, stateByte(end_state));
  const int n = int(std::size(kCodes));
  for (int k = 0; k < n; ++k) {
    const CodeCase& c = kCodes[k];
    const int64_t t = (k + 1) * 10 * kNs;
    st.at(t, model->curr_chan, c.chan)
        .at(t, model->curr_chan_index, intBytes(c.index))
        .at(t, model->curr_b_u, std::string(1, c.bipolar))
        .at(t, model->analog_mux_in, realBytes(c.in));
  }
  for (int k = 0; k < n; ++k) {
    const CodeCase& c = kCodes[k];
    SCOPED_TRACE(c.name);
    runUntil((k + 1) * 10 * kNs + kNs);
    EXPECT_EQ(intAt(model->conv_result_int), c.code);
    EXPECT_EQ(text(model->conv_result), hex16(c.bits));
  }
}

TEST_F(ConversionTest, UnroundedScaledValuesByChannelKind) {
  build();
  add<Pelkor_tavrin_tavrin_v_conv_result_p>(":conv_result_p");
  Stimulus st(model);
  st.at(0, model->adc_state, stateByte(end_state))
      .at(10 * kNs, model->analog_mux_in, realBytes(25.0))
      .at(20 * kNs, model->curr_chan, "00010")
      .at(20 * kNs, model->curr_chan_index, intBytes(2))
      .at(30 * kNs, model->curr_chan, "10100")
      .at(30 * kNs, model->curr_chan_index, intBytes(20))
      .at(30 * kNs, model->analog_mux_in, realBytes(0.25));
  runUntil(40 * kNs);
  // Worked by hand: 298 K at 130.0382 codes per kelvin; 25.0 on a 3 V full scale of 65536 codes
  // (1638400 / 3); 0.25 on a 1 V full scale.
  EXPECT_DOUBLE_EQ(realAt(model->adc_temp_result), 38751.3836);
  EXPECT_DOUBLE_EQ(realAt(model->adc_intpwr_result), 546133.3333333333);
  EXPECT_DOUBLE_EQ(realAt(model->adc_ext_result), 16384.0);
}

TEST_F(ConversionTest, CodeIsMadeOnlyAtTheEndOfAConversion) {
  build();
  add<Pelkor_tavrin_tavrin_v_conv_result_p>(":conv_result_p");
  Stimulus st(model);
  st.at(0, model->adc_state, stateByte(conv_state))
      .at(0, model->next_state, stateByte(conv_state))
      .at(0, model->curr_chan, "00010")
      .at(0, model->curr_chan_index, intBytes(2))
      .at(10 * kNs, model->analog_mux_in, realBytes(2.5))
      .at(20 * kNs, model->next_state, stateByte(end_state))
      .at(30 * kNs, model->adc_state, stateByte(acq_state))
      .at(40 * kNs, model->analog_mux_in, realBytes(1.0));
  runUntil(15 * kNs);
  EXPECT_EQ(text(model->conv_result), hex16(0));
  runUntil(25 * kNs);
  EXPECT_EQ(text(model->conv_result), hex16(0xD555));
  runUntil(45 * kNs);
  EXPECT_EQ(text(model->conv_result), hex16(0xD555));
  EXPECT_EQ(intAt(model->conv_result_int), 54613);
}

// ---- The conversion timer -----------------------------------------------------------------------

class TimerTest : public ConversionTest {
 protected:
  // One conversion of `chan` after the reset ends at 25 ns, with the start-up lock released.
  void start(const char* chan, int32_t index, char firstCal) {
    buildConverter(false);
    st = &make<Stimulus>(model);
    st->at(0, model->rst_in, "1")
        .at(0, model->rst_lock, "0")
        .at(0, model->curr_chan, chan)
        .at(0, model->curr_chan_index, intBytes(index))
        .at(0, model->first_cal_chan, std::string(1, firstCal))
        .at(25 * kNs, model->rst_in, "0");
    convStart = &make<Monitor>(model, model->conv_start);
    convEnd = &make<Monitor>(model, model->conv_end);
    eocEn = &make<Monitor>(model, model->eoc_en);
    busyRst = &make<Monitor>(model, model->busy_r_rst);
    single = &make<Monitor>(model, model->single_chan_conv_end);
  }
  Stimulus* st = nullptr;
  Monitor *convStart = nullptr, *convEnd = nullptr, *eocEn = nullptr, *busyRst = nullptr, *single = nullptr;
};

TEST_F(TimerTest, ResetSetsTheCountToSixAndTheFirstEdgeAfterItToZero) {
  start("00010", 2, '0');
  runUntil(20 * kNs);
  EXPECT_EQ(intAt(model->conv_count), 6);
  runUntil(32 * kNs);  // the edge at 30 ns finds init_state
  EXPECT_EQ(intAt(model->conv_count), 0);
}

TEST_F(TimerTest, ConversionEndsOnThe18thEdgeAfterItsStart) {
  start("00010", 2, '0');
  runUntil(2 * kNs * 1000);
  const std::vector<int64_t> starts = timesOf(*convStart, "1");
  ASSERT_GE(starts.size(), 2u);
  // The start is taken on the first rising edge after conv_start rose.
  const int64_t startEdge = starts[0] + kPeriod;
  const std::vector<int64_t> ends = timesOf(*convEnd, "1");
  const std::vector<int64_t> endsFall = timesOf(*convEnd, "0");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends[0], startEdge + 18 * kPeriod);
  ASSERT_FALSE(endsFall.empty());
  EXPECT_EQ(endsFall[0], ends[0] + kPeriod);
  // No averaging: eoc_en pulses on the last edge in conv_state, one ADC clock wide.
  const std::vector<int64_t> eoc = timesOf(*eocEn, "1");
  ASSERT_FALSE(eoc.empty());
  EXPECT_EQ(eoc[0], ends[0] + kPeriod);
  EXPECT_EQ(timesOf(*eocEn, "0")[0], eoc[0] + kPeriod);
  // single_chan_conv_end marks the edge that finds the count at 17, with conv_end.
  ASSERT_FALSE(timesOf(*single, "1").empty());
  EXPECT_EQ(timesOf(*single, "1")[0], ends[0]);
  // busy_r_rst: a one-edge pulse on the first acquisition edge of each conversion.
  const std::vector<int64_t> rst = timesOf(*busyRst, "1");
  ASSERT_GE(rst.size(), 2u);
  EXPECT_EQ(timesOf(*busyRst, "0")[0], rst[0] + kPeriod);
  EXPECT_LT(rst[0], starts[0]);
  EXPECT_GT(rst[1], eoc[0]);
  // The next conversion ends the same way.
  ASSERT_GE(ends.size(), 2u);
  ASSERT_GE(eoc.size(), 2u);
  EXPECT_EQ(eoc[1], ends[1] + kPeriod);
}

TEST_F(TimerTest, CalibrationChannelTakes70Edges) {
  for (char firstCal : {'1', '0'}) {
    SCOPED_TRACE(firstCal);
    TearDown();
    SetUp();
    start("01000", 8, firstCal);
    runUntil(4 * kNs * 1000);
    const std::vector<int64_t> starts = timesOf(*convStart, "1");
    const std::vector<int64_t> ends = timesOf(*convEnd, "1");
    ASSERT_FALSE(starts.empty());
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0], starts[0] + kPeriod + 70 * kPeriod);
    // The count passes both 17 and 44 on the way.
    const std::vector<int64_t> marks = timesOf(*single, "1");
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0], starts[0] + kPeriod + 18 * kPeriod);
    EXPECT_EQ(marks[1], starts[0] + kPeriod + 45 * kPeriod);
  }
}

// ---- Averaging ------------------------------------------------------------------------------------

struct AverageCase {
  const char* name;
  const char* avg;  // curr_avg_set
  int32_t samples;
  bool bipolar;
  int32_t first, step;  // the codes first + k * step
};

const AverageCase kAverages[] = {
    {"16 unipolar samples", "01", 16, false, 1000, 37},
    {"64 unipolar samples", "10", 64, false, 60000, 100},  // reaches the 65535 clamp
    {"256 unipolar samples", "11", 256, false, 12345, 3},
    {"16 negative bipolar samples round toward minus infinity", "01", 16, true, -1, -1},
};

TEST_F(ConversionTest, AveragedResultIsTheSumDividedWithTheRemainderDropped) {
  for (const AverageCase& c : kAverages) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    buildConverter(true);
    // External channel codes are exact: code / 65536 V.
    std::vector<double> in;
    int64_t sum = 0;
    for (int32_t k = 0; k < c.samples + 1; ++k) {
      int32_t code = c.first + k * c.step;
      if (!c.bipolar && code > 65535) code = 65535;
      in.push_back(code / 65536.0);
      if (k < c.samples) sum += code;
    }
    make<Sampler>(model, in);
    Stimulus st(model);
    st.at(0, model->rst_in, "1")
        .at(0, model->rst_lock, "0")
        .at(0, model->curr_chan, c.bipolar ? "10001" : "10000")
        .at(0, model->curr_chan_index, intBytes(c.bipolar ? 17 : 16))
        .at(0, model->curr_b_u, c.bipolar ? "1" : "0")
        .at(0, model->curr_avg_set, c.avg)
        .at(25 * kNs, model->rst_in, "0");
    Monitor eoc(model, model->eoc_en);
    Monitor status(model, model->seq_status_avg);
    Monitor ends(model, model->conv_end);
    Monitor result(model, model->conv_acc_result);

    // Run until the conversion after the last sample of the run has ended.
    int64_t t = 0;
    while (timesOf(ends, "1").size() < std::size_t(c.samples + 1) && t < 300 * 1000 * kNs) {
      t += kPeriod;
      runUntil(t);
    }
    runUntil(t + 2 * kPeriod);  // that conversion's last edge
    const std::vector<int64_t> endTimes = timesOf(ends, "1");
    ASSERT_EQ(endTimes.size(), std::size_t(c.samples + 1));
    // One eoc_en pulse, after the last conversion of the run.
    const std::vector<int64_t> eocTimes = timesOf(eoc, "1");
    ASSERT_EQ(eocTimes.size(), 1u);
    EXPECT_EQ(eocTimes[0], endTimes[std::size_t(c.samples - 1)] + kPeriod);
    // seq_status_avg: up by one at the first sample, down by one at the last.
    ASSERT_EQ(status.events.size(), 3u);  // 1 at the first sample, 0 at the last, 1 again
    EXPECT_EQ(status.events[0].time, endTimes[0] + kPeriod);
    EXPECT_EQ(status.events[1].time, eocTimes[0]);
    // The average: floor(sum / samples) as 16 bits of two's complement.
    const int64_t avg = sum >= 0 ? sum / c.samples : -((-sum + c.samples - 1) / c.samples);
    ASSERT_FALSE(result.events.empty());
    EXPECT_EQ(result.events.back().value, hex16(uint32_t(avg) & 0xFFFF));
    EXPECT_EQ(result.events.back().time, eocTimes[0] + kPeriod);
  }
}

TEST_F(ConversionTest, WithoutAveragingEveryConversionCompletesAResult) {
  buildConverter(true);
  make<Sampler>(model, std::vector<double>{0.1, 0.2, 0.3, 0.4});
  Stimulus st(model);
  st.at(0, model->rst_lock, "0").at(0, model->curr_chan, "10000").at(0, model->curr_chan_index, intBytes(16));
  Monitor eoc(model, model->eoc_en);
  Monitor ends(model, model->conv_end);
  runUntil(4 * 30 * kPeriod);
  ASSERT_GE(timesOf(ends, "1").size(), 3u);
  EXPECT_EQ(timesOf(eoc, "1").size(), timesOf(ends, "1").size());
  EXPECT_EQ(text(model->conv_acc_result), hex16(0));
  EXPECT_EQ(intAt(model->seq_status_avg), 0);
  EXPECT_EQ(intAt(model->conv_acc, 16), 0);
}

TEST_F(ConversionTest, StartUpLockSuppressesResultsAndClearsTheSums) {
  buildConverter(true);
  make<Sampler>(model, std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5});
  Stimulus st(model);  // rst_lock keeps its initial '1'
  st.at(0, model->curr_chan, "10000").at(0, model->curr_chan_index, intBytes(16)).at(0, model->curr_avg_set, "01");
  Monitor eoc(model, model->eoc_en);
  Monitor ends(model, model->conv_end);
  Monitor acc(model, model->conv_acc);
  runUntil(5 * 30 * kPeriod);
  ASSERT_GE(timesOf(ends, "1").size(), 4u);
  EXPECT_TRUE(timesOf(eoc, "1").empty());
  EXPECT_EQ(intAt(model->conv_avg_count, 16), 0);
  EXPECT_EQ(intAt(model->seq_status_avg), 0);
  EXPECT_TRUE(acc.events.empty());
  EXPECT_EQ(intAt(model->conv_acc, 16), 0);
}

TEST_F(ConversionTest, ResetClearsARunningAverage) {
  buildConverter(true);
  make<Sampler>(model, std::vector<double>(20, 0.25));
  Stimulus st(model);
  const int64_t resetAt = 3 * 26 * kPeriod + 5 * kNs;  // after three of the 16 samples
  st.at(0, model->rst_in, "1")
      .at(25 * kNs, model->rst_in, "0")
      .at(0, model->rst_lock, "0")
      .at(0, model->curr_chan, "10000")
      .at(0, model->curr_chan_index, intBytes(16))
      .at(0, model->curr_avg_set, "01")
      .at(resetAt, model->rst_in, "1")
      .at(resetAt + kPeriod, model->rst_in, "0");
  runUntil(resetAt - kNs);
  ASSERT_GT(intAt(model->conv_avg_count, 16), 0);
  EXPECT_EQ(intAt(model->seq_status_avg), 1);
  EXPECT_EQ(intAt(model->conv_acc, 16), intAt(model->conv_avg_count, 16) * 16384);
  runUntil(resetAt + kNs);
  EXPECT_EQ(intAt(model->conv_avg_count, 16), 0);
  EXPECT_EQ(intAt(model->seq_status_avg), 0);
  EXPECT_EQ(intAt(model->conv_acc, 16), 0);
  EXPECT_EQ(intAt(model->conv_count), 6);
  EXPECT_EQ(text(model->conv_acc_result), hex16(0));
}

TEST_F(ConversionTest, SingleSequenceFlagIsSetInItsStateUntilReset) {
  build();
  add<Pelkor_tavrin_tavrin_v_adc_s1_flag_p>(":adc_s1_flag_p");
  make<Clock>(model, model->adcclk, 10 * kNs, kPeriod / 2);
  Stimulus st(model);
  st.at(0, model->adc_state, stateByte(acq_state))
      .at(35 * kNs, model->adc_state, stateByte(single_seq_state))
      .at(55 * kNs, model->adc_state, stateByte(init_state))
      .at(100 * kNs, model->rst_in, "1")
      .at(140 * kNs, model->rst_in, "0");
  runUntil(45 * kNs);
  EXPECT_EQ(text(model->adc_s1_flag), "0");
  runUntil(52 * kNs);  // the edge at 50 ns finds single_seq_state
  EXPECT_EQ(text(model->adc_s1_flag), "1");
  runUntil(95 * kNs);
  EXPECT_EQ(text(model->adc_s1_flag), "1");
  runUntil(105 * kNs);
  EXPECT_EQ(text(model->adc_s1_flag), "0");
}

}  // namespace
}  // namespace tavrin_test

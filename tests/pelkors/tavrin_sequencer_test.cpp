// The TAVRIN model's channel sequencer, its processes on their own with their inputs driven.
#include "pelkors/tavrin_sequencer.h"
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

using Events = std::vector<Monitor::Event>;

// adc_statetype values.
const std::vector<unsigned char> kAcqState{1}, kConvState{2}, kEndState{4};

class SequencerTest : public UnitTest {
 protected:
  // seq_mem(k), seq_array (32 downto 0).
  int32_t slot(int k) const { return zelkLoad<int32_t>(model->seq_mem.value() + 4 * (32 - k)); }
  int32_t intOf(const Zelk__s1& s) const { return zelkLoad<int32_t>(s.value()); }
  // The sequencer enable as it reaches the sequencer: a pulse of seq_en_dly.
  void enablePulse(int64_t from, int64_t to) { stimulus->at(from, model->seq_en_dly, "1").at(to, model->seq_en_dly, "0"); }
  void registers(int64_t t, const std::map<Zelk__s1*, uint32_t>& values) {
    for (const auto& [s, v] : values) stimulus->at(t, *s, hex16(v));
  }
};

// The top level's 48h = 0401h in mode "10": two slots, the calibration channel 8 and then
// VCCAUX (2). The slot advances on seq_count_en; after the conversion of the last slot ends,
// eos_tmp_en and one ADC clock later eos_en pulse, and the sequence starts again at slot 1.
TEST_F(SequencerTest, TopLevelSequenceCalibrationThenVccaux) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_acq_latch_p>(":acq_latch_p");
  add<Pelkor_tavrin_tavrin_v_seq_num_p>(":seq_num_p");
  add<Pelkor_tavrin_tavrin_v_curr_seq_p>(":curr_seq_p");
  add<Pelkor_tavrin_tavrin_v_eos_en_p>(":eos_en_p");
  Clock adcclk(model, m.adcclk, 100 * kNs, 200 * kNs);  // rising at 100, 300, 500, 700, 900 ns
  Monitor& chan = watch(m.acq_chan);
  Monitor& eosTmp = watch(m.eos_tmp_en);
  Monitor& eos = watch(m.eos_en);
  Stimulus& s = *stimulus;
  s.at(0, m.seq1_0, "10").at(0, m.rst_lock, "0");
  registers(0, {{&m.seq_chan_reg1, 0x0401}});
  enablePulse(21 * kPs, 171 * kPs);
  s.at(250 * kNs, m.seq_count_en, "1").at(350 * kNs, m.seq_count_en, "0");
  // The conversion of slot 2 ends at the edge at 500 ns.
  s.at(450 * kNs, m.adc_state, kConvState).at(450 * kNs, m.next_state, kEndState);
  s.at(550 * kNs, m.adc_state, kAcqState).at(550 * kNs, m.next_state, kAcqState);
  run(1 * kNs);
  EXPECT_EQ(intOf(m.seq_num), 2);
  EXPECT_EQ(slot(1), 0);
  EXPECT_EQ(slot(2), 10);
  EXPECT_EQ(text(m.curr_seq), hex16(0x0008));
  run(1000 * kNs);
  EXPECT_EQ(chan.events, (Events{{171 * kPs, "01000"}, {300 * kNs, "00010"}, {700 * kNs, "01000"}}));
  EXPECT_EQ(eosTmp.events, (Events{{500 * kNs, "1"}, {700 * kNs, "0"}}));
  EXPECT_EQ(eos.events, (Events{{700 * kNs, "1"}, {900 * kNs, "0"}}));
  EXPECT_EQ(intOf(m.seq_count), 1);
}

struct Table {
  const char* name;
  const char* mode;
  std::map<int, uint32_t> regs;  // 48h .. 4Fh and 40h
  std::vector<uint32_t> words;   // curr_seq of slots 1, 2, ...
  const char* acqsel;            // acq_acqsel for slot 1
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

// The word of sequence bit b in mode "10" with the registers of the "all" case below.
uint32_t allWord(int b) {
  const int channel = b < 8 ? 8 + b : b < 16 ? b - 8 : b;
  const bool acq = b == 0 || b == 31, bipolar = b == 8 || b == 16, avg = b == 10 || b == 17;
  return uint32_t(channel) | (acq ? 0x100u : 0u) | (bipolar ? 0x400u : 0u) | (avg ? 0x2000u : 0u);
}
std::vector<uint32_t> allWords() {
  std::vector<uint32_t> w;
  for (int b = 0; b < 32; ++b) w.push_back(allWord(b));
  return w;
}

const Table kTables[] = {
    // Every channel: 48h bits 0 to 15 (channels 8 to 15, then 0 to 7), then 49h (16 to 31).
    {"AllChannels",
     "10",
     {{0x48, 0xFFFF}, {0x49, 0xFFFF}, {0x4E, 0x0001}, {0x4F, 0x8000}, {0x4C, 0x0100}, {0x4D, 0x0001},
      {0x4A, 0x0400}, {0x4B, 0x0002}, {0x40, 0x2000}},
     allWords(),
     "1"},
    // The default sequence: 8, 0, 1, 2 with 16 samples; long acquisition never selected.
    {"DefaultSequence", "00", {{0x48, 0x0000}, {0x4E, 0xFFFF}, {0x4C, 0x0100}}, {0x1108, 0x1500, 0x1101, 0x1102}, "0"},
};

class SlotTableTest : public SequencerTest, public ::testing::WithParamInterface<Table> {};

// The configuration word of each slot, stepping seq_count through the table.
TEST_P(SlotTableTest, WordOfEachSlot) {
  const Table& t = GetParam();
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_acq_latch_p>(":acq_latch_p");
  add<Pelkor_tavrin_tavrin_v_seq_num_p>(":seq_num_p");
  add<Pelkor_tavrin_tavrin_v_curr_seq_p>(":curr_seq_p");
  std::map<int, Zelk__s1*> regOf = {{0x40, &m.cfg_reg0},      {0x48, &m.seq_chan_reg1}, {0x49, &m.seq_chan_reg2},
                                    {0x4A, &m.seq_avg_reg1},  {0x4B, &m.seq_avg_reg2},  {0x4C, &m.seq_du_reg1},
                                    {0x4D, &m.seq_du_reg2},   {0x4E, &m.seq_acq_reg1},  {0x4F, &m.seq_acq_reg2}};
  stimulus->at(0, m.seq1_0, t.mode);
  for (const auto& [a, v] : t.regs) stimulus->at(0, *regOf[a], hex16(v));
  enablePulse(21 * kPs, 171 * kPs);
  const int n = int(t.words.size());
  for (int k = 2; k <= n; ++k) stimulus->at(k * kNs, m.seq_count, intValue(k));
  run(1 * kNs - 1);
  EXPECT_EQ(intOf(m.seq_num), n);
  EXPECT_EQ(text(m.curr_seq), hex16(t.words[0]));
  EXPECT_EQ(text(m.acq_acqsel), t.acqsel);
  EXPECT_EQ(text(m.acq_b_u), (t.words[0] & 0x400) ? "1" : "0");
  for (int k = 2; k <= n; ++k) {
    run(k * kNs + 1);
    EXPECT_EQ(text(m.curr_seq), hex16(t.words[std::size_t(k - 1)])) << "slot " << k;
    EXPECT_EQ(text(m.acq_chan), hex16(t.words[std::size_t(k - 1)]).substr(11)) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SlotTableTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

// A shorter table built later leaves the old entries above its length; with 48h and 49h both
// zero there are no slots.
TEST_F(SequencerTest, RebuiltTables) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_seq_num_p>(":seq_num_p");
  stimulus->at(0, m.seq1_0, "01");
  registers(0, {{&m.seq_chan_reg1, 0xFFFF}, {&m.seq_chan_reg2, 0xFFFF}});
  enablePulse(1 * kNs, 2 * kNs);
  registers(3 * kNs, {{&m.seq_chan_reg1, 0x0401}, {&m.seq_chan_reg2, 0x0000}});
  enablePulse(4 * kNs, 5 * kNs);
  registers(6 * kNs, {{&m.seq_chan_reg1, 0x0000}});
  enablePulse(7 * kNs, 8 * kNs);
  run(3 * kNs);
  EXPECT_EQ(intOf(m.seq_num), 32);
  for (int k = 1; k <= 32; ++k) EXPECT_EQ(slot(k), k - 1);
  run(6 * kNs);
  EXPECT_EQ(intOf(m.seq_num), 2);
  EXPECT_EQ(slot(1), 0);
  EXPECT_EQ(slot(2), 10);
  for (int k = 3; k <= 32; ++k) EXPECT_EQ(slot(k), k - 1);
  run(9 * kNs);
  EXPECT_EQ(intOf(m.seq_num), 0);
}

// The mode taken at each fall of BUSY ("00" once the single pass of mode "01" is done), and the
// single-channel settings from the latched register 40h, which hold during a reset but for
// acq_acqsel.
TEST_F(SequencerTest, ModeAtBusyFallAndSingleChannelSettings) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_curr_seq1_0_p>(":curr_seq1_0_p");
  add<Pelkor_tavrin_tavrin_v_acq_latch_p>(":acq_latch_p");
  Monitor& mode = watch(m.curr_seq1_0);
  Monitor& chan = watch(m.acq_chan);
  Monitor& acqsel = watch(m.acq_acqsel);
  Stimulus& s = *stimulus;
  s.at(0, m.seq1_0, "11").at(0, m.rst_in, "0").at(0, m.busy_out, "0");
  s.at(1 * kNs, m.busy_out, "1").at(2 * kNs, m.busy_out, "0");  // mode "11" at the fall
  s.at(3 * kNs, m.adc_s1_flag, "1");
  s.at(4 * kNs, m.busy_out, "1").at(5 * kNs, m.busy_out, "0");  // "00" after the single pass
  s.at(6 * kNs, m.cfg_reg0_adc, hex16(0x0113));                  // channel 19, long acquisition
  s.at(7 * kNs, m.rst_in, "1").at(8 * kNs, m.cfg_reg0_adc, hex16(0x0005)).at(9 * kNs, m.rst_in, "0");
  run(10 * kNs);
  EXPECT_EQ(mode.events, (Events{{2 * kNs, "11"}, {5 * kNs, "00"}}));
  EXPECT_EQ(chan.events, (Events{{6 * kNs, "10011"}, {9 * kNs, "00101"}}));
  EXPECT_EQ(acqsel.events, (Events{{6 * kNs, "1"}, {8 * kNs, "0"}}));
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

// The TAVRIN model's concurrent signal assignments on the kernel: the bodies registered alone
// (with the sensitivity lists that the model registers them with), driven by test processes.
#include <map>
#include <memory>

#include "tests/pelkors/tavrin_test.h"

namespace tavrin_test {
namespace {

// Runs the model's assignment bodies one group at a time against a kernel that holds only its
// ports and signals, so the effects seen come from the bodies a test registers. Each test builds
// on one fixture: it registers bodies with their sensitivity lists, queues input changes, watches
// targets and then advances simulated time between checks. Registration and stimuli have to come
// before the first run, since a body's initial execution is part of what is checked. This map
// counts executions per body and is shared by the wrapper that fills it and the test that reads
// it.
std::map<ZelkConcBodyFn, int> runs;

// A body that counts its runs before it runs the model's body.
template <ZelkConcBodyFn F>
void counted(Zelk__s6* region, Zelk__s2* driver) {
  // The key is the model's own body and not this wrapper, so a test registers counted<F> but looks
  // the count up under F.
  ++runs[F];
  F(region, driver);
}

// Gives each test a model with signals but no statements, plus helpers to register single
// assignments and to watch signals.
class ConcurrentTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The map is global, so without this the counts of an earlier test would carry over.
    runs.clear();
    model->constructPorts();
    model->constructObject();
  }
  // The items form the sensitivity list: 'w' with a signal for the whole signal, or 'r' with a
  // signal and its first and last element for a slice. The closing 'e' is added here, so callers
  // leave it out.
  template <class... Items>
  void assign(ZelkConcBodyFn body, Zelk__s1& target, Items... items) {
    globalDesign.addProcess(
        ZelkConcSigAssign::createConcSigAssign(":test", model, 1, "test.vhd", body, &target, items..., 'e'), 255);
  }
  Monitor& watch(Zelk__s1& s) {
    // Each monitor has its own heap allocation, so references returned earlier stay valid when the
    // vector grows.
    monitors.push_back(std::make_unique<Monitor>(model, s));
    return *monitors.back();
  }
  std::vector<std::unique_ptr<Monitor>> monitors;
};

using Events = std::vector<Monitor::Event>;

// Each output port takes its internal signal's value 100 ps after it changes.
TEST_F(ConcurrentTest, OutputsFollowTheirSignalsAfter100ps) {
  Pelkor_tavrin_tavrin_v& m = *model;
  struct Row {
    ZelkConcBodyFn body;
    Zelk__s1& source;
    Zelk__s1& port;
    std::string value;
  };
  const Row rows[] = {
      {&Pelkor_tavrin_tavrin_v_P1470Execute, m.busy_out, m.BUSY, "1"},
      {&Pelkor_tavrin_tavrin_v_P1473Execute, m.drdy_out, m.DRDY, "1"},
      {&Pelkor_tavrin_tavrin_v_P1476Execute, m.eoc_out, m.EOC, "1"},
      {&Pelkor_tavrin_tavrin_v_P1479Execute, m.eos_out, m.EOS, "1"},
      {&Pelkor_tavrin_tavrin_v_P1482Execute, m.ot_out, m.OT, "X"},
      {&Pelkor_tavrin_tavrin_v_P1485Execute, m.do_out, m.DO, "1011001110001101"},
      {&Pelkor_tavrin_tavrin_v_P1488Execute, m.channel_out, m.CHANNEL, "10011"},
      {&Pelkor_tavrin_tavrin_v_P1491Execute, m.alarm_out, m.ALM, "101"},
  };
  Stimulus stimulus(model);
  std::vector<Monitor*> seen;
  for (const Row& r : rows) {
    assign(r.body, r.port, 'w', &r.source);
    stimulus.at(1 * kNs, r.source, r.value);
    seen.push_back(&watch(r.port));
  }
  // One picosecond before the new values are due at 1 ns + 100 ps, so the ports must still show
  // the zeros of the initial run.
  runUntil(1 * kNs + 99 * kPs);
  for (const Row& r : rows) EXPECT_EQ(text(r.port), std::string(r.value.size(), '0')) << r.port.declName();
  runUntil(3 * kNs);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const std::string zeros(rows[i].value.size(), '0');
    // The first event comes from the body's run at time 0, whose value also arrives 100 ps late.
    EXPECT_EQ(seen[i]->events, (Events{{100 * kPs, zeros}, {1 * kNs + 100 * kPs, rows[i].value}}))
        << rows[i].port.declName();
  }
}

// Inertial delays: a pulse shorter than the delay is lost, a longer one passes whole.
TEST_F(ConcurrentTest, PulsesShorterThanTheDelayAreLost) {
  Pelkor_tavrin_tavrin_v& m = *model;
  // The three targets have different delays: 100 ps for BUSY, 10 ps for busy_out_dly and 1 ps for
  // seq_en_dly. The same busy_out pulses therefore pass one and are lost in the other.
  assign(&Pelkor_tavrin_tavrin_v_P1470Execute, m.BUSY, 'w', &m.busy_out);
  assign(&Pelkor_tavrin_tavrin_v_P4209Execute, m.busy_out_dly, 'w', &m.busy_out);
  assign(&Pelkor_tavrin_tavrin_v_P3873Execute, m.seq_en_dly, 'w', &m.seq_en);
  Stimulus stimulus(model);
  stimulus.at(1 * kNs, m.busy_out, "1").at(1 * kNs + 50 * kPs, m.busy_out, "0");   // 50 ps
  stimulus.at(2 * kNs, m.busy_out, "1").at(2 * kNs + 150 * kPs, m.busy_out, "0");  // 150 ps
  stimulus.at(3 * kNs, m.busy_out, "1").at(3 * kNs + 5 * kPs, m.busy_out, "0");    // 5 ps
  // Plain numbers are femtoseconds, so 500 is half of the 1 ps delay and this pulse must vanish.
  stimulus.at(1 * kNs, m.seq_en, "1").at(1 * kNs + 500, m.seq_en, "0");            // 0.5 ps
  stimulus.at(2 * kNs, m.seq_en, "1").at(2 * kNs + 2 * kPs, m.seq_en, "0");        // 2 ps
  Monitor& busy = watch(m.BUSY);
  Monitor& busyDly = watch(m.busy_out_dly);
  Monitor& seqEnDly = watch(m.seq_en_dly);
  runUntil(5 * kNs);
  // Only the 150 ps pulse outlasts 100 ps: it rises at 2000 + 100 ps and falls at 2150 + 100 ps.
  EXPECT_EQ(busy.events, (Events{{100 * kPs, "0"}, {2100 * kPs, "1"}, {2250 * kPs, "0"}}));
  // The 50 ps and 150 ps pulses both outlast 10 ps and keep their widths, for example 1010 to 1060
  // ps; the 5 ps pulse at 3 ns leaves no event.
  EXPECT_EQ(busyDly.events, (Events{{1010 * kPs, "1"}, {1060 * kPs, "0"}, {2010 * kPs, "1"}, {2160 * kPs, "0"}}));
  EXPECT_EQ(seqEnDly.events, (Events{{2001 * kPs, "1"}, {2003 * kPs, "0"}}));
}

// dr_sram's value with the given registers (address -> value), all others 0000h.
std::vector<unsigned char> registers(const std::map<int, uint32_t>& values) {
  std::vector<unsigned char> v;
  // Appends 24 registers of 16 literals, bit 15 first, so register a starts at element (a - 40h) *
  // 16.
  for (int a = 0x40; a <= 0x57; ++a) {
    auto it = values.find(a);
    std::vector<unsigned char> row = bits(hex16(it == values.end() ? 0 : it->second));
    v.insert(v.end(), row.begin(), row.end());
  }
  return v;
}

// Each register copy runs only when its own register changes, and each field copy only when
// its field does.
TEST_F(ConcurrentTest, RegisterCopiesSeeOnlyTheirRegister) {
  Pelkor_tavrin_tavrin_v& m = *model;
  struct Row {
    ZelkConcBodyFn body;
    // Both forms are kept because this one is registered while the plain body is the key for its
    // count.
    ZelkConcBodyFn countedBody;
    int address;
    Zelk__s1& target;
  };
  const Row rows[] = {
      {&Pelkor_tavrin_tavrin_v_P3342Execute, &counted<&Pelkor_tavrin_tavrin_v_P3342Execute>, 0x40, m.cfg_reg0},
      {&Pelkor_tavrin_tavrin_v_P3346Execute, &counted<&Pelkor_tavrin_tavrin_v_P3346Execute>, 0x41, m.cfg_reg1},
      {&Pelkor_tavrin_tavrin_v_P3350Execute, &counted<&Pelkor_tavrin_tavrin_v_P3350Execute>, 0x42, m.cfg_reg2},
      {&Pelkor_tavrin_tavrin_v_P3354Execute, &counted<&Pelkor_tavrin_tavrin_v_P3354Execute>, 0x48, m.seq_chan_reg1},
      {&Pelkor_tavrin_tavrin_v_P3358Execute, &counted<&Pelkor_tavrin_tavrin_v_P3358Execute>, 0x49, m.seq_chan_reg2},
      {&Pelkor_tavrin_tavrin_v_P3362Execute, &counted<&Pelkor_tavrin_tavrin_v_P3362Execute>, 0x4A, m.seq_avg_reg1},
      {&Pelkor_tavrin_tavrin_v_P3366Execute, &counted<&Pelkor_tavrin_tavrin_v_P3366Execute>, 0x4B, m.seq_avg_reg2},
      {&Pelkor_tavrin_tavrin_v_P3370Execute, &counted<&Pelkor_tavrin_tavrin_v_P3370Execute>, 0x4C, m.seq_du_reg1},
      {&Pelkor_tavrin_tavrin_v_P3374Execute, &counted<&Pelkor_tavrin_tavrin_v_P3374Execute>, 0x4D, m.seq_du_reg2},
      {&Pelkor_tavrin_tavrin_v_P3378Execute, &counted<&Pelkor_tavrin_tavrin_v_P3378Execute>, 0x4E, m.seq_acq_reg1},
      {&Pelkor_tavrin_tavrin_v_P3382Execute, &counted<&Pelkor_tavrin_tavrin_v_P3382Execute>, 0x4F, m.seq_acq_reg2},
  };
  for (const Row& r : rows) {
    // Register 41h, for instance, gives first = 16 and so the slice 16 to 31.
    const int first = (r.address - 0x40) * 16;
    assign(r.countedBody, r.target, 'r', &m.dr_sram, first, first + 15);
  }
  // Element 0 is bit 15, so elements 2 to 3 are bits 13 to 12; likewise elements 0 to 7 below are
  // bits 15 to 8.
  assign(&counted<&Pelkor_tavrin_tavrin_v_P3388Execute>, m.seq1_0, 'r', &m.cfg_reg1, 2, 3);
  assign(&counted<&Pelkor_tavrin_tavrin_v_P3515Execute>, m.curr_clkdiv_sel, 'r', &m.cfg_reg2, 0, 7);
  Monitor& seq1_0 = watch(m.seq1_0);

  // Each stimulus replaces the whole of dr_sram, so the map starts from its initial contents and
  // accumulates. Leaving out 42h would change that register too at 1 ns and spoil its count.
  std::map<int, uint32_t> values = {{0x42, 0x0800}};  // the registers' initial values
  Stimulus stimulus(model);
  values[0x43] = 0xFFFF;
  stimulus.at(1 * kNs, m.dr_sram, registers(values));  // 43h: no copy
  values[0x41] = 0x0005;
  stimulus.at(2 * kNs, m.dr_sram, registers(values));  // 41h, bits 13 to 12 unchanged
  values[0x41] = 0x3005;
  stimulus.at(3 * kNs, m.dr_sram, registers(values));  // 41h, bits 13 to 12 to "11"
  std::map<int, uint32_t> distinct;
  // Gives the copied registers differing patterns, so a copy taken from the wrong slice shows: 40h
  // gets 1111h ^ 8421h = 9530h and 41h gets 2222h ^ 8421h = A603h.
  for (const Row& r : rows) distinct[r.address] = 0x1111u * uint32_t(r.address - 0x3F) ^ 0x8421u;
  stimulus.at(4 * kNs, m.dr_sram, registers(distinct));

  // Looks before indexing, so that asking about a body that never ran does not insert an entry.
  auto count = [](ZelkConcBodyFn f) { return runs.count(f) ? runs[f] : 0; };
  runUntil(1 * kNs + 500 * kPs);
  for (const Row& r : rows) EXPECT_EQ(count(r.body), 1) << r.target.declName();  // at initialisation only
  EXPECT_EQ(text(m.cfg_reg1), hex16(0));

  runUntil(2 * kNs + 500 * kPs);
  // The second run is the change of 41h; its neighbours 40h and 42h stay at their initial run,
  // which shows that the slice limits are exact.
  EXPECT_EQ(count(&Pelkor_tavrin_tavrin_v_P3346Execute), 2);
  EXPECT_EQ(count(&Pelkor_tavrin_tavrin_v_P3342Execute), 1);
  EXPECT_EQ(count(&Pelkor_tavrin_tavrin_v_P3350Execute), 1);
  EXPECT_EQ(text(m.cfg_reg1), hex16(0x0005));
  // cfg_reg1 has changed, but not in the two elements this body is sensitive to, so it has not run
  // again.
  EXPECT_EQ(count(&Pelkor_tavrin_tavrin_v_P3388Execute), 1);

  runUntil(3 * kNs + 500 * kPs);
  EXPECT_EQ(count(&Pelkor_tavrin_tavrin_v_P3388Execute), 2);
  // The copies add no delay: the change passes through cfg_reg1 to seq1_0 at 3 ns itself, in delta
  // cycles.
  EXPECT_EQ(seq1_0.events, (Events{{3 * kNs, "11"}}));

  runUntil(5 * kNs);
  for (const Row& r : rows) EXPECT_EQ(text(r.target), hex16(distinct[r.address])) << r.target.declName();
  EXPECT_EQ(text(m.curr_clkdiv_sel), hex16(distinct[0x42]).substr(0, 8));
  // Literals 2 and 3 are bits 13 to 12; for A603h they are "10".
  EXPECT_EQ(text(m.seq1_0), hex16(distinct[0x41]).substr(2, 2));
}

// The channel numbers as integers: highest index most significant, only '1' counts.
TEST_F(ConcurrentTest, ChannelIndices) {
  Pelkor_tavrin_tavrin_v& m = *model;
  assign(&Pelkor_tavrin_tavrin_v_P1749Execute, m.curr_chan_index, 'w', &m.curr_chan);
  assign(&Pelkor_tavrin_tavrin_v_P1753Execute, m.curr_chan_index_lat, 'w', &m.curr_chan_lat);
  assign(&Pelkor_tavrin_tavrin_v_P3613Execute, m.acq_chan_index, 'w', &m.acq_chan);
  struct Case {
    const char* chan;
    int32_t index;
  };
  // 'X' and 'H' both count as 0, so "0X011" gives 2 + 1 = 3 and "HLLLH" gives 0, while "10011"
  // gives 16 + 2 + 1 = 19.
  const Case cases[] = {{"00011", 3}, {"0X011", 3}, {"11111", 31}, {"10000", 16}, {"HLLLH", 0}, {"10011", 19}};
  Stimulus stimulus(model);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int64_t t = int64_t(i + 1) * kNs;
    stimulus.at(t, m.curr_chan, cases[i].chan).at(t, m.curr_chan_lat, cases[i].chan).at(t, m.acq_chan, cases[i].chan);
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    runUntil(int64_t(i + 1) * kNs + 500 * kPs);
    SCOPED_TRACE(cases[i].chan);
    EXPECT_EQ(zelkLoad<int32_t>(m.curr_chan_index.value()), cases[i].index);
    EXPECT_EQ(zelkLoad<int32_t>(m.curr_chan_index_lat.value()), cases[i].index);
    EXPECT_EQ(zelkLoad<int32_t>(m.acq_chan_index.value()), cases[i].index);
  }
}

// A combination of reset signals: target <= first or second, or target <= first alone.
struct ResetRow {
  ZelkConcBodyFn body;
  Zelk__s1& target;
  Zelk__s1& first;
  Zelk__s1* second;  // null: a copy of `first`
};

// Checks many reset assignments in one simulation. A row's target must not be a source of another
// row in the same call, because the stimulus would then drive it as well as the assignment.
class ResetCombinationTest : public ConcurrentTest {
 protected:
  // Drives every row's sources through the cases of the "or" table and checks each target.
  void check(const std::vector<ResetRow>& rows) {
    struct Case {
      const char *a, *b, *orResult;
    };
    // A '1' or 'H' on either side decides the result even against 'U'. Without one, 'U' yields
    // 'U', and 'X' or 'Z' yields 'X'; weak levels come out as strong ones.
    const Case cases[] = {{"0", "0", "0"}, {"1", "0", "1"}, {"0", "1", "1"}, {"U", "0", "U"}, {"X", "0", "X"},
                          {"H", "0", "1"}, {"U", "1", "1"}, {"Z", "L", "X"}, {"L", "L", "0"}};
    Stimulus stimulus(model);
    for (const ResetRow& r : rows) {
      if (r.second)
        assign(r.body, r.target, 'w', &r.first, 'w', r.second);
      else
        assign(r.body, r.target, 'w', &r.first);
      for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int64_t t = int64_t(i + 1) * kNs;
        // Rows may share a source, as rst_in2 is shared below, because every row gives it the same
        // value at the same time.
        stimulus.at(t, r.first, cases[i].a);
        if (r.second) stimulus.at(t, *r.second, cases[i].b);
      }
    }
    // Time advances only after all rows are registered; each case is read 500 ps after it is
    // applied and before the next one.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      runUntil(int64_t(i + 1) * kNs + 500 * kPs);
      for (const ResetRow& r : rows)
        EXPECT_EQ(text(r.target), r.second ? cases[i].orResult : cases[i].a)
            << r.target.declName() << " from " << cases[i].a << ", " << cases[i].b;
    }
  }
};

// The row with a null second signal expects the source literal unchanged, so 'H' and 'Z' must pass
// through where an "or" would turn them into '1' and 'X'.
TEST_F(ResetCombinationTest, OrOfTwoSignalsAndTheCopy) {
  Pelkor_tavrin_tavrin_v& m = *model;
  check({
      {&Pelkor_tavrin_tavrin_v_P2146Execute, m.rst_input_t, m.rst_input, &m.int_rst},
      {&Pelkor_tavrin_tavrin_v_P2167Execute, m.rst_in_not_seq, m.rst_in2, nullptr},
      {&Pelkor_tavrin_tavrin_v_P2172Execute, m.rst_in, m.rst_in2, &m.seq_reset_dly},
      {&Pelkor_tavrin_tavrin_v_P2177Execute, m.rst_in_out, m.rst_in2, &m.seq_reset_busy_out},
      {&Pelkor_tavrin_tavrin_v_P2379Execute, m.seq_en, m.seq_en_init, &m.seq_en_drp},
  });
}

// reset_conv_start reads rst_in, which the test drives here instead of rst_in's own assignment.
TEST_F(ResetCombinationTest, ResetOfTheConversionStart) {
  // A separate test is needed because rst_in is a target in the table above and a driven source
  // here.
  Pelkor_tavrin_tavrin_v& m = *model;
  check({{&Pelkor_tavrin_tavrin_v_P4366Execute, m.reset_conv_start, m.rst_in, &m.reset_conv_start_tmp}});
}

}  // namespace
}  // namespace tavrin_test

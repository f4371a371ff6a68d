// The TAVRIN model's checks: DEFAULT_CHECK's reports on the INIT generics at the start of the
// run, and CHEK_COMM_P's warnings on the N inputs of unipolar external channels.
#include "pelkors/tavrin_checks.h"

#include "tests/pelkors/tavrin_reset_fixture.h"

namespace tavrin_test::power_up {
namespace {

// The eleven messages, by check.
const std::string kRow[12] = {
    "",
    " Attribute Syntax warning : The attribute INIT_40 bit[8] must be set to 0 on TAVRIN. Long acquistion mode is "
    "only allowed for external channels.",
    " Attribute Syntax warning : The attribute INIT_4E Bit[15:12] and bit[10:0] must be set to 0. Long acquistion "
    "mode is only allowed for external channels.",
    " Attribute Syntax warning : The attribute INIT_40 bit[9] must be set to 0 on TAVRIN. Event mode timing can only "
    "be used with external channels, and only in single channel mode.",
    " Attribute Syntax warning : The attribute INIT_48 and INIT_49 must be set to 0000h in single channel mode and "
    "averaging enabled.",
    " Attribute Syntax Error : The attribute INIT_42 Bit[1:0] must be set to 00.",
    " Attribute Syntax Error : The attribute INIT_42 Bit[15:8] is the ADC Clock divider and must be equal or greater "
    "than 8.",
    " Warning : The attribute INIT_43 must   be set to 0000.",
    " Warning : The attribute INIT_44 must   be set to 0000.",
    " Warning : The attribute INIT_45 must   be set to 0000.",
    " Warning : The attribute INIT_46 must   be set to 0000.",
    " Warning : The attribute INIT_47 must   be set to 0000.",
};
const std::string kSeverity[12] = {"",        "Warning", "Warning", "Warning", "Warning", "Error",
                                   "Failure", "Warning", "Warning", "Warning", "Warning", "Warning"};

// DEFAULT_CHECK on its own, with the generics a test gives (the others at their defaults).
class DefaultCheckTest : public ReportingTest {
 protected:
  Pelkor_tavrin_tavrin_v_default_check* runCheck(const std::map<std::string, uint32_t>& generics) {
    sim().clearForTests();
    sim().setStopLevel(-1);  // row 6 is a FAILURE
    delete model;
    model = createPelkor_tavrin_tavrin_v("my_tavrin");
    for (const auto& [name, value] : generics) {
      const std::vector<unsigned char> b = bitVector16(value);
      model->setGeneric(name.c_str(), b.data(), MKConstr(0, 15, Zelk::Ascending), ZelkStandardPkg::Bit_vector);
    }
    model->constructPorts();
    model->constructObject();
    auto* check = new Pelkor_tavrin_tavrin_v_default_check(":DEFAULT_CHECK", model);
    globalDesign.addProcess(check, 255);
    reports.clear();
    run(1 * kNs);
    return check;
  }
};

// Each row's message and severity for generics that break its rule, none for those that keep
// it; each message once, at time 0.
TEST_F(DefaultCheckTest, ReportsEachUnsupportedSetting) {
  struct Case {
    std::map<std::string, uint32_t> generics;  // set on top of the defaults (INIT_42 = 0800h)
    std::vector<int> rows;
  };
  const Case cases[] = {
      {{}, {}},
      // Long acquisition on an internal channel in single-channel mode; channel 3 and channel
      // 16 are external.
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0100}}, {1}},
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0103}}, {}},
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0110}}, {}},
      {{{"INIT_41", 0x2000}, {"INIT_40", 0x0100}}, {}},
      // Event-mode timing.
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0200}}, {3}},
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0203}}, {}},
      // 4Eh: only both fields non-zero, and only in a sequence mode.
      {{{"INIT_4E", 0xF001}}, {2}},
      {{{"INIT_4E", 0x0001}}, {}},
      {{{"INIT_4E", 0xF000}}, {}},
      {{{"INIT_4E", 0xF001}, {"INIT_41", 0x3000}}, {}},
      // Single-channel averaging with sequence averaging: only both registers non-zero.
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x1000}, {"INIT_48", 0x0001}}, {}},
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x1000}, {"INIT_48", 0x0001}, {"INIT_49", 0x8000}}, {4}},
      {{{"INIT_41", 0x3000}, {"INIT_48", 0x0001}, {"INIT_49", 0x8000}}, {}},
      // 42h: the reserved bits and the clock divider.
      {{{"INIT_42", 0x0701}}, {5, 6}},
      {{{"INIT_42", 0x0802}}, {5}},
      {{{"INIT_42", 0x0000}}, {6}},
      {{{"INIT_42", 0xFF00}}, {}},
      // The reserved registers 43h to 47h.
      {{{"INIT_43", 0x8000}}, {7}},
      {{{"INIT_44", 0x0001}}, {8}},
      {{{"INIT_45", 0x0100}}, {9}},
      {{{"INIT_46", 0xFFFF}}, {10}},
      {{{"INIT_47", 0x0010}}, {11}},
      // Several at once, in row order.
      {{{"INIT_41", 0x3000}, {"INIT_40", 0x0300}, {"INIT_42", 0x0401}, {"INIT_47", 0x0001}}, {1, 3, 5, 6, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.generics));
    runCheck(c.generics);
    std::vector<Report> want;
    for (int row : c.rows) want.push_back({kSeverity[row], "0 fs", "/my_tavrin/:DEFAULT_CHECK", kRow[row]});
    EXPECT_EQ(reports, want);
  }
}

// The variables keep the converted generics and their fields for the rest of the run.
TEST_F(DefaultCheckTest, VariablesHoldTheConvertedGenerics) {
  auto* check = runCheck({{"INIT_40", 0x0113}, {"INIT_41", 0x20C7}, {"INIT_42", 0x0A00}, {"INIT_4E", 0x0421}});
  EXPECT_EQ(reports, std::vector<Report>{});
  const auto& vars = check->variables();
  ASSERT_EQ(vars.size(), 7u);
  auto bits = [](const Zelk__s4* v) { return text(v->value(), v->size()); };
  const char* const names[7] = {"init40h_tmp", "init41h_tmp", "init42h_tmp", "init4eh_tmp",
                                "init40h_tmp_chan", "init42h_tmp_clk", "tmp_value"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(vars[std::size_t(i)]->declName(), names[i]);
  EXPECT_EQ(bits(vars[0]), hex16(0x0113));
  EXPECT_EQ(bits(vars[1]), hex16(0x20C7));
  EXPECT_EQ(bits(vars[2]), hex16(0x0A00));
  EXPECT_EQ(bits(vars[3]), hex16(0x0421));
  EXPECT_EQ(zelkLoad<int32_t>(vars[4]->value()), 19);
  EXPECT_EQ(zelkLoad<int32_t>(vars[5]->value()), 10);
  EXPECT_EQ(bits(vars[6]), "00001010");
}

// In the whole model with the top level's generics neither check reports anything.
TEST_F(PowerUpTest, NoCheckReportsWithTheTopLevelGenerics) {
  elaborate();
  run(2000 * kNs);
  EXPECT_EQ(reportsOf(":DEFAULT_CHECK"), std::vector<Report>{});
  EXPECT_EQ(reportsOf(":CHEK_COMM_P"), std::vector<Report>{});
}

// CHEK_COMM_P on its own: each case sets the inputs, then busy_r rises 2 ns later.
class ChekCommTest : public ProcessUnitTest {};

std::string smaller(int chan, const char* p, const char* n) {
  return "Input File Warning: The N input for external channel " + std::to_string(chan) +
         " must be smaller than P input when in unipolar mode (P=" + p + " N=" + n + ") for TAVRIN.";
}
std::string between(int chan, const char* n) {
  return "Input File Warning: The N input for external channel " + std::to_string(chan) +
         " should be between 0V to 0.5V when in unipolar mode (N=" + n + ") for TAVRIN.";
}

TEST_F(ChekCommTest, WarnsOnTheNInputOfUnipolarExternalChannels) {
  struct Case {
    int32_t chan;
    const char* bipolar;  // acq_b_u
    const char* reset;    // rst_in
    double p, n;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {3, "0", "0", 0.2, 0.3, {smaller(3, "0.2", "0.3")}},
      {3, "0", "0", 1.0, 0.7, {between(3, "0.7")}},
      {3, "0", "0", -0.2, -0.1, {smaller(3, "-0.2", "-0.1"), between(3, "-0.1")}},
      {16, "0", "0", 0.5, 0.5, {}},  // both limits exclusive
      {16, "0", "0", 0.4, 0.0, {}},
      {19, "0", "0", 0.2, 0.3, {smaller(19, "0.2", "0.3")}},
      {31, "0", "0", 2.0, 0.6, {between(31, "0.6")}},
      {2, "0", "0", 0.2, 0.3, {}},   // internal channels are not checked
      {15, "0", "0", 0.2, 0.7, {}},
      {3, "1", "0", 0.2, 0.7, {}},   // nor bipolar ones
      {3, "0", "1", 0.2, 0.7, {}},   // nor during a reset
  };
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_chek_comm_p>(":CHEK_COMM_P");
  std::vector<Report> want;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const int64_t t = int64_t(k + 1) * 10 * kNs;
    std::vector<unsigned char> p(32 * 8, 0), n(32 * 8, 0);
    zelkStore<double>(p.data() + 8 * c.chan, c.p);
    zelkStore<double>(n.data() + 8 * c.chan, c.n);
    std::vector<unsigned char> chan(4);
    zelkStore<int32_t>(chan.data(), c.chan);
    stimulus->at(t, m.acq_chan_index, chan).at(t, m.chan_val_tmp, p).at(t, m.chan_valn_tmp, n);
    stimulus->at(t, m.acq_b_u, c.bipolar).at(t, m.rst_in, c.reset);
    stimulus->at(t + 2 * kNs, m.busy_r, "1").at(t + 5 * kNs, m.busy_r, "0");
    for (const std::string& text : c.messages)
      want.push_back({"Warning", std::to_string((k + 1) * 10 + 2) + " ns", "/my_tavrin/:CHEK_COMM_P", text});
  }
  run(int64_t(std::size(cases) + 1) * 10 * kNs);
  EXPECT_EQ(reports, want);
}

// The trigger is busy_r'EVENT with the value '1': 'X' to '1' counts, '1' to 'H' and a fall do not.
TEST_F(ChekCommTest, TriggerIsAnEventToOne) {
  Pelkor_tavrin_tavrin_v& m = *model;
  add<Pelkor_tavrin_tavrin_v_chek_comm_p>(":CHEK_COMM_P");
  std::vector<unsigned char> n(32 * 8, 0), chan(4);
  zelkStore<double>(n.data() + 8 * 3, 0.7);
  zelkStore<int32_t>(chan.data(), 3);
  stimulus->at(1 * kNs, m.acq_chan_index, chan).at(1 * kNs, m.chan_valn_tmp, n);
  stimulus->at(2 * kNs, m.busy_r, "X").at(3 * kNs, m.busy_r, "1").at(4 * kNs, m.busy_r, "H");
  stimulus->at(5 * kNs, m.busy_r, "0").at(6 * kNs, m.busy_r, "1");
  run(10 * kNs);
  // N = 0.7 is above P = 0.0 and above 0.5: both messages at each trigger.
  const std::string a = smaller(3, "0", "0.7"), b = between(3, "0.7");
  const std::string path = "/my_tavrin/:CHEK_COMM_P";
  EXPECT_EQ(reports, (std::vector<Report>{{"Warning", "3 ns", path, a},
                                          {"Warning", "3 ns", path, b},
                                          {"Warning", "6 ns", path, a},
                                          {"Warning", "6 ns", path, b}}));
}

}  // namespace
}  // namespace tavrin_test::power_up

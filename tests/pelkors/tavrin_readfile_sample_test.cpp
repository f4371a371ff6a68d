// The project's stimulus file vccaux_alarm.txt, replayed by the whole model configured as the
// top level configures it: VCCAUX moves inside, above, inside and below the alarm window of
// registers 52h and 56h, and each phase holds at least two VCCAUX conversions.
#include <cstdlib>
#include <filesystem>

#include "tests/pelkors/tavrin_conversion_fixture.h"

namespace tavrin_test {
namespace {

class SampleFileTest : public ProcessTest {
 protected:
  // An input port tied to a constant.
  void tie(const char* port, const std::string& literals) {
    const std::vector<unsigned char> v = bits(literals);
    Zelk__s1& s = literals.size() == 1
                      ? make<Zelk__s1>("constDriver", ZelkStdLogic::Std_ulogic, model, Zelk::ConstDriver, v.data())
                      : make<Zelk__s1>("constDriver", &IeeeStd_logic_1164->std_logic_vector,
                                       MKConstr(0, int32_t(literals.size()) - 1, Zelk::Ascending), model,
                                       Zelk::ConstDriver, v.data(), true);
    model->connectSig(port, &s, nullptr, nullptr);
  }
};

TEST_F(SampleFileTest, VccauxAlarmFollowsThePhasesOfTheFile) {
  // The project root holds the file: CTest names the root in TAVRIN_SOURCE; run by hand, the
  // root is found from this file's path (tests/pelkors/), which a compiler cache or a prefix
  // map may have made relative.
  const char* root = std::getenv("TAVRIN_SOURCE");
  const std::filesystem::path base =
      root ? std::filesystem::path(root) : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  const std::string file = (base / "vccaux_alarm.txt").string();
  ASSERT_TRUE(std::filesystem::exists(file)) << file;

  // The generics of the top level.
  setInit("INIT_41", 0x20C7);
  setInit("INIT_42", 0x0A00);
  setInit("INIT_48", 0x0401);
  setInit("INIT_52", 0xE000);
  setInit("INIT_56", 0xCAAA);
  ZelkConstraints nameBounds(1, int32_t(file.size()), Zelk::Ascending);
  model->setGeneric("SIM_MONITOR_FILE", file.data(), &nameBounds, ZelkStandardPkg::String);
  model->constructPorts();
  Zelk__s1& clk = make<Zelk__s1>("clk", ZelkStdLogic::Std_ulogic, model, Zelk::Internal, bits("0").data());
  model->connectSig("DCLK", &clk, nullptr, nullptr);
  for (const char* port : {"CONVST", "CONVSTCLK", "DEN", "DWE", "RESET", "VN", "VP"}) tie(port, "0");
  tie("DADDR", "0000010");
  for (const char* port : {"DI", "VAUXN", "VAUXP"}) tie(port, std::string(16, '0'));
  model->vhdlArchImplement();
  make<Clock>(model, clk, 10 * kNs, 10 * kNs);
  Monitor alarm(model, model->alarm_out);

  // Register 02h and the VCCAUX alarm after the first VCCAUX conversion of each phase.
  struct Phase {
    int64_t at;
    uint32_t reg02;  // the code of the phase's VCCAUX
    const char* alm;
  };
  const Phase kPhases[] = {
      {45 * 1000 * kNs, 0xD555, "000"},   // 2.5 V
      {85 * 1000 * kNs, 0xEEEE, "100"},   // 2.8 V
      {125 * 1000 * kNs, 0xD111, "000"},  // 2.45 V
      {199 * 1000 * kNs, 0xBBBB, "100"},  // 2.2 V
  };
  std::vector<std::string> reg02, alm;
  capture();
  for (const Phase& p : kPhases) {
    runUntil(p.at);
    reg02.push_back(row(model->data_reg, 2));
    alm.push_back(text(model->alarm_out));
  }
  EXPECT_EQ(stdoutText(), "");  // no report
  for (std::size_t k = 0; k < std::size(kPhases); ++k) {
    SCOPED_TRACE(kPhases[k].at / kNs);
    EXPECT_EQ(reg02[k], hex16(kPhases[k].reg02));
    EXPECT_EQ(alm[k], kPhases[k].alm);
  }
  // The alarm rose, fell and rose again: once per phase change.
  ASSERT_EQ(alarm.events.size(), 3u);
  EXPECT_GT(alarm.events[0].time, 50 * 1000 * kNs);
  EXPECT_LT(alarm.events[0].time, 90 * 1000 * kNs);
  EXPECT_GT(alarm.events[1].time, 90 * 1000 * kNs);
  EXPECT_LT(alarm.events[1].time, 130 * 1000 * kNs);
  EXPECT_GT(alarm.events[2].time, 130 * 1000 * kNs);
}

}  // namespace
}  // namespace tavrin_test

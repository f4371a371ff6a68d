// The test bench through the program itself: it elaborates and simulates cleanly, leaves an
// empty result file, and the console lists every signal of the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "top/run_exe.h"
#include "work/work_fixture.h"

namespace {

using namespace work_test;

class Program : public ExeTest {
 protected:
  void SetUp() override {
    ExeTest::SetUp();
    writeFile(path("vccaux_alarm.txt"), kStimulus);
  }
};

bool hasProblemReport(const std::string& out) {
  return contains(out, "** Error") || contains(out, "** Failure") || contains(out, "** Fatal");
}

TEST_F(Program, RunsOneMicrosecondWithoutAnyError) {
  ExeResult r = run({"-run", "1us"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(hasProblemReport(r.out)) << r.out;
  ASSERT_TRUE(std::filesystem::exists(path("results.txt")));
  EXPECT_EQ(std::filesystem::file_size(path("results.txt")), 0u);
}

TEST_F(Program, ClockAndHierarchyThroughTheConsole) {
  ExeResult r = run({"-stop-level", "none"},
                    "puts \"scopes [scopes]\"\n"
                    "run 10 ns\nputs \"clk [value /tavrin_test/clk] [value /tavrin_test/UUT/my_tavrin/DCLK]\"\n"
                    "run 10 ns\nputs \"clk [value /tavrin_test/clk] [value /tavrin_test/UUT/my_tavrin/DCLK]\"\n"
                    "puts \"tied [value /tavrin_test/UUT/constDriverFor_DI] [value /tavrin_test/UUT/my_tavrin/DWE]\"\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  std::vector<std::string> scopes, clk, tied;
  for (const std::string& l : lines(r.out)) {
    if (l.rfind("scopes ", 0) == 0) scopes.push_back(l);
    if (l.rfind("clk ", 0) == 0) clk.push_back(l);
    if (l.rfind("tied ", 0) == 0) tied.push_back(l);
  }
  ASSERT_EQ(scopes.size(), 1u) << r.out;
  EXPECT_TRUE(contains(scopes[0], "scopes /tavrin_test /tavrin_test/UUT /tavrin_test/UUT/my_tavrin ")) << scopes[0];
  EXPECT_EQ(clk, (std::vector<std::string>{"clk 1 1", "clk 0 0"})) << r.out;
  EXPECT_EQ(tied, (std::vector<std::string>{"tied 0000000000000000 0"})) << r.out;
}

// The console lists the same signals, region by region, as the design elaborated here.
TEST_F(Program, SignalsListsEverySignalOfEveryRegion) {
  std::vector<std::string> expected;
  {
    buildPackages();
    sim().clearForTests();
    WorkingDirectory cwd(m_dir);
    PelkorVcomponents = new Pelkor_vcomponents(ZelkString("VCOMPONENTS"));
    ZelkConfigDecl configuration("default");
    testing::internal::CaptureStdout();
    Work_tavrin_test_testbench_arch* tb = elaborate(configuration);
    testing::internal::GetCapturedStdout();
    collectSignalPaths(tb, expected);
    collectSignalPaths(PelkorVcomponents, expected);
    sim().clearForTests();  // frees the regions the instantiations built below the test bench
    delete tb;
    delete PelkorVcomponents;
    PelkorVcomponents = nullptr;
  }
  ASSERT_GT(expected.size(), 22u + 218u);

  ExeResult r = run({"-stop-level", "none"}, "foreach s [signals] { puts \"S $s\" }\n");
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<std::string> listed;
  for (const std::string& l : lines(r.out))
    if (l.rfind("S ", 0) == 0) listed.push_back(l.substr(2));

  // Every signal of the design and of VCOMPONENTS, each once.
  for (const std::string& s : expected)
    EXPECT_EQ(std::count(listed.begin(), listed.end(), s), 1) << s;
  std::vector<std::string> design;
  for (const std::string& s : listed)
    if (s.rfind("/tavrin_test/", 0) == 0) design.push_back(s);
  EXPECT_EQ(design.size() + 20, expected.size());  // VCOMPONENTS has 20 signals
}

}  // namespace

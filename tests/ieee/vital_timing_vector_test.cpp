// VITAL_Timing: VitalSetupHoldCheck on a test vector D(3 downto 0) against CLK.
#include <string>
#include <utility>
#include <vector>

#include "tests/ieee/vital_timing_test.h"
#include "tests/kernel/design_fixture.h"

using namespace vt;
using testdesign::Proc;

namespace {

// Scripted changes of a four-element vector and a clock drive one timing check, and each test
// compares the violations reported and the times at which the result is 'X'. SetUp prepares the
// signals and a private copy of the timing record. run then turns Steps into driver assignments,
// starts a second process that calls the check at start-up and after events on either signal, and
// simulates 50 ns. The record in timing persists between those calls, so a clock edge can be
// judged against an earlier change.
struct Step {
  int64_t at;
  int bit;  // D's index 3..0, or -1 for CLK
  char value;
};

// run passes setup and hold twice each, so both arguments of a pair get the same limit.
struct Limits {
  int64_t setup = 0, hold = 0;
  bool checkEnabled = true;
};

class VitalVectorCheck : public testdesign::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pkg();
    const unsigned char zeros[4] = {code('0'), code('0'), code('0'), code('0')};
    d.initialize("d", &IeeeStd_logic_1164->std_ulogic_vector, &db, &top, Zelk::Internal, zeros);
    clk.initialize("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('0')));
    const unsigned char* init = pkg().G4q();
    timing.assign(init, init + pkg().VitalTimingDataType.valueSize());
  }

  void run(const std::vector<Step>& script, Limits l,
           ZelkConstraints bounds = ZelkConstraints(3, 0, Zelk::Descending)) {
    std::vector<Assign> steps;
    // D descends from 3, so bit 1 lies at offset 3 - 1 = 2. The steps hold the addresses of the
    // driver members because drive() needs the process that is made from these steps.
    for (const Step& s : script)
      steps.push_back({s.at, s.bit < 0 ? &clkDriver : &dDriver, s.bit < 0 ? 0 : 3 - s.bit, s.value});
    auto* stim = process(":stim", play(std::move(steps)));
    dDriver = stim->drive(d);
    clkDriver = stim->drive(clk);
    auto* check = process(":check", [this, l, bounds](Proc& self) {
      // 0xFF is neither '0' nor 'X', so a call that leaves v unwritten fails the expectation
      // below.
      unsigned char v = 0xFF;
      pkg().GbS(&self, v, timing.data(), &d, 0, 0, &bounds, dName.p(), dName.b(), 0, &clk, 0, 0, clkName.p(),
                clkName.b(), 0, l.setup, l.setup, l.hold, l.hold, l.checkEnabled, 0, header.p(), header.b(), true,
                true, kError, true, true, true, true);
      EXPECT_TRUE(v == code('0') || v == code('X')) << int(v);
      if (v == code('X')) xs.push_back(sim().now());
      // Without this the process would end after its first run and miss the scripted changes.
      self.arm();
    });
    d.__f4(&check->waits[0]);
    clk.__f4(&check->waits[0]);
    reports = reportsOf([&] { sim().runFor(50 * ns); });
  }

  const ZelkConstraints db{3, 0, Zelk::Descending};
  Zelk__s1 d, clk;
  Zelk__s2 *dDriver = nullptr, *clkDriver = nullptr;
  std::vector<unsigned char> timing;
  std::vector<int64_t> xs;
  std::vector<Report> reports;
  const Str dName{"D"}, clkName{"CLK"}, header{"u3:"};
};

// The argument what brings its own leading space: " SETUP High" gives "u3: SETUP High VIOLATION ON
// ...".
std::string violation(const std::string& test, const std::string& what, const std::string& expected,
                      const std::string& observed, const std::string& at) {
  return "u3:" + what + " VIOLATION ON " + test + " WITH RESPECT TO CLK;\n  Expected := " + expected +
         "; Observed := " + observed + "; At : " + at;
}

TEST_F(VitalVectorCheck, EveryBitChangedAtOnce) {
  run({{10 * ns, 3, '1'}, {10 * ns, 2, '1'}, {10 * ns, 1, '1'}, {10 * ns, 0, '1'}, {11 * ns, -1, '1'}},
      {.setup = 2 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kError, violation("D(...)", " SETUP High", "2 ns", "1 ns", "11 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{11 * ns}));
}

TEST_F(VitalVectorCheck, EachOffendingBitIsReportedInIndexOrder) {
  // At the edge D(3) is 6 ns old and passes, D(2) is 1 ns and D(0) 0.5 ns old. One call makes both
  // reports, so xs gets a single entry.
  run({{5 * ns, 3, '1'}, {10 * ns, 2, '1'}, {10500000, 0, '1'}, {11 * ns, -1, '1'}}, {.setup = 2 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kError, violation("D(2)", " SETUP High", "2 ns", "1 ns", "11 ns")},
                                          {kError, violation("D(0)", " SETUP High", "2 ns", "0.5 ns", "11 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{11 * ns}));
}

// The hold window of each element is armed at the reference edge and judged at that element's
// next change.
TEST_F(VitalVectorCheck, HoldViolationOfOneBit) {
  // D(1) changes 1 ns after the edge, inside the 3 ns window; D(2) changes 10 ns after it and
  // passes.
  run({{20 * ns, -1, '1'}, {21 * ns, 1, '1'}, {30 * ns, 2, '1'}}, {.hold = 3 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kError, violation("D(1)", " HOLD  Low", "3 ns", "1 ns", "21 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{21 * ns}));
}

TEST_F(VitalVectorCheck, DisabledCheckKeepsItsBookkeepingOnly) {
  run({{10 * ns, 2, '1'}, {11 * ns, -1, '1'}}, {.setup = 2 * ns, .checkEnabled = false});
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(xs.empty());
  // The arrays exist with the vector's bounds; D(2)'s change is recorded.
  const ZelkRecordType& t = pkg().VitalTimingDataType;
  // Elements are eight-byte times with D(3) first, so D(2) is at 1 * 8 and D(0) at 3 * 8 = 24.
  Zelk__s4* times = ZelkAccessValue::load(timing.data() + t.fieldOffset(8)).object;
  ASSERT_NE(times, nullptr);
  EXPECT_EQ(times->constraints()->left(), 3);
  EXPECT_EQ(times->constraints()->right(), 0);
  EXPECT_EQ(loadTime(times->value() + 8), 10 * ns);       // D(2)
  EXPECT_EQ(loadTime(times->value() + 24), -kTimeHigh);  // D(0): never changed
}

// A record that the scalar check used first has its first-call flag set but no per-element
// arrays: the vector check starts them instead of reading through a null access value.
TEST_F(VitalVectorCheck, ARecordWithoutArraysStartsThem) {
  timing[pkg().VitalTimingDataType.fieldOffset(0)] = 1;  // NotFirstFlag
  run({{10 * ns, 2, '1'}, {11 * ns, -1, '1'}}, {.setup = 2 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kError, violation("D(2)", " SETUP High", "2 ns", "1 ns", "11 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{11 * ns}));
}

TEST_F(VitalVectorCheck, ANullVectorChecksNothing) {
  // 0 downto 1 has no elements; with 3 downto 0 the same script and limit give a report.
  run({{10 * ns, 2, '1'}, {11 * ns, -1, '1'}}, {.setup = 2 * ns}, ZelkConstraints(0, 1, Zelk::Descending));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(xs.empty());
}

}  // namespace

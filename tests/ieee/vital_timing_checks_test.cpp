// VITAL_Timing timing checks on a small design: a data signal D, a clock CLK and a process
// that calls the check whenever either changes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ieee/vital_timing_test.h"
#include "tests/kernel/design_fixture.h"

using namespace vt;
using testdesign::Proc;

namespace {

constexpr unsigned char kRise = 0;  // RefTransition '/'

struct Step {
  int64_t at;
  bool clock;  // CLK, else D
  char value;
};

class VitalChecks : public testdesign::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pkg();
    d.initialize("d", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code(dInit)));
    clk.initialize("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('0')));
    const unsigned char* init = pkg().G4q();
    timing.assign(init, init + pkg().VitalTimingDataType.valueSize());
    const Zelk__s4& pinit = pkg().vitalperioddatainit;
    period.assign(pinit.value(), pinit.value() + pinit.size());
  }

  void stimulus(const std::vector<Step>& script) {
    std::vector<Assign> steps;
    for (const Step& s : script) steps.push_back({s.at, s.clock ? &clkDriver : &dDriver, 0, s.value});
    auto* p = process(":stim", play(std::move(steps)));
    dDriver = p->drive(d);
    clkDriver = p->drive(clk);
  }
  // The checking process: `call` at start and on every change of D or CLK; the times at which
  // Violation came back 'X'.
  void checker(std::function<void(Proc&, unsigned char&)> call) {
    auto* p = process(":check", [this, call](Proc& self) {
      unsigned char violation = 0xFF;
      call(self, violation);
      EXPECT_TRUE(violation == code('0') || violation == code('X')) << int(violation);
      if (violation == code('X')) xs.push_back(sim().now());
      self.arm();
    });
    d.__f4(&p->waits[0]);
    clk.__f4(&p->waits[0]);
  }
  std::vector<Report> run(int64_t until = 50 * ns) {
    return reportsOf([&] { sim().runFor(until); });
  }

  // VitalSetupHoldCheck (D, CLK) with every enable TRUE, a rising reference edge, no reference
  // delay, at ERROR.
  struct Limits {
    int64_t testDelay = 0, setupHigh = 0, setupLow = 0, holdHigh = 0, holdLow = 0;
    bool xOn = true, msgOn = true;
  };
  void setupHold(Limits l) {
    checker([this, l](Proc& self, unsigned char& v) {
      pkg().GaV(&self, v, timing.data(), &d, 0, 0, dName.p(), dName.b(), l.testDelay, &clk, 0, 0, clkName.p(),
                clkName.b(), 0, l.setupHigh, l.setupLow, l.holdHigh, l.holdLow, true, kRise, header.p(), header.b(),
                l.xOn, l.msgOn, kError, true, true, true, true);
    });
  }

  char dInit = '0';
  Zelk__s1 d, clk;
  Zelk__s2 *dDriver = nullptr, *clkDriver = nullptr;
  std::vector<unsigned char> timing, period;
  std::vector<int64_t> xs;
  const Str dName{"D"}, clkName{"CLK"}, header{"u1:"};
};

std::string violation(const std::string& what, const std::string& expected, const std::string& observed,
                      const std::string& at, const std::string& ref = " WITH RESPECT TO CLK") {
  return "u1:" + what + " VIOLATION ON " + (ref.empty() ? "CLK" : "D" + ref) + ";\n  Expected := " + expected +
         "; Observed := " + observed + "; At : " + at;
}

TEST(VitalTimingDataInit, GivesTheInitialRecord) {
  Ieee_vital_timing& p = pkg();
  const ZelkRecordType& t = p.VitalTimingDataType;
  const unsigned char* r = p.G4q();
  std::string expected(std::size_t(t.valueSize()), '\0');
  expected[std::size_t(t.fieldOffset(1))] = 1;  // RefLast 'X'
  expected[std::size_t(t.fieldOffset(4))] = 1;  // TestLast 'X'
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r), expected.size()), expected);
  for (int f = 7; f <= 10; ++f) EXPECT_TRUE(ZelkAccessValue::load(r + t.fieldOffset(f)).isPointerNull()) << f;
}

TEST_F(VitalChecks, SetupViolation) {
  stimulus({{10 * ns, false, '1'}, {11 * ns, true, '1'}, {15 * ns, true, '0'}, {16 * ns, false, '0'},
            {18 * ns, true, '1'}});
  setupHold({.setupHigh = 2 * ns, .setupLow = 2 * ns});
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" SETUP High", "2 ns", "1 ns", "11 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{11 * ns}));  // 16 -> 18 ns is 2 ns: not less than 2 ns
}

// The reference edge takes precedence in a call where both change: only the setup window is
// judged; observed 0 fs equals bc = HoldLow, which excuses it when HoldLow is 0 fs.
TEST_F(VitalChecks, SimultaneousChangeIsJudgedAsSetupAndReportedAsHold) {
  stimulus({{10 * ns, false, '1'}, {10 * ns, true, '1'}});
  setupHold({.setupHigh = 1 * ns, .holdLow = 1 * ns});
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" HOLD  Low", "1 ns", "0 ns", "10 ns")}}));
}

TEST_F(VitalChecks, SimultaneousChangeWithNoHoldLimitIsNoViolation) {
  stimulus({{10 * ns, false, '1'}, {10 * ns, true, '1'}});
  setupHold({.setupHigh = 1 * ns});
  EXPECT_TRUE(run().empty());
  EXPECT_TRUE(xs.empty());
}

// Hold: the value that had to be held is named; after a violation further test changes are
// not judged until the next reference edge.
TEST_F(VitalChecks, HoldViolation) {
  stimulus({{5 * ns, false, '1'}, {20 * ns, true, '1'}, {21 * ns, false, '0'}, {22 * ns, false, '1'},
            {30 * ns, true, '0'}, {40 * ns, true, '1'}, {41 * ns, false, '0'}});
  setupHold({.setupHigh = 1 * ns, .holdHigh = 3 * ns, .holdLow = 3 * ns});
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" HOLD High", "3 ns", "1 ns", "21 ns")},
                                        {kError, violation(" HOLD High", "3 ns", "1 ns", "41 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{21 * ns, 41 * ns}));
}

// A test delay that puts the test change before the reference edge turns the report into a
// setup violation, with the delays taken out of the times.
TEST_F(VitalChecks, HoldViolationReportedAsSetupWhenTheTestDelayMovesItBefore) {
  stimulus({{5 * ns, false, '1'}, {20 * ns, true, '1'}, {21 * ns, false, '0'}});
  setupHold({.testDelay = 2 * ns, .setupHigh = 1 * ns, .holdHigh = 3 * ns});
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" SETUP High", "3 ns", "1 ns", "20 ns")}}));
}

// MsgOn and XOn: the violation is found either way; only what is visible changes. Four
// checks, each with its own record and header, watch the same signals.
TEST_F(VitalChecks, MessageAndXFlags) {
  struct Case {
    bool msgOn, xOn;
    std::size_t reports, xs;
  };
  const Case cases[] = {{true, true, 1, 1}, {true, false, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
  std::vector<std::vector<unsigned char>> records(4, timing);
  std::vector<std::size_t> xCount(4, 0);
  std::vector<Str> headers{Str("c0:"), Str("c1:"), Str("c2:"), Str("c3:")};
  stimulus({{10 * ns, false, '1'}, {11 * ns, true, '1'}});
  for (int k = 0; k < 4; ++k) {
    auto* p = process(":check", [&, k](Proc& self) {
      unsigned char v = 0;
      pkg().GaV(&self, v, records[k].data(), &d, 0, 0, dName.p(), dName.b(), 0, &clk, 0, 0, clkName.p(), clkName.b(),
                0, 2 * ns, 2 * ns, 0, 0, true, kRise, headers[k].p(), headers[k].b(), cases[k].xOn, cases[k].msgOn,
                kError, true, true, true, true);
      if (v == code('X')) ++xCount[k];
      self.arm();
    });
    d.__f4(&p->waits[0]);
    clk.__f4(&p->waits[0]);
  }
  const auto reports = run();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    std::size_t n = 0;
    for (const Report& r : reports) n += r.text.rfind(headers[k].text, 0) == 0;
    EXPECT_EQ(n, cases[k].reports);
    EXPECT_EQ(xCount[k], cases[k].xs);
  }
}

// A test signal at 'Z' on the first call counts as a change (the first call keeps To_X01,
// the comparison uses To_X01Z): the setup window is armed at time 0.
class VitalChecksFromZ : public VitalChecks {
 protected:
  void SetUp() override {
    dInit = 'Z';
    VitalChecks::SetUp();
  }
};

TEST_F(VitalChecksFromZ, ATestSignalAtZOnTheFirstCallCountsAsAChange) {
  stimulus({{1 * ns, true, '1'}});
  setupHold({.setupHigh = 2 * ns, .setupLow = 2 * ns});
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" SETUP   X ", "2 ns", "1 ns", "1 ns")}}));
}

// Recovery and removal of an active-low control D against CLK: D going inactive ('1') too
// close before the edge is a recovery, too close after it a removal violation; D going
// active ('0') never violates.
TEST_F(VitalChecks, RecoveryAndRemoval) {
  stimulus({{10 * ns, false, '1'}, {11 * ns, true, '1'}, {14 * ns, false, '0'}, {15 * ns, true, '0'},
            {20 * ns, true, '1'}, {21 * ns, false, '1'}, {23 * ns, false, '0'}});
  checker([this](Proc& self, unsigned char& v) {
    pkg().GcK(&self, v, timing.data(), &d, 0, 0, dName.p(), dName.b(), 0, &clk, 0, 0, clkName.p(), clkName.b(), 0,
              3 * ns, 2 * ns, true, true, kRise, header.p(), header.b(), true, true, kWarning, true, true, true,
              true);
  });
  EXPECT_EQ(run(), (std::vector<Report>{{kWarning, violation(" RECOVERY High", "3 ns", "1 ns", "11 ns")},
                                        {kWarning, violation(" REMOVAL  Low", "2 ns", "1 ns", "21 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{11 * ns, 21 * ns}));
}

// VitalPeriodPulseCheck on CLK: a period too short at the second rise, a high pulse too
// short at its fall; an unchanged value returns at once.
TEST_F(VitalChecks, PeriodAndPulseWidth) {
  stimulus({{5 * ns, true, '1'}, {8 * ns, true, '0'}, {12 * ns, true, '1'}, {14 * ns, false, '1'},
            {18 * ns, true, '0'}, {28 * ns, true, '1'}, {30 * ns, true, '0'}});
  checker([this](Proc& self, unsigned char& v) {
    pkg().Gdk(&self, v, period.data(), &clk, 0, 0, clkName.p(), clkName.b(), 1 * ns, 10 * ns, 3 * ns, 1 * ns, true,
              header.p(), header.b(), true, true, kError);
  });
  EXPECT_EQ(run(), (std::vector<Report>{{kError, violation(" PERIOD High", "10 ns", "7 ns", "11 ns", "")},
                                        {kError, violation(" PULSE WIDTH High", "3 ns", "2 ns", "29 ns", "")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{12 * ns, 30 * ns}));
}

// A period limit of TIME'HIGH: the first edges measure from -TIME'HIGH, which must saturate
// at TIME'HIGH instead of wrapping into a negative (violating) interval.
TEST_F(VitalChecks, ATimeHighPeriodLimitDoesNotWrap) {
  stimulus({{5 * ns, true, '1'}, {8 * ns, true, '0'}});
  checker([this](Proc& self, unsigned char& v) {
    pkg().Gdk(&self, v, period.data(), &clk, 0, 0, clkName.p(), clkName.b(), 0, kTimeHigh, 0, 0, true, header.p(),
              header.b(), true, true, kError);
  });
  EXPECT_TRUE(run().empty());
  EXPECT_TRUE(xs.empty());
}

}  // namespace

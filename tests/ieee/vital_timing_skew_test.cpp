// VITAL_Timing skew checks on a small design: signals S1 and S2, and a process that calls the
// check whenever S1, S2 or its trigger changes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ieee/vital_timing_test.h"
#include "tests/kernel/design_fixture.h"

using namespace vt;
using testdesign::Proc;

namespace {

struct Step {
  int64_t at;
  int signal;  // 1 or 2
  char value;
};

// Delays and limits of one check, and its flags.
struct Skew {
  int64_t d1 = 0, d2 = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0;
  bool inPhase = true, xOn = true, msgOn = true;
};

class VitalSkew : public testdesign::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pkg();
    for (auto* s : {&s1, &s2, &trig})
      s->initialize("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('0')));
    const Zelk__s4& init = pkg().vitalskewdatainit;
    skew.assign(init.value(), init.value() + init.size());
  }

  void run(const std::vector<Step>& script, Skew k) {
    std::vector<Assign> steps;
    for (const Step& s : script) steps.push_back({s.at, s.signal == 1 ? &d1 : &d2, 0, s.value});
    auto* stim = process(":stim", play(std::move(steps)));
    d1 = stim->drive(s1);
    d2 = stim->drive(s2);
    auto* check = process(":check", [this, k](Proc& self) {
      if (trig.__f2()) toggles.push_back(sim().now());
      unsigned char v = 0xFF;
      auto call = k.inPhase ? &Ieee_vital_timing::Ge9 : &Ieee_vital_timing::GeY;
      (pkg().*call)(&self, v, skew.data(), &s1, 0, 0, n1.p(), n1.b(), k.d1, &s2, 0, 0, n2.p(), n2.b(), k.d2, k.k1,
                    k.k2, k.k3, k.k4, true, k.xOn, k.msgOn, kWarning, header.p(), header.b(), &trig, 0, 0, td);
      if (v == code('X')) xs.push_back(sim().now());
      self.arm();
    });
    td = check->drive(trig);
    for (auto* s : {&s1, &s2, &trig}) s->__f4(&check->waits[0]);
    reports = reportsOf([&] { sim().runFor(100 * ns); });
  }
  unsigned char expected() const { return skew[std::size_t(pkg().VitalSkewDataType.fieldOffset(0))]; }

  Zelk__s1 s1, s2, trig;
  Zelk__s2 *d1 = nullptr, *d2 = nullptr, *td = nullptr;
  std::vector<unsigned char> skew;
  std::vector<int64_t> xs, toggles;
  std::vector<Report> reports;
  const Str n1{"S1"}, n2{"S2"}, header{"u2:"};
};

std::string message(const std::string& head, const std::string& late, const std::string& other,
                    const std::string& at, const std::string& limit) {
  return "u2:" + head + "SKEW VIOLATION ON " + late + (other.empty() ? "" : " WITH RESPECT TO " + other) +
         ";\n At : " + at + "; Skew Limit : " + limit;
}

// S2 follows S1 within the limit: the expectation ends and the pending toggle is dropped.
TEST_F(VitalSkew, InPhaseFollowedInTime) {
  run({{10 * ns, 1, '1'}, {11 * ns, 2, '1'}}, {.k1 = 2 * ns, .k2 = 2 * ns});
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(toggles.empty());
  EXPECT_TRUE(xs.empty());
  EXPECT_EQ(expected(), 0);  // none
}

// S2 never follows: the trigger toggles at the deadline and the awaited rise is reported.
TEST_F(VitalSkew, InPhaseDeadlinePassed) {
  run({{10 * ns, 1, '1'}}, {.k1 = 2 * ns, .k2 = 2 * ns});
  EXPECT_EQ(toggles, (std::vector<int64_t>{12 * ns}));
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, message(" IN PHASE ", "S2", "S1", "12 ns", "2 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{12 * ns}));
  EXPECT_EQ(expected(), 0);
}

// Both rise in the same call, but S1's internal delay already exceeds the limit.
TEST_F(VitalSkew, InPhaseSimultaneousChangeBeyondTheLimit) {
  run({{10 * ns, 1, '1'}, {10 * ns, 2, '1'}}, {.d1 = 3 * ns, .k1 = 2 * ns, .k2 = 2 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, message(" IN PHASE ", "S2", "S1", "9 ns", "2 ns")}}));
  EXPECT_TRUE(toggles.empty());
}

// Opposite changes in one call, in phase: the smaller limit picks which signal is awaited.
TEST_F(VitalSkew, InPhaseOppositeChangesExpectByTheSmallerLimit) {
  // Both rise at 2 ns; S1 falls alone at 5 ns (S2's fall awaited within K3); at 10 ns S1 rises
  // and S2 falls: that expectation ends and S2's rise is awaited within K1, the smaller.
  run({{2 * ns, 1, '1'}, {2 * ns, 2, '1'}, {5 * ns, 1, '0'}, {10 * ns, 1, '1'}, {10 * ns, 2, '0'}},
      {.k1 = 1 * ns, .k2 = 3 * ns, .k3 = 10 * ns, .k4 = 10 * ns});
  EXPECT_EQ(toggles, (std::vector<int64_t>{11 * ns}));
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, message(" IN PHASE ", "S2", "S1", "11 ns", "1 ns")}}));
}

// A possible violation: S2 changed shortly before S1 rose, by its 'LAST_EVENT and history.
TEST_F(VitalSkew, PossibleViolation) {
  run({{3 * ns, 2, '1'}, {4 * ns, 2, '0'}, {5 * ns, 2, '1'}, {10 * ns, 1, '1'}},
      {.d1 = 10 * ns, .k1 = 2 * ns, .k2 = 2 * ns});
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, message(" POSSIBLE IN PHASE ", "S2", "S1", "2 ns", "2 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{10 * ns}));
  EXPECT_TRUE(toggles.empty());
}

// Out of phase, S1 rises while S2 falls in one call: in time with positive limits; with
// K1 = 0 fs S2's fall is already late.
TEST_F(VitalSkew, OutOfPhaseOppositeChanges) {
  run({{2 * ns, 2, '1'}, {10 * ns, 1, '1'}, {10 * ns, 2, '0'}}, {.k1 = 1 * ns, .k4 = 1 * ns, .inPhase = false});
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(toggles.empty());
  EXPECT_TRUE(xs.empty());
}

TEST_F(VitalSkew, OutOfPhaseZeroLimitReportsAtOnce) {
  run({{2 * ns, 2, '1'}, {10 * ns, 1, '1'}, {10 * ns, 2, '0'}}, {.k4 = 1 * ns, .inPhase = false});
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, message(" OUT OF PHASE ", "S2", "S1", "10 ns", "0 ns")}}));
  EXPECT_EQ(xs, (std::vector<int64_t>{10 * ns}));
}

// A limit of TIME'HIGH: the deadline saturates at TIME'HIGH ("never") instead of wrapping into
// a negative trigger delay; nothing is reported and the kernel sees no negative delay.
TEST_F(VitalSkew, ATimeHighLimitDoesNotWrap) {
  run({{10 * ns, 1, '1'}}, {.d2 = 5 * ns, .k1 = kTimeHigh, .k2 = kTimeHigh});
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(toggles.empty());
  EXPECT_EQ(expected(), 3);  // s2r still awaited
}

}  // namespace

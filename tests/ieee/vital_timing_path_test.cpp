// VITAL_Timing: VitalSelectPathDelay, VitalGlitch with ReportGlitch, VitalPathDelay01 on a
// small design, VitalWireDelay and VitalSignalDelay.
#include <array>
#include <utility>
#include <vector>

#include "tests/ieee/vital_timing_test.h"
#include "tests/kernel/design_fixture.h"

using namespace vt;
using testdesign::Proc;

namespace {

using Events = std::vector<std::pair<int64_t, char>>;

// VitalGlitchKindType positions.
constexpr unsigned char kOnEvent = 0, kOnDetect = 1, kInertial = 2, kTransport = 3;

// A VitalPath01Type array: (InputChangeTime, (tr01, tr10), PathCondition) per path.
struct Path01 {
  int64_t changed;
  int64_t tr01, tr10;
  bool condition;
};
struct Paths {
  explicit Paths(const std::vector<Path01>& paths)
      : stride(pkg().VitalPathArray01Type.elementSize()),
        bytes(std::size_t(stride) * paths.size() + 1),
        bounds(0, int32_t(paths.size()) - 1, Zelk::Ascending) {
    const ZelkRecordType& t = pkg().VitalPath01Type;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      unsigned char* r = bytes.data() + i * std::size_t(stride);
      storeTime(r + t.fieldOffset(0), paths[i].changed);
      storeTime(r + t.fieldOffset(1), paths[i].tr01);
      storeTime(r + t.fieldOffset(1) + 8, paths[i].tr10);
      r[t.fieldOffset(2)] = paths[i].condition ? 1 : 0;
    }
  }
  int32_t stride;
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
};

std::array<unsigned char, 16> delay01(int64_t tr01, int64_t tr10) {
  std::array<unsigned char, 16> d{};
  storeTime(d.data(), tr01);
  storeTime(d.data() + 8, tr10);
  return d;
}

// VitalSelectPathDelay01 for NewValue '1' after '0' (so every path gives its tr01), default
// delay 9 ns.
TEST(VitalTimingSelectPath, ChoosesTheMostRecentEnabledPath) {
  Ieee_vital_timing& p = pkg();
  const auto dflt = delay01(9 * ns, 9 * ns);
  const Str q("Q");
  struct Case {
    const char* what;
    std::vector<Path01> paths;
    bool useDefault;
    int64_t expected;
  };
  const Case cases[] = {
      {"equal changes: the smaller delay", {{0, 5 * ns, 1, true}, {0, 3 * ns, 1, true}}, true, 3 * ns},
      {"a later more recent change wins with a larger delay", {{1 * ns, 2 * ns, 1, true}, {0, 6 * ns, 1, true}},
       true, 6 * ns},
      {"a later older change is ignored", {{0, 4 * ns, 1, true}, {1 * ns, 1 * ns, 1, true}}, true, 4 * ns},
      {"a disabled path takes no part", {{0, 8 * ns, 1, true}, {0, 1 * ns, 1, false}}, true, 8 * ns},
      {"the time still to go", {{2 * ns, 5 * ns, 1, true}}, true, 3 * ns},
      {"an input that changed longer ago gives the default", {{7 * ns, 5 * ns, 1, true}}, true, 9 * ns},
      {"no enabled path, default used", {{0, 5 * ns, 1, false}}, true, 9 * ns},
      {"no enabled path, no default: TIME'HIGH", {{0, 5 * ns, 1, false}}, false, kTimeHigh},
      {"no path at all", {}, false, kTimeHigh},
      {"only TIME'HIGH delays count as none", {{0, kTimeHigh, 1, true}}, true, 9 * ns},
  };
  for (const Case& c : cases) {
    const Paths paths(c.paths);
    EXPECT_EQ(p.FgX(code('1'), code('0'), q.p(), q.b(), paths.bytes.data(), &paths.bounds, dflt.data(), c.useDefault),
              c.expected)
        << c.what;
  }
  // The VitalDelayType and VitalDelayType01Z forms follow the same rule.
  const ZelkRecordType& t = p.VitalPathType;
  std::vector<unsigned char> one(std::size_t(p.VitalPathArrayType.elementSize()));
  storeTime(one.data() + t.fieldOffset(0), 1 * ns);
  storeTime(one.data() + t.fieldOffset(1), 4 * ns);
  one[std::size_t(t.fieldOffset(2))] = 1;
  const ZelkConstraints b1(0, 0, Zelk::Ascending);
  EXPECT_EQ(p.Ffx(code('1'), code('0'), q.p(), q.b(), one.data(), &b1, 9 * ns, true), 3 * ns);
}

// A small design: input A, output Q, and a process that calls VitalPathDelay01 (or, in the
// tests below, other routines) whenever A changes.
class VitalPath : public testdesign::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pkg();
    a.initialize("a", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('0')));
    q.initialize("q", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('U')));
    glitch.resize(std::size_t(pkg().VitalGlitchDataType.valueSize()));
    pkg().VitalGlitchDataType.writeDefault(glitch.data());
  }

  // A's waveform: (time, value) assignments from '0'.
  void stimulus(const std::vector<std::pair<int64_t, char>>& script) {
    std::vector<Assign> steps;
    for (const auto& [at, value] : script) steps.push_back({at, &stimDriver, 0, value});
    stimDriver = process(":stim", play(std::move(steps)))->drive(a);
  }
  // Records Q's events.
  void watchQ() {
    auto* w = process(":watch", [this](Proc& self) {
      if (q.__f2()) events.emplace_back(sim().now(), literal(q.value()[0]));
      self.arm();
    });
    q.__f4(&w->waits[0]);
  }
  // The process calling `body` at start and on each change of A.
  void onA(std::function<void(Proc&)> body) {
    auto* p = process(":vital", [body](Proc& self) {
      body(self);
      self.arm();
    });
    qDriver = p->drive(q);
    a.__f4(&p->waits[0]);
  }
  // VitalPathDelay01 (Q, GlitchData, "Q", A, one path tr01 3 ns / tr10 4 ns from A, default
  // zero delay; XOn, MsgOn at WARNING, no negative preemption, default delay used).
  void pathDelay01(unsigned char mode) {
    onA([this, mode](Proc& self) {
      const Paths paths({{a.getLastEvent(), 3 * ns, 4 * ns, true}});
      pkg().G8L(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), a.value()[0], paths.bytes.data(),
                &paths.bounds, pkg().vitalzerodelay01.value(), mode, true, true, kWarning, false, true, false);
    });
  }
  std::vector<Report> run(int64_t until) {
    return reportsOf([&] { sim().runFor(until); });
  }
  int64_t schedTime() const { return loadTime(glitch.data() + pkg().VitalGlitchDataType.fieldOffset(0)); }
  char schedValue() const { return literal(glitch[std::size_t(pkg().VitalGlitchDataType.fieldOffset(2))]); }

  Zelk__s1 a, q;  // built in SetUp, once the kernel is cleared
  Zelk__s2* stimDriver = nullptr;
  Zelk__s2* qDriver = nullptr;
  std::vector<unsigned char> glitch;
  Events events;
  const Str name{"Q"};
};

const std::string kGlitch11 =
    "VitalGlitch: GLITCH Detected on port Q ; Preempted Future Value := 1 @ 13 ns; Newly Scheduled Value := 0 @ "
    "15 ns;";

// VitalPathDelay01 by glitch mode, A rising at 10 ns (and falling at 11 ns): Q's events, the
// reports, and the scheduling record afterwards (it follows what was posted in every mode).
struct ModeCase {
  const char* name;
  std::vector<std::pair<int64_t, char>> a;
  unsigned char mode;
  std::vector<Report> reports;
  Events q;
  int64_t schedTime;
  char schedValue;
};
const ModeCase kModeCases[] = {
    {"ACleanRiseAfterTheTr01Delay", {{10 * ns, '1'}}, kOnEvent, {}, {{0, '0'}, {13 * ns, '1'}}, 13 * ns, '1'},
    {"AGlitchOnEventGoesXWhereThePreemptedChangeWasDue", {{10 * ns, '1'}, {11 * ns, '0'}}, kOnEvent,
     {{kWarning, kGlitch11}}, {{0, '0'}, {13 * ns, 'X'}, {15 * ns, '0'}}, 15 * ns, '0'},
    {"AGlitchOnDetectGoesXAtOnce", {{10 * ns, '1'}, {11 * ns, '0'}}, kOnDetect, {{kWarning, kGlitch11}},
     {{0, '0'}, {11 * ns, 'X'}, {15 * ns, '0'}}, 15 * ns, '0'},
    {"InertialModeSwallowsThePulse", {{10 * ns, '1'}, {11 * ns, '0'}}, kInertial, {}, {{0, '0'}}, 15 * ns, '0'},
    {"TransportModeKeepsThePulse", {{10 * ns, '1'}, {11 * ns, '0'}}, kTransport, {},
     {{0, '0'}, {13 * ns, '1'}, {15 * ns, '0'}}, 15 * ns, '0'},
};

class VitalPathModes : public VitalPath, public testing::WithParamInterface<ModeCase> {};

TEST_P(VitalPathModes, SchedulesQ) {
  const ModeCase& c = GetParam();
  stimulus(c.a);
  watchQ();
  pathDelay01(c.mode);
  EXPECT_EQ(run(30 * ns), c.reports);
  EXPECT_EQ(events, c.q);
  EXPECT_EQ(schedTime(), c.schedTime);
  EXPECT_EQ(schedValue(), c.schedValue);
}

INSTANTIATE_TEST_SUITE_P(ByMode, VitalPathModes, testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The value already in effect: nothing posted, LastValue kept; with RejectFastPath the value
// already pending is not posted again.
TEST_F(VitalPath, EarlyReturnsLeaveTheRecordAlone) {
  Ieee_vital_timing& p = pkg();
  const ZelkRecordType& g = p.VitalGlitchDataType;
  const auto tpd = delay01(3 * ns, 4 * ns);
  std::vector<std::vector<unsigned char>> seen;
  onA([&](Proc& self) {
    const Paths paths({{0, 3 * ns, 4 * ns, true}});
    auto call = [&](char v, bool reject) {
      p.G8L(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code(v), paths.bytes.data(), &paths.bounds,
            tpd.data(), kOnEvent, true, true, kWarning, false, true, reject);
      seen.push_back(glitch);
    };
    call('1', false);  // posted: '1' at 3 ns
    call('1', true);   // pending and rejected: nothing changes
    call('1', false);  // pending, not rejected: selected and scheduled again
  });
  storeTime(glitch.data() + g.fieldOffset(0), 0);
  glitch[std::size_t(g.fieldOffset(2))] = code('0');
  glitch[std::size_t(g.fieldOffset(3))] = code('0');
  watchQ();
  EXPECT_TRUE(run(10 * ns).empty());
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(literal(seen[2][std::size_t(g.fieldOffset(3))]), '1');
  EXPECT_EQ(loadTime(seen[2].data() + g.fieldOffset(0)), 3 * ns);
  EXPECT_EQ(events, (Events{{3 * ns, '1'}}));

  // SchedTime <= NOW and the same value: an immediate return, LastValue untouched.
  glitch[std::size_t(g.fieldOffset(3))] = code('W');
  const auto before = glitch;
  const Paths paths({{0, 3 * ns, 4 * ns, true}});
  p.G8L(nullptr, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('1'), paths.bytes.data(), &paths.bounds,
        tpd.data(), kOnEvent, true, true, kWarning, false, true, false);
  EXPECT_EQ(glitch, before);
}

// Negative delays: VitalGlitch reports ErrNegDel only when the value would change, and
// schedules nothing either way.
TEST_F(VitalPath, ANegativeDelayIsReportedOnlyWhenItWouldChangeTheValue) {
  Ieee_vital_timing& p = pkg();
  watchQ();
  onA([&](Proc& self) {
    for (char v : {'U', '1'})
      p.Fnv(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code(v), -1, kOnEvent, true, false, true,
            kWarning);
  });
  const auto before = glitch;
  EXPECT_EQ(run(10 * ns),
            (std::vector<Report>{
                {kWarning, "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: Q"}}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(glitch, before);
}

// A new value due before both pending times, NegPreemptOn: "VitalGlitch-Neg", 'X' where the
// new value was due, the new value at the old scheduled time, SchedValue 'X' afterwards. At
// NOW = 0 fs the same calls are no glitch.
TEST_F(VitalPath, NegativePreemption) {
  Ieee_vital_timing& p = pkg();
  auto glitchAt = [&](Proc& self, char v, int64_t d) {
    p.Fnv(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code(v), d, kOnEvent, true, true, true,
          kError);
  };
  auto* proc = process(":vital", [&](Proc& self) {
    switch (self.resumeState++) {
      case 0: return self.waitFor(10 * ns);
      case 1: glitchAt(self, '1', 5 * ns); return self.waitFor(1 * ns);  // at 10 ns: '1' due at 15 ns
      case 2: glitchAt(self, '0', 1 * ns); return;                        // at 11 ns: '0' due at 12 ns
    }
  });
  qDriver = proc->drive(q);
  watchQ();
  EXPECT_EQ(run(30 * ns), (std::vector<Report>{
                         {kError, "VitalGlitch-Neg: GLITCH Detected on port Q ; Preempted Future Value := 1 @ 12 ns; "
                                  "Newly Scheduled Value := 0 @ 12 ns;"}}));
  EXPECT_EQ(events, (Events{{12 * ns, 'X'}, {15 * ns, '0'}}));
  EXPECT_EQ(schedValue(), 'X');
  EXPECT_EQ(schedTime(), 15 * ns);
}

TEST_F(VitalPath, NoNegativePreemptionAtTimeZero) {
  Ieee_vital_timing& p = pkg();
  auto* proc = process(":vital", [&](Proc& self) {
    p.Fnv(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('1'), 5 * ns, kOnEvent, true, true, true,
          kError);
    p.Fnv(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('0'), 1 * ns, kOnEvent, true, true, true,
          kError);
  });
  qDriver = proc->drive(q);
  watchQ();
  EXPECT_TRUE(run(30 * ns).empty());
  EXPECT_EQ(events, (Events{{1 * ns, '0'}}));
  EXPECT_EQ(schedValue(), '0');
}

// VitalPathDelay01Z and VitalPathDelay on one output: 'Z' after '1' takes the path's tr1z;
// the VitalDelayType path takes its one delay.
TEST_F(VitalPath, TheVitalDelayTypeAnd01ZFormsScheduleThroughTheirPaths) {
  Ieee_vital_timing& p = pkg();
  const ZelkRecordType& tz = p.VitalPath01ZType;
  std::vector<unsigned char> path01z(std::size_t(p.VitalPathArray01ZType.elementSize()));
  for (int i = 0; i < 6; ++i) storeTime(path01z.data() + tz.fieldOffset(1) + 8 * i, (i + 1) * ns);  // tr1z 5 ns
  storeTime(path01z.data() + tz.fieldOffset(0), 0);
  path01z[std::size_t(tz.fieldOffset(2))] = 1;
  const ZelkRecordType& t = p.VitalPathType;
  std::vector<unsigned char> path(std::size_t(p.VitalPathArrayType.elementSize()));
  storeTime(path.data() + t.fieldOffset(0), 0);
  storeTime(path.data() + t.fieldOffset(1), 2 * ns);
  path[std::size_t(t.fieldOffset(2))] = 1;
  const ZelkConstraints one(0, 0, Zelk::Ascending);
  const ZelkRecordType& g = p.VitalGlitchDataType;
  storeTime(glitch.data() + g.fieldOffset(0), 0);
  glitch[std::size_t(g.fieldOffset(2))] = code('1');
  glitch[std::size_t(g.fieldOffset(3))] = code('1');
  auto* proc = process(":vital", [&](Proc& self) {
    switch (self.resumeState++) {
      case 0: return self.waitFor(10 * ns);
      case 1:
        p.G9j(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('Z'), path01z.data(), &one,
              p.vitalzerodelay01z.value(), kOnEvent, true, true, kWarning, p.vitaldefaultoutputmap.value(), false,
              true, false);
        return self.waitFor(10 * ns);
      case 2:
        p.G8f(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('0'), path.data(), &one, 9 * ns,
              kOnEvent, true, true, kWarning, false, true);
        return;
    }
  });
  qDriver = proc->drive(q);
  watchQ();
  EXPECT_TRUE(run(40 * ns).empty());
  EXPECT_EQ(events, (Events{{15 * ns, 'Z'}, {22 * ns, '0'}}));
  EXPECT_EQ(literal(glitch[std::size_t(g.fieldOffset(3))]), '0');  // LastValue
}

// No enabled path and no default: the delay is TIME'HIGH, so NOW + delay stays TIME'HIGH
// ("never") instead of wrapping into the past, and nothing is posted.
TEST_F(VitalPath, ATimeHighDelaySaturates) {
  Ieee_vital_timing& p = pkg();
  watchQ();
  auto* proc = process(":vital", [&](Proc& self) {
    if (self.resumeState++ == 0) return self.waitFor(10 * ns);
    const Paths paths({{0, 3 * ns, 4 * ns, false}});
    p.G8L(&self, &q, 0, 0, qDriver, glitch.data(), name.p(), name.b(), code('1'), paths.bytes.data(), &paths.bounds,
          p.vitalzerodelay01.value(), kOnEvent, true, true, kWarning, false, false, false);
  });
  qDriver = proc->drive(q);
  EXPECT_TRUE(run(30 * ns).empty());
  EXPECT_EQ(schedTime(), kTimeHigh);
  EXPECT_EQ(loadTime(glitch.data() + p.VitalGlitchDataType.fieldOffset(1)), kTimeHigh);
  EXPECT_TRUE(events.empty());
}

TEST(VitalTimingReportGlitch, NegativePreemptedFormAndArrayIndex) {
  Ieee_vital_timing& p = pkg();
  const Str routine("VitalGlitch"), name("Q");
  const auto r = reportsOf([&] {
    p.FjU(nullptr, routine.p(), routine.b(), name.p(), name.b(), 10 * ns, code('1'), 8 * ns, code('Z'), 3, true,
          kNote);
  });
  EXPECT_EQ(r, (std::vector<Report>{{kNote, "VitalGlitch: GLITCH Detected on port Q(3); Negative Preempted Value := 1 "
                                            "@ 10 ns; Newly Scheduled Value := Z @ 8 ns;"}}));
}

// Wire and signal delays on elements of a vector: the element's own 'LAST_VALUE chooses the
// delay; a negative delay is the kernel's error and posts nothing.
class VitalWire : public testdesign::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pkg();
    // v(1 downto 0) := "Z0"
    const ZelkConstraints vb(1, 0, Zelk::Descending);
    const unsigned char init[2] = {code('Z'), code('0')};
    v.initialize("v", &IeeeStd_logic_1164->std_ulogic_vector, &vb, &top, Zelk::Internal, init);
    v.registerElementAttributes();
    out.initialize("out", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(code('U')));
  }
  Zelk__s1 v, out;
};

TEST_F(VitalWire, TheElementsOwnLastValueChoosesTheDelay) {
  Ieee_vital_timing& p = pkg();
  std::array<unsigned char, 48> tpd{};
  for (int i = 0; i < 6; ++i) storeTime(tpd.data() + 8 * i, (i + 1) * ns);  // tr01 1 ns .. trz0 6 ns
  Zelk__s2* vd = nullptr;
  Zelk__s2* od = nullptr;
  Events events;
  auto* stim = process(":stim", [&](Proc& self) {
    if (self.resumeState++ == 0) return self.waitFor(10 * ns);
    vd->valueBuffer()[0] = code('1');
    vd->__f24(1, 1, 0);
  });
  vd = stim->drive(v);
  auto* wire = process(":wire", [&](Proc& self) {
    // VitalWireDelay01Z (out, v(0), tpd): '1' after '0' is tr01 (1 ns); v's first byte is 'Z'.
    if (v.__f2(1, 1)) p.G9M(&self, &out, 0, 0, od, &v, 1, 1, tpd.data());
    self.arm();
  });
  od = wire->drive(out);
  v.__f4(&wire->waits[0], 1, 1);
  auto* watch = process(":watch", [&](Proc& self) {
    if (out.__f2()) events.emplace_back(sim().now(), literal(out.value()[0]));
    self.arm();
  });
  out.__f4(&watch->waits[0]);
  sim().runFor(30 * ns);
  EXPECT_EQ(events, (Events{{11 * ns, '1'}}));
}

TEST_F(VitalWire, WireAndSignalDelaysCopyTheElementAndANegativeDelayIsAnError) {
  Ieee_vital_timing& p = pkg();
  Zelk__s2* od = nullptr;
  Events events;
  auto* proc = process(":wire", [&](Proc& self) {
    p.G9u(&self, &out, 0, 0, od, &v, 0, 0, 2 * ns);    // v(1) = 'Z' after 2 ns
    p.G9W(&self, &out, 0, 0, od, &v, 1, 1, 5 * ns);    // v(0) = '0' after 5 ns
    p.G9u(&self, &out, 0, 0, od, &v, 0, 0, -1 * ns);   // refused by the kernel
  });
  od = proc->drive(out);
  auto* watch = process(":watch", [&](Proc& self) {
    if (out.__f2()) events.emplace_back(sim().now(), literal(out.value()[0]));
    self.arm();
  });
  out.__f4(&watch->waits[0]);
  const auto r = reportsOf([&] { sim().runFor(30 * ns); });
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].severity, kError);
  EXPECT_NE(r[0].text.find("negative delay"), std::string::npos) << r[0].text;
  EXPECT_EQ(events, (Events{{2 * ns, 'Z'}, {5 * ns, '0'}}));
}

}  // namespace

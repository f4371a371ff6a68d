// What the VITAL packages ask of the kernel: element attributes, negative delays, saturating
// TIME sums, wait lists, the non-throwing slice test and access values inside records.
#include <cstring>
#include <tuple>

#include "tests/kernel/design_fixture.h"

using namespace testdesign;

namespace {

class VitalSupport : public Fixture {
 protected:
  ZelkArrayType vec{"v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural};
  ZelkConstraints bounds{3, 0, Zelk::Descending};
};

std::string captured(const std::function<void()>& f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

// s(3 downto 0) = (L, 0, Z, Z) from the left: element 1 rises at 5 ns, element 0 goes to H at
// 10 ns. A net that registered for element attributes, and one whose history the first query
// (at 5 ns) turned on, give each element its own history; the whole-signal forms stay.
TEST_F(VitalSupport, ElementAttributesKeepEachElementsOwnHistory) {
  for (bool registered : {true, false}) {
    sim().clearForTests();
    const unsigned char init[4] = {L, L0, Z, Z};
    Zelk__s1 s("s", &vec, &bounds, &top, Zelk::Internal, init, true);
    if (registered) s.registerElementAttributes();
    Zelk__s2* d = nullptr;
    auto* p = process(":drive", [&](Proc&) {
      d->valueBuffer()[0] = L1;
      d->__f24(1, 1, 5 * ns);
      d->valueBuffer()[0] = H;
      d->__f24(0, 1, 10 * ns);
    });
    d = p->drive(s);
    d->markAsBitDriven();
    std::vector<std::tuple<int64_t, bool, bool, unsigned char, int64_t>> seen;  // of element 1
    auto* w = process(":watch", [&](Proc& self) {
      if (self.resumeState++ > 0)
        seen.emplace_back(sim().now(), s.__f2(1, 1), s.__f2(), s.__f3(1, 1)[0], s.getLastEvent(1, 1));
      if (sim().now() == 10 * ns) {
        SCOPED_TRACE(registered ? "registered" : "turned on at 5 ns");
        EXPECT_TRUE(s.__f2(0, 1));
        EXPECT_TRUE(s.__f2(0, 2));
        EXPECT_FALSE(s.__f2(1, 3));
        EXPECT_EQ(s.__f3(0, 1)[0], L);
        EXPECT_EQ(std::vector<unsigned char>(s.__f3(0, 4), s.__f3(0, 4) + 4), (std::vector<unsigned char>{L, L0, Z, Z}));
        EXPECT_EQ(s.getLastEvent(0, 1), 0);
        EXPECT_EQ(s.getLastEvent(2, 2), ZelkStandardPkg::MaxLongLong);
        // The whole signal: the value before its latest event, and that event.
        EXPECT_EQ(std::vector<unsigned char>(s.__f3(), s.__f3() + 4), (std::vector<unsigned char>{L, L1, Z, Z}));
        EXPECT_EQ(s.getLastEvent(), 0);
        EXPECT_EQ(s.getLastEvent(0, 4), 0);
      }
      self.arm();
    });
    s.__f4(&w->waits[0]);
    sim().runFor(12 * ns);
    EXPECT_EQ(seen, (std::vector<std::tuple<int64_t, bool, bool, unsigned char, int64_t>>{
                        {5 * ns, true, true, L0, 0}, {10 * ns, false, true, L0, 5 * ns}}))
        << (registered ? "registered" : "turned on at 5 ns");
  }
}

// A scalar with element attributes keeps its history through zero-delay assignments too.
TEST_F(VitalSupport, ElementAttributesOfAScalarFollowZeroDelayAssignments) {
  for (bool registered : {true, false}) {
    sim().clearForTests();
    Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
    if (registered) s.registerElementAttributes();
    Zelk__s2* d = nullptr;
    auto* p = process(":drive", [&](Proc& self) {
      if (self.resumeState++ == 0) {
        self.waitFor(3 * ns);
        return;
      }
      d->valueBuffer()[0] = sim().now() == 3 * ns ? L1 : X;
      d->__f25();
      if (sim().now() < 6 * ns) self.waitFor(3 * ns);
    });
    d = p->drive(s);
    std::vector<std::tuple<int64_t, bool, unsigned char, int64_t>> seen;  // 'EVENT, 'LAST_VALUE, 'LAST_EVENT
    auto* w = process(":watch", [&](Proc& self) {
      if (self.resumeState++ > 0) {
        seen.emplace_back(sim().now() / ns, s.__f2(0, 1), s.__f3(0, 1)[0], s.getLastEvent(0, 1));
        if (sim().now() == 3 * ns) s.registerElementAttributes();  // the second round turns them on here
      }
      self.arm();
    });
    s.__f4(&w->waits[0]);
    sim().runFor(10 * ns);
    EXPECT_EQ(seen, (std::vector<std::tuple<int64_t, bool, unsigned char, int64_t>>{{3, true, L0, 0}, {6, true, L1, 0}}))
        << (registered ? "registered" : "turned on at 3 ns");
  }
}

// History turned on by a first query after events knows the net's latest event exactly.
TEST_F(VitalSupport, ElementHistoryTurnedOnLateKnowsTheLatestEvent) {
  const unsigned char init[4] = {L0, L0, L0, L0};
  Zelk__s1 s("s", &vec, &bounds, &top, Zelk::Internal, init, true);
  Zelk__s2* d = nullptr;
  std::vector<std::tuple<bool, bool, unsigned char, int64_t>> seen;  // element 2, then element 3
  auto* p = process(":p", [&](Proc& self) {
    if (self.resumeState == 0) {
      d->valueBuffer()[0] = L1;
      d->__f24(2, 1, 4 * ns);
      self.resumeState = 1;
      self.waitFor(4 * ns);
      return;
    }
    seen.emplace_back(s.__f2(2, 1), s.__f2(3, 1), s.__f3(2, 1)[0], s.getLastEvent(2, 1));
  });
  d = p->drive(s);
  d->markAsBitDriven();
  sim().runFor(5 * ns);
  EXPECT_EQ(seen, (std::vector<std::tuple<bool, bool, unsigned char, int64_t>>{{true, false, L0, 0}}));
}

// For a one-element net the element forms are the whole-signal forms.
TEST_F(VitalSupport, OneElementNetGivesTheWholeSignalForms) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  int checks = 0;
  auto* p = process(":p", [&](Proc& self) {
    EXPECT_EQ(s.__f2(0, 1), s.__f2());
    EXPECT_EQ(s.__f3(0, 1), s.__f3());
    EXPECT_EQ(s.getLastEvent(0, 1), s.getLastEvent());
    ++checks;
    if (self.resumeState++ == 0) {
      d->valueBuffer()[0] = L1;
      d->__f24(0, 1, 2 * ns);
    }
    if (self.resumeState < 4) self.waitFor(self.resumeState == 2 ? 0 : 2 * ns);
  });
  d = p->drive(s);
  sim().runFor(10 * ns);
  EXPECT_EQ(checks, 4);
  EXPECT_FALSE(s.net()->elementAttributes);
}

TEST_F(VitalSupport, NegativeDelayIsAnErrorAndSchedulesNothing) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  std::vector<std::pair<int64_t, int32_t>> resumed;
  auto* p = process(":p", [&](Proc& self) {
    resumed.emplace_back(sim().now(), sim().delta());
    switch (self.resumeState++) {
      case 0: self.waitFor(1 * ns); return;
      case 1:
        d->valueBuffer()[0] = L1;
        d->__f24(0, 1, -5 * ns);
        d->__f17(-5 * ns, -5 * ns);  // an inertial form adds nothing either
        self.waitFor(-3 * ns);       // an Error; the process resumes in the next delta
        return;
      case 2:
        d->valueBuffer()[0] = H;  // the run goes on and later assignments work
        d->__f24(0, 1, 1 * ns);
        return;
    }
  });
  d = p->drive(s);
  std::vector<int64_t> events;
  auto* w = process(":watch", [&](Proc& self) {
    if (s.__f2()) events.push_back(sim().now());
    self.arm();
  });
  s.__f4(&w->waits[0]);
  std::string out = captured([&] { EXPECT_EQ(sim().runFor(10 * ns), ZelkStopReason::Idle); });
  EXPECT_EQ(out,
            "** Error: 1 ns+0 /top/:p: negative delay -5 ns in a signal assignment\n"
            "** Error: 1 ns+0 /top/:p: negative delay -3 ns in a wait statement\n");
  EXPECT_EQ(resumed, (std::vector<std::pair<int64_t, int32_t>>{{0, 0}, {1 * ns, 0}, {1 * ns, 1}}));
  EXPECT_EQ(events, (std::vector<int64_t>{2 * ns}));
  EXPECT_EQ(at(s), H);
  EXPECT_EQ(sim().now(), 10 * ns);
}

TEST_F(VitalSupport, TimeSumsSaturateAtTimeHigh) {
  constexpr int64_t high = ZelkStandardPkg::MaxLongLong;
  struct Case {
    int64_t a, b, sum, difference;
  } cases[] = {
      {1, 2, 3, -1},
      {high, 0, high, high},
      {high, 1, high, high - 1},
      {high - 5, 10, high, high - 15},
      {10 * ns, high, high, -high + 10 * ns},
      {-high, -1, -high, -high + 1},
      {-high, high, 0, -high},
      {-10, -high, -high, high - 10},
      {high, -high, 0, high},
      {INT64_MIN, 0, -high, -high},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelkStandardPkg::timeAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(ZelkStandardPkg::timeSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
  static_assert(ZelkStandardPkg::timeAdd(high, high) == high);
}

// NOW + TIME'HIGH is "never": nothing is queued, so a run to the end never reaches TIME'HIGH;
// as an inertial assignment it still rejects the pending pulse of another value.
TEST_F(VitalSupport, TransactionAtTimeHighIsNeverQueued) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  auto* p = process(":p", [&](Proc& self) {
    if (self.resumeState++ == 0) {
      self.waitFor(1 * ns);
      return;
    }
    d->valueBuffer()[0] = L1;
    d->__f24(0, 1, 5 * ns);
    d->valueBuffer()[0] = L0;
    d->__f24(0, 1, ZelkStandardPkg::MaxLongLong);
    d->__f17(ZelkStandardPkg::MaxLongLong, ZelkStandardPkg::MaxLongLong);
  });
  d = p->drive(s);
  int events = 0;
  auto* w = process(":watch", [&](Proc& self) {
    events += s.__f2();
    self.arm();
  });
  s.__f4(&w->waits[0]);
  EXPECT_EQ(sim().runAll(), ZelkStopReason::Idle);
  EXPECT_LT(sim().now(), ZelkStandardPkg::MaxLongLong);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(at(s), L0);
}

// A frame's WAIT ON c(1..2), a, b: the record found through c stands for the list, each input
// wakes the process, an event outside c's range does not, and binding the list again on every
// activation leaves it as it was.
TEST_F(VitalSupport, OneWaitRecordForSeveralSignalsBindsEachRangeOnce) {
  Zelk__s1 a("a", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 b("b", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 c("c", &vec, &bounds, &top, Zelk::Internal, nullptr, true);
  Zelk__s2 *da = nullptr, *db = nullptr, *dc = nullptr;
  constexpr int kSteps = 1200;
  auto* toggler = process(":toggle", [&](Proc& self) {
    int step = self.resumeState++;
    if (step > 0) {
      unsigned char v = ((step - 1) / 4) % 2 ? L0 : L1;
      switch ((step - 1) % 4) {
        case 0: da->valueBuffer()[0] = v; da->__f25(); break;
        case 1: db->valueBuffer()[0] = v; db->__f25(); break;
        case 2: dc->valueBuffer()[0] = v; dc->__f24(1, 1, 0); break;
        case 3: dc->valueBuffer()[0] = v; dc->__f24(3, 1, 0); break;  // outside the range
      }
    }
    if (step < kSteps) self.waitFor(1 * ns);
  });
  da = toggler->drive(a);
  db = toggler->drive(b);
  dc = toggler->drive(c);
  dc->markAsBitDriven();
  ZelkWaitInfo* first = nullptr;
  int wakes = 0;
  auto* frame = process(":frame", [&](Proc& self) {
    ++wakes;
    ZelkWaitInfo* w = c.findWaitInfo(1, 2, globalKernel.getCurrentProcess());
    a.__f4(w);
    b.__f4(w, 0, 0);
    c.__f4(w, 2, 2);  // inside c(1..2): nothing to add
    if (!first) first = w;
    EXPECT_EQ(w, first);
    w->setStatus(true);
    self.resumeState = 1;
  });
  sim().runFor((kSteps + 1) * ns);
  EXPECT_EQ(wakes, 1 + kSteps / 4 * 3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->process(), frame);
  EXPECT_EQ(first->bindings().size(), 3u);
  EXPECT_EQ(a.net()->sensitivity.size(), 1u);
  EXPECT_EQ(b.net()->sensitivity.size(), 1u);
  EXPECT_EQ(c.net()->sensitivity.size(), 1u);
}

TEST_F(VitalSupport, SliceTestWithoutReport) {
  struct Case {
    int32_t l, r, d, sl, sr, sd;
    bool inRange;
  } cases[] = {
      {7, 0, Zelk::Descending, 5, 2, Zelk::Descending, true},
      {7, 0, Zelk::Descending, 7, 0, Zelk::Descending, true},
      {7, 0, Zelk::Descending, 8, 2, Zelk::Descending, false},
      {7, 0, Zelk::Descending, 3, -1, Zelk::Descending, false},
      {7, 0, Zelk::Descending, 30, 20, Zelk::Ascending, true},    // null slice
      {7, 0, Zelk::Descending, -4, -2, Zelk::Descending, true},   // null slice
      {1, 10, Zelk::Ascending, 2, 10, Zelk::Ascending, true},
      {1, 10, Zelk::Ascending, 0, 3, Zelk::Ascending, false},
      {1, 10, Zelk::Ascending, 9, 11, Zelk::Ascending, false},
      {1, 0, Zelk::Ascending, 1, 1, Zelk::Ascending, false},      // null range
  };
  std::string out = captured([&] {
    for (const Case& c : cases)
      EXPECT_EQ(ZelkBaseArrayType::isSliceInRange(c.l, c.r, c.d, c.sl, c.sr, c.sd), c.inRange)
          << c.sl << ".." << c.sr << " in " << c.l << ".." << c.r;
  });
  EXPECT_EQ(out, "");
}

// A record (INTEGER, LINE, TIME) copied by bytes, as a VHDL record assignment copies it: both
// copies designate the same string.
TEST_F(VitalSupport, RecordWithAnAccessFieldCopiesByBytes) {
  ZelkAccessType line("line", "", ZelkStandardPkg::String);
  ZelkRecordType rec("r", "", 3, "n", ZelkStandardPkg::Integer, "text", &line, "t", ZelkStandardPkg::Time);
  const int32_t at = rec.fieldOffset(1);
  EXPECT_EQ(line.valueSize(), int32_t(sizeof(ZelkAccessValue)));
  EXPECT_EQ(at % int32_t(alignof(ZelkAccessValue)), 0);
  std::vector<unsigned char> a(std::size_t(rec.valueSize())), b(a.size(), 0xAB);
  rec.writeDefault(a.data());
  EXPECT_TRUE(ZelkAccessValue::load(a.data() + at).isPointerNull());
  EXPECT_EQ(line.image(a.data() + at), "null");

  ZelkConstraints r(1, 3, Zelk::Ascending);
  ZelkAccessVar var("L", &line);
  var.setValue(new ZelkStringVar("", ZelkStandardPkg::String, &r, "abc", false));
  var.handle().store(a.data() + at);
  std::memcpy(b.data(), a.data(), a.size());
  ZelkAccessValue copy = ZelkAccessValue::load(b.data() + at);
  ASSERT_FALSE(copy.isPointerNull());
  EXPECT_EQ(copy.all()->toString().str(), "abc");
  EXPECT_EQ(line.image(b.data() + at), "(access)");

  ZelkAccessVar back("L2", &line);
  back.assign(copy);
  EXPECT_EQ(back.all(), var.all());
  copy.deallocate();  // DEALLOCATE through one copy frees the string once
  EXPECT_TRUE(copy.isPointerNull());
}

}  // namespace

// The simulation cycle, each test pinning one rule on a small hand-written design.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "kernel/net.h"
#include "tests/kernel/design_fixture.h"

using namespace testdesign;

namespace {

class Engine : public Fixture {};

TEST_F(Engine, AProcessNeverSeesAValueAssignedInTheSameCycle) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  std::vector<unsigned char> seen;
  Zelk__s2* d = nullptr;
  auto* p = process(":p", [&](Proc& self) {
    switch (self.resumeState) {
      case 0:
        d->valueBuffer()[0] = L1;
        d->__f25();
        seen.push_back(at(s));  // still the old value
        self.resumeState = 1;
        self.waitFor(0);
        return;
      case 1:
        seen.push_back(at(s));  // the next delta sees it
        self.resumeState = 2;
        return;  // nothing armed: the process ends
    }
  });
  d = p->drive(s);
  sim().runFor(1 * ns);
  EXPECT_EQ(seen, (std::vector<unsigned char>{L0, L1}));
  EXPECT_TRUE(p->hasEnded());
}

TEST_F(Engine, ZeroWaitResumesInTheNextDeltaAndTimedWaitsAdvanceTime) {
  std::vector<std::pair<int64_t, int32_t>> times;
  process(":p", [&](Proc& self) {
    times.emplace_back(sim().now(), sim().delta());
    if (self.resumeState++ < 3) self.waitFor(self.resumeState == 2 ? 0 : 5 * ns);
  });
  sim().runFor(100 * ns);
  EXPECT_EQ(times, (std::vector<std::pair<int64_t, int32_t>>{{0, 0}, {5 * ns, 0}, {5 * ns, 1}, {10 * ns, 0}}));
  EXPECT_EQ(sim().now(), 100 * ns);
}

// Drives s from a script of (time of assignment, value, delay, inertial) and records its
// events.
struct Assignment {
  int64_t at;
  unsigned char value;
  int64_t delay;
  bool inertial;
};

class Waveforms : public Engine {
 protected:
  std::vector<std::pair<int64_t, unsigned char>> drive(std::vector<Assignment> script) {
    sim().clearForTests();
    s = std::make_unique<Zelk__s1>("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
    Zelk__s2* d = nullptr;
    std::size_t next = 0;
    auto* p = process(":driver", [&, script](Proc& self) {
      while (next < script.size() && script[next].at == sim().now()) {
        const Assignment& a = script[next++];
        d->valueBuffer()[0] = a.value;
        d->__f24(0, 1, a.delay);
        if (a.inertial) d->__f17(a.delay, a.delay);
      }
      if (next < script.size()) self.waitFor(script[next].at - sim().now());
    });
    d = p->drive(*s);
    std::vector<std::pair<int64_t, unsigned char>> events;
    auto* watch = process(":watch", [&](Proc& self) {
      if (s->__f2()) events.emplace_back(sim().now(), at(*s));
      self.arm();
    });
    s->__f4(&watch->waits[0]);
    sim().runFor(10 * ns);
    return events;
  }
  std::unique_ptr<Zelk__s1> s;
};

TEST_F(Waveforms, TransportDeletesLaterTransactions) {
  auto events = drive({{0, L1, 300 * ps, false}, {100 * ps, L0, 100 * ps, false}});
  // The second assignment (due at 200 ps) deletes the one due at 300 ps.
  EXPECT_EQ(events, (std::vector<std::pair<int64_t, unsigned char>>{}));
  auto again = drive({{0, L1, 100 * ps, false}, {0, Z, 300 * ps, false}, {0, X, 200 * ps, false}});
  EXPECT_EQ(again, (std::vector<std::pair<int64_t, unsigned char>>{{100 * ps, L1}, {200 * ps, X}}));
}

TEST_F(Waveforms, ShortPulseVanishesThroughInertialDelayAndPassesThroughTransport) {
  // A 50 ps pulse: '1' at 0, '0' at 50 ps, each assigned after 100 ps.
  auto inertial = drive({{0, L1, 100 * ps, true}, {50 * ps, L0, 100 * ps, true}});
  EXPECT_TRUE(inertial.empty());
  auto transport = drive({{0, L1, 100 * ps, false}, {50 * ps, L0, 100 * ps, false}});
  EXPECT_EQ(transport, (std::vector<std::pair<int64_t, unsigned char>>{{100 * ps, L1}, {150 * ps, L0}}));
  // A pulse longer than the rejection limit passes.
  auto wide = drive({{0, L1, 100 * ps, true}, {150 * ps, L0, 100 * ps, true}});
  EXPECT_EQ(wide, (std::vector<std::pair<int64_t, unsigned char>>{{100 * ps, L1}, {250 * ps, L0}}));
}

// Whole zero-delay assignments of a one-byte signal, mixed with timed ones: a zero-delay
// assignment of the value already driven still deletes a pending transaction, and of two in one
// cycle the last one counts. The byte is written to the buffer, or passed by value (assignByte):
// the same events.
TEST_F(Engine, ZeroDelayAssignmentsOfOneByteAgainstPendingTransactions) {
  Zelk__s1 s0("s0", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 s1("s1", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1* const signals[2] = {&s0, &s1};
  std::vector<std::pair<int64_t, unsigned char>> events[2];
  Zelk__s2* drivers[2] = {};
  for (int byValue = 0; byValue < 2; ++byValue) {
    Zelk__s1& s = *signals[byValue];
    auto assign = [&drivers, byValue](unsigned char v) {
      if (byValue) {
        drivers[byValue]->assignByte(v);
        return;
      }
      drivers[byValue]->valueBuffer()[0] = v;
      drivers[byValue]->__f25();
    };
    auto* p = process(":driver", [&drivers, byValue, assign](Proc& self) {
      Zelk__s2* const drv = drivers[byValue];
      switch (self.resumeState++) {
        case 0:  // '1' after 10 ns, then '0' (the value driven now) at 2 ns: nothing happens
          drv->valueBuffer()[0] = L1;
          drv->__f24(0, 1, 10 * ns);
          self.waitFor(2 * ns);
          return;
        case 1:
          assign(L0);
          self.waitFor(18 * ns);  // 20 ns
          return;
        case 2:  // '1' then 'X' in one cycle: 'X'
          assign(L1);
          assign(X);
          self.waitFor(10 * ns);  // 30 ns
          return;
        case 3:  // 'X' again, then '0' after 5 ns, then '1' at once: '1' now, the '0' deleted
          assign(X);
          drv->valueBuffer()[0] = L0;
          drv->__f24(0, 1, 5 * ns);
          assign(L1);
          self.waitFor(10 * ns);  // 40 ns
          return;
        default:  // the driver is back to '1' with nothing pending: 'Z' then '1' in one cycle
          assign(Z);
          assign(L1);
          return;
      }
    });
    drivers[byValue] = p->drive(s);
    auto* watch = process(":watch", [this, &s, &seen = events[byValue]](Proc& self) {
      if (s.__f2()) seen.emplace_back(sim().now() / ns, at(s));
      self.arm();
    });
    s.__f4(&watch->waits[0]);
  }
  sim().runFor(50 * ns);
  const std::vector<std::pair<int64_t, unsigned char>> expected{{20, X}, {30, L1}};
  EXPECT_EQ(events[0], expected);
  EXPECT_EQ(events[1], expected);
}

// Zero-delay assignments of one element and of the whole vector in one activation, in both
// orders (v(left) <= '1'; v <= (others => '0'), then v <= (others => '1'); v(left) <= '0'), on
// each size that the whole assignment copies by its own path: the later one counts.
TEST_F(Engine, WholeAndElementAssignmentsInOneActivationTakeEffectInTheirOrder) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  for (const int32_t width : {1, 4, 8, 16, 10}) {
    sim().clearForTests();
    ZelkConstraints b(width - 1, 0, Zelk::Descending);
    Zelk__s1 v("v", &vec, &b, &top, Zelk::Internal, nullptr, true);  // all 'U'
    Zelk__s2* d = nullptr;
    const auto assignAll = [&](unsigned char value) {
      std::memset(d->valueBuffer(), value, std::size_t(width));
      d->__f25();
    };
    const auto assignLeft = [&](unsigned char value) {
      d->valueBuffer()[0] = value;
      d->__f24(0, 1, 0);
    };
    std::vector<std::vector<unsigned char>> seen;
    auto* p = process(":p", [&](Proc& self) {
      if (self.resumeState++ > 0) seen.emplace_back(v.value(), v.value() + width);
      if (self.resumeState == 1) {
        assignLeft(L1);
        assignAll(L0);
      } else if (self.resumeState == 2) {
        assignAll(L1);
        assignLeft(L0);
      }
      if (self.resumeState < 3) self.waitFor(1 * ns);
    });
    d = p->drive(v);
    sim().runFor(5 * ns);
    std::vector<unsigned char> ones(std::size_t(width), L1);
    ones[0] = L0;
    EXPECT_EQ(seen, (std::vector<std::vector<unsigned char>>{std::vector<unsigned char>(std::size_t(width), L0), ones}))
        << width << " elements";
  }
}

// A transport assignment that deletes every pending transaction of the element: once the new
// one has applied, the driver has nothing pending, and an assignment of the value it drives
// schedules nothing (no delta cycle follows it).
TEST_F(Engine, AfterATransportDeletionTheDriverHasNothingPendingOnceItsTransactionApplies) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  auto* p = process(":p", [&](Proc& self) {
    d->valueBuffer()[0] = L1;
    if (self.resumeState++ == 0) {
      d->__f24(0, 1, 3 * ns);
      d->__f24(0, 1, 2 * ns);  // deletes the one due at 3 ns
      self.waitFor(4 * ns);
      return;
    }
    d->__f25();  // at 4 ns: '1', which it drives since 2 ns
  });
  d = p->drive(s);
  sim().runFor(4 * ns);
  EXPECT_EQ(at(s), L1);
  EXPECT_EQ(sim().now(), 4 * ns);
  EXPECT_EQ(sim().delta(), 0);
  EXPECT_TRUE(p->hasEnded());
}

// A timed wait overtaken by an event is cancelled: it ends neither a newer timed wait nor a wait
// without a timeout.
TEST_F(Engine, AnOvertakenTimedWaitResumesNothing) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  auto* gen = process(":gen", [&](Proc& self) {
    const int64_t t = sim().now();
    if (t == 5 * ns || t == 14 * ns) {
      d->valueBuffer()[0] = at(s) == L0 ? L1 : L0;
      d->__f25();
    }
    if (t < 14 * ns) self.waitFor(t < 5 * ns ? 5 * ns - t : 14 * ns - t);
  });
  d = gen->drive(s);
  std::vector<int64_t> resumed;
  auto* p = process(":waiter", [&](Proc& self) {
    const int64_t t = sim().now();
    switch (self.resumeState++) {
      case 0:  // WAIT ON s FOR 10 ns: s changes at 5 ns
        self.arm();
        self.waitFor(10 * ns);
        return;
      case 1:  // WAIT FOR 7 ns: ends at 12 ns, not when the cancelled wait would have
        resumed.push_back(t / ns);
        self.waitFor(7 * ns);
        return;
      case 2:  // WAIT ON s FOR 10 ns again: s changes at 14 ns
        resumed.push_back(t / ns);
        self.arm();
        self.waitFor(10 * ns);
        return;
      case 3:  // WAIT ON s: the wait cancelled at 14 ns does not end at 22 ns
        resumed.push_back(t / ns);
        self.arm();
        return;
      default:
        resumed.push_back(t / ns);
        return;
    }
  });
  s.__f4(&p->waits[0]);
  sim().runFor(40 * ns);
  EXPECT_EQ(resumed, (std::vector<int64_t>{5, 12, 14}));
}

// Run all ends at the time of its last cycle when the transaction due last is cancelled: deleted
// by a later transport, inertial or zero-delay assignment, or rejected as an inertial pulse (its
// replacement never due).
TEST_F(Engine, RunAllEndsAtTheLastCycleWhenTheLastTransactionIsCancelled) {
  constexpr int64_t never = ZelkStandardPkg::MaxLongLong;
  struct Case {
    const char* what;
    int64_t delay;    // of the second assignment, made at 2 ns over '1' after 10 ns
    int64_t reject;   // inertial: its rejection limit; -1 transport
    int64_t endsAt;
  } cases[] = {{"transport", 3 * ns, -1, 5 * ns},
               {"inertial", 3 * ns, 3 * ns, 5 * ns},
               {"zero delay", 0, -1, 2 * ns},
               {"rejected", never, never, 2 * ns}};
  // Run all alone, and after a run of 3 ns that left the cancelled one in the time queue.
  for (const bool runFirst : {false, true})
    for (const Case& c : cases) {
      sim().clearForTests();
      Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
      Zelk__s2* d = nullptr;
      auto* p = process(":p", [&](Proc& self) {
        d->valueBuffer()[0] = self.resumeState == 0 ? L1 : L0;
        if (self.resumeState++ == 0) {
          d->__f24(0, 1, 10 * ns);
          self.waitFor(2 * ns);
          return;
        }
        d->__f24(0, 1, c.delay);
        if (c.reject >= 0) d->__f17(c.reject, c.delay);
      });
      d = p->drive(s);
      if (runFirst) sim().runFor(3 * ns);
      EXPECT_EQ(sim().runAll(), ZelkStopReason::Idle) << c.what;
      EXPECT_EQ(sim().now(), std::max(c.endsAt, runFirst ? 3 * ns : 0)) << c.what << " " << runFirst;
      EXPECT_EQ(at(s), L0) << c.what;
    }
}

// Run all ends at the time of its last cycle when the timeout of a wait was cut short by an event.
TEST_F(Engine, RunAllEndsAtTheLastCycleWhenATimeoutWasCutShort) {
  for (const bool runFirst : {false, true}) {
    sim().clearForTests();
    Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
    std::vector<int64_t> resumed;
    // :waiter waits on s for 100 ns, then on s alone; s rises at 10 ns.
    auto* waiter = process(":waiter", [&](Proc& self) {
      if (self.resumeState++ > 0) resumed.push_back(sim().now() / ns);
      self.arm();
      if (self.resumeState == 1) self.waitFor(100 * ns);
    });
    s.__f4(&waiter->waits[0]);
    Zelk__s2* d = nullptr;
    auto* p = process(":p", [&](Proc&) {
      d->valueBuffer()[0] = L1;
      d->__f24(0, 1, 10 * ns);
    });
    d = p->drive(s);
    if (runFirst) sim().runFor(3 * ns);
    EXPECT_EQ(sim().runAll(), ZelkStopReason::Idle);
    EXPECT_EQ(sim().now(), 10 * ns) << runFirst;
    EXPECT_EQ(resumed, (std::vector<int64_t>{10})) << runFirst;
  }
}

TEST_F(Engine, ResolutionOfSeveralDrivers) {
  LogicPackage pkg;
  struct Case {
    unsigned char a, b, expected;
  } cases[] = {{L0, L1, X}, {L, H, W}, {Z, L1, L1}, {Z, Z, Z}, {U, L0, U}, {L0, L, L0}};
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1 s("s", &pkg.logic, &top, Zelk::Internal, nullptr);
    Zelk__s2 *da = nullptr, *db = nullptr;
    auto* pa = process(":a", [&](Proc&) {
      da->valueBuffer()[0] = c.a;
      da->__f25();
    });
    auto* pb = process(":b", [&](Proc&) {
      db->valueBuffer()[0] = c.b;
      db->__f25();
    });
    da = pa->drive(s);
    db = pb->drive(s);
    sim().runFor(1 * ns);
    EXPECT_EQ(at(s), c.expected) << int(c.a) << " and " << int(c.b);
  }
}

TEST_F(Engine, RangeItemIgnoresChangesOutsideItsRange) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkConstraints b(7, 0, Zelk::Descending);
  Zelk__s1 s("s", &vec, &b, &top, Zelk::Internal, nullptr, true);
  Zelk__s2* d = nullptr;
  auto* p = process(":writer", [&](Proc& self) {
    // 1 ns: element offset 6 changes; 2 ns: offset 1 changes.
    if (self.resumeState == 1) {
      d->valueBuffer()[0] = L1;
      d->__f24(6, 1, 0);
    } else if (self.resumeState == 2) {
      d->valueBuffer()[0] = L1;
      d->__f24(1, 1, 0);
    }
    if (self.resumeState++ < 2) self.waitFor(1 * ns);
  });
  d = p->drive(s);
  d->markAsBitDriven();
  std::vector<int64_t> wakes;
  auto* w = process(":watch", [&](Proc& self) {
    if (self.resumeState++ > 0) wakes.push_back(sim().now());
    self.arm();
  });
  s.__f4(&w->waits[0], 0, 3);  // elements 7 downto 4
  sim().runFor(5 * ns);
  EXPECT_EQ(wakes, (std::vector<int64_t>{2 * ns}));
  EXPECT_EQ(at(s, 1), L1);
  EXPECT_EQ(at(s, 6), L1);
}

TEST_F(Engine, WaitUntilRearmsWhileFalseAndUnarmedProcessEnds) {
  Zelk__s1 count("count", ZelkStandardPkg::Integer, &top, Zelk::Internal, ZelkSA::intToMem(0));
  Zelk__s2* d = nullptr;
  auto* counter = process(":count", [&](Proc& self) {
    zelkStore(d->valueBuffer(), zelkLoad<int32_t>(count.value()) + 1);
    d->__f24(0, 1, 10 * ns);
    self.arm();
  });
  d = counter->drive(count);
  count.__f4(&counter->waits[0]);
  int64_t doneAt = -1;
  int resumes = 0;
  auto* until = process(":until", [&](Proc& self) {
    if (self.resumeState == 1) {
      ++resumes;
      if (zelkLoad<int32_t>(count.value()) != 5) {
        self.arm();  // WAIT UNTIL count = 5: false, wait again
        return;
      }
      doneAt = sim().now();
      self.resumeState = 2;
      return;  // no wait armed: the process ends
    }
    self.resumeState = 1;
    self.arm();
  });
  count.__f4(&until->waits[0]);
  sim().runFor(200 * ns);
  EXPECT_EQ(doneAt, 50 * ns);
  EXPECT_EQ(resumes, 5);
  EXPECT_TRUE(until->hasEnded());
  EXPECT_FALSE(counter->hasEnded());
}

TEST_F(Engine, FailureReportStopsTheRunAtTheEndOfTheDelta) {
  int after = 0;
  process(":fail", [&](Proc& self) {
    if (self.resumeState++ == 1) {
      testing::internal::CaptureStdout();
      globalKernel.report("boom", 3);
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(out, "** Failure: 5 ns+0 /top/:fail: boom\n");
    }
    self.waitFor(5 * ns);
  });
  process(":other", [&](Proc& self) {
    if (sim().now() == 5 * ns) ++after;  // runs in the same delta, after the report
    self.waitFor(5 * ns);
  });
  EXPECT_EQ(sim().runFor(100 * ns), ZelkStopReason::Stopped);
  EXPECT_EQ(sim().now(), 5 * ns);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(sim().stopLevelHappened());
  // The console may continue the run.
  EXPECT_EQ(sim().runFor(7 * ns), ZelkStopReason::TimeReached);
  EXPECT_EQ(sim().now(), 12 * ns);
}

// A break (the console's interrupt) or a stop request made by a running process stops the run
// at the end of that cycle, once; the next run goes on.
TEST_F(Engine, BreakAndStopRequestsEndTheRunAfterTheCycle) {
  for (const bool viaBreak : {true, false}) {
    sim().clearForTests();
    std::vector<int64_t> ran;
    process(":asks", [&](Proc& self) {
      if (sim().now() == 3 * ns) {
        if (viaBreak) sim().requestBreak();
        else sim().requestStop();
      }
      self.waitFor(1 * ns);
    });
    process(":other", [&](Proc& self) {
      ran.push_back(sim().now() / ns);
      self.waitFor(1 * ns);
    });
    EXPECT_EQ(sim().runFor(100 * ns), ZelkStopReason::Stopped) << viaBreak;
    EXPECT_EQ(sim().now(), 3 * ns);
    EXPECT_EQ(ran, (std::vector<int64_t>{0, 1, 2, 3})) << viaBreak;  // the cycle at 3 ns ran whole
    EXPECT_EQ(sim().runFor(2 * ns), ZelkStopReason::TimeReached) << viaBreak;
    EXPECT_EQ(sim().now(), 5 * ns);
    EXPECT_FALSE(sim().fatalHappened());
    // A break requested as a run begins (a Ctrl-C while it initialises) ends it after its
    // first cycle; the next run is whole.
    sim().requestBreak();
    EXPECT_EQ(sim().runFor(100 * ns), ZelkStopReason::Stopped) << viaBreak;
    EXPECT_EQ(sim().now(), 6 * ns);
    EXPECT_EQ(sim().runFor(3 * ns), ZelkStopReason::TimeReached) << viaBreak;
    EXPECT_EQ(sim().now(), 9 * ns);
  }
}

TEST_F(Engine, IndexFailureEndsTheRunWithoutAnyOutOfRangeAccess) {
  unsigned char data[4] = {0, 1, 2, 3};
  int reached = 0;
  process(":index", [&](Proc& self) {
    if (self.resumeState++ == 1) {
      volatile int32_t index = 4;  // computed at run time
      int32_t i = index;
      ZelkBaseArrayType::checkRangeOfIndexOp(3, 0, Zelk::Descending, i);
      reached += data[3 - i];  // never reached
    }
    self.waitFor(1 * ns);
  });
  testing::internal::CaptureStdout();
  EXPECT_EQ(sim().runFor(10 * ns), ZelkStopReason::Fatal);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("** Error: 1 ns+0 /top/:index: index 4 out of range 3 downto 0"), std::string::npos) << out;
  EXPECT_NE(out.find("** Fatal: 1 ns+0"), std::string::npos) << out;
  EXPECT_EQ(reached, 0);
  EXPECT_TRUE(sim().fatalHappened());
  EXPECT_EQ(sim().runFor(10 * ns), ZelkStopReason::Fatal);
}

TEST_F(Engine, ErrorStopStopsAtTheEndOfTheDelta) {
  process(":p", [&](Proc& self) {
    if (self.resumeState++ == 1) {
      testing::internal::CaptureStdout();
      globalKernel.errorStop(true, "ARG is too large");
      testing::internal::GetCapturedStdout();
    }
    self.waitFor(2 * ns);
  });
  EXPECT_EQ(sim().runFor(10 * ns), ZelkStopReason::Stopped);
  EXPECT_EQ(sim().now(), 2 * ns);
  EXPECT_TRUE(sim().errorStopHappened());
}

TEST_F(Engine, LastValueAndLastEvent) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  std::vector<std::tuple<int64_t, unsigned char, int64_t>> seen;
  auto* p = process(":p", [&](Proc& self) {
    seen.emplace_back(sim().now(), s.__f3()[0], s.getLastEvent());
    if (self.resumeState++ == 0) {
      d->valueBuffer()[0] = L1;
      d->__f24(0, 1, 3 * ns);
    }
    if (self.resumeState < 3) self.waitFor(4 * ns);
  });
  d = p->drive(s);
  sim().runFor(20 * ns);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_tuple(int64_t(0), L0, ZelkStandardPkg::MaxLongLong));
  EXPECT_EQ(seen[1], std::make_tuple(4 * ns, L0, 1 * ns));
  EXPECT_EQ(seen[2], std::make_tuple(8 * ns, L0, 5 * ns));
}

// A rising edge seen by 'EVENT in the delta after the clock's assignment, and never at time 0.
TEST_F(Engine, EventIsTrueOnlyInTheCycleOfTheChange) {
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  auto* gen = process(":clk", [&](Proc& self) {
    d->valueBuffer()[0] = (self.resumeState++ % 2) ? L1 : L0;
    d->__f25();
    self.waitFor(10 * ns);
  });
  d = gen->drive(clk);
  std::vector<int64_t> edges;
  int initialEvent = -1;
  auto* watch = process(":w", [&](Proc& self) {
    if (self.resumeState++ == 0) initialEvent = clk.__f2();
    else if (clk.__f2() && at(clk) == L1) edges.push_back(sim().now());
    self.arm();
  });
  clk.__f4(&watch->waits[0]);
  sim().runFor(55 * ns);
  EXPECT_EQ(initialEvent, 0);
  EXPECT_EQ(edges, (std::vector<int64_t>{10 * ns, 30 * ns, 50 * ns}));
}

}  // namespace

namespace {

class Cycle : public Engine {
 protected:
  // A process that toggles clk every 5 ns from 5 ns on, up to `until`.
  Proc* toggleEvery5ns(Zelk__s1& clk, int64_t until = INT64_MAX) {
    auto driver = std::make_shared<Zelk__s2*>(nullptr);
    Proc* gen = process(":gen", [this, &clk, driver, until](Proc& self) {
      if (sim().now() > 0) {
        (*driver)->valueBuffer()[0] = at(clk) == L0 ? L1 : L0;
        (*driver)->__f25();
      }
      if (sim().now() < until) self.waitFor(5 * ns);
    });
    *driver = gen->drive(clk);
    return gen;
  }
  // A process that records the times (in ns) it resumes at: on clk, hinted to its rising edges,
  // and with rst also on rst, hinted to rst = '1'.
  Proc* hintedRecorder(std::vector<int64_t>& times, Zelk__s1& clk, Zelk__s1* rst) {
    Proc* p = process(":hinted", [this, &times](Proc& self) {
      if (self.resumeState++ > 0) times.push_back(sim().now() / ns);
      self.arm();
    });
    clk.__f4(&p->waits[0]);
    if (rst) {
      rst->__f4(&p->waits[0]);
      p->waits[0].resumesOnlyIf(*rst, {L1});
    }
    p->waits[0].resumesOnlyIf(clk, {L1, H});
    return p;
  }
};

// Two processes that wake each other through zero-delay assignments forever.
TEST_F(Cycle, AZeroDelayLoopEndsAtTheDeltaLimit) {
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* d = nullptr;
  auto* p = process(":toggle", [&](Proc& self) {
    d->valueBuffer()[0] = at(s) == L0 ? L1 : L0;
    d->__f25();
    self.arm();
  });
  d = p->drive(s);
  s.__f4(&p->waits[0]);
  testing::internal::CaptureStdout();
  EXPECT_EQ(sim().runFor(1 * ns), ZelkStopReason::Fatal);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("** Fatal: 0 fs+100000"), std::string::npos) << out;
  EXPECT_NE(out.find(": more than 100000 delta cycles at 0 fs: a zero-delay loop\n"), std::string::npos) << out;
  EXPECT_EQ(sim().now(), 0);
  EXPECT_TRUE(sim().fatalHappened());
  EXPECT_EQ(sim().runFor(1 * ns), ZelkStopReason::Fatal);
}

// A process that acts only while rst = '1' or on a rising edge of clk says so on its wait
// record: the other events leave it suspended. The hint is ignored when it cannot be checked on
// one byte, and while a timed wait of the process is pending.
TEST_F(Cycle, ResumeHintsSkipOnlyTheResumptionsThatWouldDoNothing) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkConstraints b(1, 0, Zelk::Descending);
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 rst("rst", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 bus("bus", &vec, &b, &top, Zelk::Internal, nullptr, true);
  // clk: '1' at 10, 30, 50 ns, 'H' at 70 ns, '0' in between; rst: '1' from 35 to 45 ns.
  Zelk__s2 *dc = nullptr, *dr = nullptr;
  const unsigned char clkValues[] = {L1, L0, L1, L0, L1, L0, H, L0};
  auto* gen = process(":gen", [&](Proc& self) {
    const int64_t t = sim().now();
    if (t % (10 * ns) == 0 && t > 0 && t <= 80 * ns) {
      dc->valueBuffer()[0] = clkValues[t / (10 * ns) - 1];
      dc->__f25();
    }
    if (t == 35 * ns || t == 45 * ns) {
      dr->valueBuffer()[0] = t == 35 * ns ? L1 : L0;
      dr->__f25();
    }
    if (t < 80 * ns) self.waitFor(t % (10 * ns) == 0 && t != 30 * ns && t != 40 * ns ? 10 * ns : 5 * ns);
  });
  dc = gen->drive(clk);
  dr = gen->drive(rst);
  std::vector<int64_t> hinted, unhintable, timed;
  auto* p = process(":hinted", [&](Proc& self) {
    if (self.resumeState++ > 0) hinted.push_back(sim().now() / ns);
    self.arm();
  });
  clk.__f4(&p->waits[0]);
  rst.__f4(&p->waits[0]);
  p->waits[0].resumesOnlyIf(rst, {L1});
  p->waits[0].resumesOnlyIf(clk, {L1, H});
  // A hint on a two-element vector cannot be checked: every event resumes the process.
  auto* q = process(":unhintable", [&](Proc& self) {
    if (self.resumeState++ > 0) unhintable.push_back(sim().now() / ns);
    self.arm();
  });
  clk.__f4(&q->waits[0]);
  q->waits[0].resumesOnlyIf(bus, {L1});
  // WAIT ON clk FOR 100 ns: the hint does not hold back a wait with a timeout.
  auto* r = process(":timed", [&](Proc& self) {
    if (self.resumeState++ > 0) timed.push_back(sim().now() / ns);
    self.arm();
    self.waitFor(100 * ns);
  });
  clk.__f4(&r->waits[0]);
  r->waits[0].resumesOnlyIf(clk, {L1});
  sim().runFor(100 * ns);
  // Rising edges at 10, 30, 50 and 70 ns ('H'); rst's events at 35 and 45 ns; clk falling at 40
  // ns while rst = '1'.
  EXPECT_EQ(hinted, (std::vector<int64_t>{10, 30, 35, 40, 50, 70}));
  EXPECT_EQ(unhintable, (std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(timed, (std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70, 80}));
}

// With the hints ignored (a switch for tests), hinted records, alone on a net or enough of them
// for a summary, resume their processes at every event.
TEST_F(Cycle, IgnoredResumeHintsLetEveryEventResume) {
  sim().ignoreResumeHints(true);
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 rst("rst", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  toggleEvery5ns(clk, 20 * ns);
  // One process on rst and clk alone, then four on clk, each hinted to act on rising edges only.
  std::vector<std::vector<int64_t>> resumed(5);
  for (std::size_t k = 0; k < resumed.size(); ++k) hintedRecorder(resumed[k], clk, k == 0 ? &rst : nullptr);
  sim().runFor(30 * ns);
  for (const auto& times : resumed) EXPECT_EQ(times, (std::vector<int64_t>{5, 10, 15, 20}));
}

// Several hinted processes on one clock, as a group: an edge at which every hint fails leaves
// them all suspended, but each resumes as soon as one of its own conditions holds, whether on
// the clock, on a reset that changes in the same cycle as the clock, or on a reset set earlier;
// a record that joins or leaves the clock's list mid-run brings its hints along or takes them
// away.
TEST_F(Cycle, HintsOfAClocksProcessesHoldThemBackOnlyTogether) {
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 r1("r1", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 r2("r2", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 go("go", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 en("en", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  // clk rises at odd multiples of 5 ns and falls at multiples of 10 ns, up to 100 ns. r1 is '1'
  // from 33 to 47 ns (clk is '1' at 47 ns); r2 is '1' from 80 to 90 ns, each change in the cycle
  // of a falling edge; en toggles at 12 and 28 ns, go at 52 and 77 ns.
  struct Change {
    int64_t at;
    Zelk__s1* signal;
    unsigned char value;
  };
  std::vector<Change> script = {{12, &en, L1}, {28, &en, L0}, {33, &r1, L1}, {47, &r1, L0},
                                {52, &go, L1}, {77, &go, L0}, {80, &r2, L1}, {90, &r2, L0}};
  for (int64_t t = 5; t <= 100; t += 5) script.push_back({t, &clk, t % 10 ? L1 : L0});
  std::sort(script.begin(), script.end(), [](const Change& a, const Change& b) { return a.at < b.at; });
  std::map<Zelk__s1*, Zelk__s2*> drivers;
  std::size_t next = 0;
  auto* gen = process(":gen", [&](Proc& self) {
    const int64_t t = sim().now() / ns;
    for (; next < script.size() && script[next].at == t; ++next) {
      Zelk__s2* d = drivers[script[next].signal];
      d->valueBuffer()[0] = script[next].value;
      d->__f25();
    }
    if (next < script.size()) self.waitFor((script[next].at - t) * ns);
  });
  for (Zelk__s1* s : {&clk, &r1, &r2, &go, &en}) drivers[s] = gen->drive(*s);
  // Processes that note the time of each resumption and wait on their first record again, or,
  // given a signal `on`, on the first while it is '1' and on the second while it is not.
  auto recorder = [&](const char* label, std::vector<int64_t>& times, const Zelk__s1* on = nullptr) {
    return process(label, [this, &times, on](Proc& self) {
      if (self.resumeState++ > 0) times.push_back(sim().now() / ns);
      self.arm(!on || at(*on) == L1 ? 0 : 1);
    });
  };
  // if r = '1' then ... elsif rising_edge(clk) then ... end if, for r1 and for r2.
  std::vector<int64_t> a, b, c, d;
  auto* pa = recorder(":a", a);
  clk.__f4(&pa->waits[0]);
  r1.__f4(&pa->waits[0]);
  pa->waits[0].resumesOnlyIf(r1, {L1});
  pa->waits[0].resumesOnlyIf(clk, {L1, H});
  auto* pb = recorder(":b", b);
  clk.__f4(&pb->waits[0]);
  r2.__f4(&pb->waits[0]);
  pb->waits[0].resumesOnlyIf(clk, {L1, H});
  pb->waits[0].resumesOnlyIf(r2, {L1});
  // clk'event and clk = '1'.
  auto* pc = recorder(":c", c);
  clk.__f4(&pc->waits[0]);
  pc->waits[0].resumesOnlyIf(clk, {L1});
  // WAIT ON go, then falling edges of clk (a hinted record, listed only from then on) until go
  // falls, in turn.
  auto* pd = recorder(":d", d, &go);
  clk.__f4(&pd->waits[0]);
  go.__f4(&pd->waits[0]);
  pd->waits[0].resumesOnlyIf(clk, {L0, L});
  pd->waits[0].resumesOnlyIf(go, {L0});
  go.__f4(&pd->waits[1]);
  // WAIT ON en while en = '0', else WAIT ON clk UNTIL en = '1' (a record listed from 12 ns on,
  // whose one condition is on another signal than the clock).
  std::vector<int64_t> e;
  auto* pe = recorder(":e", e, &en);
  clk.__f4(&pe->waits[0]);
  pe->waits[0].resumesOnlyIf(en, {L1});
  en.__f4(&pe->waits[1]);
  sim().runFor(110 * ns);
  EXPECT_EQ(a, (std::vector<int64_t>{5, 15, 25, 33, 35, 40, 45, 47, 55, 65, 75, 85, 95}));
  EXPECT_EQ(b, (std::vector<int64_t>{5, 15, 25, 35, 45, 55, 65, 75, 80, 85, 95}));
  EXPECT_EQ(c, (std::vector<int64_t>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
  EXPECT_EQ(d, (std::vector<int64_t>{52, 60, 70, 77}));
  EXPECT_EQ(e, (std::vector<int64_t>{12, 15, 20, 25}));
}

// A reset that rises between two clock edges, while the clock's list of hinted records stays
// as it is: the summary of the clock's hints sees the reset's new value, and the process that
// resumes while the reset is '1' resumes at the next falling edge too.
TEST_F(Cycle, AResetSetBetweenClockEdgesResumesItsProcessAtTheNextEdge) {
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 rst("rst", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2 *dc = nullptr, *dr = nullptr;
  // clk rises at 5, 15, 25 ns and falls at 10, 20, 30 ns; rst rises at 12 ns.
  auto* gen = process(":gen", [&](Proc& self) {
    const int64_t t = sim().now();
    if (t % (5 * ns) == 0 && t > 0) {
      dc->valueBuffer()[0] = at(clk) == L0 ? L1 : L0;
      dc->__f25();
    }
    if (t == 12 * ns) {
      dr->valueBuffer()[0] = L1;
      dr->__f25();
    }
    if (t < 30 * ns) self.waitFor(t == 10 * ns ? 2 * ns : t == 12 * ns ? 3 * ns : 5 * ns);
  });
  dc = gen->drive(clk);
  dr = gen->drive(rst);
  // if rst = '1' then ... elsif rising_edge(clk) then ... end if; and two rising_edge(clk).
  std::vector<std::vector<int64_t>> resumed(3);
  for (std::size_t k = 0; k < resumed.size(); ++k) hintedRecorder(resumed[k], clk, k == 0 ? &rst : nullptr);
  sim().runFor(40 * ns);
  EXPECT_EQ(resumed[0], (std::vector<int64_t>{5, 12, 15, 20, 25, 30}));
  EXPECT_EQ(resumed[1], (std::vector<int64_t>{5, 15, 25}));
  EXPECT_EQ(resumed[2], resumed[1]);
}

// A hinted process in WAIT ON clk FOR ... resumes at every event of clk, even when it shares the
// clock with other hinted processes whose hints all fail.
TEST_F(Cycle, AHintedWaitWithATimeoutResumesAtEveryEventBesideOtherHintedOnes) {
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  toggleEvery5ns(clk, 40 * ns);
  std::vector<std::vector<int64_t>> resumed(3);
  for (int k = 0; k < 3; ++k) {
    auto* p = process(k == 0 ? ":timed" : ":rising", [&, k](Proc& self) {
      if (self.resumeState++ > 0) resumed[std::size_t(k)].push_back(sim().now() / ns);
      self.arm();
      // From its second resumption on, the first process waits with a timeout.
      if (k == 0 && self.resumeState > 1) self.waitFor(100 * ns);
    });
    clk.__f4(&p->waits[0]);
    p->waits[0].resumesOnlyIf(clk, {L1});
  }
  sim().runFor(50 * ns);
  EXPECT_EQ(resumed[0], (std::vector<int64_t>{5, 10, 15, 20, 25, 30, 35, 40}));
  EXPECT_EQ(resumed[1], (std::vector<int64_t>{5, 15, 25, 35}));
  EXPECT_EQ(resumed[2], resumed[1]);
}

// Processes with several waits on one signal: each event resumes only the process whose armed
// record sees it, whether the record was armed at every resumption, left disarmed for a while
// (a timed wait between) or never again (the process ended).
TEST_F(Cycle, OnlyArmedRecordsSeeEventsAsProcessesMoveBetweenWaits) {
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 x("x", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2 *dc = nullptr, *dx = nullptr;
  // clk toggles every 5 ns up to 60 ns; x at 12 and 22 ns.
  auto* gen = process(":gen", [&](Proc& self) {
    const int64_t t = sim().now();
    if (t > 0 && t % (5 * ns) == 0) {
      dc->valueBuffer()[0] = at(clk) == L0 ? L1 : L0;
      dc->__f25();
    }
    if (t == 12 * ns || t == 22 * ns) {
      dx->valueBuffer()[0] = at(x) == L0 ? L1 : L0;
      dx->__f25();
    }
    const int64_t next = t < 12 * ns ? std::min<int64_t>(12 * ns, (t / (5 * ns) + 1) * 5 * ns)
                         : t < 22 * ns ? std::min<int64_t>(22 * ns, (t / (5 * ns) + 1) * 5 * ns)
                                       : (t / (5 * ns) + 1) * 5 * ns;
    if (next <= 60 * ns) self.waitFor(next - t);
  });
  dc = gen->drive(clk);
  dx = gen->drive(x);
  // Three waits in turn: on clk; on clk and x; on clk. It ends after nine resumptions.
  std::vector<int64_t> a;
  auto* pa = process(":a", [&](Proc& self) {
    if (self.resumeState > 0) a.push_back(sim().now() / ns);
    if (self.resumeState < 9) self.arm(self.resumeState % 3);
    ++self.resumeState;
  });
  clk.__f4(&pa->waits[0]);
  clk.__f4(&pa->waits[1]);
  x.__f4(&pa->waits[1]);
  clk.__f4(&pa->waits[2]);
  // WAIT ON clk, then WAIT FOR 12 ns, in turn.
  std::vector<int64_t> c;
  auto* pc = process(":c", [&](Proc& self) {
    if (self.resumeState > 0) c.push_back(sim().now() / ns);
    if (self.resumeState++ % 2 == 0) self.arm();
    else self.waitFor(12 * ns);
  });
  clk.__f4(&pc->waits[0]);
  sim().runFor(60 * ns);
  EXPECT_EQ(a, (std::vector<int64_t>{5, 10, 15, 20, 22, 25, 30, 35, 40}));
  EXPECT_EQ(c, (std::vector<int64_t>{5, 17, 20, 32, 35, 47, 50}));
  EXPECT_TRUE(pa->hasEnded());
}

// A record on two nets that change together is woken through the first and found disarmed in
// the second's list: it stays listed there, as its process arms it again when it runs. A record
// whose process waits on another leaves the list at the next event that finds it disarmed.
TEST_F(Cycle, ArmedListsKeepTheRecordsOfWokenProcessesAndDropTheOthers) {
  Zelk__s1 a("a", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 b("b", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 c("c", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  const auto listed = [](const Zelk__s1& s, const ZelkWaitInfo& w) {
    const auto& list = s.net()->armed;
    return std::count(list.begin(), list.end(), &w);
  };
  Proc* moved = nullptr;
  std::vector<int64_t> movedListedOnB;
  // a and b toggle together at 0, 5, 10 and 15 ns; at 5 to 20 ns, before the toggle's event,
  // it notes whether the moved process's first record is on b's list.
  Zelk__s2 *da = nullptr, *db = nullptr;
  auto* gen = process(":gen", [&](Proc& self) {
    if (self.resumeState > 0) movedListedOnB.push_back(listed(b, moved->waits[0]));
    if (self.resumeState++ == 4) return;
    da->valueBuffer()[0] = at(a) == L0 ? L1 : L0;
    da->__f25();
    db->valueBuffer()[0] = at(b) == L0 ? L1 : L0;
    db->__f25();
    self.waitFor(5 * ns);
  });
  da = gen->drive(a);
  db = gen->drive(b);
  // WAIT ON a, b in three processes; each notes on how many of the two lists its record stands.
  std::vector<std::vector<int64_t>> both(3);
  for (auto& seen : both) {
    auto* p = process(":both", [&](Proc& self) {
      if (self.resumeState++ > 0) seen.push_back(listed(a, self.waits[0]) + listed(b, self.waits[0]));
      self.arm();
    });
    a.__f4(&p->waits[0]);
    b.__f4(&p->waits[0]);
  }
  // WAIT ON b, then WAIT ON c for ever.
  moved = process(":moved", [&](Proc& self) { self.arm(self.resumeState++ == 0 ? 0 : 1); });
  b.__f4(&moved->waits[0]);
  c.__f4(&moved->waits[1]);
  sim().runFor(20 * ns);
  for (const auto& seen : both) EXPECT_EQ(seen, (std::vector<int64_t>{2, 2, 2, 2}));
  // Resumed by the toggle at 0 ns, it left b's list at the one at 5 ns.
  EXPECT_EQ(movedListedOnB, (std::vector<int64_t>{1, 0, 0, 0}));
  EXPECT_EQ(moved->resumeState, 2);
}

// A hint given on a port before the port joins its actual's net reads the actual's value.
TEST_F(Cycle, AResumeHintOnAPortFollowsItsActual) {
  Zelk__s6 child{false, "child", "leaf", "a", nullptr, Zelk::ArchitectureBlock, 0};
  top.addChild(&child);
  Zelk__s1 port("p", ZelkStdLogic::Std_ulogic, &child, Zelk::PortIn, ZelkSA::charToMem(L0));
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  std::vector<int64_t> resumed;
  auto* p = process(":rising", [&](Proc& self) {
    if (self.resumeState++ > 0) resumed.push_back(sim().now() / ns);
    self.arm();
  });
  port.__f4(&p->waits[0]);
  p->waits[0].resumesOnlyIf(port, {L1});
  child.connectSig("P", &clk, nullptr, nullptr);
  toggleEvery5ns(clk);
  sim().runFor(30 * ns);
  EXPECT_EQ(resumed, (std::vector<int64_t>{5, 15, 25}));
}

TEST_F(Cycle, AnUnresolvedSignalWithTwoDriversIsAnElaborationError) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  LogicPackage built;  // the last region built
  ZelkConstraints b(3, 0, Zelk::Descending);
  Zelk__s1 s("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, nullptr);
  Zelk__s1 v("v", &vec, &b, &top, Zelk::Internal, nullptr, true);
  int runs = 0;
  auto* a = process(":a", [&](Proc&) { ++runs; });
  auto* c = process(":b", [&](Proc&) { ++runs; });
  // Drivers of distinct elements of an unresolved vector are allowed ...
  a->drive(v)->__f5(0, 1);
  c->drive(v)->__f5(2, 3);
  // ... two drivers of one element are not.
  a->drive(s);
  c->drive(s);
  testing::internal::CaptureStdout();
  EXPECT_EQ(sim().runFor(1 * ns), ZelkStopReason::Fatal);
  std::string out = testing::internal::GetCapturedStdout();
  // Reported by the kernel once the design is built: by no region (not by the last one built).
  EXPECT_EQ(out,
            "** Error: 0 fs+0: signal \"s\" of /top has several drivers but is not of a resolved subtype\n"
            "** Fatal: 0 fs+0: elaboration failed\n");
  EXPECT_EQ(runs, 0);
}

TEST_F(Cycle, APortOfAnotherSizeThanItsActualIsLeftOpen) {
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkConstraints four(3, 0, Zelk::Descending), eight(7, 0, Zelk::Descending);
  Zelk__s6 child{false, "child", "leaf", "a", nullptr, Zelk::ArchitectureBlock, 0};
  top.addChild(&child);
  Zelk__s1 port("p", &vec, &four, &child, Zelk::PortIn, nullptr, true);
  Zelk__s1 actual("wide", &vec, &eight, &top, Zelk::Internal, nullptr, true);
  testing::internal::CaptureStdout();
  child.connectSig("P", &actual, nullptr, nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(": port \"p\" and its actual \"wide\" differ in size (4 and 8 bytes); the port is left open\n"),
            std::string::npos)
      << out;
  EXPECT_NE(port.net(), actual.net());
  EXPECT_EQ(port.size(), 4);
  EXPECT_EQ(actual.net()->members.size(), 1u);
}

// The processes woken in one cycle run in registration order whatever woke them: timed waits
// that end together (10 ns), a timed wait beside the event of a timed transaction (20 ns),
// events on two nets (30 ns, delta 1), WAIT FOR 0 beside an event (40 ns, delta 1). A WAIT
// ON ... FOR 0 ns that both ends and sees an event resumes once (30 ns, delta 2).
TEST_F(Cycle, ProcessesWokenTogetherRunInRegistrationOrder) {
  Zelk__s1 a("a", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 b("b", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 c("c", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 d("d", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  std::vector<std::string> log;
  auto note = [&](const char* who) {
    log.push_back(std::string(who) + " " + std::to_string(sim().now() / ns) + "+" + std::to_string(sim().delta()));
  };
  const auto set = [](Zelk__s2* driver, unsigned char v) {
    driver->valueBuffer()[0] = v;
    driver->__f25();
  };
  Zelk__s2 *da = nullptr, *db = nullptr, *dc = nullptr, *dd = nullptr;
  // Registered in the order q0..q3, then the generator.
  auto* q0 = process(":q0", [&](Proc& self) {  // WAIT ON a; sets d at 30 ns
    if (self.resumeState++ > 0) note("q0");
    if (sim().now() == 30 * ns) set(dd, L1);
    self.arm();
  });
  process(":q1", [&](Proc& self) {  // WAIT FOR 5 ns, 5 ns (after q3's), 30 ns, 0
    const int state = self.resumeState++;
    if (state > 0) note("q1");
    if (state < 4) self.waitFor(state == 0 ? 5 * ns : state == 1 ? 5 * ns : state == 2 ? 30 * ns : 0);
  });
  auto* q2 = process(":q2", [&](Proc& self) {  // WAIT ON b, d; at 30 ns WAIT ON b, d FOR 0 ns
    const int state = self.resumeState++;
    if (state > 0) note("q2");
    self.arm();
    if (state == 1) self.waitFor(0);
  });
  auto* q3 = process(":q3", [&](Proc& self) {  // WAIT FOR 10 ns, 10 ns, then WAIT ON c
    const int state = self.resumeState++;
    if (state > 0) note("q3");
    if (state < 2) self.waitFor(10 * ns);
    else if (state == 2) self.arm();
  });
  auto* gen = process(":gen", [&](Proc& self) {
    switch (self.resumeState++) {
      case 0:  // a rises at 20 ns
        da->valueBuffer()[0] = L1;
        da->__f24(0, 1, 20 * ns);
        self.waitFor(30 * ns);
        return;
      case 1:  // b, then a, in delta 1
        set(db, L1);
        set(da, L0);
        self.waitFor(10 * ns);
        return;
      case 2:  // c in delta 1, as q1's WAIT FOR 0 ends
        set(dc, L1);
        return;
    }
  });
  da = gen->drive(a);
  db = gen->drive(b);
  dc = gen->drive(c);
  dd = q0->drive(d);
  a.__f4(&q0->waits[0]);
  b.__f4(&q2->waits[0]);
  d.__f4(&q2->waits[0]);
  c.__f4(&q3->waits[0]);
  sim().runFor(50 * ns);
  EXPECT_EQ(log, (std::vector<std::string>{"q1 5+0", "q1 10+0", "q3 10+0", "q0 20+0", "q3 20+0", "q0 30+1", "q2 30+1",
                                           "q2 30+2", "q1 40+0", "q1 40+1", "q3 40+1"}));
}

// A process registered by a running process runs first in the next delta cycle, after the
// running one has finished; one registered during the start-up runs once, in delta 1.
TEST_F(Cycle, AProcessRegisteredDuringARunWaitsForTheNextCycle) {
  std::vector<std::string> log;
  auto note = [&](const std::string& what) {
    log.push_back(what + " " + std::to_string(sim().now() / ns) + "+" + std::to_string(sim().delta()));
  };
  process(":parent", [&](Proc& self) {
    if (self.resumeState == 0) {
      note("parent");
      process(":early", [&](Proc&) { note("early"); });
      note("parent after");
      self.resumeState = 1;
      self.waitFor(2 * ns);
      return;
    }
    note("parent");
    process(":late", [&](Proc& late) {
      note("late");
      if (late.resumeState++ == 0) late.waitFor(1 * ns);
    });
    note("parent after");
  });
  sim().runFor(10 * ns);
  EXPECT_EQ(log, (std::vector<std::string>{"parent 0+0", "parent after 0+0", "early 0+1", "parent 2+0",
                                           "parent after 2+0", "late 2+1", "late 3+0"}));
}

// Processes and drivers made during the run take part in the cycle like the others: at one
// time, a signal and forty others, driven by drivers made during the run, change together, and
// each of the forty processes registered by a running process, sensitive to the first signal and
// to one of the others, resumes once.
TEST_F(Cycle, ProcessesAndDriversMadeDuringTheRunAllTakePartInOneCycle) {
  constexpr int kMade = 40;
  Zelk__s1 tick("tick", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  std::vector<std::unique_ptr<Zelk__s1>> others;
  for (int k = 0; k < kMade; ++k)
    others.push_back(std::make_unique<Zelk__s1>("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal,
                                                ZelkSA::charToMem(L0)));
  std::vector<Zelk__s2*> drivers;
  std::vector<int> resumed(kMade, 0);
  auto* maker = process(":maker", [&](Proc& self) {
    if (self.resumeState++ == 0) {
      for (int k = 0; k < kMade; ++k) {
        auto* p = process(":made", [&, k](Proc& q) {
          if (q.resumeState++ > 0) ++resumed[std::size_t(k)];
          q.arm();
        });
        tick.__f4(&p->waits[0]);
        others[std::size_t(k)]->__f4(&p->waits[0]);
        drivers.push_back(self.drive(*others[std::size_t(k)]));
      }
      self.waitFor(5 * ns);
      return;
    }
    for (Zelk__s2* d : drivers) {
      d->valueBuffer()[0] = L1;
      d->__f25();
    }
  });
  drivers.push_back(maker->drive(tick));
  sim().runFor(10 * ns);
  EXPECT_EQ(resumed, std::vector<int>(kMade, 1));
  for (const auto& s : others) EXPECT_EQ(at(*s), L1);
}

// A driver made after the start starts at the net's value and its assignments take effect.
TEST_F(Cycle, ADriverMadeAfterTheStartDrivesItsNet) {
  LogicPackage pkg;
  Zelk__s1 s("s", &pkg.logic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 t("t", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* first = nullptr;
  std::vector<unsigned char> seen;
  auto* p = process(":p", [&](Proc& self) {
    seen.push_back(at(s));
    seen.push_back(at(t));
    switch (self.resumeState++) {
      case 0:
        first->valueBuffer()[0] = H;
        first->__f25();
        self.waitFor(1 * ns);
        return;
      case 1: {
        // A second driver of the resolved s, and the only one of t.
        Zelk__s2* second = self.drive(s);
        second->valueBuffer()[0] = L;
        second->__f24(0, 1, 1 * ns);
        Zelk__s2* only = self.drive(t);
        only->valueBuffer()[0] = L1;
        only->__f25();
        self.waitFor(2 * ns);
        return;
      }
      default:
        return;
    }
  });
  first = p->drive(s);
  sim().runFor(5 * ns);
  // 0 ns: initial values; 1 ns: s is 'H'; 3 ns: 'H' and 'L' resolve to 'W', t is '1'.
  EXPECT_EQ(seen, (std::vector<unsigned char>{L0, L0, H, L0, W, L1}));
}

// Signals made by a process after the start, with their drivers, take part in the cycle like
// the others: far more of them than the design had nets, each with its event and 'LAST_VALUE,
// one-byte ones assigned for the next delta, vectors after a delay.
TEST_F(Cycle, SignalsMadeAfterTheStartHaveEventsAndLastValues) {
  constexpr int kMade = 200;
  LogicPackage pkg;
  const ZelkConstraints nibble(3, 0, Zelk::Descending);
  const unsigned char zeros[4] = {L0, L0, L0, L0};
  std::vector<std::unique_ptr<Zelk__s1>> made;
  std::vector<Zelk__s2*> drivers;
  process(":maker", [&](Proc& self) {
    if (self.resumeState++ == 0) {
      for (int k = 0; k < kMade; ++k) {
        made.push_back(k % 2 ? std::make_unique<Zelk__s1>("v", &pkg.vec, &nibble, &top, Zelk::Internal, zeros, false)
                             : std::make_unique<Zelk__s1>("s", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal,
                                                          ZelkSA::charToMem(L0)));
        drivers.push_back(self.drive(*made.back()));
      }
      self.waitFor(5 * ns);
      return;
    }
    for (int k = 0; k < kMade; ++k) {
      Zelk__s2* d = drivers[std::size_t(k)];
      std::memset(d->valueBuffer(), L1, k % 2 ? 4 : 1);
      if (k % 2) d->__f24(0, 4, 1 * ns);
      else d->__f25();
    }
  });
  sim().runFor(10 * ns);
  ASSERT_EQ(made.size(), std::size_t(kMade));
  for (int k = 0; k < kMade; ++k) {
    SCOPED_TRACE(k);
    const Zelk__s1& s = *made[std::size_t(k)];
    const int n = k % 2 ? 4 : 1;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(at(s, i), L1);
      EXPECT_EQ(s.__f3()[i], L0);
    }
    EXPECT_EQ(s.getLastEvent(), k % 2 ? 4 * ns : 5 * ns);
  }
}

#ifdef ZELK_CHECKED
// The checked build tests each append into reserved room: one beyond it fails at once.
TEST(HotList, AnAppendBeyondTheReservedRoomFails) {
  ZelkHotList<int> list;
  list.reserve(2);
  list.pushReserved(1);
  list.pushReserved(2);
  EXPECT_DEATH(list.pushReserved(3), "beyond the room reserved");
}
#endif

}  // namespace

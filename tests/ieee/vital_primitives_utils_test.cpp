// IEEE VITAL_Primitives body: Minimum, Maximum, GlitchMinTime, the messages and errors, the glitch
// report and VitalGlitchOnEvent on a small design.
#include <functional>
#include <utility>

#include "kernel/design_fixture.h"
#include "kernel/simulator.h"
#include "tests/ieee/vital_primitives_test.h"

namespace {

using namespace vprim;
using testdesign::Proc;

// Calls the package's routines directly and checks their return values, the reports they make and,
// for the glitch routines, the events that reach a signal. Str pairs a text with bounds from 1 to
// its length, because the routines take the characters and the constraints as separate arguments.
// GlitchBench supplies what the glitch routines need: run builds a signal, a driving process and a
// watching process, lets the simulator run, then returns the events and leaves the messages in
// reports. The pending change of an output is handed over in a Glitch record, which the routine
// updates in place, so the tests check both the record and the signal.
struct Str {
  std::string s;
  ZelkConstraints b;
  explicit Str(std::string text) : s(std::move(text)), b(1, int32_t(s.size()), Zelk::Ascending) {}
};

// FjF and Fkb give the smaller and larger of two times, Fjq and FjW those of two integers. The
// pairs cover equal values, a negative one and the extremes, where comparing by subtraction would
// overflow.
TEST(VitalPrimitivesUtils, MinimumMaximum) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(p.FjF(5 * ns, 5 * ns), 5 * ns);
  EXPECT_EQ(p.Fkb(5 * ns, 5 * ns), 5 * ns);
  EXPECT_EQ(p.Fjq(-3, 2), -3);
  EXPECT_EQ(p.FjW(-3, 2), 2);
  EXPECT_EQ(p.FjF(-kHigh, kHigh), -kHigh);
  EXPECT_EQ(p.Fkb(-kHigh, kHigh), kHigh);
}

TEST(VitalPrimitivesUtils, GlitchMinTime) {
  Ieee_vital_primitives& p = pkg();
  // Fkt compares its arguments with NOW, so the time has to be set before the calls.
  setNow(10 * ns);
  struct Case {
    int64_t t1, t2, want;
  };
  // The result is the earlier of the times that are not before NOW. With NOW at 10 ns, 12 and 9
  // give 12 because 9 has passed; 9 and 8 give 0 because both have; 10 and 10 give 10, so NOW
  // itself still counts.
  for (const Case& c : {Case{12 * ns, 11 * ns, 11 * ns}, Case{12 * ns, 9 * ns, 12 * ns}, Case{9 * ns, 11 * ns, 11 * ns},
                        Case{9 * ns, 8 * ns, 0}, Case{10 * ns, 10 * ns, 10 * ns}, Case{kHigh, 11 * ns, 11 * ns}})
    EXPECT_EQ(p.Fkt(c.t1, c.t2), c.want) << c.t1 << ", " << c.t2;
}

TEST(VitalPrimitivesUtils, VitalMessage) {
  Ieee_vital_primitives& p = pkg();
  ZelkConstraints b;
  const char* m = p.FnP(&b, Ieee_vital_primitives::ErrTabWidLrg);
  // The length is given explicitly, since the routine returns the text's extent through b and no
  // terminating null is relied on.
  EXPECT_EQ(std::string(m, 68), "Width of Truth/State table is too large. Extra elements are ignored.");
  EXPECT_EQ(b.left(), 1);
  EXPECT_EQ(b.right(), 68);
  EXPECT_EQ(b.direction(), Zelk::Ascending);
  // Codes run from 0 to 8, so 9 is the first one outside the enumeration and gets the fallback
  // text.
  m = p.FnP(&b, 9);
  EXPECT_EQ(std::string(m, std::size_t(b.length())), "Unknown error message.");
}

TEST(VitalPrimitivesUtils, VitalErrorForms) {
  Ieee_vital_primitives& p = pkg();
  const Str getEdge("GetEdge"), table("VitalStateTable"), info("s, LastS, Edge");
  // The three routines differ in the detail they add: FpZ takes a string, FpG nothing and Fqi one
  // character. The report is routine name, colon, message and detail, with nothing put before the
  // detail, which is why the Q follows the full stop directly. The severity follows from the error
  // code, not from the caller.
  auto reports = reportsOf([&] {
    p.FpZ(nullptr, getEdge.s.data(), &getEdge.b, Ieee_vital_primitives::ErrVctLng, info.s.data(), &info.b);
    p.FpG(nullptr, table.s.data(), &table.b, Ieee_vital_primitives::ErrTabWidSml);
    p.Fqi(nullptr, table.s.data(), &table.b, Ieee_vital_primitives::ErrInpSym, 'Q');
    p.FpG(nullptr, table.s.data(), &table.b, Ieee_vital_primitives::ErrTabResSml);
    p.FpG(nullptr, table.s.data(), &table.b, Ieee_vital_primitives::ErrTabResLrg);
    p.FpG(nullptr, table.s.data(), &table.b, Ieee_vital_primitives::ErrNegDel);
  });
  EXPECT_EQ(reports, (std::vector<Report>{
                         {kError, "GetEdge: Vector (array) lengths not equal. s, LastS, Edge"},
                         {kError, "VitalStateTable: Width of the Truth/State table is too small."},
                         {kError, "VitalStateTable: Illegal symbol in the input portion of a Truth/State table.Q"},
                         {kWarning, "VitalStateTable: Result of Truth/State table has too many elements."},
                         {kWarning, "VitalStateTable: Result of Truth/State table has too few elements."},
                         {kWarning, "VitalStateTable: Negative delay. New output value not scheduled. Output signal is: "},
                     }));
}

TEST(VitalPrimitivesUtils, ReportGlitch) {
  Ieee_vital_primitives& p = pkg();
  const Str routine("VitalGlitchOnEvent"), port("Q");
  auto report = [&](int64_t preempted, int64_t newTime, int32_t index, bool isArray) {
    return reportsOf([&] {
      p.FqR(nullptr, routine.s.data(), &routine.b, port.s.data(), &port.b, preempted, code('1'), newTime, code('0'),
            index, isArray, kWarning);
    });
  };
  // The new value arrives at 8 ns, before the pending one at 10 ns, and no report is made. The
  // next case shows that equal times do make one.
  EXPECT_TRUE(report(10 * ns, 8 * ns, 0, false).empty());
  EXPECT_EQ(report(10 * ns, 10 * ns, 0, false),
            (std::vector<Report>{{kWarning, "VitalGlitchOnEvent: GLITCH Detected on port Q ; Preempted Future Value "
                                            ":= 1 @ 10 ns; Newly Scheduled Value := 0 @ 10 ns;"}}));
  // With isArray set, the index follows the port name in brackets; for a scalar a blank stands
  // there and the index 0 is not printed.
  EXPECT_EQ(report(10 * ns, 13 * ns, 3, true),
            (std::vector<Report>{{kWarning, "VitalGlitchOnEvent: GLITCH Detected on port Q(3); Preempted Future "
                                            "Value := 1 @ 10 ns; Newly Scheduled Value := 0 @ 13 ns;"}}));
}

// ---- VitalGlitchOnEvent on a signal -------------------------------------------------------------

// A std_logic signal (or vector) driven by one process that runs `call` at 10 ns; every event on
// the signal is recorded with its time and value.
class GlitchBench : public testdesign::Fixture {
 protected:
  using Event = std::pair<int64_t, std::string>;
  // A width of 0 makes a scalar, any other a vector from width - 1 down to 0, with init read from
  // the left. The call is made at 10 ns, so a delay of 3 ns shows up as an event at 13 ns; events
  // later than until are not seen.
  std::vector<Event> run(int32_t width, const std::string& init, std::function<void(Proc&, Zelk__s2*)> call,
                         int64_t until = 20 * ns) {
    // Builds the packages first, because the signal below takes its type from IeeeStd_logic_1164.
    pkg();
    sim().clearForTests();
    std::vector<unsigned char> bytes = codes(init);
    if (width == 0)
      m_signal = std::make_unique<Zelk__s1>("q", &IeeeStd_logic_1164->std_logic, &top, Zelk::Internal, bytes.data());
    else
      m_signal = std::make_unique<Zelk__s1>("q", &IeeeStd_logic_1164->std_logic_vector,
                                            MKConstr(width - 1, 0, Zelk::Descending), &top, Zelk::Internal,
                                            bytes.data(), false);
    sig = m_signal.get();
    // The driver can be made only once the process exists, yet the process body needs it. The body
    // therefore captures d by reference and reads it during runFor, after drive has filled it in.
    Zelk__s2* d = nullptr;
    auto* p = process(":driver", [&, call](Proc& self) {
      // The first execution, at time 0, just waits; the second one, at 10 ns, makes the call.
      if (sim().now() == 0) return self.waitFor(10 * ns);
      call(self, d);
    });
    d = p->drive(*sig);
    std::vector<Event> events;
    const int32_t n = width == 0 ? 1 : width;
    auto* watch = process(":watch", [&, n](Proc& self) {
      // The watcher also executes at the start, when the signal has had no event; without this
      // test the initial value would be listed at time 0.
      if (sig->__f2()) events.emplace_back(sim().now(), chars(sig->value(), n));
      // Arms the wait again after each execution, so that later events are recorded too.
      self.arm();
    });
    sig->__f4(&watch->waits[0]);
    // Wraps the whole run, since the reports are made while the driver process executes and not
    // when the lambda is written.
    reports = reportsOf([&] { sim().runFor(until); });
    return events;
  }
  Zelk__s1* sig = nullptr;
  std::vector<Report> reports;
  const Str name{"Q"};

 private:
  std::unique_ptr<Zelk__s1> m_signal;  // sig
};

TEST_F(GlitchBench, NewGlitchUnderEachMode) {
  const std::string msg =
      "VitalGlitchOnEvent: GLITCH Detected on port Q ; Preempted Future Value := 1 @ 10 ns; Newly Scheduled Value "
      ":= 0 @ 13 ns;";
  struct Case {
    unsigned char mode;
    bool reported;
    std::vector<Event> events;
  };
  // The X at 10 ns appears in the two modes that ask for it, and the message in the two that ask
  // for that. The final '0' at 13 ns comes in all four.
  const Case cases[] = {
      {Ieee_vital_primitives::MessagePlusX, true, {{10 * ns, "X"}, {13 * ns, "0"}}},
      {Ieee_vital_primitives::MessageOnly, true, {{13 * ns, "0"}}},
      {Ieee_vital_primitives::XOnly, false, {{10 * ns, "X"}, {13 * ns, "0"}}},
      {Ieee_vital_primitives::NoGlitch, false, {{13 * ns, "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // '1' pending for 15 ns, a change to '0' after 3 ns arrives at 10 ns.
    Glitch g{15 * ns, 15 * ns, code('1'), code('0')};
    // The signal starts at '1' so that the final '0' is an event even without an X before it. The
    // pending '1' exists in the record alone; no transaction for it was posted on the driver.
    auto events = run(0, "1", [&](Proc& self, Zelk__s2* d) {
      pkg().FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('0'), 3 * ns,
                c.mode, 0, kWarning);
    });
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(reports, (c.reported ? std::vector<Report>{{kWarning, msg}} : std::vector<Report>{}));
    // The record ends the same in each mode: the new value is due at 10 + 3 = 13 ns and the glitch
    // began at NOW plus a glitch delay of 0.
    EXPECT_EQ(g.SchedTime, 13 * ns);
    EXPECT_EQ(g.GlitchTime, 10 * ns);
    EXPECT_EQ(g.SchedValue, code('0'));
  }
}

TEST_F(GlitchBench, NoGlitchOldGlitchAndNothingPending) {
  Ieee_vital_primitives& p = pkg();
  // The same value pending as a clean change: scheduled at the pending time, no glitch.
  Glitch g{15 * ns, 15 * ns, code('1'), code('0')};
  // The delay of 8 ns would mean 18 ns, but the same value is already due at 15 ns, so the earlier
  // time is kept.
  auto events = run(0, "0", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('1'), 8 * ns,
          Ieee_vital_primitives::MessagePlusX, 0, kWarning);
  });
  EXPECT_EQ(events, (std::vector<Event>{{15 * ns, "1"}}));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(g.SchedTime, 15 * ns);
  EXPECT_EQ(g.GlitchTime, 15 * ns);

  // A pending change that has begun: the output is in doubt, the value posted, no report.
  g = Glitch{15 * ns, 8 * ns, code('1'), code('0')};
  // GlitchTime 8 ns lies before NOW at 10 ns while SchedTime 15 ns is still ahead, so the output
  // is already in its uncertain phase. GlitchTime keeps its 8 ns, and the new value is due at 10 +
  // 2 = 12 ns.
  events = run(0, "0", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('0'), 2 * ns,
          Ieee_vital_primitives::MessagePlusX, 0, kWarning);
  });
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(g.CurrentValue, code('X'));
  EXPECT_EQ(g.GlitchTime, 8 * ns);
  EXPECT_EQ(g.SchedTime, 12 * ns);
  EXPECT_EQ(g.SchedValue, code('0'));

  // Nothing pending and the same value: CurrentValue catches up, nothing is scheduled.
  g = Glitch{5 * ns, 5 * ns, code('1'), code('0')};
  // SchedTime 5 ns has passed and the value asked for equals SchedValue. The delay of 3 ns is not
  // used, so SchedTime stays at 5 ns instead of moving to 13.
  events = run(0, "1", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('1'), 3 * ns,
          Ieee_vital_primitives::MessagePlusX, 0, kWarning);
  });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(g.CurrentValue, code('1'));
  EXPECT_EQ(g.SchedTime, 5 * ns);

  // Nothing pending but a positive glitch delay: a new glitch from NOW + GlitchDelay.
  g = Glitch{5 * ns, 5 * ns, code('0'), code('0')};
  events = run(0, "0", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('1'), 3 * ns,
          Ieee_vital_primitives::MessagePlusX, 1 * ns, kWarning);
  });
  // The X starts at 10 + 1 = 11 ns and the value follows at 10 + 3 = 13 ns. The message gives 11
  // ns as the preempted time, not the 5 ns left over in the record.
  EXPECT_EQ(events, (std::vector<Event>{{11 * ns, "X"}, {13 * ns, "1"}}));
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, "VitalGlitchOnEvent: GLITCH Detected on port Q ; Preempted Future "
                                                     "Value := 0 @ 11 ns; Newly Scheduled Value := 1 @ 13 ns;"}}));
  EXPECT_EQ(g.GlitchTime, 11 * ns);
  EXPECT_EQ(g.SchedTime, 13 * ns);
}

TEST_F(GlitchBench, NegativeAndFarDelays) {
  Ieee_vital_primitives& p = pkg();
  Glitch g{5 * ns, 5 * ns, code('0'), code('0')};
  auto events = run(0, "0", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('1'), -1,
          Ieee_vital_primitives::MessagePlusX, 0, kWarning);
    // The record still holds '0' as the scheduled value, so asking for '0' again is no change and
    // the negative delay goes unreported. That is why a single warning is expected for two calls.
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('0'), -1,
          Ieee_vital_primitives::MessagePlusX, 0, kWarning);
  });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, "VitalGlitchOnEvent: Negative delay. New output value not "
                                                     "scheduled. Output signal is: Q"}}));
  EXPECT_EQ(g.SchedTime, 5 * ns);
  EXPECT_EQ(g.SchedValue, code('0'));

  // A delay of TIME'HIGH: NOW + delay saturates ("never"), nothing happens within the run.
  g = Glitch{5 * ns, 5 * ns, code('0'), code('0')};
  events = run(0, "0", [&](Proc& self, Zelk__s2* d) {
    p.FsY(&self, sig, 0, 0, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(&g), code('1'), kHigh,
          Ieee_vital_primitives::NoGlitch, 0, kWarning);
  });
  EXPECT_TRUE(events.empty());
  // 10 ns plus the largest time does not fit in 64 bits; a wrapped sum would be negative and look
  // like a time long past. GlitchTime gets the same limit.
  EXPECT_EQ(g.SchedTime, kHigh);
  EXPECT_EQ(g.GlitchTime, kHigh);
}

TEST_F(GlitchBench, VectorOutput) {
  Ieee_vital_primitives& p = pkg();
  const ZelkConstraints out(3, 0, Zelk::Descending);
  // Element n of the arrays (from the left) drives the n-th output element: n = 1 is index 3.
  Glitch g[4] = {{15 * ns, 15 * ns, code('1'), code('0')},
                 {5 * ns, 5 * ns, code('0'), code('0')},
                 {5 * ns, 5 * ns, code('0'), code('0')},
                 {5 * ns, 5 * ns, code('0'), code('0')}};
  // The arrays run from 0 up to 3 while the output runs from 3 down to 0. Elements are paired by
  // position from the left, not by equal index.
  const ZelkConstraints four(0, 3, Zelk::Ascending);
  const std::vector<unsigned char> value = codes("0001");
  // Position 0 has '1' pending for 15 ns and gets '0' after 3 ns: a glitch, X at 10 ns and '0' at
  // 13 ns. Positions 1 and 2 ask for the value they already have, so their 1 ns delays cause
  // nothing. Position 3 changes cleanly to '1' at 12 ns.
  const int64_t delays[4] = {3 * ns, 1 * ns, 1 * ns, 2 * ns}, glitch[4] = {0, 0, 0, 0};
  auto events = run(4, "1000", [&](Proc& self, Zelk__s2* d) {
    p.FvQ(&self, sig, 0, 0, &out, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(g), &four, value.data(),
          &four, reinterpret_cast<const unsigned char*>(delays), &four, Ieee_vital_primitives::MessagePlusX,
          reinterpret_cast<const unsigned char*>(glitch), &four, kWarning);
  });
  // Each entry shows the whole vector, so the X of the leftmost element is still there when the
  // rightmost one changes at 12 ns.
  EXPECT_EQ(events, (std::vector<Event>{{10 * ns, "X000"}, {12 * ns, "X001"}, {13 * ns, "0001"}}));
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, "VitalGlitchOnEvent: GLITCH Detected on port Q(3); Preempted "
                                                     "Future Value := 1 @ 10 ns; Newly Scheduled Value := 0 @ 13 ns;"}}));
  EXPECT_EQ(g[3].SchedValue, code('1'));
  EXPECT_EQ(g[3].SchedTime, 12 * ns);

  // Unequal lengths: one error, nothing scheduled, no record changed.
  const ZelkConstraints three(0, 2, Zelk::Ascending);
  Glitch before[4];
  // Copies the records as the first call left them. A copy of the raw bytes lets memcmp below
  // cover the padding as well as the fields.
  std::memcpy(before, g, sizeof g);
  events = run(4, "1000", [&](Proc& self, Zelk__s2* d) {
    // Here the delay array is described by three elements while the others have four.
    p.FvQ(&self, sig, 0, 0, &out, d, name.s.data(), &name.b, reinterpret_cast<unsigned char*>(g), &four, value.data(),
          &four, reinterpret_cast<const unsigned char*>(delays), &three, Ieee_vital_primitives::MessagePlusX,
          reinterpret_cast<const unsigned char*>(glitch), &four, kWarning);
  });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(reports, (std::vector<Report>{{kError, "VitalGlitchOnEvent: Vector (array) lengths not equal. Q"}}));
  EXPECT_EQ(std::memcmp(before, g, sizeof g), 0);
}

}  // namespace

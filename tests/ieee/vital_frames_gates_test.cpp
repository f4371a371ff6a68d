// The frames of the 2-, 3- and 4-input gates, run by a caller process on the kernel.
#include "ieee/vital_primitives_frames_gates.h"
#include "tests/ieee/vital_frames_test.h"

using namespace vital_frames_test;

namespace {

using P = Ieee_vital_primitives;

class GateFrames : public FrameBench {};

constexpr Delay01 kZero{0, 0};
constexpr Delay01 kRise1Fall2{1 * ns, 2 * ns};

// VitalAND2 q <= a AND b with tpd 1 ns rising, 2 ns falling, on the timed path.
class And2Timed : public GateFrames {
 protected:
  Caller<P::G6A>& bind(Zelk__s1& q, Zelk__s1& a, Zelk__s1& b, const Delay01& ta, const Delay01& tb) {
    return caller<P::G6A>(q, [&, ta_ = &ta, tb_ = &tb](Caller<P::G6A>& self) {
      self.frame.set(&self, &q, 0, 0, self.out, &a, 0, 0, &b, 0, 0, bytes(*ta_), bytes(*tb_), kIdentityMap);
    });
  }
};

TEST_F(And2Timed, DelaysPerEdgeAndAGlitchDrivesXWithoutAMessage) {
  Zelk__s1& a = logicSignal("a", L0);
  Zelk__s1& b = logicSignal("b", L1);
  Zelk__s1& q = logicSignal("q", U);
  // a rises at 10 ns and falls again at 10.5 ns, before the rise has reached q.
  stimulus(a, {{10 * ns, L1}, {10500 * ps, L0}, {30 * ns, L1}});
  // b alone falls at 40 ns: the frame must wake on b too.
  stimulus(b, {{40 * ns, L0}});
  Wave& wave = watch(q);
  auto& call = bind(q, a, b, kRise1Fall2, kRise1Fall2);
  const std::string reports = runCapturingReports(50 * ns);
  EXPECT_EQ(reports, "");
  EXPECT_EQ(wave, (Wave{{0, U},
                        {2 * ns, L0},      // the initial '0' after the falling delay
                        {11 * ns, X},      // the rise scheduled for 11 ns is cut by the fall: 'X' ...
                        {12500 * ps, L0},  // ... until the fall arrives
                        {31 * ns, L1},     // a rises
                        {42 * ns, L0}}));  // b alone falls
  EXPECT_EQ(call.returned, 1);
  EXPECT_EQ(call.frame.resumeState, 2);
}

TEST_F(And2Timed, OneNonZeroDelayIsEnoughForTheTimedPath) {
  Zelk__s1& a = logicSignal("a", L1);
  Zelk__s1& b = logicSignal("b", L1);
  Zelk__s1& q = logicSignal("q", U);
  Wave& wave = watch(q);
  auto& call = bind(q, a, b, kZero, kRise1Fall2);
  sim().runFor(5 * ns);
  EXPECT_EQ(call.frame.resumeState, 2);
  EXPECT_EQ(wave, (Wave{{0, U}, {1 * ns, L1}}));
}

TEST_F(And2Timed, ZeroDelaysFollowTheInputsInOneDelta) {
  Zelk__s1& a = logicSignal("a", L1);
  Zelk__s1& b = logicSignal("b", L1);
  Zelk__s1& q = logicSignal("q", U);
  stimulus(a, {{10 * ns, L0}, {25 * ns, L1}});
  stimulus(b, {{20 * ns, H}, {30 * ns, X}});      // b alone: 'H' keeps q at '1', 'X' makes it 'X'
  std::vector<std::pair<int64_t, int32_t>> seen;  // (time, delta) of each change of q
  Wave& wave = watch(q);
  auto& call = bind(q, a, b, kZero, kZero);
  process(":deltas", [&](Proc& self) {
    if (self.runs++ == 0)
      q.__f4(&self.waits[0]);
    else
      seen.emplace_back(sim().now(), sim().delta());
    self.arm(0);
  });
  sim().runFor(40 * ns);
  EXPECT_EQ(call.frame.resumeState, 1);
  EXPECT_EQ(wave, (Wave{{0, U}, {0, L1}, {10 * ns, L0}, {25 * ns, L1}, {30 * ns, X}}));
  // An input changes in delta 0 and the frame runs in it; q follows in delta 1.
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int32_t>>{{0, 1}, {10 * ns, 1}, {25 * ns, 1}, {30 * ns, 1}}));
}

TEST_F(GateFrames, ExecuteBeforeSetReportsAndArmsNothing) {
  P::G6A frame;
  int32_t returned = -1;
  process(":call", [&](Proc&) { returned = frame.execute(); });
  const std::string reports = runCapturingReports(1 * ns);
  EXPECT_EQ(returned, 0);
  EXPECT_NE(
      reports.find("** Error: 0 fs+0 /top/:call: VitalAND2: the procedure is executed before its parameters are bound"),
      std::string::npos)
      << reports;
  EXPECT_EQ(frame.resumeState, 0);
}

// ---- Each input's own delay through the fold of the paths' schedules -----------------------------

// An event on one input of a 3- or 4-input gate reaches q after that input's delay: the folded
// schedule keeps each path's times. The delays differ per input, so that a schedule taken from the
// wrong path shows as a wrong time.
TEST_F(GateFrames, EachInputsDelayReachesQThroughTheFold) {
  static constexpr Delay01 da{1 * ns, 2 * ns}, db{3 * ns, 4 * ns}, dc{5 * ns, 6 * ns}, dd{7 * ns, 8 * ns};
  auto after10ns = [](const Wave& w) {
    Wave late;
    for (const auto& e : w)
      if (e.first >= 10 * ns) late.push_back(e);
    return late;
  };
  {
    // VitalAND3 (a chain): b falls at 10 ns, q falls after b's tr10; b rises at 20 ns, q rises
    // after b's tr01.
    Zelk__s1& a = logicSignal("a", L1);
    Zelk__s1& b = logicSignal("b", L1);
    Zelk__s1& c = logicSignal("c", L1);
    Zelk__s1& q = logicSignal("q", U);
    stimulus(b, {{10 * ns, L0}, {20 * ns, L1}});
    Wave& wave = watch(q);
    caller<P::G8a>(q, [&](Caller<P::G8a>& self) {
      self.frame.set(&self, &q, 0, 0, self.out, &a, 0, 0, &b, 0, 0, &c, 0, 0, bytes(da), bytes(db), bytes(dc),
                     kIdentityMap);
    });
    EXPECT_EQ(runCapturingReports(40 * ns), "");
    EXPECT_EQ(after10ns(wave), (Wave{{14 * ns, L0}, {23 * ns, L1}}));
  }
  sim().clearForTests();
  {
    // VitalNAND4 ((a AND b) NAND (c AND d)): c falls at 10 ns, q rises after c's tr01; c rises at
    // 20 ns, q falls after c's tr10.
    Zelk__s1& a = logicSignal("a", L1);
    Zelk__s1& b = logicSignal("b", L1);
    Zelk__s1& c = logicSignal("c", L1);
    Zelk__s1& d = logicSignal("d", L1);
    Zelk__s1& q = logicSignal("q", U);
    stimulus(c, {{10 * ns, L0}, {20 * ns, L1}});
    Wave& wave = watch(q);
    caller<P::Gbk>(q, [&](Caller<P::Gbk>& self) {
      self.frame.set(&self, &q, 0, 0, self.out, &a, 0, 0, &b, 0, 0, &c, 0, 0, &d, 0, 0, bytes(da), bytes(db),
                     bytes(dc), bytes(dd), kIdentityMap);
    });
    EXPECT_EQ(runCapturingReports(40 * ns), "");
    EXPECT_EQ(after10ns(wave), (Wave{{15 * ns, L1}, {26 * ns, L0}}));
  }
}

// ---- Every gate through a non-identity ResultMap, zero-delay and timed ------------------------

// Binds frame F to q and the inputs with the same delay on every input.
template <class F, int N>
void bindGate(F& f, Zelk__s7* self, Zelk__s1& q, Zelk__s2* qd, Zelk__s1* const* in, const unsigned char* d,
              const unsigned char* map) {
  if constexpr (N == 2) {
    f.set(self, &q, 0, 0, qd, in[0], 0, 0, in[1], 0, 0, d, d, map);
  } else if constexpr (N == 3) {
    f.set(self, &q, 0, 0, qd, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, d, d, d, map);
  } else {
    f.set(self, &q, 0, 0, qd, in[0], 0, 0, in[1], 0, 0, in[2], 0, 0, in[3], 0, 0, d, d, d, d, map);
  }
}

struct GateCase {
  const char* name;
  std::function<void(GateFrames*, const std::vector<unsigned char>&, const Delay01&, Zelk__s1&)> run;
  int inputs;
  // Inputs and the expected unmapped gate value for each.
  std::vector<std::pair<std::vector<unsigned char>, unsigned char>> rows;
};

class EveryGate : public GateFrames {
 public:
  template <class F, int N>
  void runGate(const std::vector<unsigned char>& values, const Delay01& delay, Zelk__s1& q) {
    Zelk__s1* in[4] = {};
    for (int i = 0; i < N; ++i) in[i] = &logicSignal("in", values[std::size_t(i)]);
    static Delay01 d;
    d = delay;
    caller<F>(q, [&q, in0 = in[0], in1 = in[1], in2 = in[2], in3 = in[3]](Caller<F>& self) {
      Zelk__s1* const ins[4] = {in0, in1, in2, in3};
      bindGate<F, N>(self.frame, &self, q, self.out, ins, bytes(d), kSwapMap);
    });
  }
  void check(const GateCase& c) {
    for (bool timed : {false, true}) {
      for (const auto& [values, expected] : c.rows) {
        sim().clearForTests();
        Zelk__s1& q = logicSignal("q", U);
        c.run(this, values, timed ? kRise1Fall2 : kZero, q);
        sim().runFor(5 * ns);
        EXPECT_EQ(at(q), kSwapMap[expected])
            << c.name << (timed ? " timed" : " zero-delay") << " inputs " << int(values[0]) << int(values[1])
            << (values.size() > 2 ? int(values[2]) : 9) << (values.size() > 3 ? int(values[3]) : 9);
      }
    }
  }
};

template <class F, int N>
GateCase gate(const char* name, std::vector<std::pair<std::vector<unsigned char>, unsigned char>> rows) {
  return {name,
          [](GateFrames* f, const std::vector<unsigned char>& v, const Delay01& d, Zelk__s1& q) {
            static_cast<EveryGate*>(f)->runGate<F, N>(v, d, q);
          },
          N, std::move(rows)};
}

TEST_F(EveryGate, ValuesThroughTheResultMap) {
  const std::vector<GateCase> cases = {
      gate<P::G6A, 2>("VitalAND2", {{{L1, H}, L1}, {{L1, L0}, L0}, {{U, L0}, L0}, {{U, L1}, U}}),
      gate<P::G6Q, 2>("VitalOR2", {{{L0, L}, L0}, {{L0, L1}, L1}, {{X, L1}, L1}, {{X, L0}, X}}),
      gate<P::G7k, 2>("VitalNAND2", {{{L1, L1}, L0}, {{L1, L0}, L1}, {{Z, L1}, X}}),
      gate<P::G7B, 2>("VitalNOR2", {{{L0, L0}, L1}, {{L0, H}, L0}, {{U, L0}, U}}),
      gate<P::G75, 2>("VitalXOR2", {{{L0, L1}, L1}, {{H, L1}, L0}, {{W, L1}, X}}),
      gate<P::G7R, 2>("VitalXNOR2", {{{L0, L1}, L0}, {{L, L0}, L1}, {{U, L0}, U}}),
      gate<P::G8a, 3>("VitalAND3", {{{L1, L1, H}, L1}, {{L1, L0, L1}, L0}, {{U, L1, L0}, L0}}),
      gate<P::G8v, 3>("VitalOR3", {{{L0, L0, L0}, L0}, {{L0, L0, L1}, L1}, {{X, L0, L0}, X}}),
      gate<P::G98, 3>("VitalNAND3", {{{L1, L1, L1}, L0}, {{L1, L1, L0}, L1}}),
      gate<P::G9t, 3>("VitalNOR3", {{{L0, L0, L0}, L1}, {{L0, L1, L0}, L0}}),
      gate<P::G8P, 3>("VitalXOR3", {{{L1, L1, L1}, L1}, {{L1, L0, L1}, L0}, {{U, L0, L1}, U}}),
      gate<P::G9M, 3>("VitalXNOR3", {{{L1, L1, L1}, L0}, {{L1, L0, L1}, L1}, {{L1, U, L1}, U}}),
      gate<P::Gaa, 4>("VitalAND4", {{{L1, L1, L1, L1}, L1}, {{L1, L1, L1, L0}, L0}}),
      gate<P::Gaz, 4>("VitalOR4", {{{L0, L0, L0, L0}, L0}, {{L0, L0, L0, L1}, L1}}),
      gate<P::Gbk, 4>("VitalNAND4", {{{L1, L1, L1, L1}, L0}, {{L1, L1, L0, L0}, L1}}),
      gate<P::GbJ, 4>("VitalNOR4", {{{L0, L0, L0, L0}, L1}, {{L0, L0, L1, L1}, L0}}),
      gate<P::GaX, 4>("VitalXOR4", {{{L1, L1, L1, L0}, L1}, {{L1, L1, L0, L0}, L0}}),
      gate<P::Gc7, 4>("VitalXNOR4", {{{L1, L1, L1, L0}, L0}, {{L1, L1, L0, L0}, L1}, {{L0, L0, L0, U}, U}}),
  };
  for (const GateCase& c : cases) check(c);
}

}  // namespace

// The frames of the buffers, the inverter, VitalIDENT and the three-state drivers.
#include "ieee/vital_primitives_frames_buffers.h"
#include "tests/ieee/vital_frames_test.h"

using namespace vital_frames_test;

namespace {

using P = Ieee_vital_primitives;

class BufferFrames : public FrameBench {
 public:
  template <class F>
  Caller<F>& bindOne(Zelk__s1& q, Zelk__s1& a, const unsigned char* tpd, const unsigned char* map) {
    return caller<F>(
        q, [&q, &a, tpd, map](Caller<F>& self) { self.frame.set(&self, &q, 0, 0, self.out, &a, 0, 0, tpd, map); });
  }
  template <class F>
  Caller<F>& bindThreeState(Zelk__s1& q, Zelk__s1& data, Zelk__s1& enable, const unsigned char* tpdData,
                            const unsigned char* tpdEnable, const unsigned char* map) {
    return caller<F>(q, [&q, &data, &enable, tpdData, tpdEnable, map](Caller<F>& self) {
      self.frame.set(&self, &q, 0, 0, self.out, &data, 0, 0, &enable, 0, 0, tpdData, tpdEnable, map);
    });
  }
};

constexpr Delay01 kRise1Fall2{1 * ns, 2 * ns};
constexpr Delay01 kZero01{0, 0};
// VitalDelayType01Z: tr01, tr10, tr0z, trz1, tr1z, trz0, all different.
constexpr int64_t kTpd01Z[6] = {1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns};
constexpr int64_t kZero01Z[6] = {};
inline const unsigned char* bytes(const int64_t (&d)[6]) { return reinterpret_cast<const unsigned char*>(d); }

// a goes from `from` to `to` at 10 ns; q must take the mapped value `value` `delay` later.
TEST_F(BufferFrames, BufAndInvDelayByEdge) {
  struct Case {
    bool inverter;
    unsigned char from, to, value;
    int64_t delay;
  };
  const Case cases[] = {
      // VitalBUF: a rising output takes tr01, a falling one tr10, an unknown one the smaller.
      {false, L0, L1, L1, 1 * ns},  // '/'
      {false, L1, L0, L0, 2 * ns},  // '\'
      {false, L0, H, L1, 1 * ns},   // '/' to a weak '1'
      {false, X, L1, L1, 1 * ns},   // 'R'
      {false, X, L0, L0, 2 * ns},   // 'F'
      {false, L0, X, X, 1 * ns},    // 'r'
      {false, L1, X, X, 2 * ns},    // 'f'
      {false, L1, Z, X, 2 * ns},    // 'f'
      {false, U, L1, L1, 1 * ns},   // 'R'
      // VitalINV: the output goes the other way.
      {true, L0, L1, L0, 2 * ns},
      {true, L1, L0, L1, 1 * ns},
      {true, X, L1, L0, 2 * ns},
      {true, X, L0, L1, 1 * ns},
      {true, L0, X, X, 2 * ns},  // 'r': the output falls towards 'X'
      {true, L1, X, X, 1 * ns},
  };
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& a = logicSignal("a", c.from);
    stimulus(a, {{10 * ns, c.to}});
    Wave& wave = watch(q);
    if (c.inverter)
      bindOne<P::Geh>(q, a, bytes(kRise1Fall2), kSwapMap);
    else
      bindOne<P::GcW>(q, a, bytes(kRise1Fall2), kSwapMap);
    sim().runFor(20 * ns);
    const std::string what = std::string(c.inverter ? "VitalINV " : "VitalBUF ") + "from " +
                             std::to_string(int(c.from)) + " to " + std::to_string(int(c.to));
    ASSERT_FALSE(wave.empty()) << what;
    EXPECT_EQ(wave.back(), (std::pair<int64_t, unsigned char>{10 * ns + c.delay, kSwapMap[c.value]})) << what;
  }
}

TEST_F(BufferFrames, BufWithZeroDelayFollowsInTheNextDelta) {
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& a = logicSignal("a", L);
  stimulus(a, {{10 * ns, H}, {20 * ns, W}});
  Wave& wave = watch(q);
  auto& call = bindOne<P::GcW>(q, a, bytes(kZero01), kSwapMap);
  sim().runFor(30 * ns);
  EXPECT_EQ(call.frame.resumeState, 1);
  EXPECT_EQ(wave, (Wave{{0, U}, {0, kSwapMap[L0]}, {10 * ns, kSwapMap[L1]}, {20 * ns, kSwapMap[X]}}));
}

// VitalIDENT picks its delay by (previous output, new input); the first activation sees 'X' as
// the previous output.
TEST_F(BufferFrames, IdentDelayByPreviousOutputAndNewInput) {
  struct First {
    unsigned char a;
    int64_t delay;
  };
  for (const First& f : {First{L0, 2 * ns}, First{L1, 1 * ns}, First{Z, 3 * ns}, First{X, 1 * ns}}) {
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& a = logicSignal("a", f.a);
    Wave& wave = watch(q);
    bindOne<P::GdD>(q, a, bytes(kTpd01Z), kIdentityMap);
    sim().runFor(10 * ns);
    EXPECT_EQ(wave, (Wave{{0, U}, {f.delay, f.a}})) << int(f.a);
  }
  // Later activations: each change of a, then the value of q and when it came.
  sim().clearForTests();
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& a = logicSignal("a", L0);
  stimulus(a, {{10 * ns, Z},      // ('0', 'Z'): tr0z
               {20 * ns, L1},     // ('Z', '1'): trz1
               {30 * ns, Z},      // ('1', 'Z'): tr1z
               {40 * ns, X},      // ('Z', 'X'): Minimum(trz1, trz0)
               {50 * ns, L0},     // ('X', '0'): tr10
               {60 * ns, H},      // ('0', '1'): tr01
               {70 * ns, L0},     // ('1', '0'): tr10
               {80 * ns, W},      // ('0', 'X'): tr01
               {90 * ns, Z},      // ('X', 'Z'): Minimum(tr0z, tr1z)
               {100 * ns, L0}});  // ('Z', '0'): trz0
  Wave& wave = watch(q);
  bindOne<P::GdD>(q, a, bytes(kTpd01Z), kIdentityMap);
  sim().runFor(120 * ns);
  EXPECT_EQ(wave, (Wave{{0, U},
                        {2 * ns, L0},
                        {13 * ns, Z},
                        {24 * ns, L1},
                        {35 * ns, Z},
                        {44 * ns, X},
                        {52 * ns, L0},
                        {61 * ns, L1},
                        {72 * ns, L0},
                        {81 * ns, X},
                        {93 * ns, Z},
                        {106 * ns, L0}}));
}

TEST_F(BufferFrames, Bufif1ValueByEnable) {
  struct Case {
    unsigned char data, enable, value;
  };
  const Case cases[] = {{L1, L1, L1}, {L0, H, L0}, {Z, L1, X}, {L1, L0, Z}, {L0, L, Z},
                        {L1, U, U},   {L1, X, X},  {L0, Z, X}, {L1, D, X}};
  for (bool timed : {false, true}) {
    for (const Case& c : cases) {
      sim().clearForTests();
      Zelk__s1& q = logicSignal("q", U);
      Zelk__s1& data = logicSignal("data", c.data);
      Zelk__s1& enable = logicSignal("enable", c.enable);
      bindThreeState<P::Gds>(q, data, enable, bytes(timed ? kRise1Fall2 : kZero01), bytes(timed ? kTpd01Z : kZero01Z),
                             kIdentityMap);
      sim().runFor(20 * ns);
      EXPECT_EQ(at(q), c.value) << (timed ? "timed " : "zero-delay ") << int(c.data) << " " << int(c.enable);
    }
  }
}

TEST_F(BufferFrames, AnEventOnEnableAloneWakesTheFrame) {
  for (bool inverting : {false, true}) {
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& data = logicSignal("data", L1);
    Zelk__s1& enable = logicSignal("enable", L0);
    stimulus(enable, {{10 * ns, L1}, {30 * ns, L0}});
    Wave& wave = watch(q);
    if (inverting)
      bindThreeState<P::Gey>(q, data, enable, bytes(kRise1Fall2), bytes(kTpd01Z), kIdentityMap);
    else
      bindThreeState<P::Gds>(q, data, enable, bytes(kRise1Fall2), bytes(kTpd01Z), kIdentityMap);
    sim().runFor(50 * ns);
    if (!inverting) {
      // Disabled: 'Z' after the later of the enable's tr1z and tr0z; enabled at 10 ns: '1' after
      // trz1; disabled at 30 ns: 'Z' after tr1z.
      EXPECT_EQ(wave, (Wave{{0, U}, {5 * ns, Z}, {14 * ns, L1}, {35 * ns, Z}}));
    } else {
      // VitalINVIF0 drives NOT Data while Enable is '0': '0' from the start, 'Z' while Enable is
      // '1' (from 10 ns), '0' again from 30 ns.
      ASSERT_EQ(wave.size(), 4u);
      EXPECT_EQ(wave[1].second, L0);
      EXPECT_EQ(wave[2].second, Z);
      EXPECT_GT(wave[2].first, 10 * ns);
      EXPECT_EQ(wave[3].second, L0);
      EXPECT_GT(wave[3].first, 30 * ns);
    }
  }
}

TEST_F(BufferFrames, InvertingThreeStatesWithZeroDelays) {
  struct Case {
    int frame;  // 0 VitalBUFIF0, 1 VitalINVIF0, 2 VitalINVIF1
    unsigned char data, enable, value;
  };
  const Case cases[] = {{0, L1, L0, L1}, {0, L1, L1, Z},  {1, L1, L0, L0}, {1, L, L0, L1},
                        {1, L1, H, Z},   {2, L1, L1, L0}, {2, L0, L0, Z},  {2, L0, U, U}};
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& data = logicSignal("data", c.data);
    Zelk__s1& enable = logicSignal("enable", c.enable);
    const unsigned char* z = bytes(kZero01);
    if (c.frame == 0) bindThreeState<P::Gdb>(q, data, enable, z, bytes(kZero01Z), kIdentityMap);
    if (c.frame == 1) bindThreeState<P::Gey>(q, data, enable, z, bytes(kZero01Z), kIdentityMap);
    if (c.frame == 2) bindThreeState<P::GeN>(q, data, enable, z, bytes(kZero01Z), kIdentityMap);
    sim().runFor(1 * ns);
    EXPECT_EQ(at(q), c.value) << c.frame << " " << int(c.data) << " " << int(c.enable);
  }
}

}  // namespace

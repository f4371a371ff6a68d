// The frames of the multiplexers and the decoders, run by a caller process on the kernel.
#include "ieee/vital_primitives_frames_mux.h"
#include "tests/ieee/vital_frames_test.h"

using namespace vital_frames_test;

namespace {

using P = Ieee_vital_primitives;

class MuxFrames : public FrameBench {};

const unsigned char* pairs(const std::vector<Delay01>& d) { return reinterpret_cast<const unsigned char*>(d.data()); }

// Data(3 downto 0), dSel(1 downto 0); tpd_data_q bound as an array 0 to 3, so that its element 0
// is the delay of Data(3), the leftmost element.
TEST_F(MuxFrames, Mux4PairsDelaysByPositionAndWakesOnTheSelect) {
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& data = vectorSignal("data", 3, 0, Zelk::Descending, L0);
  Zelk__s1& dsel = vectorSignal("dsel", 1, 0, Zelk::Descending, L1);  // "11" selects Data(3)
  stimulus(data, {{10 * ns, L1}}, 0);                                 // Data(3) rises
  stimulus(dsel, {{20 * ns, L0}}, 1);                                 // dSel(0) falls: "10" selects Data(2)
  const std::vector<Delay01> dataDelays = {{5 * ns, 6 * ns}, {1 * ns, 2 * ns}, {1 * ns, 2 * ns}, {1 * ns, 2 * ns}};
  const std::vector<Delay01> selDelays = {{1 * ns, 1 * ns}, {1 * ns, 1 * ns}};
  const ZelkConstraints d0to3(0, 3, Zelk::Ascending), s0to1(0, 1, Zelk::Ascending);
  Wave& wave = watch(q);
  auto& call = caller<P::Ggq>(q, [&](Caller<P::Ggq>& self) {
    self.frame.set(&self, &q, 0, 0, self.out, &data, 0, 0, &dsel, 0, 0, pairs(dataDelays), &d0to3, pairs(selDelays),
                   &s0to1, kIdentityMap);
  });
  const std::string reports = runCapturingReports(40 * ns);
  EXPECT_EQ(reports, "");
  EXPECT_EQ(call.frame.resumeState, 2);
  ASSERT_EQ(wave.size(), 4u);
  EXPECT_EQ(wave[1].second, L0);
  EXPECT_EQ(wave[2], (std::pair<int64_t, unsigned char>{15 * ns, L1}));  // Data(3)'s tr01
  EXPECT_EQ(wave[3].second, L0);                                         // the select alone
  EXPECT_GT(wave[3].first, 20 * ns);
  EXPECT_LE(wave[3].first, 22 * ns);
}

TEST_F(MuxFrames, MuxOfAnyWidthWithZeroDelays) {
  Zelk__s1& q = logicSignal("q", U);
  // Data(0 to 4) = "01011", dSel(2 downto 0): Data counts from its right end, element 1 being
  // Data(4).
  Zelk__s1& data = vectorSignal("data", 0, 4, Zelk::Ascending, L0);
  Zelk__s1& dsel = vectorSignal("dsel", 2, 0, Zelk::Descending, L0);
  stimulus(data, {{1 * ns, L1}}, 1);
  stimulus(data, {{1 * ns, L1}}, 3);
  stimulus(data, {{1 * ns, L1}}, 4);
  stimulus(dsel, {{10 * ns, L1}}, 0);  // dSel(2): "100", position 5 = Data(0) = '0'
  stimulus(dsel, {{20 * ns, L1}}, 1);  // dSel(1): "110", position 7, beyond Data: 'X'
  const std::vector<Delay01> zero(5, Delay01{0, 0});
  const ZelkConstraints db(0, 4, Zelk::Ascending), sb(2, 0, Zelk::Descending), z5(0, 4, 1), z3(0, 2, 1);
  Wave& wave = watch(q);
  auto& call = caller<P::GfQ>(q, [&](Caller<P::GfQ>& self) {
    self.frame.set(&self, &q, 0, 0, self.out, &data, 0, 0, &db, &dsel, 0, 0, &sb, pairs(zero), &z5, pairs(zero), &z3,
                   kIdentityMap);
  });
  sim().runFor(30 * ns);
  EXPECT_EQ(call.frame.resumeState, 1);
  // "000" selects position 1 = Data(4): '0' at first, '1' from 1 ns.
  EXPECT_EQ(wave, (Wave{{0, U}, {0, L0}, {1 * ns, L1}, {10 * ns, L0}, {20 * ns, X}}));
}

// VitalDECODER with Data(1 downto 0) = "10" and q(3 downto 0).
TEST_F(MuxFrames, DecoderByEnable) {
  Zelk__s1& q = vectorSignal("q", 3, 0, Zelk::Descending, U);
  Zelk__s1& data = vectorSignal("data", 1, 0, Zelk::Descending, L0);
  Zelk__s1& enable = logicSignal("enable", L1);
  stimulus(data, {{1 * ns, L1}}, 0);  // Data(1) := '1'
  stimulus(enable, {{10 * ns, L0}, {20 * ns, X}, {30 * ns, H}});
  const std::vector<Delay01> zero(2, Delay01{0, 0});
  static constexpr Delay01 kZero{0, 0};
  const ZelkConstraints qb(3, 0, Zelk::Descending), db(1, 0, Zelk::Descending), z2(0, 1, 1);
  std::vector<std::pair<int64_t, std::string>> seen;
  process(":watch", [&](Proc& self) {
    if (self.runs++ == 0) q.__f4(&self.waits[0]);
    std::string v;
    for (int i = 0; i < 4; ++i) v += "UX01ZWLH-"[at(q, i)];
    if (seen.empty() || seen.back().second != v) seen.emplace_back(sim().now(), v);
    self.arm(0);
  });
  auto& call = caller<P::GhB>(
      q,
      [&](Caller<P::GhB>& self) {
        self.frame.set(&self, &q, 0, 0, &qb, self.out, &data, 0, 0, &db, &enable, 0, 0, pairs(zero), &z2, bytes(kZero),
                       kIdentityMap);
      },
      0, 3);
  sim().runFor(40 * ns);
  EXPECT_EQ(call.frame.resumeState, 1);
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, std::string>>{{0, "UUUU"},
                                                                {0, "0001"},           // "00" selects q(0)
                                                                {1 * ns, "0100"},      // "10" selects q(2)
                                                                {10 * ns, "0000"},     // Enable '0'
                                                                {20 * ns, "0X00"},     // Enable 'X'
                                                                {30 * ns, "0100"}}));  // Enable 'H'
}

// A glitch of Enable: q(0) alone had a change pending and goes 'X' for the glitch; the other
// elements stay '0'.
TEST_F(MuxFrames, AGlitchOnOneDecoderOutputDrivesXOnThatElementAlone) {
  Zelk__s1& q = vectorSignal("q", 3, 0, Zelk::Descending, U);
  Zelk__s1& data = vectorSignal("data", 1, 0, Zelk::Descending, L0);
  Zelk__s1& enable = logicSignal("enable", L1);
  stimulus(enable, {{10 * ns, L0}, {10500 * ps, L1}});
  const std::vector<Delay01> dataDelays(2, Delay01{1 * ns, 1 * ns});
  static constexpr Delay01 kEnable{3 * ns, 1 * ns};  // enabling takes longer than disabling
  const ZelkConstraints qb(3, 0, Zelk::Descending), db(1, 0, Zelk::Descending), d2(0, 1, 1);
  std::vector<Wave*> waves;
  for (int e = 0; e < 4; ++e) waves.push_back(&watch(q, e));
  caller<P::GhB>(
      q,
      [&](Caller<P::GhB>& self) {
        self.frame.set(&self, &q, 0, 0, &qb, self.out, &data, 0, 0, &db, &enable, 0, 0, pairs(dataDelays), &d2,
                       bytes(kEnable), kIdentityMap);
      },
      0, 3);
  const std::string reports = runCapturingReports(30 * ns);
  EXPECT_EQ(reports, "");
  for (int e = 0; e < 3; ++e) {
    ASSERT_EQ(waves[std::size_t(e)]->size(), 2u) << e;
    EXPECT_EQ(waves[std::size_t(e)]->back().second, L0) << e;  // q(3), q(2), q(1)
  }
  const Wave& q0 = *waves[3];
  ASSERT_EQ(q0.size(), 4u);
  EXPECT_EQ(q0[1].second, L1);
  EXPECT_EQ(q0[2], (std::pair<int64_t, unsigned char>{11 * ns, X}));      // when the '0' was due
  EXPECT_EQ(q0[3], (std::pair<int64_t, unsigned char>{13500 * ps, L1}));  // the new '1'
}

// VitalDECODER's sets, each by a caller of its own on a q of its own, Data being a slice of
// v(7 downto 0): the report of the set, what execute returns, and the events of q's left element.
// An empty Data is served on the zero-delay path, where the decoder gives "X".
TEST_F(MuxFrames, DecoderSetsServedOrRefused) {
  Zelk__s1& v = vectorSignal("v", 7, 0, Zelk::Descending, L0);
  Zelk__s1& enable = logicSignal("enable", L1);
  const std::vector<Delay01> two(2, Delay01{0, 0});
  static constexpr Delay01 kZero{0, 0}, kTimed{1 * ns, 1 * ns};
  struct Case {
    ZelkConstraints q, data, delays;  // the bounds of q, of Data and of tpd_data_q
    const Delay01* enable;            // tpd_enable_q
    Wave q0;                          // the events of q's left element
    const char* refusal;              // the reason reported, or none
  };
  const Case cases[] = {
      {{0, 0, 1}, {2, 3, -1}, {0, -1, 1}, &kZero, {{0, U}, {0, X}}, nullptr},
      {{0, 0, 1}, {2, 3, -1}, {0, -1, 1}, &kTimed, {{0, U}}, "Data has no elements and tpd_enable_q is not zero"},
      {{3, 0, -1}, {2, 3, -1}, {0, -1, 1}, &kZero, {{0, U}}, "q has 4 elements, not 2 ** 0 for the elements of Data"},
      {{2, 0, -1}, {1, 0, -1}, {0, 1, 1}, &kZero, {{0, U}}, "q has 3 elements, not 2 ** 2 for the elements of Data"},
      {{3, 0, -1}, {1, 0, -1}, {0, 0, 1}, &kZero, {{0, U}}, "tpd_data_q has 1 elements for the 2 elements of Data"},
  };
  std::vector<Caller<P::GhB>*> calls;
  std::vector<Wave*> waves;
  for (const Case& c : cases) {
    Zelk__s1& q = vectorSignal("q", c.q.left(), c.q.right(), c.q.direction(), U);
    waves.push_back(&watch(q));
    const int32_t offset = 7 - c.data.left();  // of Data's left element within v
    calls.push_back(&caller<P::GhB>(
        q,
        [&v, &enable, &two, q = &q, c = &c, offset](Caller<P::GhB>& self) {
          self.frame.set(&self, q, 0, 0, &c->q, self.out, &v, offset, offset, &c->data, &enable, 0, 0, pairs(two),
                         &c->delays, bytes(*c->enable), kIdentityMap);
        },
        0, c.q.length() - 1));
  }
  std::vector<int32_t> muxReturned;
  Zelk__s1& m = logicSignal("m", U);
  process(":mux", [&](Proc& self) {
    P::GfQ mux;
    const ZelkConstraints d1to0(1, 0, -1), s0(0, 0, 1), d0to1(0, 1, 1), empty(0, -1, 1);
    mux.set(&self, &m, 0, 0, nullptr, &v, 6, 6, &d1to0, &enable, 0, 0, &s0, pairs(two), &d0to1, pairs(two), &empty,
            kIdentityMap);  // no delay for the select
    muxReturned.push_back(mux.execute());
  });
  const std::string reports = runCapturingReports(1 * ns);
  std::size_t refusals = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(calls[i]->returned, c.refusal ? 0 : 1) << i;
    EXPECT_EQ(*waves[i], c.q0) << i;
    if (!c.refusal) continue;
    ++refusals;
    const std::string text = std::string("VitalDECODER: ") + c.refusal + "; the call is not bound";
    EXPECT_NE(reports.find(text), std::string::npos) << text << "\n" << reports;
  }
  std::size_t decoderReports = 0;
  for (std::size_t pos = reports.find("VitalDECODER: "); pos != std::string::npos;
       pos = reports.find("VitalDECODER: ", pos + 1))
    ++decoderReports;
  EXPECT_EQ(decoderReports, refusals) << reports;
  EXPECT_EQ(muxReturned, (std::vector<int32_t>{0}));
  EXPECT_NE(reports.find("VitalMUX: tpd_dsel_q has 0 elements for the 1 elements of dSel; the call is not bound"),
            std::string::npos)
      << reports;
}

}  // namespace

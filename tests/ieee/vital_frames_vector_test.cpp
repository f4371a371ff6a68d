// The frames of the gates on a vector input, run by a caller process on the kernel.
#include "ieee/vital_primitives_frames_vector.h"
#include "tests/ieee/vital_frames_test.h"

using namespace vital_frames_test;

namespace {

using P = Ieee_vital_primitives;

// bind has to be public: the table lambdas of the first test call it through a VectorFrames
// pointer, and a derived test class cannot reach a protected member that way.
class VectorFrames : public FrameBench {
 public:
  // Binds frame F to q and to the elements `first` .. of `data` with bounds `bounds`.
  template <class F>
  Caller<F>& bind(Zelk__s1& q, Zelk__s1& data, int32_t first, const ZelkConstraints* bounds,
                  const std::vector<Delay01>& delays, const ZelkConstraints* delayBounds,
                  const unsigned char* map = kIdentityMap) {
    // The binding happens at the caller's first run, not here, and the lambda holds only
    // addresses. The signals, both bounds, the delay vector and the map must therefore outlive the
    // simulation run, so no temporaries may be passed.
    return caller<F>(q, [&q, &data, first, bounds, d = &delays, delayBounds, map](Caller<F>& self) {
      self.frame.set(&self, &q, 0, 0, self.out, &data, first, first, bounds,
                     reinterpret_cast<const unsigned char*>(d->data()), delayBounds, map);
    });
  }
};

const ZelkConstraints k7downto0(7, 0, Zelk::Descending);

// tpd_data_q for data(7 downto 0): its leftmost pair, for data(7), is slower than the others.
std::vector<Delay01> eightDelays() {
  std::vector<Delay01> d(8, Delay01{1 * ns, 2 * ns});
  // One odd pair lets an output time show which delays were used: data(7) falling at 10 ns takes
  // an AND to '0' at 14 ns, while data(0) falling at 30 ns does so at 32 ns.
  d[0] = {3 * ns, 4 * ns};
  return d;
}
// These bounds count up while data counts down, so the pairs match by position from the left:
// index 0 here goes with data(7).
const ZelkConstraints kDelays0to7(0, 7, Zelk::Ascending);

TEST_F(VectorFrames, AndNandXorOnSevenDownToZero) {
  // With no delay the first result arrives at time 0 too, so the expected waves of these cases
  // hold two entries for time 0: the initial 'U' and then the gate's value.
  const std::vector<Delay01> zero(8, Delay01{0, 0});
  const std::vector<Delay01> timed = eightDelays();
  struct Case {
    const char* name;
    bool timed;
    std::function<void(VectorFrames*, Zelk__s1&, Zelk__s1&, const std::vector<Delay01>&)> bind;
    Wave expected;
  };
  // Only the type of the argument matters. It turns each frame class into a function of one common
  // signature, so that different frames fit in one table.
  auto with = [](auto frame) {
    using F = decltype(frame);
    return [](VectorFrames* t, Zelk__s1& q, Zelk__s1& data, const std::vector<Delay01>& d) {
      t->bind<F>(q, data, 0, &k7downto0, d, &kDelays0to7);
    };
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"VitalAND",  false, with(P::G1J{}), {{0, U}, {0, L1}, {10 * ns, L0}, {20 * ns, L1}, {30 * ns, L0}, {40 * ns, L1}}},
      // data(7) takes the leftmost pair (3 ns rising, 4 ns falling), data(0) the rightmost; the
      // first value waits for the slowest element.
      {"VitalAND",  true,  with(P::G1J{}), {{0, U}, {3 * ns, L1}, {14 * ns, L0}, {23 * ns, L1}, {32 * ns, L0}, {41 * ns, L1}}},
      {"VitalNAND", false, with(P::G2h{}), {{0, U}, {0, L0}, {10 * ns, L1}, {20 * ns, L0}, {30 * ns, L1}, {40 * ns, L0}}},
      // An inverting path: a falling input raises q after its tr01.
      {"VitalNAND", true,  with(P::G2h{}), {{0, U}, {4 * ns, L0}, {13 * ns, L1}, {24 * ns, L0}, {31 * ns, L1}, {42 * ns, L0}}},
      {"VitalXOR",  false, with(P::G26{}), {{0, U}, {0, L0}, {10 * ns, L1}, {20 * ns, L0}, {30 * ns, L1}, {40 * ns, L0}}},
      {"VitalXNOR", false, with(P::G2F{}), {{0, U}, {0, L1}, {10 * ns, L0}, {20 * ns, L1}, {30 * ns, L0}, {40 * ns, L1}}},
      {"VitalOR",   false, with(P::G1V{}), {{0, U}, {0, L1}}},
      {"VitalNOR",  false, with(P::G2u{}), {{0, U}, {0, L0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case needs its own design, because its expected times count from 0 again. The signals
    // of earlier cases stay in the fixture until the test ends.
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& data = vectorSignal("data", 7, 0, Zelk::Descending, L1);
    // Elements are offsets from the left: 0 is data(7) and 7 is data(0).
    stimulus(data, {{10 * ns, L0}, {20 * ns, L1}}, 0);
    // One element is back at '1' before the other falls, so at least seven are '1' at any moment.
    // That is why OR and NOR have no event after their first value.
    stimulus(data, {{30 * ns, L0}, {40 * ns, L1}}, 7);
    Wave& wave = watch(q);
    c.bind(this, q, data, c.timed ? timed : zero);
    // The run must go past the last expected event, 42 ns for the timed NAND.
    const std::string reports = runCapturingReports(50 * ns);
    EXPECT_EQ(reports, "") << c.name;
    EXPECT_EQ(wave, c.expected) << c.name << (c.timed ? " timed" : " zero-delay");
  }
}

TEST_F(VectorFrames, XorOnTheTimedPathFollowsEachElement) {
  const std::vector<Delay01> timed = eightDelays();
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& data = vectorSignal("data", 7, 0, Zelk::Descending, L1);
  // Element 3 is data(4), which has one of the faster pairs, 1 ns and 2 ns.
  stimulus(data, {{10 * ns, L0}, {20 * ns, L1}}, 3);
  Wave& wave = watch(q);
  bind<P::G26>(q, data, 0, &k7downto0, timed, &kDelays0to7);
  sim().runFor(50 * ns);
  // Even parity of eight '1's is '0'; one element down makes it '1'.
  ASSERT_EQ(wave.size(), 4u);
  // wave[0] is the 'U' recorded at time 0, so the gate's own values start at index 1.
  EXPECT_EQ(wave[1].second, L0);
  EXPECT_EQ(wave[2].second, L1);
  // The change must come after the input event, but by no more than 4 ns, the longest delay in the
  // table. The exact time is left open.
  EXPECT_GT(wave[2].first, 10 * ns);
  EXPECT_LE(wave[2].first, 14 * ns);
  EXPECT_EQ(wave[3].second, L0);
  EXPECT_GT(wave[3].first, 20 * ns);
  EXPECT_LE(wave[3].first, 24 * ns);
}

TEST_F(VectorFrames, XorAndXnorOfOneElementOnTheTimedPath) {
  const std::vector<Delay01> one{{1 * ns, 2 * ns}};
  // The same bounds serve for data and for its single delay pair. With one element XOR simply
  // follows the input and XNOR inverts it.
  const ZelkConstraints b(0, 0, Zelk::Ascending);
  for (bool inverted : {false, true}) {
    sim().clearForTests();
    Zelk__s1& q = logicSignal("q", U);
    Zelk__s1& data = vectorSignal("data", 0, 0, Zelk::Ascending, L0);
    stimulus(data, {{10 * ns, L1}});
    Wave& wave = watch(q);
    if (inverted)
      bind<P::G2F>(q, data, 0, &b, one, &b);
    else
      bind<P::G26>(q, data, 0, &b, one, &b);
    sim().runFor(20 * ns);
    ASSERT_EQ(wave.size(), 3u) << inverted;
    EXPECT_EQ(wave[1].second, inverted ? L1 : L0);
    EXPECT_EQ(wave[2].second, inverted ? L0 : L1);
    EXPECT_GT(wave[2].first, 10 * ns);
  }
}

TEST_F(VectorFrames, AnEmptyDataDrivesTheEmptyFoldAndArmsNothing) {
  // data is the null slice s(1 downto 2) of s(3 downto 0): its literal wait range would be
  // elements 2 down to 1, which belong to s.
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& s = vectorSignal("s", 3, 0, Zelk::Descending, L0);
  // Offsets 1 and 2 are s(2) and s(1), exactly the elements the literal range would name. A frame
  // that waited on them would run again at 10 ns and at 20 ns.
  stimulus(s, {{10 * ns, L1}}, 1);
  stimulus(s, {{20 * ns, L1}}, 2);
  const ZelkConstraints empty(1, 2, Zelk::Descending);
  const std::vector<Delay01> none;
  // A range of length 0, to match the number of elements in data.
  const ZelkConstraints noDelays(0, -1, Zelk::Ascending);
  auto& call = bind<P::G1J>(q, s, 2, &empty, none, &noDelays, kSwapMap);
  sim().runFor(30 * ns);
  // The map applies to the empty result as well: the '1' of the fold is shown as '0'.
  EXPECT_EQ(at(q), kSwapMap[L1]);  // AND of no elements is '1'
  EXPECT_EQ(call.runs, 1);
  EXPECT_TRUE(call.hasEnded());
}

TEST_F(VectorFrames, SetsThatCannotBeServedAreRefused) {
  Zelk__s1& q = logicSignal("q", U);
  Zelk__s1& data = vectorSignal("data", 7, 0, Zelk::Descending, L1);
  Zelk__s1& other = vectorSignal("other", 0, 7, Zelk::Ascending, L1);
  const std::vector<Delay01> seven(7, Delay01{0, 0});
  const ZelkConstraints k0to6(0, 6, Zelk::Ascending);
  const std::vector<Delay01> eight(8, Delay01{0, 0});
  const ZelkConstraints k0to7(0, 7, Zelk::Ascending);
  // The results start at -1 so that a process that never ran cannot pass for an execute that
  // returned 0.
  int32_t shortDelays = -1, otherBounds = -1, inertAfterGoodSet = -1;
  P::G1J f;
  process(":call", [&](Proc& self) {
    const auto* b8 = reinterpret_cast<const unsigned char*>(eight.data());
    // All sets are made on one frame in a single process run. A refused set leaves execute
    // returning 0.
    f.set(&self, &q, 0, 0, nullptr, &data, 0, 0, &k7downto0, reinterpret_cast<const unsigned char*>(seven.data()),
          &k0to6, kIdentityMap);
    shortDelays = f.execute();
    f.set(&self, &q, 0, 0, nullptr, &data, 0, 0, &k7downto0, b8, &k0to7, kIdentityMap);
    // This vector has the right length, 8, and matching delays; only its range differs from the
    // one the frame was bound with.
    f.set(&self, &q, 0, 0, nullptr, &other, 0, 0, &k0to7, b8, &k0to7, kIdentityMap);
    otherBounds = f.execute();
    // A refusal is not permanent: a fitting set afterwards makes the frame usable again.
    f.set(&self, &q, 0, 0, nullptr, &data, 0, 0, &k7downto0, b8, &k0to7, kIdentityMap);
    inertAfterGoodSet = f.inert;
  });
  const std::string reports = runCapturingReports(1 * ns);
  EXPECT_EQ(shortDelays, 0);
  EXPECT_EQ(otherBounds, 0);
  EXPECT_EQ(inertAfterGoodSet, 0);
  EXPECT_NE(reports.find("VitalAND: tpd_data_q has 7 elements for the 8 elements of data; the call is not bound"),
            std::string::npos)
      << reports;
  EXPECT_NE(reports.find("VitalAND: data has the range 0 to 7, not the range 7 downto 0 of the first call; the call "
                         "is not bound"),
            std::string::npos)
      << reports;
}

}  // namespace

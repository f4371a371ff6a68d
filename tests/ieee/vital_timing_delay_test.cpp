// VITAL_Timing: Minimum, Maximum, VitalMessage, VitalError, VitalExtendToFillDelay and
// VitalCalcDelay.
#include <array>
#include <initializer_list>

#include "tests/ieee/vital_timing_test.h"

using namespace vt;

namespace {

// Packs each time into its own 8-byte slot, element i at byte 8 * i, the layout that six reads
// back. The array is returned by value, so callers keep it in a named variable while its data()
// pointer is in use.
template <std::size_t N>
std::array<unsigned char, 8 * N> delays(const std::array<int64_t, N>& t) {
  std::array<unsigned char, 8 * N> out{};
  for (std::size_t i = 0; i < N; ++i) storeTime(out.data() + 8 * i, t[i]);
  return out;
}

// Reads exactly six slots, so p must point to at least 48 bytes.
std::array<int64_t, 6> six(const unsigned char* p) {
  std::array<int64_t, 6> out{};
  for (std::size_t i = 0; i < 6; ++i) out[i] = loadTime(p + 8 * i);
  return out;
}

TEST(VitalTimingDelay, MinimumAndMaximumAreSigned) {
  Ieee_vital_timing& p = pkg();
  EXPECT_EQ(p.F7M(5 * ns, 5 * ns), 5 * ns);
  EXPECT_EQ(p.F83(5 * ns, 5 * ns), 5 * ns);
  // An unsigned comparison would rank -1 ns above 0 and swap these two results.
  EXPECT_EQ(p.F7M(-1 * ns, 0), -1 * ns);
  EXPECT_EQ(p.F83(-1 * ns, 0), 0);
  // The difference of these two values does not fit in int64_t, so comparing by subtraction would
  // fail here.
  EXPECT_EQ(p.F7M(kTimeHigh, -kTimeHigh), -kTimeHigh);
  EXPECT_EQ(p.F83(kTimeHigh, -kTimeHigh), kTimeHigh);
}

// VitalCalcDelay(NewVal, OldVal, delay) of one form over a table of value pairs.
struct CalcCase {
  char newVal, oldVal;
  int64_t expected;
};
using CalcDelay = int64_t (Ieee_vital_timing::*)(unsigned char, unsigned char, const unsigned char*);
// Runs every pair against the same delay bytes; a mismatch names its pair and the remaining pairs
// still run.
void expectCalcDelays(CalcDelay calc, const unsigned char* delay, std::initializer_list<CalcCase> cases) {
  for (const CalcCase& c : cases)
    EXPECT_EQ((pkg().*calc)(code(c.newVal), code(c.oldVal), delay), c.expected) << c.newVal << " after " << c.oldVal;
}

// VitalCalcDelay on (tr01 5 ns, tr10 7 ns): chosen by NewVal, then by OldVal.
TEST(VitalTimingDelay, CalcDelay01OverTheValueClasses) {
  Ieee_vital_timing& p = pkg();
  const auto d = delays<2>({5 * ns, 7 * ns});
  // With 5 and 7 ns, 'X' after '0' or '1' takes that level's leaving delay, after 'Z' the smaller
  // (5), after 'W' the larger (7). 'Z' after 'X' or 'Z' also takes the larger.
  expectCalcDelays(
      &Ieee_vital_timing::G7y, d.data(),
      {{'1', 'U', 5 * ns}, {'1', 'Z', 5 * ns}, {'H', '0', 5 * ns}, {'L', '1', 7 * ns}, {'0', 'X', 7 * ns},
       {'Z', '0', 5 * ns}, {'Z', 'L', 5 * ns}, {'Z', 'H', 7 * ns}, {'Z', 'X', 7 * ns}, {'Z', 'Z', 7 * ns},
       {'X', 'Z', 5 * ns}, {'-', 'U', 7 * ns}, {'W', '1', 7 * ns}, {'U', '0', 5 * ns}, {'X', 'W', 7 * ns}});
  // Min and Max pick by value, not by position: with tr01 the larger the choices swap.
  const auto rev = delays<2>({9 * ns, 2 * ns});
  EXPECT_EQ(p.G7y(code('X'), code('Z'), rev.data()), 2 * ns);
  EXPECT_EQ(p.G7y(code('Z'), code('Z'), rev.data()), 9 * ns);
  // The VitalDelayType form returns the delay whatever the values.
  EXPECT_EQ(p.G7n(code('Z'), code('X'), -3 * ns), -3 * ns);
}

// VitalCalcDelay on (tr01 1, tr10 2, tr0z 3, trz1 4, tr1z 5, trz0 6 ns): chosen by OldVal,
// then by NewVal.
TEST(VitalTimingDelay, CalcDelay01ZOverTheValueClasses) {
  const auto d = delays<6>({1 * ns, 2 * ns, 3 * ns, 4 * ns, 5 * ns, 6 * ns});
  // The six delays differ, so each result identifies one field. 'X' after '0' gives 1 ns, the
  // smaller of tr01 (1) and tr0z (3); '0' after 'X' gives 6 ns, the larger of tr10 (2) and trz0
  // (6).
  expectCalcDelays(
      &Ieee_vital_timing::G7I, d.data(),
      {{'0', '1', 2 * ns}, {'1', '0', 1 * ns}, {'Z', '0', 3 * ns}, {'X', '0', 1 * ns}, {'Z', '1', 5 * ns},
       {'U', 'H', 2 * ns}, {'0', 'Z', 6 * ns}, {'1', 'Z', 4 * ns}, {'Z', 'Z', 5 * ns}, {'X', 'Z', 4 * ns},
       {'L', 'X', 6 * ns}, {'1', 'W', 4 * ns}, {'Z', '-', 5 * ns}, {'X', 'U', 2 * ns}, {'H', 'L', 1 * ns}});
}

TEST(VitalTimingDelay, ExtendToFillDelay) {
  Ieee_vital_timing& p = pkg();
  using Six = std::array<int64_t, 6>;
  EXPECT_EQ(six(p.G70(3 * ns)), (Six{3 * ns, 3 * ns, 3 * ns, 3 * ns, 3 * ns, 3 * ns}));
  const auto d01 = delays<2>({5 * ns, 7 * ns});
  // tr01 also fills tr0z and trz1, the changes that leave '0' or reach '1'; tr10 fills tr1z and
  // trz0.
  EXPECT_EQ(six(p.G76(d01.data())), (Six{5 * ns, 7 * ns, 5 * ns, 5 * ns, 7 * ns, 7 * ns}));
  // Bare femtosecond counts with a negative last entry show that six given delays come through
  // unchanged, sign included.
  const auto d01z = delays<6>({1, 2, 3, 4, 5, -6});
  EXPECT_EQ(six(p.G7c(d01z.data())), (Six{1, 2, 3, 4, 5, -6}));
}

TEST(VitalTimingDelay, VitalMessageSetsItsBounds) {
  Ieee_vital_timing& p = pkg();
  // Starts with unrelated descending bounds, so the checks below pass only if the call replaces
  // left, right and direction.
  ZelkConstraints b(7, 3, Zelk::Descending);
  const char* text = p.F9m(&b, 1);  // ErrNoPath
  EXPECT_EQ(b.left(), 1);
  EXPECT_EQ(b.right(), 63);
  EXPECT_EQ(b.direction(), Zelk::Ascending);
  // The length comes from the bounds, and the trailing space is part of the 63 characters.
  EXPECT_EQ(std::string(text, 63), "No Delay Path Condition TRUE.  0-delay used. Output signal is: ");
  p.F9m(&b, 7);
  EXPECT_EQ(b.length(), 22);  // "Unknown error message."
}

TEST(VitalTimingDelay, VitalErrorReportsOnceWithTheErrorsSeverity) {
  Ieee_vital_timing& p = pkg();
  const Str glitch("VitalGlitch"), q("Q"), none("");
  const std::string negdel = "Negative delay. New output value not scheduled. Output signal is: ";
  auto r = reportsOf([&] { p.Fab(nullptr, glitch.p(), glitch.b(), 3, q.p(), q.b()); });
  // Stops the test on a wrong count, because r[0] is read next.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (Report{kWarning, "VitalGlitch: " + negdel + "Q"}));
  // 13 for "VitalGlitch: ", 66 for the message and 1 for "Q".
  EXPECT_EQ(r[0].text.size(), 80u);

  r = reportsOf([&] { p.F9T(nullptr, glitch.p(), glitch.b(), 0); });
  EXPECT_EQ(r, (std::vector<Report>{{kError, "VitalGlitch: Vector (array) lengths not equal. "}}));
  EXPECT_EQ(r[0].text.size(), 47u);

  // An empty routine name still leaves the ": " separator, and this form takes the signal name as
  // a single character.
  r = reportsOf([&] { p.Faw(nullptr, none.p(), none.b(), 2, 'A'); });
  EXPECT_EQ(r, (std::vector<Report>{
                   {kWarning, ": Path Delay less than time since input. 0 delay used. Output signal is: A"}}));
}

}  // namespace

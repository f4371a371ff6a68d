// IEEE std_logic_arith: SHL and SHR of UNSIGNED and SIGNED.
#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Checks the four shift functions on position and fill rather than on arithmetic, since elements
// move as raw codes and an X or H arrives unchanged. shift() calls one through a member pointer
// and returns elements with bounds. Gfu and GfC move left and GfK moves right, filling with '0',
// while GfT moves right and repeats the leftmost element. The count is a vector read as an
// unsigned number; a metavalue in it makes the result all X, and Gfu differs from the others in
// giving no message.
class StdLogicArithShiftTest : public ArithTest {};

using A = Ieee_std_logic_arith;
using Shift = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*,
                                    const unsigned char*, const ZelkConstraints*);

Result shift(Shift f, const Vec& arg, const Vec& count) {
  ZelkConstraints b;
  const unsigned char* q = (IeeeStd_logic_arith->*f)(&b, arg.data(), arg.b(), count.data(), count.b());
  return result(q, b);
}

TEST_F(StdLogicArithShiftTest, Table) {
  struct Case {
    const char* name;
    Shift f;
    std::string arg, count, expected;
  };
  // Counts may hold weak levels ("L1" is 1) or reach past the operand: "100" is 4 places, which
  // empties four elements. GfT copies its fill as it stands, so "H010" by 1 is "HH01", not "1H01".
  const Case cases[] = {
      {"Gfu", &A::Gfu, "0110", "01", "1100"},  {"Gfu", &A::Gfu, "0110", "11", "0000"},
      {"Gfu", &A::Gfu, "0110", "100", "0000"}, {"Gfu", &A::Gfu, "0110", "00", "0110"},
      {"Gfu", &A::Gfu, "0110", "", "0110"},    {"Gfu", &A::Gfu, "H1XL", "L1", "1XL0"},
      {"GfC", &A::GfC, "1011", "01", "0110"},  {"GfC", &A::GfC, "1011", "10", "1100"},
      {"GfC", &A::GfC, "1011", "H1", "1000"},  {"GfK", &A::GfK, "0110", "01", "0011"},
      {"GfK", &A::GfK, "0110", "10", "0001"},  {"GfK", &A::GfK, "0110", "100", "0000"},
      {"GfK", &A::GfK, "1L10", "01", "01L1"},  {"GfT", &A::GfT, "1010", "01", "1101"},
      {"GfT", &A::GfT, "1010", "11", "1111"},  {"GfT", &A::GfT, "1010", "111", "1111"},
      {"GfT", &A::GfT, "0110", "10", "0001"},  {"GfT", &A::GfT, "H010", "01", "HH01"},
  };
  for (const Case& c : cases) {
    const Result r = shift(c.f, Vec(c.arg), Vec(c.count));
    const std::string what = std::string(c.name) + "(" + c.arg + ", " + c.count + ")";
    EXPECT_EQ(r.value, c.expected) << what;
    expectDownto(r.bounds, int32_t(c.arg.size()), what);
  }
}

TEST_F(StdLogicArithShiftTest, EveryCountAgainstReference) {
  const std::string arg = "1L0H01X1";  // elements move unchanged
  const Shift fns[] = {&A::Gfu, &A::GfC, &A::GfK, &A::GfT};
  for (Shift f : fns) {
    const bool left = f == &A::Gfu || f == &A::GfC;
    const char fill = f == &A::GfT ? arg[0] : '0';
    // Counts 0 to 15 against eight elements: from 8 on, only fill remains.
    for (int k = 0; k < 16; ++k) {
      std::string count;
      // Most significant bit first, so k = 5 gives "0101".
      for (int b = 3; b >= 0; --b) count += (k >> b) & 1 ? '1' : '0';
      std::string expected;
      for (int i = 0; i < 8; ++i) {
        // Index of the source element: with k = 3, a left shift takes element 0 from 3 and a right
        // shift takes element 3 from 0. Outside 0 to 7 the fill is used.
        const int from = left ? i + k : i - k;
        expected += from >= 0 && from < 8 ? arg[std::size_t(from)] : fill;
      }
      // The count is indexed 0 to 3 here, and its left element must still weigh most.
      EXPECT_EQ(shift(f, Vec(arg), asc(count)).value, expected) << count;
    }
  }
}

TEST_F(StdLogicArithShiftTest, CountsOfAnyLength) {
  const Vec arg("01101");
  const Shift fns[] = {&A::Gfu, &A::GfC, &A::GfK, &A::GfT};
  // The operand starts with 0, so GfT fills with 0 as well and shares its expectations with GfK.
  const std::string by1[] = {"11010", "11010", "00110", "00110"};
  for (int i = 0; i < 4; ++i) {
    testing::internal::CaptureStdout();
    // Longer than 32 elements, with value 1.
    EXPECT_EQ(shift(fns[i], arg, Vec(std::string(39, '0') + "1")).value, by1[i]) << i;
    // 32 elements with the leftmost '1' (2 ** 31 places), and more than 31 count bits.
    EXPECT_EQ(shift(fns[i], arg, Vec("1" + std::string(31, '0'))).value, "00000") << i;
    EXPECT_EQ(shift(fns[i], arg, Vec(std::string(40, '1'))).value, "00000") << i;
    // The count is 2 ** 36 + 1. Keeping just its low 32 bits would shift by one place and give
    // "1110" or "0111".
    EXPECT_EQ(shift(fns[i], Vec("1111"), Vec("1" + std::string(35, '0') + "1")).value, i == 3 ? "1111" : "0000");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << i;
  }
}

TEST_F(StdLogicArithShiftTest, MetavalueInTheCount) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(shift(&A::Gfu, Vec("0110"), Vec("0X")).value, "XXXX");
  // The fixture has set the flag to 1, so a once-per-run report would have shown here too.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "SHL of an UNSIGNED gives no message";

  // With the flag at 0, the four messages counted below cannot depend on it.
  warning1 = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(shift(&A::GfC, Vec("1011"), Vec("0X")).value, "XXXX");
  EXPECT_EQ(shift(&A::GfC, Vec("1011"), Vec("0X")).value, "XXXX");
  EXPECT_EQ(shift(&A::GfK, Vec("1011"), Vec("Z0")).value, "XXXX");
  EXPECT_EQ(shift(&A::GfT, Vec("1011"), Vec("-")).value, "XXXX");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 4) << "at every call: " << out;
}

TEST_F(StdLogicArithShiftTest, NullOperands) {
  const Shift fns[] = {&A::Gfu, &A::GfC, &A::GfK, &A::GfT};
  for (Shift f : fns) {
    Result r = shift(f, Vec(""), Vec("01"));
    EXPECT_EQ(r.value, "");
    // A null result has left bound -1 and right bound 0.
    expectDownto(r.bounds, 0);
    r = shift(f, Vec("1010"), Vec(""));
    EXPECT_EQ(r.value, "1010") << "a null count shifts by 0 places";
    expectDownto(r.bounds, 4);
  }
}

TEST_F(StdLogicArithShiftTest, ResultBoundsWhateverTheOperandRanges) {
  // Operand bounds 0 to 3 and a count at index 5: the sign is repeated once and the result is
  // renumbered 3 downto 0.
  const Result r = shift(&A::GfT, asc("1010"), Vec("1", 5, Zelk::Descending));
  EXPECT_EQ(r.value, "1101");
  expectDownto(r.bounds, 4);
}

}  // namespace

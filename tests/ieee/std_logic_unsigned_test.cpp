// STD_LOGIC_UNSIGNED: STD_LOGIC_VECTOR operands read as unsigned numbers through the
// UNSIGNED operators of std_logic_arith.
#include "ieee/std_logic_unsigned.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ieee/std_logic_vector_test_util.h"

using namespace slv_test;

namespace {

// Runs the package's comparisons, integer conversion, arithmetic and shifts on vectors written as
// text and checks values, result ranges and printed reports. Most tests are tables: a loop
// compares plain results with the expected ones, while operators that return a vector go through
// checkArrayCases. All tests share one package object, reached by pkg(), and the global warning1,
// which the fixture sets to 1 before each test so that one arithmetic metavalue warning is still
// due. Tests that count reports capture stdout around the calls, and the order of those calls
// matters because the first report uses up warning1. The name is a named array because a string
// literal cannot be a template argument.
constexpr char kUnsignedName[] = "STD_LOGIC_UNSIGNED";
using StdLogicUnsignedTest = PackageTest<Ieee_std_logic_unsigned, &IeeeStd_logic_unsigned, kUnsignedName>;

TEST_F(StdLogicUnsignedTest, PackageRegion) { expectPackageRegion(); }

// "=" and ">" of two vectors go to the hand-written unsigned routines: they extend the shorter
// operand with '0' and report nothing; "/=" goes through the conversions.
TEST_F(StdLogicUnsignedTest, EqualAndNotEqualOfTwoVectors) {
  struct Case {
    Vec l, r;
    bool equal, notEqual;
  };
  // 'L' and 'H' read as '0' and '1', and the left element is the most significant in either
  // direction, so "0110" (0 to 3) and "110" (2 downto 0) are both 6. "1011" against "011" is 11
  // against 3: the extra '1' on the left must not be dropped.
  const Case cases[] = {
      {"0011", "LLHH", true, false},
      {"0011", "11", true, false},  // zero extension
      {"1011", "011", false, true},
      {"11", "1111", false, true},  // 3 and 15
      {{"0110", 0, Zelk::Ascending}, {"110", 2, Zelk::Descending}, true, false},
      {"0X10", "0010", false, true},  // one operand with a metavalue
      {"0X10", "U", true, false},     // both with one
      {"0X10", "0UU0", true, false},
      {"", "", true, false},
  };
  for (const Case& c : cases) {
    // Both checks of a case print this text, so a failure shows which operands, with their own
    // bounds, it came from.
    const std::string what = text(c.l.data(), c.l.bounds) + " vs " + text(c.r.data(), c.r.bounds);
    EXPECT_EQ(pkg()->Equal_StdV_StdV(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.equal) << what;
    EXPECT_EQ(pkg()->notEqual233(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.notEqual) << what;
  }
}

TEST_F(StdLogicUnsignedTest, OnlyNotEqualReportsTheMetavalueWarning) {
  // n differs from x only at the 'X'. big and small differ at the leftmost element, so their order
  // is settled before the 'X' in big is reached.
  const Vec x("0X10"), n("0010"), big("1X00"), small("0111");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pkg()->Equal_StdV_StdV(x.data(), x.b(), n.data(), n.b()));
  EXPECT_FALSE(pkg()->Greater_StdV_StdV(x.data(), x.b(), n.data(), n.b()));
  EXPECT_TRUE(pkg()->Greater_StdV_StdV(big.data(), big.b(), small.data(), small.b()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Still 1 after three calls, two of them on x: these routines leave the once-per-run warning
  // due, which the next block relies on.
  EXPECT_EQ(warning1, 1);

  testing::internal::CaptureStdout();
  // This first call prints the warning and uses it up. The swapped operands and "<" that follow
  // must then stay silent although they read the same 'X'.
  EXPECT_TRUE(pkg()->notEqual233(x.data(), x.b(), n.data(), n.b()));
  EXPECT_TRUE(pkg()->notEqual233(n.data(), n.b(), x.data(), x.b()));
  EXPECT_FALSE(pkg()->Less113(n.data(), n.b(), x.data(), x.b()));  // no second report
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;
  // Together with the count above, this shows that no other warning was printed beside the
  // metavalue one.
  EXPECT_EQ(count(out, "** Warning: "), 1) << out;
}

TEST_F(StdLogicUnsignedTest, OrderingOfTwoVectors) {
  using Op = bool (Ieee_std_logic_unsigned::*)(const unsigned char*, const ZelkConstraints*, const unsigned char*,
                                               const ZelkConstraints*);
  struct Case {
    const char* name;
    // A pointer to member lets one loop run all four operators, which share this signature:
    // elements and bounds of the left operand, then of the right.
    Op op;
    Vec l, r;
    bool expected;
  };
  using U = Ieee_std_logic_unsigned;
  // Lengths differ on purpose: "1000" > "111" is 8 > 7, and "1" > "0000" is 1 > 0 after zero
  // extension. In "0X00" > "0111" the leading zeros tie, so the 'X' is reached and the result is
  // false. Two null vectors count as equal: ">" is false and ">=" is true.
  const Case cases[] = {
      {">", &U::Greater_StdV_StdV, "1000", "111", true},
      {">", &U::Greater_StdV_StdV, "0111", "111", false},
      {">", &U::Greater_StdV_StdV, "1", "0000", true},
      {">", &U::Greater_StdV_StdV, "1X00", "0111", true},  // decided before the metavalue
      {">", &U::Greater_StdV_StdV, "0X00", "0111", false},
      {">", &U::Greater_StdV_StdV, "", "", false},
      {"<", &U::Less113, "0110", "111", true},
      {"<", &U::Less113, "011", "011", false},
      {"<", &U::Less113, "1111", "0", false},
      {"<", &U::Less113, "0X", "11", false},
      {"<=", &U::LessEqual137, "LHH", "011", true},
      {"<=", &U::LessEqual137, "0X", "11", true},  // all 'X' passes only against all ones
      {"<=", &U::LessEqual137, "0X", "10", false},
      {">=", &U::GreaterEqual185, "111", "0111", true},
      {">=", &U::GreaterEqual185, "0110", "111", false},
      {">=", &U::GreaterEqual185, "", "", true},
  };
  for (const Case& c : cases) {
    // The inner parentheses are required, since a call binds tighter than ->*.
    EXPECT_EQ((pkg()->*c.op)(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.expected)
        << text(c.l.data(), c.l.bounds) << ' ' << c.name << ' ' << text(c.r.data(), c.r.bounds);
  }
}

TEST_F(StdLogicUnsignedTest, ComparisonsWithAnInteger) {
  // The operands are named objects because each call needs data() and b() of the same vector. Some
  // values appear in two lengths, such as 7 as "111" and "0111", because the length decides how
  // the integer operand is read.
  const Vec fifteen("1111"), one("0001"), zero("0000"), eight("1000"), lh("LH"), five("0101"), four("0100"),
      four3("100"), seven("111"), seven4("0111"), five3("101"), six("110");
  struct Case {
    const char* what;
    // got is filled while the table is built, so every operator has already run when the loop
    // compares.
    bool got, expected;
  };
  Ieee_std_logic_unsigned& p = *pkg();
  // The integer is taken in one bit more than the vector's length, as two's complement. Against
  // "111", 8 becomes 1000, which is -8, so 8 > 7 is false; against "0111" it becomes 01000 and the
  // result is true. -1 becomes 11111 while "1111" extends to 01111, so they differ.
  const Case cases[] = {
      {"1111 < 16", p.Less121(fifteen.data(), fifteen.b(), 16), false},  // 16 in five bits is -16
      {"1111 < 15", p.Less121(fifteen.data(), fifteen.b(), 15), false},
      {"1111 <= 15", p.LessEqual145(fifteen.data(), fifteen.b(), 15), true},
      {"0001 > 0", p.Greater169(one.data(), one.b(), 0), true},
      {"0000 > -1", p.Greater169(zero.data(), zero.b(), -1), true},
      {"1000 >= 8", p.GreaterEqual193(eight.data(), eight.b(), 8), true},
      {"LH = 1", p.Equal217(lh.data(), lh.b(), 1), true},
      {"1111 = -1", p.Equal217(fifteen.data(), fifteen.b(), -1), false},
      {"0101 /= 5", p.notEqual241(five.data(), five.b(), 5), false},
      {"3 < 0100", p.Less129(3, four.data(), four.b()), true},
      {"4 <= 100", p.LessEqual153(4, four3.data(), four3.b()), true},
      {"8 > 111", p.Greater177(8, seven.data(), seven.b()), false},  // 8 in four bits is -8
      {"8 > 0111", p.Greater177(8, seven4.data(), seven4.b()), true},
      {"7 > 110", p.Greater177(7, six.data(), six.b()), true},
      {"0 >= 0000", p.GreaterEqual201(0, zero.data(), zero.b()), true},
      {"5 = 101", p.Equal225(5, five3.data(), five3.b()), true},
      {"6 /= 110", p.notEqual249(6, six.data(), six.b()), false},
      {"7 /= 110", p.notEqual249(7, six.data(), six.b()), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(StdLogicUnsignedTest, ConvInteger) {
  struct Case {
    Vec arg;
    int32_t expected;
  };
  // The last case sets only bit 31, giving 2^31, which wraps to the smallest int32_t. It is
  // spelled -2147483647 - 1 because 2147483648 does not fit that type.
  const Case cases[] = {
      {"1111", 15},
      {"1H", 3},
      {{"1010", 0, Zelk::Ascending}, 10},
      {"", 0},
      {"1" + std::string(31, '0'), -2147483647 - 1},  // 32 bits wrap to a negative INTEGER
  };
  for (const Case& c : cases)
    EXPECT_EQ(pkg()->G4B(c.arg.data(), c.arg.b()), c.expected) << text(c.arg.data(), c.arg.bounds);
}

TEST_F(StdLogicUnsignedTest, ConvIntegerReports) {
  // One vector holds a metavalue, the other is one element longer than the 32 that can be
  // converted.
  const Vec meta("0X1"), tooLong(std::string(33, '1'));
  testing::internal::CaptureStdout();
  // The result is 0 and not 1, although the last element is '1': a single metavalue makes the
  // whole vector read as 0.
  EXPECT_EQ(pkg()->G4B(meta.data(), meta.b()), 0);
  EXPECT_EQ(pkg()->G4B(meta.data(), meta.b()), 0);
  // The failure report does not end the run: the call returns 0 and the checks below still
  // execute.
  EXPECT_EQ(pkg()->G4B(tooLong.data(), tooLong.b()), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;  // once per run
  EXPECT_EQ(count(out, kConvWarning), 2) << out;  // at every call
  // Within the first call the arithmetic warning comes before the conversion warning.
  EXPECT_LT(out.find(kMetaWarning), out.find(kConvWarning));
  EXPECT_EQ(count(out, "** Failure: "), 1) << out;
  EXPECT_EQ(count(out, "ARG is too large in CONV_INTEGER"), 1) << out;
}

using ArrayCase = slv_test::ArrayCase<Ieee_std_logic_unsigned>;

TEST_F(StdLogicUnsignedTest, AdditionAndSubtraction) {
  const Vec a4("0001"), f4("1111"), b8("11111110"), one8("00000001"), zero4("0000"), one4("0001"), two4("0010"),
      f_up("1111", 0, Zelk::Ascending), one_up("0001", 0, Zelk::Ascending), one8_up("00000001", 0, Zelk::Ascending),
      f_mid("1111", 5, Zelk::Descending), zero_up("0000", 0, Zelk::Ascending), five("0101"), three("0011");
  using U = Ieee_std_logic_unsigned;
  using C = ZelkConstraints*;
  // Two vectors give (n - 1 downto 0), n being the longer length, even when both ascend; with an
  // integer or a STD_LOGIC the vector's own range is kept, such as 5 downto 2. Results wrap modulo
  // 2^n: "0000" - "00000001" is 255 in eight bits, and 0 - "0011" is 16 - 3 = 13, "1101". The
  // lambdas capture the vectors by reference, so the table must not outlive them.
  std::vector<ArrayCase> cases = {
      {"0001 + 11111110", [&](U& p, C r) { return p.Add17(r, a4.data(), a4.b(), b8.data(), b8.b()); }, "11111111",
       downto(7, 0)},
      {"1111 + 00000001", [&](U& p, C r) { return p.Add17(r, f4.data(), f4.b(), one8.data(), one8.b()); }, "00010000",
       downto(7, 0)},  // zero extension: 15 + 1
      {"(0 to 3) 1111 + 0001 wraps",
       [&](U& p, C r) { return p.Add17(r, f_up.data(), f_up.b(), one_up.data(), one_up.b()); }, "0000", downto(3, 0)},
      {"(0 to 7) + 1", [&](U& p, C r) { return p.Add26(r, one8_up.data(), one8_up.b(), 1); }, "00000010", to(0, 7)},
      {"1111 + 1 wraps", [&](U& p, C r) { return p.Add26(r, f4.data(), f4.b(), 1); }, "0000", downto(3, 0)},
      {"1 + (5 downto 2)", [&](U& p, C r) { return p.Add34(r, 1, f_mid.data(), f_mid.b()); }, "0000", downto(5, 2)},
      {"0101 + 'H'", [&](U& p, C r) { return p.Add43(r, five.data(), five.b(), code('H')); }, "0110", downto(3, 0)},
      {"'1' + 1111", [&](U& p, C r) { return p.Add51(r, code('1'), f4.data(), f4.b()); }, "0000", downto(3, 0)},
      {"0000 - 00000001", [&](U& p, C r) { return p.Subtract59(r, zero4.data(), zero4.b(), one8.data(), one8.b()); },
       "11111111", downto(7, 0)},
      {"0001 - 0010", [&](U& p, C r) { return p.Subtract59(r, one4.data(), one4.b(), two4.data(), two4.b()); }, "1111",
       downto(3, 0)},
      {"(0 to 3) - 1", [&](U& p, C r) { return p.Subtract67(r, zero_up.data(), zero_up.b(), 1); }, "1111", to(0, 3)},
      {"0 - 0011", [&](U& p, C r) { return p.Subtract75(r, 0, three.data(), three.b()); }, "1101", downto(3, 0)},
      {"0000 - '1'", [&](U& p, C r) { return p.Subtract83(r, zero4.data(), zero4.b(), code('1')); }, "1111",
       downto(3, 0)},
      {"'1' - 0001", [&](U& p, C r) { return p.Subtract91(r, code('1'), one4.data(), one4.b()); }, "0000",
       downto(3, 0)},
  };
  // Each call starts with the bounds 99 to 99, so an operator that failed to set its result range
  // would be noticed.
  checkArrayCases(*pkg(), cases);
}

TEST_F(StdLogicUnsignedTest, UnaryPlusAndMultiplication) {
  const Vec odd("0LHX", 1, Zelk::Ascending), three2("11"), seven3("111"), f4("1111"), three8("00000011"),
      up("11", 0, Zelk::Ascending);
  using U = Ieee_std_logic_unsigned;
  using C = ZelkConstraints*;
  // A product is as long as both operands together: 2 + 3 elements for 3 * 7 = 21, "10101", and 4
  // + 8 for 15 * 3 = 45. Unary plus keeps both elements and range, so 'L', 'H' and 'X' come back
  // as they were.
  std::vector<ArrayCase> cases = {
      {"+(1 to 4) 0LHX", [&](U& p, C r) { return p.Add97(r, odd.data(), odd.b()); }, "0LHX", to(1, 4)},
      {"11 * 111", [&](U& p, C r) { return p.Multiply105(r, three2.data(), three2.b(), seven3.data(), seven3.b()); },
       "10101", downto(4, 0)},
      {"1111 * 00000011", [&](U& p, C r) { return p.Multiply105(r, f4.data(), f4.b(), three8.data(), three8.b()); },
       "000000101101", downto(11, 0)},
      {"(0 to 1) 11 * 11", [&](U& p, C r) { return p.Multiply105(r, up.data(), up.b(), up.data(), up.b()); }, "1001",
       downto(3, 0)},
  };
  testing::internal::CaptureStdout();
  checkArrayCases(*pkg(), cases);
  // One operand of unary plus holds an 'X', so a count of zero shows that it passes metavalues on
  // without a report.
  EXPECT_EQ(count(testing::internal::GetCapturedStdout(), kMetaWarning), 0);
}

TEST_F(StdLogicUnsignedTest, ArithmeticOnMetavalues) {
  const Vec x("0X10"), one("0001"), five("0101"), w("0W");
  ZelkConstraints b;
  testing::internal::CaptureStdout();
  // text takes b by reference and reads it only after the operator has returned, so it sees the
  // bounds just written. One 'X' in an operand turns every element of the result into 'X'.
  EXPECT_EQ(text(pkg()->Add17(&b, x.data(), x.b(), one.data(), one.b()), b), "XXXX");
  EXPECT_EQ(range(b), "3 downto 0");
  EXPECT_EQ(text(pkg()->Subtract59(&b, one.data(), one.b(), x.data(), x.b()), b), "XXXX");
  // Six elements, since the product of lengths 2 and 4 is 2 + 4 long even when it is all 'X'.
  EXPECT_EQ(text(pkg()->Multiply105(&b, w.data(), w.b(), one.data(), one.b()), b), "XXXXXX");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;  // once per run for array operands

  // A STD_LOGIC metavalue is normalised element-wise, with the warning at every call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(text(pkg()->Add43(&b, five.data(), five.b(), code('Z')), b), "XXXX");
  EXPECT_EQ(text(pkg()->Subtract83(&b, five.data(), five.b(), code('U')), b), "XXXX");
  out = testing::internal::GetCapturedStdout();
  // The array calls above have already used up the once-per-run warning, so both reports counted
  // here come from the STD_LOGIC operands.
  EXPECT_EQ(count(out, kMetaWarning), 2) << out;
}

TEST_F(StdLogicUnsignedTest, Shifts) {
  const Vec a("0110"), l("1L10"), up("0110", 0, Zelk::Ascending), c00("00"), c01("01"), c10("10"), c11("11"),
      c100("100"), c0X("0X"), cnull("");
  using U = Ieee_std_logic_unsigned;
  using C = ZelkConstraints*;
  // Vacated places are filled with '0', and a count of the full length or more clears the vector:
  // "100" shifts four elements by 4. A null count shifts by 0. In the "1L10" case a '0' enters on
  // the left and the 'L' stays an 'L'. A null ARG gives the null range -1 downto 0.
  std::vector<ArrayCase> cases = {
      {"SHL by 01", [&](U& p, C r) { return p.G4m(r, a.data(), a.b(), c01.data(), c01.b()); }, "1100", downto(3, 0)},
      {"SHL by 11", [&](U& p, C r) { return p.G4m(r, a.data(), a.b(), c11.data(), c11.b()); }, "0000", downto(3, 0)},
      {"SHL by 100", [&](U& p, C r) { return p.G4m(r, a.data(), a.b(), c100.data(), c100.b()); }, "0000", downto(3, 0)},
      {"SHL by 00", [&](U& p, C r) { return p.G4m(r, a.data(), a.b(), c00.data(), c00.b()); }, "0110", downto(3, 0)},
      {"SHL by null", [&](U& p, C r) { return p.G4m(r, a.data(), a.b(), cnull.data(), cnull.b()); }, "0110",
       downto(3, 0)},
      {"SHL (0 to 3) by 01", [&](U& p, C r) { return p.G4m(r, up.data(), up.b(), c01.data(), c01.b()); }, "1100",
       downto(3, 0)},  // std_logic_arith's bounds
      {"SHR by 01", [&](U& p, C r) { return p.G4v(r, a.data(), a.b(), c01.data(), c01.b()); }, "0011", downto(3, 0)},
      {"SHR by 10", [&](U& p, C r) { return p.G4v(r, a.data(), a.b(), c10.data(), c10.b()); }, "0001", downto(3, 0)},
      {"SHR by 100", [&](U& p, C r) { return p.G4v(r, a.data(), a.b(), c100.data(), c100.b()); }, "0000", downto(3, 0)},
      {"SHR 1L10 by 01", [&](U& p, C r) { return p.G4v(r, l.data(), l.b(), c01.data(), c01.b()); }, "01L1",
       downto(3, 0)},  // elements move unchanged
      {"SHR null ARG", [&](U& p, C r) { return p.G4v(r, cnull.data(), cnull.b(), c01.data(), c01.b()); }, "",
       downto(-1, 0)},
  };
  checkArrayCases(*pkg(), cases);
}

TEST_F(StdLogicUnsignedTest, ShiftByAMetavalueCount) {
  // Zero means the warning has already been given; SetUp puts it back to 1 for the next test.
  warning1 = 0;  // the once-per-run warning plays no part here
  const Vec a("0110"), c0X("0X");
  ZelkConstraints b;
  testing::internal::CaptureStdout();
  EXPECT_EQ(text(pkg()->G4m(&b, a.data(), a.b(), c0X.data(), c0X.b()), b), "XXXX");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "");  // the left shift reads its count silently

  testing::internal::CaptureStdout();
  EXPECT_EQ(text(pkg()->G4v(&b, a.data(), a.b(), c0X.data(), c0X.b()), b), "XXXX");
  EXPECT_EQ(text(pkg()->G4v(&b, a.data(), a.b(), c0X.data(), c0X.b()), b), "XXXX");
  out = testing::internal::GetCapturedStdout();
  // With warning1 at 0 throughout, neither report can be the once-per-run one.
  EXPECT_EQ(count(out, kMetaWarning), 2) << out;  // the right shift warns at every call
}

}  // namespace

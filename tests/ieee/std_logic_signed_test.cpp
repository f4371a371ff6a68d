// STD_LOGIC_SIGNED: STD_LOGIC_VECTOR operands read as two's-complement numbers through the
// SIGNED operators of std_logic_arith.
#include "ieee/std_logic_signed.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ieee/std_logic_vector_test_util.h"

using namespace slv_test;

namespace {

// A string literal cannot be a template argument, so the region name is kept in a named array with
// static storage, which can be one.
constexpr char kSignedName[] = "STD_LOGIC_SIGNED";
using StdLogicSignedTest = PackageTest<Ieee_std_logic_signed, &IeeeStd_logic_signed, kSignedName>;

TEST_F(StdLogicSignedTest, PackageRegion) { expectPackageRegion(); }

// "=" (Equal221) and "/=" (notEqual245), the two operators the model uses.
TEST_F(StdLogicSignedTest, EqualSignExtendsAndNotEqualIsItsNegation) {
  struct Case {
    Vec l, r;
    bool equal;
  };
  // The shorter operand is widened with copies of its leftmost element before the comparison: 11
  // becomes 1111 and matches -1, while 0111 becomes 00111 and differs from 10111 in the sign
  // alone. An operand holding a metavalue turns into X throughout, so 0X10 and U end up as the
  // same pattern XXXX and compare equal, but XXXX against 0010 does not.
  const Case cases[] = {
      {"0011", "LLHH", true},                                               // 'L' reads '0', 'H' '1'
      {"11", "1111", true},                                                 // both -1
      {"1", "01", false},                                                   // -1 and 1
      {"0", "0000", true},                                                  // both 0
      {"1000", "11000", true},                                              // -8
      {"0111", "10111", false},                                             // 7 and -9
      {"0101", "0100", false},                                              // the last element counts
      {{"0101", 0, Zelk::Ascending}, {"0101", 7, Zelk::Descending}, true},  // ranges play no part
      {"0X10", "0010", false},                                              // a metavalue equals no number
      {"0X10", "U", true},                                                  // both become XXXX
      {"-", "Z", true},
      {"", "", true},  // two null vectors
  };
  for (const Case& c : cases) {
    const std::string what = text(c.l.data(), c.l.bounds) + " = " + text(c.r.data(), c.r.bounds);
    EXPECT_EQ(pkg()->Equal221(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.equal) << what;
    // Both operators get the same row, so the negation is also required for metavalues: 0X10 /= U
    // has to be false.
    EXPECT_EQ(pkg()->notEqual245(c.l.data(), c.l.b(), c.r.data(), c.r.b()), !c.equal) << what;
  }
}

TEST_F(StdLogicSignedTest, MetavalueWarningIsReportedOncePerRun) {
  const Vec x("0X10"), n("0010"), z("Z010");
  testing::internal::CaptureStdout();
  // The X sits in the left operand here and the Z in the right operand two calls further on, so
  // the single report is shared between the two operators and the two operand positions.
  EXPECT_FALSE(pkg()->Equal221(x.data(), x.b(), n.data(), n.b()));
  EXPECT_TRUE(pkg()->notEqual245(x.data(), x.b(), n.data(), n.b()));
  EXPECT_FALSE(pkg()->Equal221(n.data(), n.b(), z.data(), z.b()));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;
  EXPECT_EQ(count(out, "** Warning: "), 1) << out;
  // The first report clears warning1, and a zero there keeps later calls quiet, as the next test
  // relies on.
  EXPECT_EQ(warning1, 0);
}

TEST_F(StdLogicSignedTest, NoWarningOnceAnotherRoutineHasReportedIt) {
  warning1 = 0;  // reported earlier in the run by some std_logic_arith routine
  const Vec x("0X10"), n("0010");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pkg()->Equal221(x.data(), x.b(), n.data(), n.b()));
  EXPECT_TRUE(pkg()->notEqual245(x.data(), x.b(), n.data(), n.b()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(StdLogicSignedTest, EqualWithOneNullOperandReadsNothingOutside) {
  const Vec null(""), four("0000");
  // No particular answer is demanded for a null operand. The first result serves as the reference:
  // "/=" has to give its opposite, and the same operands in swapped order have to give it again.
  const bool eq = pkg()->Equal221(null.data(), null.b(), four.data(), four.b());
  EXPECT_EQ(pkg()->notEqual245(null.data(), null.b(), four.data(), four.b()), !eq);
  EXPECT_EQ(pkg()->Equal221(four.data(), four.b(), null.data(), null.b()), eq);
}

TEST_F(StdLogicSignedTest, OrderingOfTwoVectors) {
  using Op = bool (Ieee_std_logic_signed::*)(const unsigned char*, const ZelkConstraints*, const unsigned char*,
                                             const ZelkConstraints*);
  struct Case {
    const char* name;
    Op op;
    Vec l, r;
    bool expected;
  };
  // Rows with a leading 1 tell a signed reading from an unsigned one: 0111 < 1000 is 7 < -8 and
  // false, though 7 < 8 would hold. Weak levels count as their strong ones, so 0LH is 1 and H is
  // -1, which is >= -8. Equal operands are tried with <= and >= to settle the border. The two
  // metavalue rows swap their operands: 10 is less than XX, and XX is not less than 10.
  const Case cases[] = {
      {"<", &Ieee_std_logic_signed::Less125, "10", "1", true},  // -2 < -1 after sign extension
      {"<", &Ieee_std_logic_signed::Less125, "1", "0", true},
      {"<", &Ieee_std_logic_signed::Less125, "0111", "1000", false},
      {"<", &Ieee_std_logic_signed::Less125, "011", "0LH", false},
      {"<", &Ieee_std_logic_signed::Less125, "10", "0X", true},  // 0X becomes XX
      {"<", &Ieee_std_logic_signed::Less125, "0X", "10", false},
      {"<=", &Ieee_std_logic_signed::LessEqual149, "011", "011", true},
      {"<=", &Ieee_std_logic_signed::LessEqual149, "1000", "0111", true},
      {"<=", &Ieee_std_logic_signed::LessEqual149, "0111", "1000", false},
      {">", &Ieee_std_logic_signed::Greater173, "0111", "1000", true},
      {">", &Ieee_std_logic_signed::Greater173, "01", "1", true},  // 1 > -1
      {">", &Ieee_std_logic_signed::Greater173, "1", "0", false},
      {">=", &Ieee_std_logic_signed::GreaterEqual197, "11", "1111", true},
      {">=", &Ieee_std_logic_signed::GreaterEqual197, "1110", "1", false},  // -2 >= -1
      {">=", &Ieee_std_logic_signed::GreaterEqual197, "H", "1000", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((pkg()->*c.op)(c.l.data(), c.l.b(), c.r.data(), c.r.b()), c.expected)
        << text(c.l.data(), c.l.bounds) << ' ' << c.name << ' ' << text(c.r.data(), c.r.bounds);
  }
}

TEST_F(StdLogicSignedTest, ComparisonsWithAnInteger) {
  // The names give the signed value: m1 is -1, m8 is -8, and m2 is 10, which is -2 in two bits.
  // The one-element bit1 holds nothing but a sign, so it is -1 and not 1.
  const Vec m1("1111"), seven("0111"), m8("1000"), one("0H"), five("0101"), m2("10"), bit1("1"), three("011"),
      zero("0000");
  // got is computed while the table is being built. The operators differ in which side the integer
  // stands on, so one pointer type would not cover them.
  struct Case {
    const char* what;
    bool got, expected;
  };
  Ieee_std_logic_signed& p = *pkg();
  const Case cases[] = {
      {"1111 < 0", p.Less133(m1.data(), m1.b(), 0), true},
      {"0111 < 7", p.Less133(seven.data(), seven.b(), 7), false},
      {"0111 <= 7", p.LessEqual157(seven.data(), seven.b(), 7), true},
      {"1000 > -8", p.Greater181(m8.data(), m8.b(), -8), false},
      {"1000 >= -8", p.GreaterEqual205(m8.data(), m8.b(), -8), true},
      {"1111 = -1", p.Equal229(m1.data(), m1.b(), -1), true},
      {"0H = 1", p.Equal229(one.data(), one.b(), 1), true},
      {"1000 = 8", p.Equal229(m8.data(), m8.b(), 8), true},  // 8 cut to four bits is -8
      {"1111 /= -1", p.notEqual253(m1.data(), m1.b(), -1), false},
      {"-1 < 0000", p.Less141(-1, zero.data(), zero.b()), true},
      {"5 <= 0101", p.LessEqual165(5, five.data(), five.b()), true},
      {"0 > 1", p.Greater189(0, bit1.data(), bit1.b()), true},  // 0 > -1
      {"-2 >= 10", p.GreaterEqual213(-2, m2.data(), m2.b()), true},
      {"-8 = 1000", p.Equal237(-8, m8.data(), m8.b()), true},
      {"3 /= 011", p.notEqual261(3, three.data(), three.b()), false},
      {"4 /= 011", p.notEqual261(4, three.data(), three.b()), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(StdLogicSignedTest, ConvInteger) {
  struct Case {
    Vec arg;
    int32_t expected;
  };
  // The leftmost element is the sign whichever way the range runs, so 1000 over 0 to 3 is still
  // -8. The longest row has 32 elements, the width of INTEGER; its expected value is written as a
  // subtraction because 2147483648 does not fit a 32-bit int.
  const Case cases[] = {
      {"1111", -1}, {"0111", 7}, {{"1000", 0, Zelk::Ascending}, -8},
      {"H", -1},    {"LH", 1},   {"1" + std::string(31, '0'), -2147483647 - 1},  // the most negative INTEGER
  };
  for (const Case& c : cases)
    EXPECT_EQ(pkg()->G4N(c.arg.data(), c.arg.b()), c.expected) << text(c.arg.data(), c.arg.bounds);
}

TEST_F(StdLogicSignedTest, ConvIntegerOfAMetavalueIsZeroWithWarnings) {
  const Vec arg("1X11");
  testing::internal::CaptureStdout();
  EXPECT_EQ(pkg()->G4N(arg.data(), arg.b()), 0);
  EXPECT_EQ(pkg()->G4N(arg.data(), arg.b()), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;  // once per run
  EXPECT_EQ(count(out, kConvWarning), 2) << out;  // at every call
  // find gives the first occurrence, so the general warning has to come out in the first call,
  // ahead of the conversion's own.
  EXPECT_LT(out.find(kMetaWarning), out.find(kConvWarning));
}

using ArrayCase = slv_test::ArrayCase<Ieee_std_logic_signed>;

TEST_F(StdLogicSignedTest, AdditionAndSubtraction) {
  // The suffix _up marks a range ascending from 0, and zero_mid runs 5 downto 2. These ranges show
  // which operators keep the operand's bounds and which build new ones.
  const Vec a4("0001"), m1_4("1111"), b8("11111110"), one8("00000001"), zero4("0000"), m8("1000"),
      seven_up("0111", 0, Zelk::Ascending), one_up("0001", 0, Zelk::Ascending), one8_up("00000001", 0, Zelk::Ascending),
      zero_mid("0000", 5, Zelk::Descending), zero_up("0000", 0, Zelk::Ascending), five("0101"), seven("0111"),
      three("0011"), unit("0001");
  using S = Ieee_std_logic_signed;
  using C = ZelkConstraints*;
  // Two vectors give a result as long as the longer one, after sign extension: 0001 + 11111110 is
  // 1 + -2 = 11111111. Its bounds descend to 0 even for ascending operands. With an integer or a
  // STD_LOGIC the vector's length counts, and the integer rows also keep its range, such as 0 to
  // 7. A STD_LOGIC '1' or 'H' stands for +1, not -1: 0101 + '1' is 0110. Overflow wraps, as 0111 +
  // 0001 = 1000 shows.
  std::vector<ArrayCase> cases = {
      {"0001 + 11111110", [&](S& p, C r) { return p.Add17(r, a4.data(), a4.b(), b8.data(), b8.b()); }, "11111111",
       downto(7, 0)},
      {"1111 + 00000001", [&](S& p, C r) { return p.Add17(r, m1_4.data(), m1_4.b(), one8.data(), one8.b()); },
       "00000000", downto(7, 0)},
      {"(0 to 3) 0111 + 0001 wraps",
       [&](S& p, C r) { return p.Add17(r, seven_up.data(), seven_up.b(), one_up.data(), one_up.b()); }, "1000",
       downto(3, 0)},
      {"(0 to 7) + 1", [&](S& p, C r) { return p.Add26(r, one8_up.data(), one8_up.b(), 1); }, "00000010", to(0, 7)},
      {"-1 + (5 downto 2)", [&](S& p, C r) { return p.Add34(r, -1, zero_mid.data(), zero_mid.b()); }, "1111",
       downto(5, 2)},
      {"0101 + '1'", [&](S& p, C r) { return p.Add43(r, five.data(), five.b(), code('1')); }, "0110", downto(3, 0)},
      {"0111 + 'H'", [&](S& p, C r) { return p.Add43(r, seven.data(), seven.b(), code('H')); }, "1000", downto(3, 0)},
      {"'1' + 1111", [&](S& p, C r) { return p.Add51(r, code('1'), m1_4.data(), m1_4.b()); }, "0000", downto(3, 0)},
      {"0000 - 00000001", [&](S& p, C r) { return p.Subtract59(r, zero4.data(), zero4.b(), one8.data(), one8.b()); },
       "11111111", downto(7, 0)},
      {"1000 - 0001 wraps", [&](S& p, C r) { return p.Subtract59(r, m8.data(), m8.b(), unit.data(), unit.b()); },
       "0111", downto(3, 0)},
      {"(0 to 3) - 1", [&](S& p, C r) { return p.Subtract67(r, zero_up.data(), zero_up.b(), 1); }, "1111", to(0, 3)},
      {"0 - 0011", [&](S& p, C r) { return p.Subtract75(r, 0, three.data(), three.b()); }, "1101", downto(3, 0)},
      {"0000 - 'H'", [&](S& p, C r) { return p.Subtract83(r, zero4.data(), zero4.b(), code('H')); }, "1111",
       downto(3, 0)},
      {"'0' - 0001", [&](S& p, C r) { return p.Subtract91(r, code('0'), unit.data(), unit.b()); }, "1111",
       downto(3, 0)},
  };
  // The lambdas hold references to the operand vectors above, so the table has to be run before
  // this scope ends.
  checkArrayCases(*pkg(), cases);
}

TEST_F(StdLogicSignedTest, UnaryOperatorsKeepTheOperandRange) {
  const Vec odd("0LHX", 1, Zelk::Ascending), three_up("0011", 0, Zelk::Ascending), m3("1101"), m8("1000"),
      meta("0X1", 2, Zelk::Ascending), m3_mid("101", 9, Zelk::Descending);
  using S = Ieee_std_logic_signed;
  using C = ZelkConstraints*;
  // 1000 has no positive counterpart in four elements: inverting gives 0111, adding one gives 1000
  // again, so both minus and ABS return it. ABS goes by the leftmost element: 101 is -3 and
  // becomes 011, while 0X1 starts with 0 and keeps its X.
  std::vector<ArrayCase> cases = {
      {"+(1 to 4) 0LHX", [&](S& p, C r) { return p.Add97(r, odd.data(), odd.b()); }, "0LHX", to(1, 4)},
      {"-(0 to 3) 0011", [&](S& p, C r) { return p.Subtract103(r, three_up.data(), three_up.b()); }, "1101", to(0, 3)},
      {"-1000", [&](S& p, C r) { return p.Subtract103(r, m8.data(), m8.b()); }, "1000", downto(3, 0)},
      {"ABS 1101", [&](S& p, C r) { return p.G1R(r, m3.data(), m3.b()); }, "0011", downto(3, 0)},
      {"ABS (9 downto 7) 101", [&](S& p, C r) { return p.G1R(r, m3_mid.data(), m3_mid.b()); }, "011", downto(9, 7)},
      {"ABS 1000", [&](S& p, C r) { return p.G1R(r, m8.data(), m8.b()); }, "1000", downto(3, 0)},
      {"ABS (2 to 4) 0X1", [&](S& p, C r) { return p.G1R(r, meta.data(), meta.b()); }, "0X1", to(2, 4)},
  };
  testing::internal::CaptureStdout();
  checkArrayCases(*pkg(), cases);
  // "+" and ABS of a non-negative operand hand the operand back untouched, without a report.
  EXPECT_EQ(count(testing::internal::GetCapturedStdout(), kMetaWarning), 0);
}

TEST_F(StdLogicSignedTest, Multiplication) {
  const Vec m1("1111"), three8("00000011"), m2("10"), m3_up("101", 0, Zelk::Ascending), two("010");
  using S = Ieee_std_logic_signed;
  using C = ZelkConstraints*;
  // The product has the sum of the operand lengths, enough for the extreme case: 10 * 10 is -2 *
  // -2 = 4, which needs the four elements 0100. 1111 * 00000011 takes 4 + 8 = 12 elements for -3.
  // The bounds descend to 0 even when an operand ascends, as with 101 * 010, -3 * 2 = -6 in 5
  // downto 0.
  std::vector<ArrayCase> cases = {
      {"1111 * 00000011", [&](S& p, C r) { return p.Multiply117(r, m1.data(), m1.b(), three8.data(), three8.b()); },
       "111111111101", downto(11, 0)},
      {"10 * 10", [&](S& p, C r) { return p.Multiply117(r, m2.data(), m2.b(), m2.data(), m2.b()); }, "0100",
       downto(3, 0)},
      {"(0 to 2) 101 * 010", [&](S& p, C r) { return p.Multiply117(r, m3_up.data(), m3_up.b(), two.data(), two.b()); },
       "111010", downto(5, 0)},
  };
  checkArrayCases(*pkg(), cases);
}

TEST_F(StdLogicSignedTest, ArithmeticOnMetavalues) {
  const Vec x("0X10"), one("0001"), five("0101"), w("0W"), m1("1111");
  ZelkConstraints b;
  testing::internal::CaptureStdout();
  EXPECT_EQ(text(pkg()->Add17(&b, x.data(), x.b(), one.data(), one.b()), b), "XXXX");
  EXPECT_EQ(range(b), "3 downto 0");
  EXPECT_EQ(text(pkg()->Subtract59(&b, one.data(), one.b(), x.data(), x.b()), b), "XXXX");
  EXPECT_EQ(text(pkg()->Multiply117(&b, w.data(), w.b(), m1.data(), m1.b()), b), "XXXXXX");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;  // once per run for array operands

  // A STD_LOGIC metavalue is normalised element-wise, with the warning at every call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(text(pkg()->Add43(&b, five.data(), five.b(), code('Z')), b), "XXXX");
  EXPECT_EQ(text(pkg()->Subtract91(&b, code('-'), five.data(), five.b()), b), "XXXX");
  out = testing::internal::GetCapturedStdout();
  // The second capture starts empty, so the earlier warning is not counted. The once-per-run
  // warning is used up by now, and two more still appear.
  EXPECT_EQ(count(out, kMetaWarning), 2) << out;
}

TEST_F(StdLogicSignedTest, Shifts) {
  const Vec a("1011"), b("0110"), c("1010"), h("H010"), up("1010", 0, Zelk::Ascending), c01("01"), c10("10"), c11("11"),
      c100("100"), cnull("");
  using S = Ieee_std_logic_signed;
  using C = ZelkConstraints*;
  // The count is read as unsigned: 10 shifts by two and 11 by three, not by -2 or -1. SHR fills
  // from the left with the sign element itself, so H010 gives HH01 and 1010 by three gives 1111.
  // SHL fills with 0, and a count of four pushes out the whole of a four-element vector. The
  // result descends to 0 also for an ascending argument, and a null argument gives the null range
  // -1 downto 0.
  std::vector<ArrayCase> cases = {
      {"SHL 1011 by 01", [&](S& p, C r) { return p.G4z(r, a.data(), a.b(), c01.data(), c01.b()); }, "0110",
       downto(3, 0)},  // the sign is not kept
      {"SHL 0110 by 10", [&](S& p, C r) { return p.G4z(r, b.data(), b.b(), c10.data(), c10.b()); }, "1000",
       downto(3, 0)},
      {"SHL 0110 by 100", [&](S& p, C r) { return p.G4z(r, b.data(), b.b(), c100.data(), c100.b()); }, "0000",
       downto(3, 0)},
      {"SHR 1010 by 01", [&](S& p, C r) { return p.G4H(r, c.data(), c.b(), c01.data(), c01.b()); }, "1101",
       downto(3, 0)},
      {"SHR 1010 by 11", [&](S& p, C r) { return p.G4H(r, c.data(), c.b(), c11.data(), c11.b()); }, "1111",
       downto(3, 0)},
      {"SHR 0110 by 10", [&](S& p, C r) { return p.G4H(r, b.data(), b.b(), c10.data(), c10.b()); }, "0001",
       downto(3, 0)},
      {"SHR H010 by 01", [&](S& p, C r) { return p.G4H(r, h.data(), h.b(), c01.data(), c01.b()); }, "HH01",
       downto(3, 0)},  // elements move unchanged
      {"SHR (0 to 3) by 01", [&](S& p, C r) { return p.G4H(r, up.data(), up.b(), c01.data(), c01.b()); }, "1101",
       downto(3, 0)},  // std_logic_arith's bounds
      {"SHL null ARG", [&](S& p, C r) { return p.G4z(r, cnull.data(), cnull.b(), c01.data(), c01.b()); }, "",
       downto(-1, 0)},
  };
  checkArrayCases(*pkg(), cases);
}

TEST_F(StdLogicSignedTest, ShiftByAMetavalueCountWarnsAtEveryCall) {
  warning1 = 0;  // the once-per-run warning plays no part here
  const Vec a("1011"), count0X("0X");
  ZelkConstraints b;
  testing::internal::CaptureStdout();
  // With an X in the count the distance is unknown, so the whole result is X although 1011 itself
  // holds no metavalue.
  EXPECT_EQ(text(pkg()->G4z(&b, a.data(), a.b(), count0X.data(), count0X.b()), b), "XXXX");
  EXPECT_EQ(text(pkg()->G4H(&b, a.data(), a.b(), count0X.data(), count0X.b()), b), "XXXX");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 2) << out;
}

}  // namespace

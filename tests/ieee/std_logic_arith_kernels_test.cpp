// IEEE std_logic_arith: the addition, subtraction and multiplication kernels.
#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Feeds vectors written as literal strings to the kernels through one member pointer type and
// compares the returned elements and bounds. call() supplies the bounds object and hands back a
// Result, so a test sees both as one value. Small operands are checked against hand-written
// strings, wide ones against the ref_ functions. The tests share the global flag warning1: the
// fixture sets it to 1, a multiplier that meets a metavalue reports and clears it, and at 0 it
// stays silent, so a test that counts messages depends on the value it starts from.
class StdLogicArithKernelsTest : public ArithTest {};

using Kernel = unsigned char* (Ieee_std_logic_arith::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*,
                                                        const unsigned char*, const ZelkConstraints*);

// The kernel fills r, and result() takes the element count from it, so the call has to finish
// before result() runs.
Result call(Kernel k, const Vec& a, const Vec& b) {
  ZelkConstraints r;
  const unsigned char* p = (IeeeStd_logic_arith->*k)(&r, a.data(), a.b(), b.data(), b.b());
  return result(p, r);
}

TEST_F(StdLogicArithKernelsTest, Table) {
  struct Case {
    Kernel k;
    const char* name;
    std::string a, b, expected;
  };
  // Rows cover wrap-around ("1111" + "0001" is 16, which leaves 0 in four elements), weak levels
  // read as 0 and 1 ("LH00" + "000H" is 4 + 1), and null operands: "" times "101" has 0 + 3
  // elements, hence "000".
  const Case cases[] = {
      {&Ieee_std_logic_arith::Plus_Unsigned, "Plus_Unsigned", "0111", "0001", "1000"},
      {&Ieee_std_logic_arith::Plus_Unsigned, "Plus_Unsigned", "1111", "0001", "0000"},
      {&Ieee_std_logic_arith::Plus_Unsigned, "Plus_Unsigned", "LH00", "000H", "0101"},
      {&Ieee_std_logic_arith::Plus_Signed, "Plus_Signed", "X000", "0101", "XXXX"},
      {&Ieee_std_logic_arith::Plus_Signed, "Plus_Signed", "0101", "XXXX", "XXXX"},
      {&Ieee_std_logic_arith::Plus_Signed, "Plus_Signed", "", "", ""},
      {&Ieee_std_logic_arith::Plus_Signed, "Plus_Signed", "1110", "0011", "0001"},
      {&Ieee_std_logic_arith::Minus_Unsigned, "Minus_Unsigned", "0000", "0001", "1111"},
      {&Ieee_std_logic_arith::Minus_Unsigned, "Minus_Unsigned", "1010", "0011", "0111"},
      {&Ieee_std_logic_arith::Minus_Signed, "Minus_Signed", "0011", "0101", "1110"},
      {&Ieee_std_logic_arith::Minus_Signed, "Minus_Signed", "0011", "X000", "XXXX"},
      {&Ieee_std_logic_arith::Mult_Unsigned, "Mult_Unsigned", "11", "11", "1001"},
      {&Ieee_std_logic_arith::Mult_Unsigned, "Mult_Unsigned", "1H", "L1", "0011"},
      {&Ieee_std_logic_arith::Mult_Unsigned, "Mult_Unsigned", "", "101", "000"},
      {&Ieee_std_logic_arith::Mult_Unsigned, "Mult_Unsigned", "", "", ""},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "11", "11", "0001"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "10", "10", "0100"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "10", "01", "1110"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "1000", "1000", "01000000"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "H1", "011", "11101"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "111", "", "000"},
      {&Ieee_std_logic_arith::Mult_Signed, "Mult_Signed", "1X01", "0001", "XXXXXXXX"},
  };
  // With the flag at 0, the multiplier row holding an X gives its result without printing.
  warning1 = 0;
  for (const Case& c : cases) {
    const Result r = call(c.k, Vec(c.a), Vec(c.b));
    const std::string what = std::string(c.name) + "(" + c.a + ", " + c.b + ")";
    EXPECT_EQ(r.value, c.expected) << what;
    expectDownto(r.bounds, int32_t(c.expected.size()), what);
  }
}

TEST_F(StdLogicArithKernelsTest, OperandRangesPlayNoPart) {
  // Bounds 0 to 3 beside 7 downto 4: elements pair up by position, 3 + 1 = 4, and the result is
  // renumbered 3 downto 0.
  const Result r = call(&Ieee_std_logic_arith::Plus_Unsigned, asc("0011"), Vec("0001", 7, Zelk::Descending));
  EXPECT_EQ(r.value, "0100");
  expectDownto(r.bounds, 4);
}

TEST_F(StdLogicArithKernelsTest, AddersReportNothing) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(call(&Ieee_std_logic_arith::Plus_Signed, Vec("X000"), Vec("0101")).value, "XXXX");
  EXPECT_EQ(call(&Ieee_std_logic_arith::Minus_Unsigned, Vec("0101"), Vec("XXXX")).value, "XXXX");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The adders leave the report unspent, so a later multiplication in the same run could still
  // give it.
  EXPECT_EQ(warning1, 1);
}

TEST_F(StdLogicArithKernelsTest, MultiplierWarnsOncePerRun) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec("1U"), Vec("1")).value, "XXX");
  // A different kernel with the metavalue in the other operand, yet no second message: both
  // multipliers test the same flag.
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Signed, Vec("1"), Vec("W0")).value, "XXX");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;
  EXPECT_EQ(count(out, "** Warning: "), 1) << out;
  EXPECT_EQ(warning1, 0);
}

TEST_F(StdLogicArithKernelsTest, BothMultiplierPathsAgreeAtTheirBoundary) {
  // 65535 * 65535: n = 32 takes the integer path, n = 33 shift and add.
  const std::string ones(16, '1');
  // 65535 squared is 2 ** 32 - 2 ** 17 + 1: fifteen ones, sixteen zeros and a one.
  const std::string p32 = std::string(15, '1') + std::string(16, '0') + "1";
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec(ones), Vec(ones)).value, p32);
  // A leading 0 adds an element without changing the value, so n becomes 33 and the product just
  // gains a 0 in front.
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec("0" + ones), Vec(ones)).value, "0" + p32);
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec(ones), Vec("0" + ones)).value, "0" + p32);
  // Signed: n = 31 integer path, n = 32 shift and add.
  const std::string a15 = "1" + std::string(14, '0');  // -16384
  const std::string b16 = "1" + std::string(15, '0');  // -32768
  // Repeating the sign keeps -16384 in 16 elements, so n is 15 + 16 = 31.
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Signed, Vec(a15), Vec("1" + a15)).value, ref_smul(a15, "1" + a15));
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Signed, Vec(a15), Vec(b16)).value, ref_smul(a15, b16));
  // Here n is 32, and -32768 squared is 2 ** 30: a 1 followed by thirty zeros, with a 0 as sign.
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Signed, Vec(b16), Vec(b16)).value, "01" + std::string(30, '0'));
}

TEST_F(StdLogicArithKernelsTest, WideOperandsAgainstReference) {
  std::mt19937 gen(12345);
  // The summed lengths include 31, 32 and 33, around the path limits tested above, and reach 1100.
  const std::pair<std::size_t, std::size_t> shapes[] = {{1, 1},   {3, 28},    {15, 16},  {16, 16}, {17, 16},
                                                        {31, 1},  {32, 1},    {32, 32},  {40, 70}, {64, 64},
                                                        {100, 3}, {513, 511}, {700, 400}};
  for (const auto& [la, lb] : shapes) {
    for (int trial = 0; trial < 3; ++trial) {
      const std::string a = randomBits(gen, la), b = randomBits(gen, lb);
      const std::string what = std::to_string(la) + "x" + std::to_string(lb) + ": " + a + " * " + b;
      EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec(a), Vec(b)).value, ref_mul(a, b)) << what;
      EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Signed, Vec(a), Vec(b)).value, ref_smul(a, b)) << what;
      const std::string c = randomBits(gen, la);
      EXPECT_EQ(call(&Ieee_std_logic_arith::Plus_Unsigned, Vec(a), Vec(c)).value, ref_add(a, c, la)) << what;
      // a - c is checked as a + (-c) modulo 2 ** la. ref_neg() needs at least one element, which
      // each shape provides.
      EXPECT_EQ(call(&Ieee_std_logic_arith::Minus_Signed, Vec(a), Vec(c)).value, ref_add(a, ref_neg(c), la)) << what;
    }
  }
}

TEST_F(StdLogicArithKernelsTest, HeapAccumulatorStartsAtZero) {
  const std::string ones(600, '1');
  // (2 ** 600 - 1) squared is 2 ** 1200 - 2 ** 601 + 1: 599 ones, 600 zeros and a one.
  const std::string expected = std::string(599, '1') + std::string(600, '0') + "1";
  const Result r = call(&Ieee_std_logic_arith::Mult_Unsigned, Vec(ones), Vec(ones));
  EXPECT_EQ(r.value, expected);
  expectDownto(r.bounds, 1200);
  // The same product again within one run: anything left over in the accumulator would be added in
  // and change it.
  EXPECT_EQ(call(&Ieee_std_logic_arith::Mult_Unsigned, Vec(ones), Vec(ones)).value, expected);
}

}  // namespace

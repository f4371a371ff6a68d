// numeric_std: "abs", unary "-", "+", "-", "*", "/", "rem", "mod" and DIVMOD.
#include <cstring>
#include <functional>

#include "numeric_std_test.h"

namespace nstd {
namespace {

using NS = Ieee_numeric_std;

// One row of an operator table. Operands and result are written as element texts with the leftmost
// element first, and an empty text stands for a null array.
struct BinCase {
  BinOp op;
  const char* l;
  const char* r;
  const char* out;
};

// Runs every row inside reportsOf, so the operator's reports are captured and then required to be
// absent. A case that is meant to warn or fail therefore cannot be put in such a table; it needs a
// test that lists its reports.
void expectTable(const std::vector<BinCase>& cases) {
  for (const BinCase& c : cases) {
    Out o;
    auto reports = reportsOf([&] { o = call(c.op, V(c.l), V(c.r)); });
    EXPECT_EQ(o.v, c.out) << c.l << " op " << c.r;
    // The expected text also fixes the bounds: "XXXXX" demands 4 downto 0, whatever the bounds of
    // the operands were. A null result must have exactly the bounds 0 downto 1, so another null
    // range would fail.
    const int32_t n = int32_t(std::strlen(c.out));
    if (n > 0)
      EXPECT_TRUE(bounds(o.b, n - 1, 0, Zelk::Descending)) << c.l << " op " << c.r;
    else
      EXPECT_TRUE(bounds(o.b, 0, 1, Zelk::Descending)) << c.l << " op " << c.r;
    EXPECT_TRUE(reports.empty()) << c.l << " op " << c.r << ": " << reports.size() << " reports";
  }
}

// ---- "+", "-", "abs", unary "-" ---------------------------------------------------------------

TEST_F(NumericStd, AddAndSubtractWidenToTheLongerOperandAndDropTheCarry) {
  // The shorter operand is first widened to the longer one, with zeros for UNSIGNED and with its
  // sign for SIGNED. So "1" + "1111" is 1 + 15 = 16 for UNSIGNED, which leaves 0000 in four
  // elements, while the SIGNED "0111" + "1" is 7 - 1 = 6.
  expectTable({
      {&NS::Add46, "1111", "01", "0000"},  // carry out dropped
      {&NS::Add46, "0110", "0011", "1001"},
      {&NS::Add46, "1", "1111", "0000"},
      {&NS::Add46, "L1H0", "000H", "0111"},  // 'L' and 'H' read as 0 and 1
      {&NS::Add54, "0111", "1", "0110"},     // 1 is sign-extended to 1111 (-1)
      {&NS::Add54, "10", "0111", "0101"},    // -2 + 7
      {&NS::Add54, "0111", "0001", "1000"},  // overflow wraps
      {&NS::Subtract96, "0000", "0001", "1111"},
      {&NS::Subtract96, "1001", "11", "0110"},
      {&NS::Subtract104, "1000", "01", "0111"},  // -8 - 1 wraps to 7
      {&NS::Subtract104, "0001", "1", "0010"},   // 1 - (-1)
      {&NS::Subtract104, "1", "0011", "1100"},   // -1 - 3
  });
}

// A single metavalue spoils the whole result, but its length still follows the operator: the
// longer operand for "+" and "-", the sum for "*", the left operand for "/", the right one for
// "rem" and "mod". So "011" * "U1" gives 3 + 2 = 5 'X'. A null operand wins over a metavalue: "" -
// "0X01" is null, not 'X'.
TEST_F(NumericStd, ArithmeticOnMetavaluesGivesXAndOnNullGivesTheNullArray) {
  expectTable({
      {&NS::Add46, "0X01", "0001", "XXXX"},
      {&NS::Add46, "0001", "00U", "XXXX"},
      {&NS::Add54, "Z", "0001", "XXXX"},
      {&NS::Subtract96, "0001", "-000", "XXXX"},
      {&NS::Subtract104, "W1", "01", "XX"},
      {&NS::Add46, "", "0001", ""},
      {&NS::Add54, "01", "", ""},
      {&NS::Subtract96, "", "0X01", ""},
      {&NS::Subtract104, "", "", ""},
      {&NS::Multiply144, "1X", "01", "XXXX"},
      {&NS::Multiply152, "011", "U1", "XXXXX"},
      {&NS::Multiply144, "", "01", ""},
      {&NS::Multiply152, "011", "", ""},
      {&NS::Divide192, "0X01", "0011", "XXXX"},
      {&NS::Divide200, "0101", "0W1", "XXXX"},
      {&NS::G44, "0101", "0U1", "XXX"},
      {&NS::G4T, "X101", "01", "XX"},
      {&NS::G4c, "0101", "0-1", "XXX"},
      {&NS::G51, "Z101", "01", "XX"},
      {&NS::Divide192, "", "0011", ""},
      {&NS::G44, "0011", "", ""},
      {&NS::G51, "", "0011", ""},
  });
}

// Operands here are made with Asc instead of V, yet the results must still run from n - 1 downto
// 0. Negation inverts and adds one, so 1000 becomes 0111 + 1 = 1000 again, and the single element
// "1", which is -1, stays "1" for the same reason.
TEST_F(NumericStd, AbsAndNegation) {
  struct Case {
    UnOp op;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {&NS::Gx, "1000", "1000"},  // the most negative value stays
      {&NS::Gx, "1011", "0101"},
      {&NS::Gx, "0011", "0011"},
      {&NS::Gx, "HLLH", "0111"},
      {&NS::Gx, "X011", "XXXX"},
      {&NS::Gx, "", ""},
      {&NS::Subtract37, "0001", "1111"},
      {&NS::Subtract37, "1000", "1000"},
      {&NS::Subtract37, "0000", "0000"},
      {&NS::Subtract37, "1", "1"},
      {&NS::Subtract37, "01U0", "XXXX"},
      {&NS::Subtract37, "", ""},
  };
  for (const Case& c : cases) {
    const Out o = call(c.op, Asc(c.in));
    EXPECT_EQ(o.v, c.out) << c.in;
    const int32_t n = int32_t(std::strlen(c.out));
    EXPECT_TRUE(n ? bounds(o.b, n - 1, 0, Zelk::Descending) : bounds(o.b, 0, 1, Zelk::Descending)) << c.in;
  }
}

// ---- "*" ---------------------------------------------------------------------------------------

TEST_F(NumericStd, MultiplyGivesTheSumOfTheLengths) {
  // The product is as long as both operands together, so nothing is lost. In the last row 7 * -3 =
  // -21, and in 4 + 3 = 7 elements that is 128 - 21 = 107, or 1101011.
  expectTable({
      {&NS::Multiply144, "11", "11", "1001"},
      {&NS::Multiply144, "1111", "1", "01111"},
      {&NS::Multiply144, "0", "1111", "00000"},
      {&NS::Multiply152, "11", "11", "0001"},          // -1 * -1
      {&NS::Multiply152, "10", "01", "1110"},          // -2 * 1
      {&NS::Multiply152, "1000", "1000", "01000000"},  // -8 * -8
      {&NS::Multiply152, "1", "1", "01"},
      {&NS::Multiply152, "0111", "101", "1101011"},  // 7 * -3
  });
}

// ---- Integer operands ---------------------------------------------------------------------------

TEST_F(NumericStd, IntegerOperandsTakeTheVectorsLength) {
  struct Case {
    Out out;
    const char* expect;
  };
  // The calls run while this array is being initialised, before the loop checks anything, and
  // their reports are not examined. The integer is first brought to the vector's length, so 3
  // beside "0110" becomes 0011, and a product has twice that length: 15 * 3 = 45 in eight
  // elements.
  const Case cases[] = {
      {call(&NS::Add63, V("0110"), 3), "1001"},
      {call(&NS::Add71, 3, V("0110")), "1001"},
      {call(&NS::Add88, V("1000"), -1), "0111"},
      {call(&NS::Add80, -1, V("0000")), "1111"},
      {call(&NS::Subtract112, V("0000"), 1), "1111"},
      {call(&NS::Subtract120, 1, V("0010")), "1111"},
      {call(&NS::Subtract128, V("0000"), 1), "1111"},
      {call(&NS::Subtract136, 0, V("0001")), "1111"},
      {call(&NS::Multiply160, V("1111"), 3), "00101101"},  // 45
      {call(&NS::Multiply168, 3, V("1111")), "00101101"},
      {call(&NS::Multiply176, V("1110"), -1), "00000010"},  // -2 * -1
      {call(&NS::Multiply184, -2, V("0011")), "11111010"},  // -2 * 3
      {call(&NS::Add63, V(""), 3), ""},
      {call(&NS::Add88, V("0X00"), 1), "XXXX"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.out.v, c.expect);
    const int32_t n = int32_t(std::strlen(c.expect));
    EXPECT_TRUE(n ? bounds(c.out.b, n - 1, 0, Zelk::Descending) : bounds(c.out.b, 0, 1, Zelk::Descending));
  }
}

TEST_F(NumericStd, AnIntegerThatDoesNotFitIsTruncatedWithAWarningEachTime) {
  Out a, b, s;
  auto r = reportsOf([&] {
    // The same call is made twice on purpose: a warning that was given just once per run would
    // leave two reports in the list below instead of three. Both calls add 0001 to 0110 and give
    // 0111.
    a = call(&NS::Add63, V("0110"), 17);  // 17 needs five bits: 0001 is added
    b = call(&NS::Add63, V("0110"), 17);
    s = call(&NS::Add88, V("0000"), 8);  // 8 does not fit four signed bits: 1000
  });
  EXPECT_EQ(a.v, "0111");
  EXPECT_EQ(b.v, "0111");
  EXPECT_EQ(s.v, "1000");
  EXPECT_EQ(r, (std::vector<Report>{{kWarning, "NUMERIC_STD.TO_UNSIGNED: vector truncated"},
                                    {kWarning, "NUMERIC_STD.TO_UNSIGNED: vector truncated"},
                                    {kWarning, "NUMERIC_STD.TO_SIGNED: vector truncated"}}));
}

// ---- "/", "rem", "mod" of two vectors ---------------------------------------------------------

TEST_F(NumericStd, DivisionOfTwoVectors) {
  // The quotient takes the length of the left operand and the remainder that of the right one, so
  // 3 rem 64 comes out in seven elements. Signed division truncates toward zero: -7 / 2 is -3, not
  // -4. For "mod" a non-zero remainder whose sign differs from the divisor's has the divisor
  // added: -7 rem 3 is -1, and -1 + 3 = 2.
  expectTable({
      {&NS::Divide192, "1101", "0011", "0100"},  // 13 / 3
      {&NS::G44, "1101", "0011", "0001"},
      {&NS::G4T, "1101", "0011", "0001"},
      {&NS::Divide192, "0011", "1000000", "0000"},
      {&NS::G44, "0011", "1000000", "0000011"},
      {&NS::G44, "11111111", "101", "000"},      // 255 rem 5
      {&NS::Divide200, "1001", "0010", "1101"},  // -7 / 2 = -3
      {&NS::Divide200, "1000", "1111", "1000"},  // -8 / -1 wraps to -8
      {&NS::Divide200, "0111", "1110", "1101"},  // 7 / -2 = -3
      {&NS::G4c, "1001", "0010", "1111"},        // -7 rem 2 = -1
      {&NS::G4c, "0111", "101", "001"},          // 7 rem -3 = 1
      {&NS::G4c, "1001", "101", "111"},          // -7 rem -3 = -1
      {&NS::G51, "1001", "011", "010"},          // -7 mod 3 = 2
      {&NS::G51, "0111", "101", "110"},          // 7 mod -3 = -2
      {&NS::G51, "1001", "101", "111"},          // -7 mod -3 = -1
      {&NS::G51, "0110", "101", "000"},          // 6 mod -3 = 0
      {&NS::G51, "1010", "011", "000"},          // -6 mod 3 = 0
  });
}

// The sign must be judged after 'H' has been read as '1'. A test of the raw element against '1'
// would take H001 for a positive number and choose the wrong correction of the remainder.
TEST_F(NumericStd, SignedModTreatsAnHSignAsNegative) {
  expectTable({
      {&NS::G51, "H001", "011", "010"},    // -7 mod 3 = 2
      {&NS::G51, "H001", "101", "111"},    // -7 mod -3 = -1
      {&NS::G51, "HHHH", "0011", "0010"},  // -1 mod 3 = 2
      {&NS::G51, "0HHH", "H01", "110"},    // 7 mod -3 = -2
  });
}

// ---- "/", "rem", "mod" with an integer ----------------------------------------------------------

TEST_F(NumericStd, DivisionWithAnIntegerOperand) {
  struct Case {
    Out out;
    const char* expect;
    const char* warning;  // or null
  };
  std::vector<Case> cases;
  // The operator call is passed as a function, not as a result, so that it runs inside reportsOf;
  // as a plain argument it would report before the capture began. Reports are checked here at
  // once, values and bounds in the loop at the end. With a warning given, exactly that one report
  // is expected.
  auto add = [&](auto&& f, const char* expect, const char* warning = nullptr) {
    Case c{{}, expect, warning};
    auto r = reportsOf([&] { c.out = f(); });
    cases.push_back(c);
    if (warning)
      EXPECT_EQ(r, (std::vector<Report>{{kWarning, warning}})) << expect;
    else
      EXPECT_TRUE(r.empty()) << expect << ": " << (r.empty() ? "" : r[0].text);
  };
  const char* quot = "NUMERIC_STD.\"/\": Quotient Truncated";
  const char* mod = "NUMERIC_STD.\"mod\": Modulus Truncated";
  add([] { return call(&NS::Divide208, V("0110"), 100); }, "0000");  // 100 needs 7 bits: no division
  // The length test on the integer comes before the test for metavalues, so the result is zero and
  // not XXXX.
  add([] { return call(&NS::Divide208, V("X110"), 100); }, "0000");
  add([] { return call(&NS::Divide208, V("0110"), 3); }, "0010");
  // -8 / -1 is 8, which four signed elements cannot hold; it wraps to 1000 without a warning.
  add([] { return call(&NS::Divide224, V("1000"), -1); }, "1000");
  add([] { return call(&NS::Divide224, V("1001"), 2); }, "1101");
  add([] { return call(&NS::Divide224, V("1001"), -100); }, "0000");
  // 200 / 3 = 66 is 1000010 in binary, and its low four bits 0010 are what remains. The division
  // is done at the integer's full width first; cutting 200 to four bits beforehand would give 8 /
  // 3 = 2 and hide the warning.
  add([] { return call(&NS::Divide216, 200, V("0011")); }, "0010", quot);  // 66 needs 7 bits
  add([] { return call(&NS::Divide216, 9, V("0011")); }, "0011");
  add([] { return call(&NS::Divide232, -7, V("011")); }, "110");
  add([] { return call(&NS::Divide232, 100, V("011")); }, "001", quot);  // 33 needs 7 bits
  add([] { return call(&NS::Divide232, -8, V("0X1")); }, "XXX");
  // 200 does not fit four elements, but the remainder is smaller than the divisor and does: 200 -
  // 28 * 7 = 4, so there is no warning.
  add([] { return call(&NS::G4u, 200, V("0111")); }, "0100");
  add([] { return call(&NS::G4k, V("1100"), 5); }, "0010");
  // A divisor too long for the vector exceeds the dividend, so the remainder is the dividend
  // itself.
  add([] { return call(&NS::G4k, V("0011"), 100); }, "0011");
  add([] { return call(&NS::G59, V("1100"), 5); }, "0010");
  add([] { return call(&NS::G5h, 12, V("101")); }, "010");
  add([] { return call(&NS::G4C, V("1001"), 3); }, "1111");  // -7 rem 3
  add([] { return call(&NS::G4K, -7, V("011")); }, "111");
  add([] { return call(&NS::G5z, -7, V("011")); }, "010");
  add([] { return call(&NS::G5r, V("1001"), 3); }, "0010");          // -7 mod 3
  // 1 mod -100 is 1 - 100 = -99, in eight bits 10011101, of which the low four, 1101, are kept.
  // Here the modulus can outgrow the vector because the divisor does.
  add([] { return call(&NS::G5r, V("0001"), -100); }, "1101", mod);  // -99 needs 8 bits
  add([] { return call(&NS::G4u, 5, V("")); }, "");
  add([] { return call(&NS::G4K, 5, V("")); }, "");
  add([] { return call(&NS::Divide208, V(""), 5); }, "");
  for (const Case& c : cases) {
    EXPECT_EQ(c.out.v, c.expect);
    const int32_t n = int32_t(std::strlen(c.expect));
    EXPECT_TRUE(n ? bounds(c.out.b, n - 1, 0, Zelk::Descending) : bounds(c.out.b, 0, 1, Zelk::Descending)) << c.expect;
  }
}

// A divisor that does not fit the vector normally gives a zero quotient, as 8 does for -7 and 7
// below. The most negative value is the exception, since its magnitude is one more than the
// largest positive value and so can equal such a divisor.
TEST_F(NumericStd, MostNegativeSignedDividedByTheFirstPowerThatDoesNotFitIsMinusOne) {
  // 8 needs five signed bits; -8 / 8 is still -1.
  EXPECT_EQ(call(&NS::Divide224, V("1000"), 8).v, "1111");
  EXPECT_EQ(call(&NS::Divide224, V("H000"), 8).v, "1111");
  // The one-element form of the same exception: "1" is -1, and 1 needs two signed bits.
  EXPECT_EQ(call(&NS::Divide224, V("1"), 1).v, "1");
  EXPECT_EQ(call(&NS::Divide224, V("1001"), 8).v, "0000");
  EXPECT_EQ(call(&NS::Divide224, V("0111"), 8).v, "0000");
  EXPECT_EQ(call(&NS::Divide224, V("X000"), 8).v, "0000");  // the metavalue shortcut stays
  // The exception ends at the first power: 16 exceeds the magnitude 8, so the quotient is zero
  // again.
  EXPECT_EQ(call(&NS::Divide224, V("1000"), 16).v, "0000");
}

// ---- Division by zero ---------------------------------------------------------------------------

const Report kByZero{kError, "DIV, MOD, or REM by zero"};
// In the tests below this report comes once for each '1' in the dividend: twice for 0110, once for
// 0010.
const Report kInternal{kError, "internal error in the division algorithm"};

// The lengths of the two out parameters are independent of those of the operands. Results are
// widened with zeros or cut to their low elements: 17 is 10001 and becomes 001 in three, while the
// remainder 1 fills six as 000001.
TEST_F(NumericStd, DivmodComputesQuotientAndRemainderIntoTheOutParameters) {
  struct Case {
    const char* num;
    const char* denom;
    int qLength, rLength;
    const char* q;
    const char* r;
  };
  const Case cases[] = {
      {"1101", "0011", 4, 4, "0100", "0001"},
      {"1101", "0011", 4, 6, "0100", "000001"},
      {"0011", "1000000", 4, 4, "0000", "0011"},  // no step: the divisor is longer than NUM
      {"11111111", "00000001", 8, 8, "11111111", "00000000"},
      {"11111111", "1111", 3, 4, "001", "0000"},  // 255 / 15 = 17, kept to three elements
  };
  for (const Case& c : cases) {
    const Vec num = V(c.num), den = V(c.denom);
    // These buffers are written in place, so their sizes must agree with the bounds qb and rb
    // passed along with them.
    std::vector<unsigned char> q(std::size_t(c.qLength), 0), r(std::size_t(c.rLength), 0);
    const ZelkConstraints qb(c.qLength - 1, 0, Zelk::Descending), rb(c.rLength - 1, 0, Zelk::Descending);
    auto reports =
        reportsOf([&] { ns().F4P(nullptr, num.data(), num.b(), den.data(), den.b(), q.data(), &qb, r.data(), &rb); });
    EXPECT_EQ(S(q.data(), c.qLength), c.q) << c.num << " / " << c.denom;
    EXPECT_EQ(S(r.data(), c.rLength), c.r) << c.num << " / " << c.denom;
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(NumericStd, DivmodByZeroReportsAndGivesAllOnesAndTheDividend) {
  // 110 / 0000: one report per '1' of NUM after the zero report; QUOT(3) lies in QUOT.
  const Vec num = V("110"), den = V("0000");
  std::vector<unsigned char> q(3, 0), r(4, 0);
  const ZelkConstraints qb(2, 0, Zelk::Descending), rb(3, 0, Zelk::Descending);
  auto reports =
      reportsOf([&] { ns().F4P(nullptr, num.data(), num.b(), den.data(), den.b(), q.data(), &qb, r.data(), &rb); });
  // The list is compared in order: the zero report first, then the two caused by the ones of 110.
  // No bad index appears, because the dividend is shorter than the divisor.
  EXPECT_EQ(reports, (std::vector<Report>{kByZero, kInternal, kInternal}));
  EXPECT_EQ(S(q.data(), 3), "111");
  EXPECT_EQ(S(r.data(), 4), "0110");
}

TEST_F(NumericStd, DivmodByZeroNeverWritesOutsideTheQuotient) {
  // NUM is as long as the divisor: the first step would set QUOT(4) of a QUOT (3 downto 0).
  // It is reported as a bad index and skipped; the run goes on with the documented result.
  const Vec num = V("0110"), den = V("00");
  std::vector<unsigned char> q(4, 0), r(2, 0);
  const ZelkConstraints qb(3, 0, Zelk::Descending), rb(1, 0, Zelk::Descending);
  auto reports =
      reportsOf([&] { ns().F4P(nullptr, num.data(), num.b(), den.data(), den.b(), q.data(), &qb, r.data(), &rb); });
  EXPECT_EQ(reports, (std::vector<Report>{kByZero, {kError, "index 4 out of range 3 downto 0"}, kInternal, kInternal}));
  EXPECT_EQ(S(q.data(), 4), "1111");
  EXPECT_EQ(S(r.data(), 2), "10");
}

// After a division by zero the quotient is all ones and the remainder is the dividend brought to
// the result's length, so 0110 becomes 10 for a two-element divisor. The bad index report appears
// where the dividend is at least as long as the divisor, and is missing for 01 by 0000.
TEST_F(NumericStd, DivisionOperatorsByZeroKeepTheirFallBackResults) {
  const Report badIndex{kError, "index 4 out of range 3 downto 0"};
  struct Case {
    // Held as a function so that the call can be made later, inside reportsOf, where its reports
    // are caught.
    std::function<Out()> f;
    const char* expect;
    std::vector<Report> reports;
  };
  const std::vector<Case> cases = {
      {[] { return call(&NS::Divide192, V("0110"), V("0000")); }, "1111", {kByZero, badIndex, kInternal, kInternal}},
      {[] { return call(&NS::G44, V("0110"), V("0000")); }, "0110", {kByZero, badIndex, kInternal, kInternal}},
      {[] { return call(&NS::G4T, V("0110"), V("00")); }, "10", {kByZero, badIndex, kInternal, kInternal}},
      {[] { return call(&NS::G44, V("01"), V("0000")); }, "0001", {kByZero, kInternal}},
      {[] { return call(&NS::Divide208, V("0110"), 0); }, "1111", {kByZero, badIndex, kInternal, kInternal}},
      {[] { return call(&NS::Divide200, V("0110"), V("0000")); }, "1111", {kByZero, badIndex, kInternal, kInternal}},
      {[] { return call(&NS::G4c, V("0110"), V("0")); },
       "0",
       {kByZero, {kError, "index 4 out of range 3 downto 0"}, kInternal, kInternal}},
      {[] { return call(&NS::G5r, V("0010"), 0); }, "0010", {kByZero, badIndex, kInternal}},
  };
  for (const Case& c : cases) {
    Out o;
    auto reports = reportsOf([&] { o = c.f(); });
    EXPECT_EQ(o.v, c.expect);
    EXPECT_EQ(reports, c.reports) << c.expect;
  }
}

// ---- Wide operands against an independent computation --------------------------------------

TEST_F(NumericStd, WideUnsignedArithmeticMatchesBigNumbers) {
  // The fixed seed makes each run draw the same operands, so a failure can be repeated. Adding or
  // reordering draws changes all the cases that follow.
  std::mt19937 rng(12345);
  for (int iter = 0; iter < 40; ++iter) {
    // Lengths run from 40 to 100, so operands fall on both sides of 64 elements and usually differ
    // in length.
    const int ln = 40 + int(rng() % 61), rn = 40 + int(rng() % 61);
    const std::string lt = randomBits(rng, ln);
    std::string rt = randomBits(rng, rn);
    // Every fourth divisor is below 1024 but keeps its length, which gives long quotients; two
    // random operands of similar length would mostly give short ones.
    if (iter % 4 == 0) rt = std::string(std::size_t(rn - 10), '0') + randomBits(rng, 10);  // a short divisor
    const Big a = Big::fromBits(lt), b = Big::fromBits(rt);
    const int n = std::max(ln, rn);
    const Vec l = V(lt), r = V(rt);
    EXPECT_EQ(call(&NS::Add46, l, r).v, a.plus(b).bits(n));
    // Adding 2^n first keeps the difference from going below zero, as b is less than 2^n, and
    // leaves the low n bits unchanged. With n = 4, 0 - 1 becomes 16 - 1 = 15, or 1111.
    EXPECT_EQ(call(&NS::Subtract96, l, r).v, a.plus(Big::power2(n)).minus(b).bits(n));
    EXPECT_EQ(call(&NS::Multiply144, l, r).v, a.times(b).bits(ln + rn));
    // A zero divisor would bring reports and fallback results, which the tests above cover.
    if (!b.isZero()) {
      Big q, m;
      a.divmod(b, q, m);
      EXPECT_EQ(call(&NS::Divide192, l, r).v, q.bits(ln));
      EXPECT_EQ(call(&NS::G44, l, r).v, m.bits(rn));
      EXPECT_EQ(call(&NS::G4T, l, r).v, m.bits(rn));
    }
    recycle();
  }
}

TEST_F(NumericStd, WideSignedArithmeticMatchesBigNumbers) {
  std::mt19937 rng(54321);
  for (int iter = 0; iter < 40; ++iter) {
    const int ln = 40 + int(rng() % 61), rn = 40 + int(rng() % 61);
    const std::string lt = randomBits(rng, ln);
    std::string rt = randomBits(rng, rn);
    // Repeating the sign element keeps the divisor's sign and length while holding its value
    // between -4096 and 4095.
    if (iter % 4 == 0) rt = std::string(std::size_t(rn - 12), rt[0]) + randomBits(rng, 12);  // a short divisor
    const SBig a = SBig::fromTwos(lt), b = SBig::fromTwos(rt);
    const int n = std::max(ln, rn);
    const Vec l = V(lt), r = V(rt);
    EXPECT_EQ(call(&NS::Add54, l, r).v, (a + b).twos(n));
    EXPECT_EQ(call(&NS::Subtract104, l, r).v, (a - b).twos(n));
    EXPECT_EQ(call(&NS::Multiply152, l, r).v, (a * b).twos(ln + rn));
    EXPECT_EQ(call(&NS::Gx, l).v, (SBig{false, a.mag}).twos(ln));
    EXPECT_EQ(call(&NS::Subtract37, l).v, (-a).twos(ln));
    if (!b.isZero()) {
      Big q, m;
      // The magnitudes are divided first and the signs set afterwards: the quotient is negative
      // when the signs differ, and the remainder follows the dividend. For -7 and 2, 7 / 2 gives 3
      // and 1, hence -3 and -1.
      a.mag.divmod(b.mag, q, m);
      const SBig quotient{a.neg != b.neg, q}, remainder{a.neg, m};
      // "mod" takes the sign of R: a non-zero remainder of the other sign moves by R.
      const SBig modulus = (m.isZero() || a.neg == b.neg) ? remainder : remainder + b;
      EXPECT_EQ(call(&NS::Divide200, l, r).v, quotient.twos(ln));
      EXPECT_EQ(call(&NS::G4c, l, r).v, remainder.twos(rn));
      EXPECT_EQ(call(&NS::G51, l, r).v, modulus.twos(rn));
    }
    recycle();
  }
}

}  // namespace
}  // namespace nstd

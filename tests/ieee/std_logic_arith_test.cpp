// IEEE std_logic_arith: package object, bit helpers on raw codes, the package body's small
// subprograms and the two disciplines of the metavalue warning.
#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Checks the package's tables and types, its small helpers and the way metavalues are reported.
// Two kinds of report are kept apart: the normalisers print at each call that meets a metavalue
// and leave warning1 alone, while the multipliers and Conv_Signed_SignExt print while it is 1 and
// then clear it. Tests therefore set warning1 to the value that would expose the wrong kind before
// they capture output. The pointer results are turned into text by str(), which depends on the
// bounds object the call has just filled.
class StdLogicArithTest : public ArithTest {};

TEST_F(StdLogicArithTest, PackageObjectHoldsTypesAndTables) {
  Ieee_std_logic_arith& a = p();
  EXPECT_STREQ(a.declName(), "std_logic_arith");
  EXPECT_STREQ(a.UNSIGNED.declName(), "UNSIGNED");
  // Compares addresses: both vector types must refer to the one std_logic object of the 1164
  // package, which pkg() creates first.
  EXPECT_EQ(a.UNSIGNED.elementType(), &IeeeStd_logic_1164->std_logic);
  EXPECT_EQ(a.SIGNED.elementType(), &IeeeStd_logic_1164->std_logic);
  EXPECT_NE(&a.UNSIGNED, &a.SIGNED);
  EXPECT_FALSE(a.UNSIGNED.isConstrained());
  EXPECT_EQ(a.SMALL_INT.low(), 0);
  EXPECT_EQ(a.SMALL_INT.high(), 1);
  ASSERT_EQ(a.tbl_binary.size(), 9);
  ASSERT_EQ(a.is_x.size(), 9);
  // Indexed by raw code in the order of kLiterals, so L (6) maps to 0, H (7) to 1 and the
  // metavalues to X.
  EXPECT_EQ(text(a.tbl_binary.value(), 9), "XX01XX01X");
  const std::vector<unsigned char> isx(a.is_x.value(), a.is_x.value() + 9);
  EXPECT_EQ(isx, (std::vector<unsigned char>{1, 1, 0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(StdLogicArithTest, BitHelpersOnRawCodes) {
  struct Case {
    char a, b, xorR, andR, orR;
  };
  const Case cases[] = {
      {'L', 'H', '1', '0', '1'}, {'1', 'H', '0', '1', '1'}, {'X', '1', '0', '1', '1'},
      {'L', 'X', '0', '0', '0'}, {'X', '0', '0', '0', '0'}, {'H', 'X', '0', '1', '1'},
      {'0', '0', '0', '0', '0'}, {'1', '0', '1', '0', '1'}, {'U', 'Z', '0', '1', '0'},
  };
  // The helpers return 0 or 1 even for metavalues. In these rows AND gives 0 just where an operand
  // is 0 or L, and OR gives 1 just where one is 1 or H, so U with Z yields 1 and 0.
  for (const Case& c : cases) {
    const std::string what = std::string(1, c.a) + "," + c.b;
    EXPECT_EQ(VrukXor(code(c.a), code(c.b)), code(c.xorR)) << what;
    EXPECT_EQ(VrukAnd(code(c.a), code(c.b)), code(c.andR)) << what;
    EXPECT_EQ(VrukOr(code(c.a), code(c.b)), code(c.orR)) << what;
  }
}

TEST_F(StdLogicArithTest, TwosComplementInPlace) {
  // Elements up to and including the rightmost one keep their codes, and those left of it are
  // inverted: in "L1H0" the H stays, 1 becomes 0 and L becomes 1, giving "10H0". An X left of that
  // point turns into 0.
  const std::pair<std::string, std::string> cases[] = {
      {"0110", "1010"}, {"0000", "0000"}, {"1000", "1000"}, {"L1H0", "10H0"}, {"1X01", "0011"}, {"", ""},
  };
  for (const auto& [in, out] : cases) {
    Vec v(in);
    VrukTwosComp(v.bytes.data(), int(v.bytes.size()));
    EXPECT_EQ(text(v.bytes.data(), int32_t(v.bytes.size())), out) << in;
  }
  unsigned char one = code('1');
  VrukTwosComp(&one, -1);  // a negative length touches nothing
  EXPECT_EQ(one, code('1'));
}

TEST_F(StdLogicArithTest, PowerAndMinMax) {
  EXPECT_EQ(VrukExpo(2, 10), 1024);
  // Powers wrap at 32 bits: 2 ** 31 lands on INT32_MIN and 2 ** 32 on 0. A negative exponent
  // behaves like 0 and gives 1.
  EXPECT_EQ(VrukExpo(2, 31), INT32_MIN);
  EXPECT_EQ(VrukExpo(2, 32), 0);
  EXPECT_EQ(VrukExpo(-3, 3), -27);
  EXPECT_EQ(VrukExpo(7, 0), 1);
  EXPECT_EQ(VrukExpo(7, -2), 1);
  EXPECT_EQ(p().FP(3, 3), 3);
  EXPECT_EQ(p().FP(-2, 5), 5);
  EXPECT_EQ(p().F15(-1, 4), -1);
  EXPECT_EQ(p().F15(9, 4), 4);
}

TEST_F(StdLogicArithTest, MetavalueTest) {
  EXPECT_FALSE(p().Fd(Vec("").data(), Vec("").b()));
  const std::pair<std::string, bool> cases[] = {{"01LH", false}, {"0-1", true}, {"U", true}, {"HHHZ", true}};
  for (const auto& [s, x] : cases) {
    Vec v(s);
    EXPECT_EQ(p().Fd(v.data(), v.b()), x) << s;
  }
}

TEST_F(StdLogicArithTest, NormaliseOneElementWarnsEveryTime) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().F24(code('H')), code('1'));
  EXPECT_EQ(p().F24(code('L')), code('0'));
  EXPECT_EQ(p().F24(code('1')), code('1'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  warning1 = 0;  // the once-per-run flag plays no part here
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().F24(code('Z')), code('X'));
  EXPECT_EQ(p().F24(code('-')), code('X'));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, "** Warning: "), 2) << out;
  EXPECT_EQ(count(out, kMetaWarning), 2) << out;
  EXPECT_EQ(warning1, 0);
}

TEST_F(StdLogicArithTest, VectorNormalisersKeepTheRangeAndWarnEveryTime) {
  using Fn = unsigned char* (Ieee_std_logic_arith::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*);
  // The seven functions share one signature and must behave alike, so one loop body serves them.
  const Fn normalisers[] = {&Ieee_std_logic_arith::F2k, &Ieee_std_logic_arith::F2X, &Ieee_std_logic_arith::F3A,
                            &Ieee_std_logic_arith::F4b, &Ieee_std_logic_arith::F4P, &Ieee_std_logic_arith::F5r,
                            &Ieee_std_logic_arith::F62};
  for (Fn f : normalisers) {
    const Vec good("LH01", 0, Zelk::Ascending);
    ZelkConstraints b;
    testing::internal::CaptureStdout();
    EXPECT_EQ(str((p().*f)(&b, good.data(), good.b()), b), "0101");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b.left(), 0);
    EXPECT_EQ(b.right(), 3);
    EXPECT_EQ(b.direction(), Zelk::Ascending);

    const Vec bad("0U1W", 3, Zelk::Descending);
    // Set to 1 so that a normaliser that cleared the flag would be noticed.
    warning1 = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(str((p().*f)(&b, bad.data(), bad.b()), b), "XXXX");
    EXPECT_EQ(str((p().*f)(&b, bad.data(), bad.b()), b), "XXXX");
    const std::string out = testing::internal::GetCapturedStdout();
    // The vector holds both U and W, so a report per metavalue would have made four.
    EXPECT_EQ(count(out, kMetaWarning), 2) << "one report per call, at the first metavalue: " << out;
    EXPECT_EQ(warning1, 1) << "the normalisers neither test nor clear the flag";
    EXPECT_EQ(b.left(), 3);
    EXPECT_EQ(b.right(), 0);
    EXPECT_EQ(b.direction(), Zelk::Descending);

    const Vec null("");
    // Even a null vector must yield a usable pointer; its emptiness shows in the bounds alone.
    EXPECT_EQ((p().*f)(&b, null.data(), null.b()) != nullptr, true);
    EXPECT_EQ(b.length(), 0);
  }
}

TEST_F(StdLogicArithTest, ResultShapeFunctionsGiveVectorsOfU) {
  // a is indexed 5 downto 2, so its left index plus one is 6 while its length is 4, and the two
  // lengths sum to 7. The sizes asserted are 6 for the first two functions and 7 for the last two.
  const Vec a("0101", 5, Zelk::Descending), b("111");
  ZelkConstraints r;
  EXPECT_EQ(str(p().F6G(&r, a.data(), a.b(), b.data(), b.b()), r), "UUUUUU");
  expectDownto(r, 6);
  EXPECT_EQ(str(p().F6Z(&r, a.data(), a.b(), b.data(), b.b()), r), "UUUUUU");
  expectDownto(r, 6);
  EXPECT_EQ(str(p().F7h(&r, a.data(), a.b(), b.data(), b.b()), r), "UUUUUUU");
  expectDownto(r, 7);
  EXPECT_EQ(str(p().F7G(&r, a.data(), a.b(), b.data(), b.b()), r), "UUUUUUU");
  expectDownto(r, 7);
}

TEST_F(StdLogicArithTest, OncePerRunWarningIsSharedByTheHandWrittenRoutines) {
  const Vec x("1X"), one("1");
  ZelkConstraints r;
  testing::internal::CaptureStdout();
  // The first call spends the shared report, so the extension and the signed product after it give
  // their X results silently.
  EXPECT_EQ(str(p().Mult_Unsigned(&r, x.data(), x.b(), one.data(), one.b()), r), "XXX");
  EXPECT_EQ(str(p().Conv_Signed_SignExt(&r, x.data(), x.b(), 4), r), "XXXX");
  EXPECT_EQ(str(p().Mult_Signed(&r, one.data(), one.b(), x.data(), x.b()), r), "XXX");
  EXPECT_EQ(p().Conv_Integer_Unsigned(x.data(), x.b()), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // The two texts differ after "arithmetic operand,", so the conversion's message is not counted
  // here.
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;
  // Searching backwards from the message, the nearest warning header is at position 0, so nothing
  // was printed before it.
  EXPECT_EQ(out.rfind("** Warning: ", out.find(kMetaWarning)), 0u) << "reported at the first metavalue: " << out;
  EXPECT_EQ(count(out, kConvMeta), 1) << "CONV_INTEGER reports its own text every time: " << out;
  EXPECT_EQ(warning1, 0);
}

}  // namespace

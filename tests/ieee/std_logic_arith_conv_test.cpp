// IEEE std_logic_arith: CONV_INTEGER, CONV_UNSIGNED, CONV_SIGNED, CONV_STD_LOGIC_VECTOR, EXT
// and SXT.
#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Checks conversions between vectors, integers and single elements against tables of expected
// elements and bounds. The conv() overloads call a member pointer, let it fill a ZelkConstraints,
// and pass pointer and bounds to result(), so one loop can drive several functions over one table.
// Metavalue tests capture stdout and set or read the shared flag warning1 to tell warnings issued
// once per run from those issued at every call.
class StdLogicArithConvTest : public ArithTest {};

using A = Ieee_std_logic_arith;
using Resize = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*, int32_t);
using FromInt = unsigned char* (A::*)(ZelkConstraints*, int32_t, int32_t);
using FromUlogic = unsigned char* (A::*)(ZelkConstraints*, unsigned char, int32_t);

// The type of the member pointer selects the overload. The callee writes the bounds into b, so
// result() can run only after the call.
Result conv(Resize f, const Vec& arg, int32_t size) {
  ZelkConstraints b;
  const unsigned char* q = (IeeeStd_logic_arith->*f)(&b, arg.data(), arg.b(), size);
  return result(q, b);
}
Result conv(FromInt f, int32_t arg, int32_t size) {
  ZelkConstraints b;
  const unsigned char* q = (IeeeStd_logic_arith->*f)(&b, arg, size);
  return result(q, b);
}
Result conv(FromUlogic f, char arg, int32_t size) {
  // The element is given as a character and code() turns it into the form the package takes.
  ZelkConstraints b;
  const unsigned char* q = (IeeeStd_logic_arith->*f)(&b, code(arg), size);
  return result(q, b);
}

// The vector conversions, with whether they extend the sign and warn at every call.
struct VectorConv {
  const char* name;
  Resize f;
  // Selects the expected column in VectorConversions: signExt if true, zeroExt if false.
  bool signExtend;
  // If true, the warning count in the metavalue test must equal the number of cases, otherwise 1.
  bool everyCall;
};
// In the Conv_ names the ending decides the padding, not Signed or Unsigned: "1L" to four elements
// is 0010 from Conv_Signed_ZeroExt and 1110 from Conv_Unsigned_SignExt.
const VectorConv kVectorConvs[] = {
    {"Conv_Unsigned_ZeroExt", &A::Conv_Unsigned_ZeroExt, false, false},
    {"Conv_Signed_ZeroExt", &A::Conv_Signed_ZeroExt, false, false},
    {"Conv_Unsigned_SignExt", &A::Conv_Unsigned_SignExt, true, false},
    {"Conv_Signed_SignExt", &A::Conv_Signed_SignExt, true, false},
    {"GhE", &A::GhE, false, true},
    {"Gi4", &A::Gi4, false, true},
    {"GhM", &A::GhM, true, true},
    {"Gic", &A::Gic, true, true},
};

TEST_F(StdLogicArithConvTest, VectorConversions) {
  struct Case {
    std::string arg;
    int32_t size;
    std::string zeroExt, signExt;
  };
  // A smaller size keeps the rightmost elements, even if the sign changes: "0110" to two is "10".
  // Weak codes come out as 0 and 1, and a null argument is padded with 0 even when the sign is
  // extended.
  const Case cases[] = {
      {"1L", 4, "0010", "1110"},
      {"H0", 3, "010", "110"},
      {"0110", 2, "10", "10"},
      {"1100", 2, "00", "00"},
      {"111", 4, "0111", "1111"},
      {"10", 4, "0010", "1110"},
      {"0110", 4, "0110", "0110"},
      {"01", 0, "", ""},
      {"", 3, "000", "000"},
      {"", 0, "", ""},
      {"1", 40, std::string(39, '0') + "1", std::string(40, '1')},
  };
  for (const VectorConv& c : kVectorConvs) {
    for (const Case& k : cases) {
      // The same elements with two sets of bounds: the result must be the same and run downto in
      // both cases.
      for (const Vec& arg : {Vec(k.arg), asc(k.arg)}) {
        const Result r = conv(c.f, arg, k.size);
        const std::string what = std::string(c.name) + "(" + k.arg + ", " + std::to_string(k.size) + ")";
        EXPECT_EQ(r.value, c.signExtend ? k.signExt : k.zeroExt) << what;
        expectDownto(r.bounds, k.size, what);
      }
    }
  }
  EXPECT_EQ(warning1, 1);
}

TEST_F(StdLogicArithConvTest, MetavaluesInVectorConversions) {
  // "X110" cut to two elements still gives "XX", although the X is not among the elements kept:
  // the whole argument is examined.
  const std::pair<std::string, int32_t> cases[] = {{"0U", 4}, {"X110", 2}, {"0X", 4}, {"1-", 2}};
  for (const VectorConv& c : kVectorConvs) {
    // Armed again for each function; otherwise the first one would use up the warning and the next
    // would show none.
    warning1 = 1;
    testing::internal::CaptureStdout();
    for (const auto& [arg, size] : cases) {
      const Result r = conv(c.f, Vec(arg), size);
      EXPECT_EQ(r.value, std::string(std::size_t(size), 'X')) << c.name << "(" << arg << ")";
      expectDownto(r.bounds, size, c.name);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // The 4 is the number of cases above and has to change with them.
    EXPECT_EQ(count(out, kMetaWarning), c.everyCall ? 4 : 1) << c.name << ": " << out;
  }
}

TEST_F(StdLogicArithConvTest, IntegerToVector) {
  struct Case {
    int32_t arg, size;
    std::string expected;
  };
  // Too small a size keeps the low bits: -9 modulo 16 is 7, hence "0111". Beyond 32 elements the
  // sign is repeated, so INT32_MIN in 33 starts with "11".
  const Case cases[] = {
      {5, 4, "0101"},
      {-1, 4, "1111"},
      {16, 4, "0000"},
      {-3, 4, "1101"},
      {-9, 4, "0111"},
      {0, 0, ""},
      {-1, 40, std::string(40, '1')},
      {5, 40, std::string(37, '0') + "101"},
      {INT32_MAX, 33, "00" + std::string(31, '1')},
      {-2147483647, 32, "1" + std::string(30, '0') + "1"},
      {-2147483647, 34, "111" + std::string(30, '0') + "1"},
      {INT32_MIN, 32, "1" + std::string(31, '0')},
      {INT32_MIN, 33, "11" + std::string(31, '0')},
      {INT32_MIN, 3, "000"},
  };
  // One table serves the three functions, so Conv_Unsigned_Integer must also repeat the sign of a
  // negative argument: -1 in 40 elements is 40 ones.
  const std::pair<const char*, FromInt> fns[] = {{"Conv_Unsigned_Integer", &A::Conv_Unsigned_Integer},
                                                 {"Conv_Signed_Integer", &A::Conv_Signed_Integer},
                                                 {"Ghw", &A::Ghw}};
  for (const auto& [name, f] : fns) {
    for (const Case& c : cases) {
      const Result r = conv(f, c.arg, c.size);
      const std::string what = std::string(name) + "(" + std::to_string(c.arg) + ", " + std::to_string(c.size) + ")";
      EXPECT_EQ(r.value, c.expected) << what;
      expectDownto(r.bounds, c.size, what);
    }
  }
}

TEST_F(StdLogicArithConvTest, MostNegativeIntegersRoundTrip) {
  // The values sit at the ends of the range, where negating INT32_MIN or building 2^31 in 32 bits
  // would overflow.
  for (int32_t v : {INT32_MIN, -2147483647, -2147483646, INT32_MAX}) {
    ZelkConstraints b;
    const unsigned char* s = p().Conv_Signed_Integer(&b, v, 32);
    EXPECT_EQ(p().Conv_Integer_Signed(s, &b), v);
    // This overwrites b, so s has to be read back before it.
    const unsigned char* u = p().Conv_Unsigned_Integer(&b, v, 32);
    EXPECT_EQ(p().Conv_Integer_Unsigned(u, &b), v);
  }
}

TEST_F(StdLogicArithConvTest, UlogicToVector) {
  const std::pair<const char*, FromUlogic> fns[] = {{"GgQ", &A::GgQ}, {"Ghn", &A::Ghn}, {"GhV", &A::GhV}};
  for (const auto& [name, f] : fns) {
    // The element goes to the right and the rest is filled with 0, never with copies of it.
    EXPECT_EQ(conv(f, 'H', 4).value, "0001") << name;
    EXPECT_EQ(conv(f, 'L', 3).value, "000") << name;
    expectDownto(conv(f, '1', 1).bounds, 1, name);
    EXPECT_EQ(conv(f, '1', 1).value, "1") << name;
    const Result null = conv(f, '1', 0);
    EXPECT_EQ(null.value, "") << name;
    expectDownto(null.bounds, 0, name);
    // With the flag cleared, a once-per-run warning would stay silent; the two warnings counted
    // below show that these functions ignore it.
    warning1 = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(conv(f, 'Z', 4).value, "XXXX") << name;
    EXPECT_EQ(conv(f, 'U', 2).value, "XX") << name;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(out, kMetaWarning), 2) << name << ": " << out;
  }
}

TEST_F(StdLogicArithConvTest, ConvIntegerOfVectors) {
  struct Case {
    std::string arg;
    int32_t asUnsigned, asSigned;
  };
  // With 32 elements the unsigned reading wraps into int32_t: 32 ones are 2^32 - 1, returned as
  // -1. Below that length the two columns differ by 2^n when the first element is one: "1010" is
  // 10 or 10 - 16 = -6.
  const Case cases[] = {
      {"1010", 10, -6},
      {"1H", 3, -1},
      {"1111", 15, -1},
      {"1000", 8, -8},
      {"0111", 7, 7},
      {"1", 1, -1},
      {"", 0, 0},
      {"1" + std::string(31, '0'), INT32_MIN, INT32_MIN},
      {std::string(32, '1'), -1, -1},
      {"0" + std::string(31, '1'), INT32_MAX, INT32_MAX},
  };
  testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    const Vec v(c.arg);
    EXPECT_EQ(p().Conv_Integer_Unsigned(v.data(), v.b()), c.asUnsigned) << c.arg;
    EXPECT_EQ(p().Conv_Integer_Signed(v.data(), v.b()), c.asSigned) << c.arg;
  }
  // Even the wrapped 32-element values are returned without a report.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(p().GfZ(-17), -17);
}

TEST_F(StdLogicArithConvTest, ConvIntegerMetavalues) {
  const Vec x("0X1"), signX("X111"), x2("1X11");
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().Conv_Integer_Unsigned(x.data(), x.b()), 0);
  // Repeated on purpose: the first call brings both messages, this one only kConvMeta.
  EXPECT_EQ(p().Conv_Integer_Unsigned(x.data(), x.b()), 0);
  EXPECT_EQ(p().Conv_Integer_Signed(x2.data(), x2.b()), 0);
  EXPECT_EQ(p().Conv_Integer_Signed(signX.data(), signX.b()), 7) << "the sign element is read as 0";
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << out;
  // Three of the four calls report: a metavalue in the sign element alone, as in signX, does not
  // bring this message.
  EXPECT_EQ(count(out, kConvMeta), 3) << out;
  EXPECT_LT(out.find(kMetaWarning), out.find(kConvMeta)) << "the metavalue warning comes first";
  // 1 + 3: nothing else was reported as a warning.
  EXPECT_EQ(count(out, "** Warning: "), 4) << out;

  testing::internal::CaptureStdout();
  EXPECT_EQ(p().Conv_Integer_Ulogic(code('H')), 1);
  EXPECT_EQ(p().Conv_Integer_Ulogic(code('L')), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The calls above used up the flag. Set again, it shows that Conv_Integer_Ulogic neither issues
  // the once-per-run warning nor clears it.
  warning1 = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().Conv_Integer_Ulogic(code('Z')), 0);
  EXPECT_EQ(p().Conv_Integer_Ulogic(code('U')), 0);
  const std::string ulogic = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(ulogic, kConvMeta), 2) << ulogic;
  EXPECT_EQ(count(ulogic, kMetaWarning), 0) << ulogic;
  EXPECT_EQ(warning1, 1);
}

TEST_F(StdLogicArithConvTest, ConvIntegerOfMoreThan32Elements) {
  const Vec wide("1" + std::string(32, '0') + "1");  // 33 elements
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().Conv_Integer_Unsigned(wide.data(), wide.b()), 0);
  std::string out = testing::internal::GetCapturedStdout();
  // The report does not end the test process: the call still returns, with 0.
  EXPECT_NE(out.find("** Failure: "), std::string::npos) << out;
  EXPECT_EQ(count(out, "ARG is too large in CONV_INTEGER"), 1) << out;

  // SIGNED: an error that stops the run, then a value over all elements with wrap-around.
  const Vec s33("0" + std::string(29, '0') + "101");
  testing::internal::CaptureStdout();
  EXPECT_EQ(p().Conv_Integer_Signed(s33.data(), s33.b()), 5);
  // The leading one lies above the low 32 bits and is lost, which leaves the last element, 1.
  EXPECT_EQ(p().Conv_Integer_Signed(wide.data(), wide.b()), 1);
  out = testing::internal::GetCapturedStdout();
  // One error for each of the two calls, so this report is not limited to once per run.
  EXPECT_EQ(count(out, "** Error: "), 2) << out;
  EXPECT_EQ(count(out, "ARG is too large in CONV_INTEGER"), 2) << out;
}

}  // namespace

// Header operations, bounds, array helpers, types and variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/simulator.h"
#include "kernel/zelk.h"

namespace {

// Calls the kernel's value-level helpers directly, without running a design: memory and array
// operations, bounds, arithmetic, text images, time parsing, variables and access objects. Most
// tests walk a table of cases and print the failing one. Checks that fail write a report to stdout
// and may throw ZelkError, so captured() collects the output for comparison. The expected throw
// has to be caught inside the function passed to it, as an escaping exception would leave the
// capture open, and captures cannot be nested. The fixture resets the one shared simulator around
// each test.
std::string captured(const std::function<void()>& f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

class KernelData : public ::testing::Test {
 protected:
  void SetUp() override { ZelkSimulator::instance().clearForTests(); }
  // Resetting here as well keeps objects that a test allocated and left behind from reaching the
  // next test.
  void TearDown() override { ZelkSimulator::instance().clearForTests(); }
};

TEST_F(KernelData, MemCompareAndFill) {
  const unsigned char a[4] = {1, 2, 3, 4}, b[4] = {1, 2, 3, 5};
  // The result is 1 for equal and 0 for different, the reverse of what memcmp's zero means. A
  // count of zero or below compares nothing and counts as equal.
  EXPECT_EQ(ZELKMEMCMP(a, b, 0), 1);
  EXPECT_EQ(ZELKMEMCMP(a, b, -3), 1);
  EXPECT_EQ(ZELKMEMCMP(a, b, 3), 1);
  EXPECT_EQ(ZELKMEMCMP(a, b, 4), 0);

  unsigned char element[16];
  for (int i = 0; i < 16; ++i) element[i] = static_cast<unsigned char>(i);
  unsigned char out[50] = {};
  // A guard byte just past the 3 * 16 = 48 bytes to be filled; it must survive the call, whose
  // result is the number of bytes written.
  out[48] = 0xEE;
  EXPECT_EQ(ZELKMEMSETDATA(out, element, 16, 3), 48);
  EXPECT_EQ(std::memcmp(out + 32, element, 16), 0);
  EXPECT_EQ(out[48], 0xEE);
  EXPECT_EQ(ZELKMEMSETDATA(out, element, 16, 0), 0);

  int64_t times[3] = {};
  ZELKMEMSETINT64(times, -5, 3);
  EXPECT_EQ(times[0], -5);
  EXPECT_EQ(times[2], -5);
}

TEST_F(KernelData, ArrayCopyWithLengthTest) {
  unsigned char src[4] = {1, 2, 3, 4};
  // Two bytes longer than the copy, so that dst[4] shows a write past the fourth byte.
  unsigned char dst[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(captured([&] { EXPECT_EQ(ZELKMEMARRAYCPY(dst, 4, src, 4), 4); }), "");
  EXPECT_EQ(std::memcmp(dst, src, 4), 0);
  EXPECT_EQ(dst[4], 9);
  // A mismatch is reported and ends the run; nothing is written.
  unsigned char small[2] = {7, 7};
  // The report carries time 0 fs+0 because SetUp has just reset the simulator and nothing has run.
  std::string out = captured([&] { EXPECT_THROW(ZELKMEMARRAYCPY(small, 2, src, 4), ZelkError); });
  EXPECT_NE(out.find("** Error: 0 fs+0"), std::string::npos) << out;
  EXPECT_NE(out.find("length mismatch: 2 and 4"), std::string::npos) << out;
  EXPECT_NE(out.find("** Fatal:"), std::string::npos) << out;
  EXPECT_EQ(small[0], 7);
  captured([] { EXPECT_THROW(COMPAREDIMSIZE(3, 4, 1), ZelkError); });
  EXPECT_NO_THROW(COMPAREDIMSIZE(4, 4, 1));
}

TEST_F(KernelData, IndexAndSliceChecks) {
  // l, r and d are the left bound, right bound and direction, i the index tried. The last case has
  // direction 0, for which even index 100 passes against 3 and 9.
  struct Index {
    int32_t l, r, d, i;
    bool ok;
  } cases[] = {{15, 0, -1, 16, false}, {15, 0, -1, 0, true},  {15, 0, -1, 15, true}, {0, 7, 1, -1, false},
               {0, 7, 1, 7, true},     {0, 7, 1, 8, false},   {3, 9, 0, 100, true}};
  for (const Index& c : cases) {
    EXPECT_EQ(ZelkBaseArrayType::isIndexInRange(c.l, c.r, c.d, c.i), c.ok) << c.i;
    if (c.ok) {
      EXPECT_NO_THROW(ZelkBaseArrayType::checkRangeOfIndexOp(c.l, c.r, c.d, c.i));
    } else {
      std::string out = captured([&] { EXPECT_THROW(ZelkBaseArrayType::checkRangeOfIndexOp(c.l, c.r, c.d, c.i), ZelkError); });
      // Rebuilds the expected text from the case: the first one gives "index 16 out of range 15
      // downto 0".
      std::string want = "index " + std::to_string(c.i) + " out of range " + std::to_string(c.l) +
                         (c.d < 0 ? " downto " : " to ") + std::to_string(c.r);
      EXPECT_NE(out.find(want), std::string::npos) << out;
    }
  }
  // A null slice passes although both bounds lie outside.
  EXPECT_NO_THROW(ZelkBaseArrayType::checkRangeOfSliceOp(15, 0, -1, 20, 19, 1));
  EXPECT_NO_THROW(ZelkBaseArrayType::checkRangeOfSliceOp(15, 0, -1, 7, 0, -1));
  // Both bounds outside: two reports, the left bound's first, then the run ends.
  std::string out = captured([] { EXPECT_THROW(ZelkBaseArrayType::checkRangeOfSliceOp(7, 0, -1, 9, 8, -1), ZelkError); });
  auto first = out.find("index 9 out of range 7 downto 0");
  auto second = out.find("index 8 out of range 7 downto 0");
  // Both texts must be present before their positions are compared, since npos would make the
  // order test meaningless.
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_LT(first, second);
}

TEST_F(KernelData, ConstraintsLengths) {
  // A range that runs against its direction has length 0, as 0 downto 1 does, and so has direction
  // 0. The full 32-bit range holds 2^32 values, more than the result can express, so its length is
  // held at INT32_MAX.
  struct Case {
    int32_t l, r, d, len;
  } cases[] = {{0, 7, 1, 8}, {7, 0, -1, 8}, {0, 1, -1, 0}, {1, 0, 1, 0}, {5, 5, 1, 1},
               {INT32_MIN, INT32_MAX, 1, INT32_MAX}, {0, 3, 0, 0}};
  for (const Case& c : cases) {
    ZelkConstraints k;
    k.setConstraints(c.l, c.r, c.d);
    EXPECT_EQ(k.length(), c.len) << c.l << " " << c.r;
    EXPECT_EQ(MKConstr(c.l, c.r, c.d)->length(), c.len);
  }
  // The count is followed by one left, right, direction triple for each dimension: 0 to 8 has 9
  // elements, 3 downto 0 has 4.
  ZelkConstraints* two = MKConstrArr(2, 0, 8, 1, 3, 0, -1);
  EXPECT_EQ(two[0].length(), 9);
  EXPECT_EQ(two[1].length(), 4);
  EXPECT_EQ(two[1].left(), 3);
  // No dimension: no record, and no argument read.
  EXPECT_EQ(MKConstrArr(0), nullptr);
  EXPECT_EQ(MKConstrArr(-1), nullptr);
}

TEST_F(KernelData, ConcatenationBoundsAndBytes) {
  ZelkArrayType slv("slv", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  const unsigned char zeros[2] = {2, 2};
  const unsigned char chan[5] = {3, 2, 3, 3, 2};
  ZelkConstraints zb(0, 1, 1), cb(4, 0, -1), nullb(0, 1, -1), result;
  // Operands follow as tagged groups: 'a' with data and bounds, 'c' with one element's value, and
  // 'e' to end the list. With a null first argument conCat supplies the result's memory itself.
  // The bounds start at the left operand's 0 and ascend over 2 + 5 = 7 elements, so the right
  // bound is 6.
  auto* r = static_cast<unsigned char*>(ZelkBaseArrayType::conCat(nullptr, &result, &slv, 'a', zeros, &zb, 'a', chan, &cb, 'e'));
  EXPECT_EQ(result.length(), 7);
  EXPECT_EQ(result.left(), 0);
  EXPECT_EQ(result.direction(), 1);
  EXPECT_EQ(result.right(), 6);
  EXPECT_EQ(std::memcmp(r, "\2\2\3\2\3\3\2", 7), 0);
  // Element first, then a null array and an array: the index subtype's left bound, ascending.
  unsigned char buffer[8];
  r = static_cast<unsigned char*>(
      ZelkBaseArrayType::conCat(buffer, &result, &slv, 'c', 3, 'a', zeros, &nullb, 'a', chan, &cb, 'e'));
  EXPECT_EQ(r, buffer);
  // One element, none from the null array and five from chan.
  EXPECT_EQ(result.length(), 6);
  EXPECT_EQ(result.left(), 0);
  EXPECT_EQ(r[0], 3);
  EXPECT_EQ(std::memcmp(r + 1, chan, 5), 0);
  // A descending left operand gives a descending result.
  r = static_cast<unsigned char*>(ZelkBaseArrayType::conCat(nullptr, &result, &slv, 'a', chan, &cb, 'c', 2, 'e'));
  // Six elements descending from 4 end at 4 - 6 + 1 = -1. That is below Natural's range, and
  // conCat still returns it.
  EXPECT_EQ(result.left(), 4);
  EXPECT_EQ(result.right(), -1);
  EXPECT_EQ(result.direction(), -1);
  EXPECT_EQ(r[5], 2);
}

// An element passed by value ('c') fills exactly its element's bytes, whatever their number: the
// integer's bytes as far as they go, zeros beyond.
TEST_F(KernelData, ConcatenatedElementsFillExactlyTheirBytes) {
  ZelkArrayType slv("slv", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkArrayType pair("pair", "", &slv, 1, 0, Zelk::Descending), triple("triple", "", &slv, 2, 0, Zelk::Descending),
      five("five", "", &slv, 4, 0, Zelk::Descending), twelve("twelve", "", &slv, 11, 0, Zelk::Descending);
  // The element sizes run through 1, 2, 3, 4, 5, 8 and 12 bytes, so they include odd widths and
  // one wider than a 64-bit integer.
  ZelkType* elements[] = {ZelkStdLogic::Std_ulogic, &pair, &triple, ZelkStandardPkg::Integer, &five,
                          ZelkStandardPkg::Time, &twelve};
  for (ZelkType* element : elements) {
    ZelkArrayType array("array", "", element, ZelkStandardPkg::Natural);
    const std::size_t es = std::size_t(array.elementSize());
    SCOPED_TRACE(es);
    // The eight spare bytes keep their 0xEE unless an element is written beyond its own width.
    std::vector<unsigned char> out(2 * es + 8, 0xEE);
    ZelkConstraints result;
    ZelkBaseArrayType::conCat(out.data(), &result, &array, 'c', 7, 'c', -2, 'e');
    EXPECT_EQ(result.length(), 2);
    std::vector<unsigned char> want(2 * es + 8, 0xEE);
    const int64_t values[2] = {7, -2};
    // Builds the wanted bytes from the low end of each 64-bit value, which assumes a little-endian
    // host. For three bytes -2 gives FE FF FF; for twelve it gives FE, seven FF and then four
    // zeros, with no sign extension past the eighth byte.
    for (std::size_t k = 0; k < 2; ++k) {
      std::memset(want.data() + k * es, 0, es);
      std::memcpy(want.data() + k * es, &values[k], std::min<std::size_t>(es, 8));
    }
    EXPECT_EQ(out, want);
  }
}

TEST_F(KernelData, ArrayEqualityAndOrder) {
  // The first differing element decides, so "b" is not less than the longer "abc"; when one array
  // is a prefix of the other, the shorter is less.
  struct Case {
    const char* a;
    const char* b;
    bool eq, lt, le;
  } cases[] = {{"", "", true, false, true},       {"abc", "abc", true, false, true}, {"abc", "abd", false, true, true},
               {"ab", "abc", false, true, true},  {"b", "abc", false, false, false}, {"abc", "ab", false, false, false}};
  for (const Case& c : cases) {
    int32_t la = int32_t(std::strlen(c.a)), lb = int32_t(std::strlen(c.b));
    EXPECT_EQ(ZelkBaseArrayType::Equal(c.a, la, c.b, lb), c.eq) << c.a << " " << c.b;
    EXPECT_EQ(ZelkBaseArrayType::lessthan(c.a, la, c.b, lb), c.lt) << c.a << " " << c.b;
    EXPECT_EQ(ZelkBaseArrayType::lessthanEqual(c.a, la, c.b, lb), c.le) << c.a << " " << c.b;
  }
}

TEST_F(KernelData, IntegerArithmetic) {
  // mod takes the sign of the divisor and rem that of the dividend: -7 mod 3 is 2, -7 rem 3 is -1.
  // INT32_MIN with -1 needs its own handling, because the quotient overflows and C++ leaves the %
  // operator undefined there.
  struct Case {
    int32_t a, b, mod, rem;
  } cases[] = {{7, 3, 1, 1}, {-7, 3, 2, -1}, {7, -3, -2, 1}, {-7, -3, -1, -1}, {6, 3, 0, 0}, {INT32_MIN, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZelkType::Mod(c.a, c.b), c.mod) << c.a << " mod " << c.b;
    EXPECT_EQ(ZelkType::Rem(c.a, c.b), c.rem) << c.a << " rem " << c.b;
  }
  // A zero divisor is reported as an error but does not throw; the call returns 0.
  std::string out = captured([] { EXPECT_EQ(ZelkType::Mod(5, 0), 0); });
  EXPECT_NE(out.find("** Error:"), std::string::npos);
  EXPECT_EQ(ZelkType::Pow(2, 10), 1024);
  EXPECT_EQ(ZelkType::Pow(3, 0), 1);
  EXPECT_EQ(ZelkType::Pow(2, 32), 0);  // wraps around
  EXPECT_DOUBLE_EQ(ZelkType::Pow(2.0, -1), 0.5);
  // The magnitude 2^31 does not fit in 32 bits, so the value comes back unchanged.
  EXPECT_EQ(ZelkType::Abs(INT32_MIN), INT32_MIN);
  EXPECT_EQ(ZelkType::Abs(-4), 4);
}

TEST_F(KernelData, ImagesOfPredefinedTypes) {
  // These pin where the image changes form: 1e14 is written out and 1e15 gets an exponent, as
  // 0.0001 is written out and 1e-5 is not.
  EXPECT_EQ(std::string(ZelkString::dtoa(1.5)), "1.5");
  EXPECT_EQ(std::string(ZelkString::dtoa(9.99999)), "9.99999");
  EXPECT_EQ(std::string(ZelkString::dtoa(3)), "3");
  EXPECT_EQ(std::string(ZelkString::dtoa(1e-5)), "1e-05");
  EXPECT_EQ(std::string(ZelkString::dtoa(0.0001)), "0.0001");
  EXPECT_EQ(std::string(ZelkString::dtoa(1e14)), "100000000000000");
  EXPECT_EQ(std::string(ZelkString::dtoa(1e15)), "1e+15");
  EXPECT_EQ(std::string(ZelkString::dtoa(-2.625)), "-2.625");
  EXPECT_EQ(std::string(ZelkString::itoa(-2147483648LL)), "-2147483648");
  EXPECT_EQ(std::string(ZelkStandardPkg::Boolean->toString(1)), "TRUE");
  EXPECT_EQ(std::string(ZelkStandardPkg::Bit->toString(0)), "'0'");
  EXPECT_STREQ(ZelkStandardPkg::Time->getEquivalentUnitLiteralName(1000000), "ns");
  // 1234 fs is not the size of a unit, so there is no name to return.
  EXPECT_EQ(ZelkStandardPkg::Time->getEquivalentUnitLiteralName(1234), nullptr);
  EXPECT_EQ(ZelkFormatTime(0), "0 fs");
  // The image uses the largest unit that leaves a whole number: 670100000 fs is 670.1 ns, so it is
  // given as 670100 ps.
  EXPECT_EQ(ZelkFormatTime(670100000), "670100 ps");
  EXPECT_EQ(ZelkFormatTime(20000000), "20 ns");
  EXPECT_EQ(ZelkFormatTime(2000000000000000), "2 sec");
  const unsigned char bits[3] = {1, 0, 1};
  ZelkConstraints b(0, 2, 1);
  EXPECT_EQ(std::string(ZelkStandardPkg::Bit_vector->textIoString(bits, &b)), "101");
  const unsigned char logic[4] = {3, 2, 0, 4};
  ZelkArrayType slv("slv", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  ZelkConstraints lb(3, 0, -1);
  EXPECT_EQ(slv.image(logic, &lb), "10UZ");
  EXPECT_EQ(ZelkStandardPkg::Character->literal('a'), "'a'");
  EXPECT_EQ(ZelkStandardPkg::Character->literal(' '), "' '");
  EXPECT_EQ(ZelkStandardPkg::Character->literal(10), "LF");
  EXPECT_EQ(ZelkStandardPkg::Character->literalCount(), 256);
  // The lookup ignores case here: "true" finds the literal whose image is "TRUE".
  EXPECT_EQ(ZelkStandardPkg::Boolean->position("true"), 1);
  EXPECT_EQ(ZelkStdLogic::Std_ulogic->position("'H'"), 7);
}

TEST_F(KernelData, ParseTimes) {
  // A number without a unit counts as ns, units may be in either case, and fractions of a
  // femtosecond are rounded, 2.5 to 3 and 2.4 to 2. INT64_MAX must come through to the last digit,
  // which a conversion through double could not give.
  struct Case {
    const char* text;
    bool ok;
    int64_t fs;
  } cases[] = {
      {"200 us", true, 200000000000},  {"200us", true, 200000000000},     {"1.5 ns", true, 1500000},
      {"2.01 ns", true, 2010000},      {"10", true, 10000000},            {"1 sec", true, 1000000000000000},
      {"  2 HR ", true, 7200000000000000000},
      {"1_000 ps", true, 1000000},     {"2E3PS", true, 2000000},          {"1.5e-3 us", true, 1500000},
      {"-1.5 ns", true, -1500000},     {"+7 fs", true, 7},                {"2.5 fs", true, 3},
      {"2.4 fs", true, 2},             {"0.0000001 fs", true, 0},         {"2 min", true, 120000000000000000},
      {"9223372036854775807 fs", true, INT64_MAX},
      {"9223372036854775808 fs", false, 0},  // TIME'HIGH + 1
      {"1.2.3 ns", false, 0},          {"1..2 ns", false, 0},             {".5 ns", false, 0},
      {"5. ns", false, 0},             {"1__0 ns", false, 0},             {"_1 ns", false, 0},
      {"1_ ns", false, 0},             {"1e ns", false, 0},               {"1 ns x", false, 0},
      {"1 n s", false, 0},             {"5 parsecs", false, 0},           {"1 s", false, 0},
      {"us", false, 0},                {"abc", false, 0},                 {"", false, 0},
      {"- 1 ns", false, 0},            {"1e99999 fs", false, 0},
  };
  for (const Case& c : cases) {
    int64_t fs = -1;
    std::string error;
    EXPECT_EQ(ZelkParseTime(c.text, fs, error), c.ok) << c.text;
    // A rejected text is judged by the start of its message, which quotes the input; fs is not
    // examined then.
    if (c.ok) EXPECT_EQ(fs, c.fs) << c.text;
    else EXPECT_EQ(error.rfind(std::string("bad time \"") + c.text + "\": ", 0), 0u) << error;
  }
  // Every bad form gets the one message, which lists the units of TIME.
  int64_t fs = 0;
  std::string a, b;
  ZelkParseTime("abc", fs, a);
  ZelkParseTime("1 xs", fs, b);
  EXPECT_EQ(a, "bad time \"abc\": expected a number and one of the units fs ps ns us ms sec min hr");
  // The messages differ in the quoted input alone, so they are compared from the colon on.
  EXPECT_EQ(b.substr(b.find(':')), a.substr(a.find(':')));
  std::string range;
  // Well formed but too large: 3 hr is 1.08e19 fs, above the limit of about 9.22e18, hence a
  // message of its own.
  EXPECT_FALSE(ZelkParseTime("3 hr", fs, range));
  EXPECT_EQ(range, "bad time \"3 hr\": beyond the range of TIME");
  // TIME's type declares the same units.
  const auto& units = ZelkStandardPkg::Time->units();
  // The sizes must agree before the loop, which uses one index for both tables.
  ASSERT_EQ(units.size(), std::size(ZelkTimeUnits));
  for (std::size_t k = 0; k < units.size(); ++k) {
    EXPECT_EQ(units[k].name, ZelkTimeUnits[k].name);
    EXPECT_EQ(units[k].value, ZelkTimeUnits[k].fs);
  }
}

TEST_F(KernelData, VariablesAndRecords) {
  Zelk__s4 i("i", ZelkStandardPkg::Integer, nullptr, true);
  EXPECT_EQ(i.size(), 4);
  EXPECT_EQ(zelkLoad<int32_t>(i.value()), INT32_MIN);  // INTEGER'LEFT
  i.resetValue(ZelkSA::intToMem(42));
  EXPECT_EQ(zelkLoad<int32_t>(i.value()), 42);
  // A null default brings back the type's left value, not the 42 set before.
  i.setDefaultValue(nullptr);
  EXPECT_EQ(zelkLoad<int32_t>(i.value()), INT32_MIN);

  ZelkArrayType slv("slv", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  Zelk__s4 v("v", &slv, MKConstr(7, 0, -1), nullptr, false);
  EXPECT_EQ(v.size(), 8);
  EXPECT_EQ(v.value()[7], 0);  // 'U'
  v.resetConstr(0, 1, -1);     // a null range
  EXPECT_EQ(v.size(), 0);
  EXPECT_EQ(v.constraints()->length(), 0);
  // Grows from the null range to 16 elements, beyond the 8 the variable was created with.
  v.resetConstr(0, 15, 1);
  EXPECT_EQ(v.size(), 16);

  Zelk__s4 t("t", ZelkStandardPkg::Time, nullptr, false);
  // The left bound is the negated maximum, one above INT64_MIN.
  EXPECT_EQ(zelkLoad<int64_t>(t.value()), -ZelkStandardPkg::MaxLongLong);  // TIME'LEFT

  ZelkArrayType times("times", "", ZelkStandardPkg::Time, ZelkStandardPkg::Natural);
  ZelkArrayType times2("times2", "", &times, 0, 1, 1);
  ZelkRecordType rec("r", "", 3, "flag", ZelkStandardPkg::Boolean, "delay", ZelkStandardPkg::Time, "pair", &times2);
  EXPECT_EQ(rec.fieldOffset(0), 0);
  // The one-byte flag is followed by padding, so that the eight-byte time starts at 8. The pair of
  // times takes 16 to 31, which makes 32 bytes in all.
  EXPECT_EQ(rec.fieldOffset(1), 8);
  EXPECT_EQ(rec.fieldOffset(2), 16);
  EXPECT_EQ(rec.valueSize(), 32);
  std::vector<ZelkScalarSlot> slots;
  rec.appendScalars(slots, 0);
  // The array field counts once per element: flag, delay and two times make four slots, the last
  // at 16 + 8 = 24.
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[3].offset, 24);

  // Two dimensions, row-major.
  ZelkArrayType table("table", "", ZelkStdLogic::Std_ulogic, 2, false, ZelkStdLogic::Std_ulogic, ZelkStdLogic::Std_ulogic);
  ZelkArrayType table99("table99", "", true, &table, 2, 0, 8, 1, 0, 8, 1);
  // Two dimensions of 0 to 8 give 9 * 9 one-byte elements.
  EXPECT_EQ(table99.valueSize(), 81);
  EXPECT_EQ(table99.constraints(2)->length(), 9);
}

TEST_F(KernelData, AccessValues) {
  ZelkAccessType line("Line", "", ZelkStandardPkg::String);
  ZelkAccessVar l("l", &line);
  EXPECT_TRUE(l.isPointerNull());
  auto* s = new ZelkStringVar("tline", ZelkStandardPkg::String, MKConstr(1, 3, 1), "abc", false);
  l.setValue(s);
  EXPECT_FALSE(l.isPointerNull());
  EXPECT_EQ(l.all(), s);
  // Frees the string made above, so s must not be used from here on.
  l.deallocate();
  EXPECT_TRUE(l.isPointerNull());
}

// An object that two access variables designate (the second designation given as a procedure
// that keeps the old line gives it) is freed once, by DEALLOCATE through either; one that is
// never deallocated is freed by the reset.
TEST_F(KernelData, AccessObjectsAreFreedOnce) {
  ZelkAccessType line("line", "", ZelkStandardPkg::String);
  ZelkAccessVar first("first", &line), second("second", &line), kept("kept", &line);
  first.setValue(new ZelkStringVar("", ZelkStandardPkg::String, MKConstr(1, 3, Zelk::Ascending), "abc", false));
  // Shares the object rather than copying it. Once second has deallocated it, the test no longer
  // reads through first.
  second.setValue(first.object());
  second.deallocate();
  EXPECT_TRUE(second.isPointerNull());
  kept.setValue(new ZelkStringVar("", ZelkStandardPkg::String, MKConstr(1, 2, Zelk::Ascending), "de", false));
  EXPECT_EQ(kept.all()->toString().str(), "de");
}

TEST_F(KernelData, TransientMemoryIsReclaimedOnlyAfterAProcessRun) {
  ZelkMemPool::beginRun();
  ZelkMemPool::getTransientMemory(1000);
  // At least 1000, which leaves the pool free to round a request up.
  EXPECT_GE(ZelkMemPool::transientBytesInUse(), 1000u);
  ZelkMemPool::endRun();
  EXPECT_EQ(ZelkMemPool::transientBytesInUse(), 0u);
  // Outside a run nothing is taken from the reclaimed pool.
  void* kept = ZelkMemPool::getTransientMemory(64);
  EXPECT_EQ(ZelkMemPool::transientBytesInUse(), 0u);
  // Writes the whole block after endRun, so that a memory checker can notice if it was already
  // given back.
  std::memset(kept, 1, 64);
}

}  // namespace

// STD.TEXTIO WRITE of every predefined type: images, justification and field width, DIGITS
// and UNIT, to a null line, an empty line and a line with text.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "std/textio.h"

namespace {

constexpr unsigned char RIGHT = 0;
constexpr unsigned char LEFT = 1;
// The TIME units as numbers of femtoseconds, the form in which Write8 takes its UNIT.
constexpr int64_t fs = 1, ps = 1000, ns = 1000000, us = 1000000000;

// A LINE given as text; kNull stands for a null LINE.
const char* const kNull = nullptr;

// A test hands `written` a starting line and a write, and compares the whole line that comes back.
// The starting line may be null, empty or hold text, since WRITE creates a line in the first case
// and appends in the other two.
class TextioWrite : public testing::Test {
 protected:
  // The package object has to exist before a fixture is built, because L is initialized from its
  // LINE type.
  static void SetUpTestSuite() {
    if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
  }
  void TearDown() override { L.deallocate(); }

  // Lengths come from strlen, so a starting line cannot hold a NUL. "" gives a line with bounds 1
  // to 0, and null text leaves L null.
  void setLine(const char* text) {
    L.deallocate();
    if (!text) return;
    ZelkConstraints bounds(1, int32_t(std::strlen(text)), Zelk::Ascending);
    L.setValue(new ZelkStringVar("tline", ZelkStandardPkg::String, &bounds, *text ? text : nullptr, false));
  }
  std::string line() const { return L.isPointerNull() ? "<null>" : L.all()->toString().str(); }

  // Starts from `before`, runs `write` and returns the line; checks that the line's bounds
  // are 1 to its length and that a line there before is the one written to.
  std::string written(const char* before, const std::function<void(ZelkAccessVar&)>& write) {
    setLine(before);
    // Remembered to show that WRITE extends the same object, so that other references to it would
    // see the new text.
    ZelkStringVar* object = L.all();
    write(L);
    EXPECT_FALSE(L.isPointerNull());
    // The checks below need a line, and EXPECT_FALSE alone does not end the function.
    if (L.isPointerNull()) return "<null>";
    // A null line has no earlier object to compare with.
    if (before) {
      EXPECT_EQ(L.all(), object);
    }
    const ZelkConstraints* b = L.all()->constraints();
    EXPECT_EQ(b->left(), 1);
    // The bounds have to follow the growth of the line: "x" with "abcdef" added must end at 7.
    EXPECT_EQ(b->right(), L.all()->length());
    EXPECT_EQ(b->direction(), Zelk::Ascending);
    return line();
  }

  ZelkAccessVar L{"L", &StdTextio->Line};
};

// The field is a minimum width for the value alone. "abcdef" in a field of 2 is not cut, and the
// text already on the line does not count: "=" and three characters in a field of 4 still get one
// blank.
TEST_F(TextioWrite, String) {
  struct Case {
    const char* before;
    // A std::string, because one value holds a NUL; its size sets the bounds passed to Write7.
    std::string value;
    unsigned char justified;
    int32_t field;
    std::string after;
  };
  const Case cases[] = {
      {kNull, "ab", RIGHT, 5, "   ab"},
      {kNull, "ab", LEFT, 5, "ab   "},
      {kNull, "ab", RIGHT, 0, "ab"},
      {"x", "abcdef", RIGHT, 2, "xabcdef"},
      {"x", "abcdef", LEFT, 6, "xabcdef"},
      {"", "ab", RIGHT, 0, "ab"},
      {"", "", RIGHT, 0, ""},
      {kNull, "", RIGHT, 0, ""},
      {kNull, "", LEFT, 3, "   "},
      {"=", std::string("a\0b", 3), RIGHT, 4, std::string("= a\0b", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.value + "\" field " + std::to_string(c.field));
    ZelkConstraints bounds(1, int32_t(c.value.size()), Zelk::Ascending);
    EXPECT_EQ(written(c.before,
                      [&](ZelkAccessVar& L) {
                        StdTextio->Write7(nullptr, L, c.value.data(), &bounds, c.justified, c.field);
                      }),
              c.after);
  }
}

TEST_F(TextioWrite, ScalarsOfOneCharacterAndIntegers) {
  struct Case {
    const char* before;
    // Holds the complete call apart from the line, so that one table can mix writes of different
    // types.
    std::function<void(ZelkAccessVar&)> write;
    std::string after;
  };
  // The returned lambda outlives the parameters of this one, so it has to capture them by copy;
  // the three below do the same.
  auto bit = [](unsigned char v, unsigned char j, int32_t f) {
    return [=](ZelkAccessVar& L) { StdTextio->Write1(nullptr, L, v, j, f); };
  };
  auto boolean = [](unsigned char v, unsigned char j, int32_t f) {
    return [=](ZelkAccessVar& L) { StdTextio->Write3(nullptr, L, v, j, f); };
  };
  auto character = [](unsigned char v, unsigned char j, int32_t f) {
    return [=](ZelkAccessVar& L) { StdTextio->Write4(nullptr, L, v, j, f); };
  };
  auto integer = [](int32_t v, unsigned char j, int32_t f) {
    return [=](ZelkAccessVar& L) { StdTextio->Write5(nullptr, L, v, j, f); };
  };
  // BOOLEAN is written in capitals, and FALSE in a field of 2 stays whole. INT32_MIN is included
  // because its magnitude, 2147483648, does not fit an int32_t.
  const Case cases[] = {
      {"", bit(1, RIGHT, 0), "1"},
      {kNull, bit(1, RIGHT, 3), "  1"},
      {kNull, bit(0, LEFT, 3), "0  "},
      {"b=", bit(0, RIGHT, 1), "b=0"},
      {kNull, boolean(1, RIGHT, 0), "TRUE"},
      {kNull, boolean(0, LEFT, 6), "FALSE "},
      {"ok ", boolean(0, RIGHT, 2), "ok FALSE"},
      {kNull, character('c', RIGHT, 3), "  c"},
      {"a", character('\n', RIGHT, 0), "a\n"},
      {"x=", integer(42, LEFT, 0), "x=42"},
      {kNull, integer(-17, RIGHT, 5), "  -17"},
      {kNull, integer(7, LEFT, 3), "7  "},
      {kNull, integer(INT32_MIN, RIGHT, 0), "-2147483648"},
      {kNull, integer(123456, RIGHT, 3), "123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    EXPECT_EQ(written(c.before, c.write), c.after);
  }
}

TEST_F(TextioWrite, BitVector) {
  const std::array<unsigned char, 4> bits = {1, 0, 1, 1};
  ZelkConstraints down(3, 0, Zelk::Descending);
  auto write = [&](unsigned char j, int32_t f) {
    // j and f are copied because they end with this call. The bits and bounds live as long as the
    // test and are captured by reference.
    return [=, &bits, &down](ZelkAccessVar& L) { StdTextio->Write2(nullptr, L, bits.data(), &down, j, f); };
  };
  EXPECT_EQ(written("", write(RIGHT, 0)), "1011");
  EXPECT_EQ(written(kNull, write(RIGHT, 6)), "  1011");
  EXPECT_EQ(written("v ", write(LEFT, 5)), "v 1011 ");
  // 0 to -1 is a null range, so none of the bits are written and just the two blanks of the field
  // appear.
  ZelkConstraints none(0, -1, Zelk::Ascending);
  EXPECT_EQ(written(kNull, [&](ZelkAccessVar& L) { StdTextio->Write2(nullptr, L, bits.data(), &none, RIGHT, 2); }),
            "  ");
}

// A DIGITS above 0 gives fixed-point form with that many decimals, rounded: -2.71828 with 2
// becomes -2.72. DIGITS 0 gives the general image, so 3.0 is "3" and 1e-5 is "1e-05".
TEST_F(TextioWrite, Real) {
  struct Case {
    double value;
    unsigned char justified;
    int32_t field, digits;
    std::string after;
  };
  const Case cases[] = {
      {2.5, RIGHT, 0, 3, "2.500"},  {2.5, RIGHT, 8, 3, "   2.500"}, {2.5, LEFT, 8, 3, "2.500   "},
      {-2.71828, RIGHT, 0, 2, "-2.72"}, {1.5, RIGHT, 0, 0, "1.5"},    {3.0, RIGHT, 0, 0, "3"},
      {1e-5, RIGHT, 0, 0, "1e-05"}, {0.1, LEFT, 5, 0, "0.1  "},     {9.99999, RIGHT, 2, 0, "9.99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    EXPECT_EQ(written(kNull,
                      [&](ZelkAccessVar& L) {
                        StdTextio->Write6(nullptr, L, c.value, c.justified, c.field, c.digits);
                      }),
              c.after);
  }
  // A fixed-point image longer than any buffer asked for before.
  std::string big = written("", [](ZelkAccessVar& L) { StdTextio->Write6(nullptr, L, 1e300, RIGHT, 0, 2); });
  // 1e300 has 301 digits before the point; the point and two decimals add 3.
  EXPECT_EQ(big.size(), 301u + 3u);
  EXPECT_EQ(big.substr(0, 2), "10");
  EXPECT_EQ(big.substr(big.size() - 3), ".00");
}

// WRITE of an INTEGER, and of a REAL with DIGITS 0, gives the image of the type's toString for
// every kind of value: whole numbers on both sides of the bounds of the short path (1 and
// 1e15 in magnitude), fractions, signed zeros, values beyond 2**53, infinities and NaN.
TEST_F(TextioWrite, ImagesAsTheTypesGiveThem) {
  // The values lie where the number of digits or the sign changes, and at both ends of the range,
  // where negating INT32_MIN would overflow.
  std::vector<int32_t> integers = {0, 1, -1, 9, 10, -10, 99, 100, 2147483647, INT32_MIN, INT32_MIN + 1};
  // p is 64 bits wide because it reaches 10,000,000,000 when the loop ends. For p = 100 the body
  // adds 99, 100, 101 and their negatives.
  for (int64_t p = 1; p <= 1000000000; p *= 10)
    for (int64_t d : {-1, 0, 1}) integers.push_back(int32_t(p + d)), integers.push_back(int32_t(-p - d));
  for (int32_t v : integers) {
    SCOPED_TRACE(v);
    EXPECT_EQ(written(kNull, [&](ZelkAccessVar& L) { StdTextio->Write5(nullptr, L, v, RIGHT, 0); }),
              ZelkStandardPkg::Integer->toString(v).str());
  }

  // 999999999999999.5 is a fraction just below 1e15, and 9007199254740993.0 is 2**53 + 1, which a
  // double cannot hold, so the literal is rounded.
  std::vector<double> reals = {1.0, -1.0, 0.0, -0.0, 0.5, -0.5, 0.999999999, 1.0000000000000002, 2.5, 1e15,
                               -1e15, 999999999999999.0, -999999999999999.0, 999999999999999.5, 1e15 + 2,
                               9007199254740993.0, 1e300, -1e-300, 5e-324, 1e-4, 123456789012345.0,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 4294967296.0, -2147483648.0};
  // An offset of 0.25 puts a fraction beside every power of ten; even at 1e15 a double can still
  // hold it.
  for (double p = 1; p < 1e16; p *= 10)
    for (double d : {-1.0, 0.0, 1.0, 0.25}) reals.push_back(p + d), reals.push_back(-p - d);
  // Powers of two up to 2**53 and their neighbours, where the limits of the binary format lie.
  for (double p = 1; p < 1e16; p *= 2) reals.push_back(p + 1), reals.push_back(p - 1), reals.push_back(-p);
  for (double v : reals) {
    SCOPED_TRACE(v);
    // Comparing images and not numbers also covers NaN, which is not equal to itself, and -0.0,
    // which is equal to 0.0.
    EXPECT_EQ(written(kNull, [&](ZelkAccessVar& L) { StdTextio->Write6(nullptr, L, v, RIGHT, 0, 0); }),
              ZelkStandardPkg::Real->toString(v).str());
    // The expected text is the image padded with 24 blanks and cut to 24 characters. That works as
    // long as no image is longer than 24, since WRITE does not cut.
    EXPECT_EQ(written("x", [&](ZelkAccessVar& L) { StdTextio->Write6(nullptr, L, v, LEFT, 24, 0); }),
              "x" + (ZelkStandardPkg::Real->toString(v).str() + std::string(24, ' ')).substr(0, 24));
  }
}

// The value is divided by UNIT for the image, so -3 ns in us gives -0.003, and 7200 s in units of
// 3600 s gives 2 hr.
TEST_F(TextioWrite, Time) {
  struct Case {
    const char* before;
    int64_t value;
    unsigned char justified;
    int32_t field;
    int64_t unit;
    std::string after;
  };
  const Case cases[] = {
      // The field holds the number alone; the blank and the unit's name follow it.
      {kNull, 1500000, RIGHT, 6, ns, "   1.5 ns"},
      {kNull, 1500000, LEFT, 4, ns, "1.5  ns"},
      {"t=", 20 * ns, RIGHT, 0, ns, "t=20 ns"},
      {"", 670100 * ps, RIGHT, 0, ps, "670100 ps"},
      {kNull, 2 * us, RIGHT, 0, ns, "2000 ns"},
      {kNull, 2010000, RIGHT, 0, ns, "2.01 ns"},
      {kNull, 5, RIGHT, 0, fs, "5 fs"},
      {kNull, -3 * ns, RIGHT, 0, us, "-0.003 us"},
      {kNull, 7200 * 1000000000000000LL, RIGHT, 0, 3600 * 1000000000000000LL, "2 hr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // Captured to check that a valid unit gives no report.
    testing::internal::CaptureStdout();
    std::string after = written(
        c.before, [&](ZelkAccessVar& L) { StdTextio->Write8(nullptr, L, c.value, c.justified, c.field, c.unit); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(after, c.after);
  }
}

// 3 fs is no unit of TIME, so there is no name to write. The number is still the quotient, 6 / 3 =
// 2, set right in a field of 3.
TEST_F(TextioWrite, TimeWithAnInvalidUnit) {
  testing::internal::CaptureStdout();
  std::string after =
      written(kNull, [](ZelkAccessVar& L) { StdTextio->Write8(nullptr, L, 6, RIGHT, 3, 3); });
  std::string out = testing::internal::GetCapturedStdout();
  // The line still gets the justified number and the blank.
  EXPECT_EQ(after, "  2 ");
  EXPECT_NE(out.find("** Error: "), std::string::npos) << out;
  // The report must be the last output, so its end is compared and the time stamp before it does
  // not matter.
  EXPECT_EQ(out.substr(out.size() - std::strlen(": invalid UNIT\n")), ": invalid UNIT\n") << out;
}

// The first write creates the line and the others append to it. Field 0 adds no padding, so the
// blanks come from the text, from the single characters written and from the one TIME puts before
// its unit.
TEST_F(TextioWrite, ManyPiecesMakeOneMessage) {
  // As the model builds its messages: text and values appended to one line.
  setLine(kNull);
  const char* text = "Channel ";
  ZelkConstraints bounds(1, int32_t(std::strlen(text)), Zelk::Ascending);
  StdTextio->Write7(nullptr, L, text, &bounds, RIGHT, 0);
  StdTextio->Write5(nullptr, L, 3, RIGHT, 0);
  StdTextio->Write4(nullptr, L, ' ', RIGHT, 0);
  StdTextio->Write6(nullptr, L, 0.7, RIGHT, 0, 0);
  StdTextio->Write4(nullptr, L, ' ', RIGHT, 0);
  StdTextio->Write8(nullptr, L, 250 * ns, RIGHT, 0, ns);
  EXPECT_EQ(line(), "Channel 3 0.7 250 ns");
}

}  // namespace

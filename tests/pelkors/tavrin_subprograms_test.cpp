// The subprograms of the TAVRIN model's architecture body, against tables of cases.
#include <climits>

#include "tests/pelkors/tavrin_test.h"

namespace tavrin_test {
namespace {

// The tests here call the model's subprograms directly with hand-built arguments. Those that
// consume a LINE share L: setLine fills it, the subprogram takes text off its front, and lineText
// and lineBounds show what is left.
class SubprogramTest : public ModelTest {
 protected:
  // A LINE designating a new string that holds `s`, indexed from `left` upward.
  void setLine(const std::string& s, int32_t left = 1) {
    // An empty string gets a right bound one below its left, such as 1 to 0, which is a null
    // range.
    ZelkConstraints b(left, left + int32_t(s.size()) - 1, Zelk::Ascending);
    // The new string belongs to L until it is deallocated. Nothing here releases an earlier one,
    // so a test that fills L repeatedly has to deallocate between cases.
    L.setValue(new ZelkStringVar("tline", ZelkStandardPkg::String, &b, s.empty() ? nullptr : s.data(), false));
  }
  // Dereferences L, so it must not be null. The length comes from the string object, not from a
  // terminator.
  std::string lineText() {
    return std::string(reinterpret_cast<const char*>(L.all()->value()), std::size_t(L.all()->length()));
  }
  // Left and right bound of what remains. A used-up line shows right = left - 1, for instance (12,
  // 11).
  std::pair<int32_t, int32_t> lineBounds() { return {L.all()->constraints()->left(), L.all()->constraints()->right()}; }
  void TearDown() override {
    // L is null here if the test never filled it or has already released it.
    if (!L.isPointerNull()) L.deallocate();
    ModelTest::TearDown();
  }
  ZelkAccessVar L{"l", &StdTextio->Line};
};

// A vector given as literals from its left element, with its left bound and direction.
struct Vector {
  std::vector<unsigned char> data;
  ZelkConstraints bounds;
  Vector(const std::string& s, int32_t left, int32_t dir) : data(bits(s)) {
    // Counted from the text, so the padding byte added to data below lies outside the bounds.
    // "10011" from 4 descending becomes 4 downto 0, and from 0 ascending 0 to 4; an empty text
    // from 0 descending becomes the null range 0 downto 1.
    const int32_t n = int32_t(s.size());
    bounds = ZelkConstraints(left, dir == Zelk::Ascending ? left + n - 1 : left - n + 1, dir);
    data.push_back(0);  // never an empty buffer
  }
};

// Weights follow the index, not the position in the text. "10011" as 4 downto 0 is 16 + 2 + 1 =
// 19, while as 0 to 4 it has indices 0, 3 and 4 set, so 1 + 8 + 16 = 25.
TEST_F(SubprogramTest, FbReadsTheHighestIndexAsMostSignificant) {
  struct Case {
    const char* v;
    int32_t left, dir, value;
  };
  // Elements other than '1' count as zero, even the weak 'H'. The lowest index present has weight
  // 1, so "10000" as 7 downto 3 gives 16 rather than 128.
  const Case cases[] = {
      {"10011", 4, Zelk::Descending, 19},
      {"10011", 0, Zelk::Ascending, 25},
      {"HHHHH", 4, Zelk::Descending, 0},
      {"0X011", 4, Zelk::Descending, 3},
      {"11111", 4, Zelk::Descending, 31},
      {"10000", 7, Zelk::Descending, 16},
      {"1111111111111111", 15, Zelk::Descending, 65535},
      {"", 0, Zelk::Descending, 0},
      {"", 1, Zelk::Ascending, 0},
  };
  for (const Case& c : cases) {
    Vector v(c.v, c.left, c.dir);
    EXPECT_EQ(model->Fb(v.data.data(), &v.bounds), c.value) << c.v << " from " << c.left;
  }
}

TEST_F(SubprogramTest, FmAcceptsOnlyZeroAndOne) {
  struct Case {
    const char* v;
    bool valid;
  };
  // Weak levels fail just as metavalues do, wherever they stand in the vector. An empty vector has
  // no offending element and passes.
  const Case cases[] = {{"0101", true}, {"01L0", false}, {"H", false}, {"U0", false},
                        {"-", false},   {"1X11", false}, {"", true}};
  for (const Case& c : cases) {
    Vector v(c.v, int32_t(std::string(c.v).size()) - 1, Zelk::Descending);
    EXPECT_EQ(model->FM(v.data.data(), &v.bounds), c.valid) << c.v;
  }
}

// 'U', '0' and '1' keep their character and the other values become 'X'. The result is indexed
// length downto 1, whatever the bounds of the argument.
TEST_F(SubprogramTest, F1iWritesTheVectorHighestIndexFirst) {
  struct Case {
    const char* v;
    int32_t left, dir;
    const char* image;
  };
  const Case cases[] = {
      {"0XZ1U", 4, Zelk::Descending, "0XX1U"},
      {"WLH-10", 5, Zelk::Descending, "XXXX10"},
      {"10U", 0, Zelk::Ascending, "U01"},  // element 2 is the highest index
      {"", 0, Zelk::Descending, ""},
  };
  for (const Case& c : cases) {
    Vector v(c.v, c.left, c.dir);
    ZelkConstraints result;
    const char* s = model->F1i(&result, v.data.data(), &v.bounds);
    const int32_t n = int32_t(std::string(c.image).size());
    EXPECT_EQ(std::string(s, std::size_t(result.length())), c.image);
    EXPECT_EQ(result.left(), n);
    EXPECT_EQ(result.right(), 1);
    EXPECT_EQ(result.direction(), Zelk::Descending);
  }
}

TEST_F(SubprogramTest, F2dGivesTheIntegerAsAReal) {
  // A double holds each 32-bit integer exactly, so exact comparison is right here.
  for (int32_t i : {0, 1, -7, 12345, 65535, INT32_MAX, INT32_MIN}) EXPECT_EQ(model->F2d(i), double(i)) << i;
}

// F2d gives what its TEXTIO steps give: WRITE of the integer, of ".0 " and of 1.0 to a LINE,
// then READ of a REAL from it; both report nothing.
TEST_F(SubprogramTest, F2dAgreesWithItsTextioRoundTrip) {
  // Picked around changes in the number of decimal digits (9 and 10, 99 and 100, 999999999 and
  // 1000000000) and at both ends of the integer range.
  std::vector<int32_t> values = {0, 1, -1, 9, 10, -10, 99, 100, 65535, 65536, -32768, 999999999, 1000000000,
                                 -999999999, INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1};
  // Stops at k = 30, since 2 to the power 31 does not fit int32_t; the largest value added is
  // 1073741825.
  for (int k = 0; k < 31; ++k) {
    const int32_t p = int32_t(1) << k;
    values.insert(values.end(), {p, -p, p - 1, 1 - p, p + 1});
  }
  for (int32_t v : values) {
    testing::internal::CaptureStdout();
    ZelkAccessVar line("conline1", &StdTextio->Line);
    const ZelkConstraints pointBounds(1, 3, Zelk::Ascending);
    StdTextio->Write5(nullptr, line, v, 0, 0);
    StdTextio->Write7(nullptr, line, ".0 ", &pointBounds, 0, 0);
    // For 12 the line now starts "12.0 ", and the blank keeps the image of 1.0 apart from the
    // number that READ takes.
    StdTextio->Write6(nullptr, line, 1.0, 0, 0, 0);
    // No integer converts to -0.5, so a READ that stored nothing would show as a mismatch.
    double read = -0.5;
    StdTextio->Read12(nullptr, line, read);
    line.deallocate();
    const std::string roundTripOutput = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    const double got = model->F2d(v);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), roundTripOutput) << v;
    EXPECT_EQ(got, read) << v;
  }
}

TEST_F(SubprogramTest, F31TruncatesTowardZero) {
  struct Case {
    double x;
    int32_t n;
  };
  // Values just below an integer tell truncation from rounding: 65535.999 must give 65535, and
  // -0.5 must give 0.
  const Case cases[] = {{3.0, 3},           {-3.0, -3}, {0.9999, 0}, {2.9999, 2}, {-2.5, -2},
                        {-0.5, 0},          {12.7, 12}, {0.0, 0},    {-0.0, 0},   {65535.999, 65535},
                        {-65535.5, -65535}, {1e-9, 0},  {0.001, 0},  {1.0005, 1}};
  for (const Case& c : cases) EXPECT_EQ(model->F31(c.x), c.n) << c.x;
}

TEST_F(SubprogramTest, F46CapitalisesUpToTheFirstNul) {
  struct Case {
    std::string s, upper;
  };
  // '`' and '{' are the neighbours of 'a' to 'z' and must stay, as must the byte E9h. The strings
  // with an embedded NUL need their explicit length 8, or construction would end at "temp".
  const Case cases[] = {
      {"Vauxp[0]", "VAUXP[0]"},
      {std::string("temp\0abc", 8), std::string("TEMP\0abc", 8)},
      {"az`{AZ09@", "AZ`{AZ09@"},
      {"\xe9t\xe9", "\xe9T\xe9"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // The argument's own bounds do not matter: the result is (1 to length).
    ZelkConstraints b(5, 4 + int32_t(c.s.size()), Zelk::Ascending);
    ZelkConstraints result;
    const char* s = model->F46(&result, c.s.data(), &b);
    EXPECT_EQ(std::string(s, std::size_t(result.length())), c.upper);
    EXPECT_EQ(result.left(), 1);
    EXPECT_EQ(result.right(), int32_t(c.s.size()));
    EXPECT_EQ(result.direction(), Zelk::Ascending);
  }
}

// The line has indices 1 to 11. The first call skips two blanks and takes 3 to 6, leaving 7 to 11
// with the tab still in front; the second skips that tab, takes 8 to 11 and leaves the null range
// 12 to 11.
TEST_F(SubprogramTest, F4YTakesOneItemAndKeepsTheIndicesOfTheRest) {
  char token[12];
  // The dots show which positions F4Y writes: it stores the item's characters and does not pad the
  // rest.
  std::memset(token, '.', sizeof token);
  const ZelkConstraints tb(1, 12, Zelk::Ascending);
  // Starts at a value that is no valid length, so a call that leaves it unset is noticed.
  int32_t len = -1;
  setLine("  TIME\tTEMP");
  model->F4Y(nullptr, L, token, &tb, len);
  EXPECT_EQ(len, 4);
  EXPECT_EQ(std::string(token, 12), "TIME........");
  EXPECT_EQ(lineText(), "\tTEMP");
  EXPECT_EQ(lineBounds(), std::make_pair(7, 11));

  model->F4Y(nullptr, L, token, &tb, len);
  EXPECT_EQ(len, 4);
  EXPECT_EQ(std::string(token, 12), "TEMP........");
  EXPECT_EQ(lineText(), "");
  EXPECT_EQ(lineBounds(), std::make_pair(12, 11));

  // Nothing left: no item, the token untouched.
  model->F4Y(nullptr, L, token, &tb, len);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(std::string(token, 12), "TEMP........");
  EXPECT_EQ(lineBounds(), std::make_pair(12, 11));
}

TEST_F(SubprogramTest, F4YOnBlanksOnly) {
  char token[12];
  std::memset(token, '.', sizeof token);
  const ZelkConstraints tb(1, 12, Zelk::Ascending);
  int32_t len = -1;
  // The tab is consumed although no item follows, which moves the bounds to 2 to 1.
  setLine("\t");
  model->F4Y(nullptr, L, token, &tb, len);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(std::string(token, 12), "............");
  EXPECT_EQ(lineText(), "");
  EXPECT_EQ(lineBounds(), std::make_pair(2, 1));

  // A null LINE holds no item either.
  L.deallocate();
  model->F4Y(nullptr, L, token, &tb, len);
  EXPECT_EQ(len, 0);
  EXPECT_TRUE(L.isPointerNull());
}

// An item longer than the token buffer: only what fits is stored, with a warning, and the
// line goes on after the whole item.
TEST_F(SubprogramTest, F4YCutsAnItemLongerThanTheToken) {
  char guard[20];
  std::memset(guard, '#', sizeof guard);
  char* token = guard + 4;  // 12 characters with 4 guard bytes either side
  const ZelkConstraints tb(1, 12, Zelk::Ascending);
  int32_t len = -1;
  // The item has 17 characters, so the rest begins at index 18. The length returned is the 12
  // stored, not 17.
  setLine("VAUXPLONGNAME[10] 1.0");
  testing::internal::CaptureStdout();
  model->F4Y(nullptr, L, token, &tb, len);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(len, 12);
  EXPECT_EQ(std::string(token, 12), "VAUXPLONGNAM");
  EXPECT_EQ(std::string(guard, 4), "####");
  EXPECT_EQ(std::string(guard + 16, 4), "####");
  EXPECT_EQ(lineText(), " 1.0");
  EXPECT_EQ(lineBounds(), std::make_pair(18, 21));
  EXPECT_NE(out.find("** Warning: "), std::string::npos) << out;
  EXPECT_NE(out.find("Item \"VAUXPLONGNAME[10]\" is longer than the 12 characters it is read into: only its first 12 "
                     "characters are kept."),
            std::string::npos)
      << out;
}

TEST_F(SubprogramTest, F69DropsLeadingBlanksAndTabs) {
  struct Case {
    std::string line;
    int32_t left;
    std::string rest;
    int32_t restLeft, restRight;
  };
  // Only blanks at the front go; inner and trailing ones stay. In the first case three characters
  // are dropped, so "ab c" keeps indices 4 to 7.
  const Case cases[] = {
      {" \t ab c", 1, "ab c", 4, 7},
      {"   ", 1, "", 4, 3},
      {"x ", 1, "x ", 1, 2},
      {"\t5", 7, "5", 8, 8},  // indices already past 1 stay as they are
      {"", 1, "", 1, 0},
  };
  for (const Case& c : cases) {
    setLine(c.line, c.left);
    model->F69(nullptr, L);
    EXPECT_EQ(lineText(), c.rest) << '"' << c.line << '"';
    EXPECT_EQ(lineBounds(), std::make_pair(c.restLeft, c.restRight)) << '"' << c.line << '"';
    L.deallocate();
  }
}

// The help is compared character for character, so its odd spacing and wording are part of what is
// checked.
TEST_F(SubprogramTest, F6QWritesTheFileFormatHelp) {
  testing::internal::CaptureStdout();
  model->F6Q(nullptr);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "***** TAVRIN Simulation Analog Data File Format ******\n"
            "NAME: design.txt or user file name passed with generic sim_monitor_file\n"
            "FORMAT: First line is header line. Valid column name are: TIME TEMP VCCINT VCCAUX VP VN VAUXP[0] "
            "VAUXN[0] ....\n"
            "TIME must be in first column.\n"
            "Time value need to be integer in ns scale\n"
            "Analog  value need to be real and contain a decimal  point '.', zero should be 0.0, 3 should be 3.0\n"
            "Each line including header line can not have extra space after the last character/digit.\n"
            "Each data line must have same number of columns as the header line.\n"
            "Comment line start with -- or //\n"
            "Example:\n"
            "TIME TEMP VCCINT  VP VN VAUXP[0] VAUXN[0]\n"
            "000  125.6  1.0  0.7  0.4  0.3  0.6\n"
            "200  25.6   0.8  0.5  0.3  0.8  0.2\n");
}

}  // namespace
}  // namespace tavrin_test

// STD.TEXTIO READ of every predefined type: the value, GOOD, what is left of the line and the
// reports, for the forms with and without GOOD.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "std/textio.h"

namespace {

// A LINE given as text; kNull stands for a null LINE.
const char* const kNull = nullptr;

// Expected from a read of a line that is there but has no characters. Reports are compared as
// whole strings, so the doubled colon has to stay. CHARACTER, STRING and TIME read with GOOD
// expect no report for such a line.
const std::string E = "Error: Textio read:: called on empty string or line";
// Expected for a null LINE from the forms without GOOD of INTEGER and STRING. The other types have
// a text of their own or report nothing, so this one cannot simply be used in their tables.
const std::string kNullLine = "Error: TEXTIO function READ: Line Type of parameter is NULL";

// A test puts text into L with setLine, calls a read through reportsOf, and then compares VALUE,
// GOOD, rest() and the reports. Reading changes the line itself, so a case that needs the full
// text has to set it again.
class TextioRead : public testing::Test {
 protected:
  // Runs before the first fixture object is built, which matters because the initializer of L
  // dereferences StdTextio. The null check keeps a package object that already exists.
  static void SetUpTestSuite() {
    if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
  }
  void TearDown() override { L.deallocate(); }

  // The length is passed separately so that the text may hold NUL characters. Null text gives a
  // null LINE, while length 0 gives an existing line without characters; the reads treat the two
  // differently.
  void setLine(const char* text, std::size_t length) {
    // Drops what the last case left. With null text nothing more is done, and L stays null.
    L.deallocate();
    if (!text) return;
    // VHDL strings start at 1, so length 5 gives 1 to 5, and length 0 gives 1 to 0, which is a
    // null range.
    ZelkConstraints bounds(1, int32_t(length), Zelk::Ascending);
    L.setValue(new ZelkStringVar("tline", ZelkStandardPkg::String, &bounds, length ? text : nullptr, false));
  }
  // The length ends at the first NUL, so lines holding one need the form with a length. Null is
  // tested first because strlen may not be called on it.
  void setLine(const char* text) { setLine(text, text ? std::strlen(text) : 0); }
  // The marker "<null>" keeps a null line apart from an empty one, which gives "". The run
  // functions put in the same marker when a case expects kNull.
  std::string rest() const { return L.isPointerNull() ? "<null>" : L.all()->toString().str(); }

  // Runs `read` and gives its reports as "<Severity>: <text>".
  static std::vector<std::string> reportsOf(const std::function<void()>& read) {
    // Reports are taken from standard output. GoogleTest allows one capture of it at a time, so
    // `read` must not start another.
    testing::internal::CaptureStdout();
    read();
    std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> reports;
    std::size_t at = 0;
    // A report is recognised by its "** " mark; output without the mark is passed over.
    while ((at = out.find("** ", at)) != std::string::npos) {
      std::size_t end = out.find('\n', at);
      // Skips the three characters of the mark and stops before the newline.
      std::string line = out.substr(at + 3, end - at - 3);
      // "<Severity>: <time>+<delta>[ <path>]: <text>"
      std::size_t colon = line.find(": ");
      // Starts looking at the '+' of the time stamp, or the separator after the severity would be
      // found again. In "Error: 5+0: bad" colon is 5, the '+' is at 8 and text becomes 10, which
      // gives "Error: bad".
      std::size_t text = line.find(": ", line.find('+', colon));
      // Time, delta and path are dropped, so the expected reports do not depend on when or where
      // the read ran.
      reports.push_back(line.substr(0, colon) + ": " + line.substr(text + 2));
      // Going on from the end of the line keeps a "** " within the report's own text from counting
      // as a second report.
      at = end;
    }
    return reports;
  }

  // One READ with GOOD: line before, then GOOD, VALUE (when GOOD), line after and reports.
  template <typename T>
  struct GoodCase {
    // kNull stands for a null LINE and "" for an empty one.
    const char* line;
    bool good;
    // Not looked at when good is false; the value given as `untouched` is expected then.
    T value;
    // kNull here means that L must still be null after the read.
    const char* rest;
    std::vector<std::string> reports;
  };
  // One READ without GOOD: line before, whether VALUE is written and with what, line after and
  // reports.
  template <typename T>
  struct PlainCase {
    const char* line;
    // Says whether VALUE is written, not whether the line was valid: CHARACTER without GOOD stores
    // '?' for an empty line, and that case has true here.
    bool read;
    T value;
    const char* rest;
    std::vector<std::string> reports;
  };

  // `untouched` should differ from the values that the successful cases expect. Otherwise a read
  // that stores nothing could pass for one that works.
  template <typename T, typename Read>
  void runGood(const std::vector<GoodCase<T>>& cases, T untouched, Read read) {
    for (const auto& c : cases) {
      // Names the line in a failure message, as the cases of a table share the same checks. The
      // null test is needed because a std::string cannot be built from a null pointer.
      SCOPED_TRACE(c.line ? "line \"" + std::string(c.line) + "\"" : "null line");
      setLine(c.line);
      T value = untouched;
      // 7 is neither 0 nor 1, so a read that leaves GOOD unwritten fails the check whichever
      // result the case expects.
      unsigned char good = 7;
      auto reports = reportsOf([&] { read(L, value, good); });
      EXPECT_EQ(good, c.good ? 1 : 0);
      // A failed read must leave VALUE alone. REAL is compared exactly as well, so the value read
      // has to be the very double of the literal in the table.
      EXPECT_EQ(value, c.good ? c.value : untouched);
      EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
      EXPECT_EQ(reports, c.reports);
    }
  }

  // The counterpart of runGood for the forms that have no GOOD: here a failure shows in the
  // unchanged VALUE, in the rest of the line and, for most types, in a report.
  template <typename T, typename Read>
  void runPlain(const std::vector<PlainCase<T>>& cases, T untouched, Read read) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line ? "line \"" + std::string(c.line) + "\"" : "null line");
      setLine(c.line);
      T value = untouched;
      auto reports = reportsOf([&] { read(L, value); });
      EXPECT_EQ(value, c.read ? c.value : untouched);
      EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
      EXPECT_EQ(reports, c.reports);
    }
  }

  // GoogleTest builds a new fixture for each test, so a test begins with its own L. StdTextio must
  // exist by then; SetUpTestSuite sees to that.
  ZelkAccessVar L{"L", &StdTextio->Line};
};

using Byte = unsigned char;

// The token up to the next blank or tab has to be an INTEGER as a whole: "3.5" fails instead of
// giving 3 and leaving ".5". Apart from the empty line, failures show in GOOD alone and are not
// reported.
TEST_F(TextioRead, IntegerWithGood) {
  runGood<int32_t>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {E}},
          {"  12 3.5 abc", true, 12, " 3.5 abc", {}},
          {"-42", true, -42, "", {}},
          {"+7\tx", true, 7, "\tx", {}},
          {"\t 5", true, 5, "", {}},
          {"1_000", true, 1000, "", {}},
          {"2147483647", true, INT32_MAX, "", {}},
          {"-2147483648 ", true, INT32_MIN, " ", {}},
          // A token that is no INTEGER stays on the line; the leading blanks are gone.
          {"   ", false, 0, "", {}},
          {" abc 1", false, 0, "abc 1", {}},
          {"12abc", false, 0, "12abc", {}},
          {"3.5", false, 0, "3.5", {}},
          {"2147483648 1", false, 0, "2147483648 1", {}},
      },
      int32_t(-99), [](ZelkAccessVar& L, int32_t& v, Byte& g) { StdTextio->Read9(nullptr, L, v, g); });
}

// A whole number that does not fit, such as -2147483649, one below the lowest INTEGER, has another
// report than a token that is no number. A line of blanks counts as a non-integer, not as an empty
// line, although nothing is left of it afterwards.
TEST_F(TextioRead, IntegerWithoutGood) {
  const std::string nonInteger = "Error: Read a non-integer, a integer is expected";
  const std::string outOfRange = "Error: integer value is out of range";
  runPlain<int32_t>(
      {
          {kNull, false, 0, kNull, {kNullLine}},
          {"", false, 0, "", {E}},
          {" 12 x", true, 12, " x", {}},
          {"-0", true, 0, "", {}},
          {"99999999999", false, 0, "99999999999", {outOfRange}},
          {"-2147483649 2", false, 0, "-2147483649 2", {outOfRange}},
          {"abc", false, 0, "abc", {nonInteger}},
          {"1.5", false, 0, "1.5", {nonInteger}},
          {"  ", false, 0, "", {nonInteger}},
      },
      int32_t(-99), [](ZelkAccessVar& L, int32_t& v) { StdTextio->Read10(nullptr, L, v); });
}

// A whole number such as "3" is a valid REAL. "1e400" is beyond the largest double, about 1.8e308,
// and fails instead of becoming infinity.
TEST_F(TextioRead, Real) {
  runGood<double>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {E}},
          {"  3.5 abc", true, 3.5, " abc", {}},
          {"-1.25e2", true, -125.0, "", {}},
          {"3", true, 3.0, "", {}},
          {"1E-3\t", true, 1e-3, "\t", {}},
          {"0.1", true, 0.1, "", {}},
          {"abc 1.0", false, 0, "abc 1.0", {}},
          {"1.5.2", false, 0, "1.5.2", {}},
          {"1e400", false, 0, "1e400", {}},
      },
      -99.0, [](ZelkAccessVar& L, double& v, Byte& g) { StdTextio->Read11(nullptr, L, v, g); });
  // REAL gives this one report both for a null line and for a bad token, unlike INTEGER, which has
  // a report for the null line.
  const std::string nonReal = "Error: Read a non-real, a real is expected";
  runPlain<double>(
      {
          {kNull, false, 0, kNull, {nonReal}},
          {"", false, 0, "", {E}},
          {" 2.5 x", true, 2.5, " x", {}},
          {"x", false, 0, "x", {nonReal}},
      },
      -99.0, [](ZelkAccessVar& L, double& v) { StdTextio->Read12(nullptr, L, v); });
}

// A READ of INTEGER or REAL that fails, with or without GOOD, leaves VALUE and the line's
// characters after its leading blanks as they were, so that another READ can try them.
TEST_F(TextioRead, FailedNumberReadKeepsTheLine) {
  enum Kind { Integer, Real };
  const std::string nonInteger = "Error: Read a non-integer, a integer is expected";
  const std::string outOfRange = "Error: integer value is out of range";
  const std::string nonReal = "Error: Read a non-real, a real is expected";
  struct Case {
    Kind kind;
    const char* line;
    const char* rest;
    // Refers to one of the three strings above, which live until the end of the test and so
    // outlast the table.
    const std::string& report;  // of the form without GOOD
  };
  // The tokens come close to being numbers: based literals, an exponent or a fraction in an
  // INTEGER, a sign apart from its digits, and "1.0e" cut off by a blank before its exponent.
  const Case cases[] = {
      {Integer, "12abc", "12abc", nonInteger},
      {Integer, "  abc 4", "abc 4", nonInteger},
      {Integer, "16#FF#", "16#FF#", nonInteger},
      {Integer, "\t1e3 x", "1e3 x", nonInteger},
      {Integer, "12.5", "12.5", nonInteger},
      {Integer, " - 5", "- 5", nonInteger},
      {Integer, "7,8", "7,8", nonInteger},
      {Integer, "99999999999 1", "99999999999 1", outOfRange},
      {Real, "abc", "abc", nonReal},
      {Real, "  1.0e 2", "1.0e 2", nonReal},
      {Real, "16#F.8#", "16#F.8#", nonReal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind == Integer ? "INTEGER" : "REAL") + " from \"" + c.line + "\"");
    // Both forms get the line anew, because the first read has already removed the leading blanks.
    for (bool withGood : {true, false}) {
      setLine(c.line);
      int32_t i = -99;
      double r = -99.0;
      Byte good = 7;
      auto reports = reportsOf([&] {
        if (c.kind == Integer)
          withGood ? StdTextio->Read9(nullptr, L, i, good) : StdTextio->Read10(nullptr, L, i);
        else
          withGood ? StdTextio->Read11(nullptr, L, r, good) : StdTextio->Read12(nullptr, L, r);
      });
      EXPECT_EQ(i, -99);
      EXPECT_EQ(r, -99.0);
      // The form without GOOD is not given the variable, so it keeps its 7.
      EXPECT_EQ(good, withGood ? 0 : 7);
      EXPECT_EQ(rest(), c.rest);
      // The same failure is silent with GOOD and gives exactly one report without it.
      EXPECT_EQ(reports, withGood ? std::vector<std::string>{} : std::vector<std::string>{c.report});
    }
  }
  // The same line then reads as another type: the failed INTEGER read left "12.5" for REAL.
  setLine(" 12.5 x");
  int32_t i = -99;
  double r = -99.0;
  Byte good = 7;
  // Takes the leading blank but leaves "12.5 x", since "12.5" is no INTEGER.
  StdTextio->Read9(nullptr, L, i, good);
  EXPECT_EQ(good, 0);
  // GOOD is 0 from the failed read, so the 1 checked next must come from this one.
  StdTextio->Read11(nullptr, L, r, good);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(r, 12.5);
  EXPECT_EQ(rest(), " x");
  // TIME keeps its own rule: the tokens it took before failing stay removed.
  setLine("  10 xs 7");
  int64_t t = -99;
  // "10" is taken as the number and "xs" as the unit before the unit proves unknown, so only " 7"
  // is left.
  StdTextio->Read15(nullptr, L, t, good);
  EXPECT_EQ(good, 0);
  EXPECT_EQ(t, -99);
  EXPECT_EQ(rest(), " 7");
}

// BIT takes one character after the blanks and not a whole token: "1x" gives 1 and leaves "x".
// Without GOOD, a line of blanks loses them with no report and no value, whereas a null line is
// reported.
TEST_F(TextioRead, Bit) {
  runGood<Byte>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {E}},
          {" 1x", true, 1, "x", {}},
          {"0", true, 0, "", {}},
          {"2", false, 0, "2", {}},
          {"  ", false, 0, "", {}},
      },
      Byte(9), [](ZelkAccessVar& L, Byte& v, Byte& g) { StdTextio->Read1(nullptr, L, v, g); });
  const std::string bad = "Error: Invalid data, only \"0\" and \"1\" are allowed";
  runPlain<Byte>(
      {
          {kNull, false, 0, kNull, {bad}},
          {"", false, 0, "", {E}},
          {"\t0 ", true, 0, " ", {}},
          {"a", false, 0, "a", {bad}},
          {"  ", false, 0, "", {}},
      },
      Byte(9), [](ZelkAccessVar& L, Byte& v) { StdTextio->Read2(nullptr, L, v); });
}

// The word is matched in any mix of upper and lower case, and just its own characters are taken. A
// shortened word such as "tru" fails and stays on the line.
TEST_F(TextioRead, Boolean) {
  runGood<Byte>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {E}},
          {"TRUE", true, 1, "", {}},
          {"True x", true, 1, " x", {}},
          {"  true", true, 1, "", {}},
          {"false", true, 0, "", {}},
          {"FaLsE", true, 0, "", {}},
          // What follows the word is not looked at.
          {"falsehood", true, 0, "hood", {}},
          {"truefalse", true, 1, "false", {}},
          {"tru", false, 0, "tru", {}},
          {"fals", false, 0, "fals", {}},
          {"1", false, 0, "1", {}},
          {" ", false, 0, "", {}},
      },
      Byte(9), [](ZelkAccessVar& L, Byte& v, Byte& g) { StdTextio->Read5(nullptr, L, v, g); });
  const std::string bad = "Error: Invalid data, only \"true\" and \"false\" are allowed";
  runPlain<Byte>(
      {
          {kNull, false, 0, kNull, {bad}},
          {"", false, 0, "", {E}},
          {" false", true, 0, "", {}},
          {"tru", false, 0, "tru", {bad}},
      },
      Byte(9), [](ZelkAccessVar& L, Byte& v) { StdTextio->Read6(nullptr, L, v); });
}

// VALUE starts at 0 here and not at 9 as for BIT and BOOLEAN. 9 is the code of the tab, so the
// "\t" case would pass even if nothing were stored.
TEST_F(TextioRead, Character) {
  // With GOOD the leading space is skipped, and neither a null nor an empty line is reported.
  runGood<Byte>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {}},
          {" x", true, 'x', "", {}},
          {"ab", true, 'a', "b", {}},
          {"   ", false, 0, "", {}},
      },
      Byte(0), [](ZelkAccessVar& L, Byte& v, Byte& g) { StdTextio->Read7(nullptr, L, v, g); });
  // Without GOOD the first character is taken, even a blank; an empty line gives '?'.
  runPlain<Byte>(
      {
          {kNull, false, 0, kNull, {}},
          {"", true, '?', "", {E}},
          {" x", true, ' ', "x", {}},
          {"\t", true, '\t', "", {}},
      },
      Byte(0), [](ZelkAccessVar& L, Byte& v) { StdTextio->Read8(nullptr, L, v); });
}

// The lengths are given because strlen would stop at the NUL: "12\0 5" would become "12", and the
// read would succeed.
TEST_F(TextioRead, NulBytes) {
  // A NUL is a character like any other...
  setLine("\0z", 2);
  Byte c = 'q';
  StdTextio->Read8(nullptr, L, c);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(rest(), "z");
  // ...so a token holding one is no number.
  setLine("12\0 5", 5);
  int32_t v = -99;
  // Starts at 1, so that the 0 expected below must have been written by the read.
  Byte good = 1;
  StdTextio->Read9(nullptr, L, v, good);
  EXPECT_EQ(good, 0);
  EXPECT_EQ(v, -99);
  // Needs the length as well; built from the pointer alone the string would be "12".
  EXPECT_EQ(rest(), std::string("12\0 5", 5));
}

using Bits = std::array<Byte, 4>;
// 9 is no BIT value, so it marks the elements that a read has not stored.
constexpr Bits kNoBits = {9, 9, 9, 9};

// The number of characters to take comes from the bounds, four here: "10101" leaves its last "1"
// on the line. With fewer than four characters nothing is stored at all.
TEST_F(TextioRead, BitVectorWithGood) {
  // A bad character leaves the line as it was, but the valid elements before it are stored.
  struct Case {
    const char* line;
    bool good;
    Bits value;
    const char* rest;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {kNull, false, kNoBits, kNull, {}},
      {"", false, kNoBits, "", {E}},
      {"1010 rest", true, {1, 0, 1, 0}, " rest", {}},
      {"  0011", true, {0, 0, 1, 1}, "", {}},
      {"10101", true, {1, 0, 1, 0}, "1", {}},
      {"10", false, kNoBits, "10", {}},
      {"1021", false, {1, 0, 9, 9}, "1021", {}},
      {"1 01", false, {1, 9, 9, 9}, "1 01", {}},
  };
  // With 3 downto 0 the first character goes to the leftmost element, index 3, which is the first
  // byte of the array.
  ZelkConstraints bounds(3, 0, Zelk::Descending);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "null line");
    setLine(c.line);
    Bits value = kNoBits;
    Byte good = 7;
    auto reports = reportsOf([&] { StdTextio->Read3(nullptr, L, value.data(), &bounds, good); });
    EXPECT_EQ(good, c.good ? 1 : 0);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
    EXPECT_EQ(reports, c.reports);
  }
}

// Bad data has the severity Failure here, not Error as for BIT. A null line, on the other hand,
// gives no report.
TEST_F(TextioRead, BitVectorWithoutGood) {
  const std::string invalid = "Failure: read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed";
  struct Case {
    const char* line;
    Bits value;
    const char* rest;
    std::vector<std::string> reports;
  };
  // The count in the report is taken after the leading blanks are gone: "  10" has four characters
  // but is reported as having 2.
  const Case cases[] = {
      {kNull, kNoBits, kNull, {}},
      {"", kNoBits, "", {E}},
      {" 0110", {0, 1, 1, 0}, "", {}},
      {"  10",
       kNoBits,
       "10",
       {"Failure: read(Line,Bit_Vector) -- line has too few characters, 2, for bit_vector of 4 bits"}},
      {"1021", {1, 0, 9, 9}, "1021", {invalid}},
  };
  // The range is ascending this time, yet the storage order is the same: the first character goes
  // into the first byte.
  ZelkConstraints bounds(0, 3, Zelk::Ascending);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "null line");
    setLine(c.line);
    Bits value = kNoBits;
    auto reports = reportsOf([&] { StdTextio->Read4(nullptr, L, value.data(), &bounds); });
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
    EXPECT_EQ(reports, c.reports);
  }
}

// STRING takes exactly as many characters as VALUE has, three here, and blanks among them count,
// as in "a c". Leading blanks do not: " ab" has three characters but offers two, so it fails.
TEST_F(TextioRead, String) {
  ZelkConstraints three(1, 3, Zelk::Ascending);
  struct Case {
    const char* line;
    // Checked for the first table; the loop over the form without GOOD does not use it.
    bool good;
    const char* value;
    const char* rest;
    std::vector<std::string> reports;
  };
  const Case withGood[] = {
      {kNull, false, "###", kNull, {}},
      {"", false, "###", "", {}},
      {"  abcd", true, "abc", "d", {}},
      {"a c", true, "a c", "", {}},
      {" ab", false, "###", "ab", {}},
  };
  for (const Case& c : withGood) {
    SCOPED_TRACE(c.line ? c.line : "null line");
    setLine(c.line);
    // Three characters without a terminating NUL, which is why the checks build the string with an
    // explicit length.
    char value[3] = {'#', '#', '#'};
    Byte good = 7;
    auto reports = reportsOf([&] { StdTextio->Read13(nullptr, L, value, &three, good); });
    EXPECT_EQ(good, c.good ? 1 : 0);
    EXPECT_EQ(std::string(value, 3), c.value);
    EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
    EXPECT_EQ(reports, c.reports);
  }
  // The null and the empty line, silent with GOOD, are reported in this form.
  const Case withoutGood[] = {
      {kNull, false, "###", kNull, {kNullLine}},
      {"", false, "###", "", {E}},
      {"xyz", true, "xyz", "", {}},
      {" ab", false, "###", "ab", {"Error: length of string read is less than the string size"}},
  };
  for (const Case& c : withoutGood) {
    SCOPED_TRACE(c.line ? c.line : "null line");
    setLine(c.line);
    char value[3] = {'#', '#', '#'};
    auto reports = reportsOf([&] { StdTextio->Read14(nullptr, L, value, &three); });
    EXPECT_EQ(std::string(value, 3), c.value);
    EXPECT_EQ(rest(), c.rest ? c.rest : "<null>");
    EXPECT_EQ(reports, c.reports);
  }
}

// A VALUE without elements ends the read before the line is looked at, so even the leading blanks
// stay and GOOD is not written.
TEST_F(TextioRead, NullStringReadsNothingAndKeepsGood) {
  ZelkConstraints none(1, 0, Zelk::Ascending);
  char value = '#';
  // One starting value would not be enough: a GOOD that stays 1 could also have been set to 1.
  for (Byte before : {Byte(0), Byte(1)}) {
    setLine("  abc");
    Byte good = before;
    auto reports = reportsOf([&] { StdTextio->Read13(nullptr, L, &value, &none, good); });
    EXPECT_EQ(good, before);
    EXPECT_EQ(rest(), "  abc");
    EXPECT_TRUE(reports.empty());
  }
  // For a VALUE of length 3 the null line is an error in this form; for length 0 it is not.
  setLine(kNull);
  auto reports = reportsOf([&] { StdTextio->Read14(nullptr, L, &value, &none); });
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(value, '#');
}

constexpr int64_t ns = 1000000;
constexpr int64_t sec = 1000000000000000;

// The number and the unit are separate tokens, and the unit may be in either case. "10ns" is
// therefore one token that is no number, and "ns 10" fails at its first token, leaving " 10".
TEST_F(TextioRead, TimeWithGood) {
  runGood<int64_t>(
      {
          {kNull, false, 0, kNull, {}},
          {"", false, 0, "", {}},
          {"1 fs", true, 1, "", {}},
          {"2 ps", true, 2000, "", {}},
          {"1.5 ns", true, 1500000, "", {}},
          // The product is rounded to the nearest femtosecond, not truncated.
          {"2.01 ns", true, 2010000, "", {}},
          {"0.1 ps", true, 100, "", {}},
          {"1.0e3 ps", true, 1 * ns, "", {}},
          {"-3 ns", true, -3 * ns, "", {}},
          {"7 us", true, 7000 * ns, "", {}},
          {"5 MS", true, 5000000 * ns, "", {}},
          {"1 sec", true, sec, "", {}},
          {"3 MIN", true, 180 * sec, "", {}},
          {"2 hr", true, 7200 * sec, "", {}},
          {" 1 Ns extra", true, ns, " extra", {}},
          // Beyond TIME's range: TIME'HIGH.
          {"1e10 hr", true, INT64_MAX, "", {}},
          // The tokens taken before a failure stay removed.
          {"10 xs", false, 0, "", {}},
          {"10", false, 0, "", {}},
          {"10ns", false, 0, "", {}},
          {"ns 10", false, 0, " 10", {}},
          {"   ", false, 0, "", {}},
      },
      int64_t(-99), [](ZelkAccessVar& L, int64_t& v, Byte& g) { StdTextio->Read15(nullptr, L, v, g); });
}

// The report tells which token was at fault. "abc ns" stops at the value and keeps " ns", while
// "10 xs" has lost both tokens when the unit is rejected.
TEST_F(TextioRead, TimeWithoutGood) {
  runPlain<int64_t>(
      {
          {kNull, false, 0, kNull, {"Error: TEXTIO read: empty line is read"}},
          {"", false, 0, "", {E}},
          {"2.01 ns", true, 2010000, "", {}},
          {"10 xs", false, 0, "", {"Error: read xs a unit is expected"}},
          {"10", false, 0, "", {"Error: unit is missing"}},
          {"abc ns", false, 0, " ns", {"Error: value is missing"}},
      },
      int64_t(-99), [](ZelkAccessVar& L, int64_t& v) { StdTextio->Read16(nullptr, L, v); });
}

// Each read goes on where the one before stopped, with L as the only state between them.
TEST_F(TextioRead, ALineReadItemByItem) {
  setLine("  12 3.5 abc");
  int32_t i = 0;
  double r = 0;
  Byte b = 9, good = 0;
  StdTextio->Read9(nullptr, L, i, good);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(i, 12);
  StdTextio->Read11(nullptr, L, r, good);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(r, 3.5);
  // "abc" is no BOOLEAN: the blank before it goes, the word stays.
  StdTextio->Read5(nullptr, L, b, good);
  EXPECT_EQ(good, 0);
  EXPECT_EQ(rest(), "abc");
}

TEST_F(TextioRead, ItemsOfALongLine) {
  // 20,000 integers on one line of more than 100,000 characters.
  std::string text;
  // An item is a blank and six digits, so the text has 140,000 characters in the end.
  for (int k = 0; k < 20000; ++k) {
    text += ' ';
    text += std::to_string(100000 + k);
  }
  setLine(text.c_str());
  // The sum is 2,199,990,000, which is more than an int32_t can hold.
  int64_t sum = 0;
  int32_t v = 0;
  Byte good = 1;
  int count = 0;
  auto reports = reportsOf([&] {
    for (;;) {
      // After the last item the line is empty but not null, so the next read sets GOOD to 0 and
      // ends the loop. That read gives the single report expected below.
      StdTextio->Read9(nullptr, L, v, good);
      if (!good) break;
      sum += v;
      ++count;
    }
  });
  EXPECT_EQ(reports, std::vector<std::string>{E});
  EXPECT_EQ(count, 20000);
  EXPECT_EQ(sum, 20000LL * 100000 + 19999LL * 20000 / 2);
}

}  // namespace

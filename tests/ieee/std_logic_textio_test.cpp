// IEEE std_logic_textio: the package object and its tables, READ and WRITE of logic values,
// and HREAD, HWRITE, OREAD, OWRITE: values, GOOD, what is left of the line and the reports.
#include "ieee/std_logic_textio.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "std/textio.h"

namespace {

using Byte = unsigned char;

const char* const kNull = nullptr;  // a null LINE
// The position of a character here is its STD_ULOGIC code: 'U' is 0, 'W' is 5, 'H' is 7 and '-' is
// 8. The helpers and the raw numbers in the tests rely on this order.
const std::string kLiterals = "UX01ZWLH-";
const std::string E = "Error: Textio read:: called on empty string or line";
const std::string kShortString = "Error: length of string read is less than the string size";

// c is a string so that a NUL character, which is dropped from the message, can be expected as
// badLogic("") with nothing between the quotes.
std::string badLogic(const std::string& c) {
  return "Error: READ(STD_ULOGIC) Error: Character '" + c + "' read, expected STD_ULOGIC literal.";
}
std::string badVector(const std::string& c) {
  return "Error: READ(STD_ULOGIC_VECTOR) Error: Character '" + c + "' read, expected STD_ULOGIC literal.";
}
std::string badHex(const std::string& c) {
  return "Error: HREAD Error: Read a '" + c + "', expected a Hex character (0-F).";
}
std::string badOct(const std::string& c) {
  return "Error: OREAD Error: Read a '" + c + "', expected an Octal character (0-7).";
}
const std::string kHexOdd = "Error: HREAD Error: Trying to read vector with an odd (non multiple of 4) length";
const std::string kOctOdd = "Error: OREAD Error: Trying to read vector with an odd (non multiple of 3) length";
const std::string kHexString = "Error: HREAD Error: Failed to read the STRING";
const std::string kOctString = "Error: OREAD Error: Failed to read the STRING";

// An array value with its bounds: ascending from 0 or descending to 0.
struct Vec {
  std::vector<Byte> data;
  ZelkConstraints bounds;
  Byte* p() { return data.data(); }
  const ZelkConstraints* b() const { return &bounds; }
};
// A length of 0 gives a null range, -1 downto 0 or 0 to -1. The tests use fill as a marker for
// elements that were not written: 5 reads back as 'W' from logicText, and 7 is no bit and reads
// back as '?' from bitText.
Vec sized(std::size_t n, Byte fill, int32_t dir = Zelk::Descending) {
  const int32_t len = int32_t(n);
  return {std::vector<Byte>(n, fill),
          dir == Zelk::Descending ? ZelkConstraints(len - 1, 0, dir) : ZelkConstraints(0, len - 1, dir)};
}
Vec logic(const std::string& s, int32_t dir = Zelk::Descending) {
  Vec v = sized(s.size(), 0, dir);
  for (std::size_t i = 0; i < s.size(); ++i) v.data[i] = Byte(kLiterals.find(s[i]));
  return v;
}
Vec bits(const std::string& s, int32_t dir = Zelk::Descending) {
  Vec v = sized(s.size(), 0, dir);
  for (std::size_t i = 0; i < s.size(); ++i) v.data[i] = s[i] == '1' ? 1 : 0;
  return v;
}
std::string logicText(const Vec& v) {
  std::string s;
  for (Byte e : v.data) s += e < 9 ? kLiterals[e] : '?';
  return s;
}
std::string bitText(const Vec& v) {
  std::string s;
  for (Byte e : v.data) s += e == 0 ? '0' : e == 1 ? '1' : '?';
  return s;
}

class StdLogicTextio : public testing::Test {
 protected:
  // Runs once for each suite, and the derived fixtures are suites of their own, so the null checks
  // keep the packages from being built again. They stay alive for the tests that follow.
  static void SetUpTestSuite() {
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
    if (!IeeeStd_logic_textio) IeeeStd_logic_textio = new Ieee_std_logic_textio(ZelkString("STD_LOGIC_TEXTIO"));
  }
  void TearDown() override { L.deallocate(); }

  static Ieee_std_logic_textio& pkg() { return *IeeeStd_logic_textio; }

  // A null text leaves L null, while "" gives it an empty string with bounds 1 to 0. The reads
  // treat the two differently, so the tables keep them apart. The old line is freed first, which
  // lets one test run many lines.
  void setLine(const char* text) {
    L.deallocate();
    if (!text) return;
    ZelkConstraints bounds(1, int32_t(std::strlen(text)), Zelk::Ascending);
    L.setValue(new ZelkStringVar("tline", ZelkStandardPkg::String, &bounds, text, false));
  }
  std::string rest() const { return L.isPointerNull() ? "<null>" : L.all()->toString().str(); }
  static std::string restOf(const char* text) { return text ? text : "<null>"; }

  // Runs `op` and gives its reports as "<Severity>: <text>".
  static std::vector<std::string> reportsOf(const std::function<void()>& op) {
    testing::internal::CaptureStdout();
    op();
    std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> reports;
    std::size_t at = 0;
    while ((at = out.find("** ", at)) != std::string::npos) {
      std::size_t end = out.find('\n', at);
      std::string line = out.substr(at + 3, end - at - 3);
      std::size_t colon = line.find(": ");
      // Skips whatever stands between the severity and the message by going to the first ": "
      // after a '+'. Message texts hold ": " themselves, as in "READ(STD_ULOGIC) Error:
      // Character", so the search must stop at the first one.
      std::size_t text = line.find(": ", line.find('+', colon));
      reports.push_back(line.substr(0, colon) + ": " + line.substr(text + 2));
      at = end;
    }
    return reports;
  }

  // Built with the test object from StdTextio->Line, so StdTextio has to exist by then.
  // SetUpTestSuite runs before the first test object is made and sees to that.
  ZelkAccessVar L{"L", &StdTextio->Line};
};

// ---- Package object --------------------------------------------------------------------------

TEST_F(StdLogicTextio, PackageRegionTypesAndTables) {
  EXPECT_STREQ(pkg().declName(), "STD_LOGIC_TEXTIO");
  EXPECT_EQ(pkg().unitName(), "STD_LOGIC_TEXTIO");
  EXPECT_TRUE(pkg().isPackage());

  ASSERT_EQ(pkg().MVL9plus.literalCount(), 10);
  for (int32_t p = 0; p < 9; ++p) EXPECT_EQ(pkg().MVL9plus.literal(p), std::string("'") + kLiterals[p] + "'");
  EXPECT_EQ(pkg().MVL9plus.literal(9), "error");

  ASSERT_EQ(pkg().mvl9_to_char.size(), 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(pkg().mvl9_to_char.value()), 9), kLiterals);

  // Only the nine upper-case literals are recognised; lower case and 128..255 are not.
  ASSERT_EQ(pkg().char_to_mvl9.size(), 256);
  ASSERT_EQ(pkg().char_to_mvl9plus.size(), 256);
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    const std::size_t p = c == 0 ? std::string::npos : kLiterals.find(char(c));
    // An unknown character gives 0 in the first table, the same code as a real 'U', and 9 in the
    // second, the position of error in MVL9plus. So char_to_mvl9plus alone can tell a bad
    // character from 'U': 'x' gives 0 and 9, 'U' gives 0 and 0.
    EXPECT_EQ(pkg().char_to_mvl9.value()[c], p == std::string::npos ? Byte(0) : Byte(p));
    EXPECT_EQ(pkg().char_to_mvl9plus.value()[c], p == std::string::npos ? Byte(9) : Byte(p));
  }
}

TEST_F(StdLogicTextio, SecondObjectBuildsAndDestroys) {
  auto* other = new Ieee_std_logic_textio(ZelkString("other"));
  EXPECT_STREQ(other->declName(), "other");
  // The second object has to fill its tables too, here 'H' with code 7, and deleting it must leave
  // the global package usable for later tests.
  EXPECT_EQ(other->char_to_mvl9plus.value()[int('H')], 7);
  delete other;
}

// ---- READ of STD_ULOGIC ----------------------------------------------------------------------

struct LogicCase {
  const char* line;
  bool good;
  char value;  // 0: VALUE is not written
  const char* rest;
  std::vector<std::string> reports;
};

TEST_F(StdLogicTextio, ReadStdULogicWithGood) {
  // Blanks, tabs and carriage returns ahead of the character are skipped, and one character is
  // consumed: "  \tH1" gives 'H' and leaves "1". A bad character is consumed as well, with 'U'
  // stored and GOOD FALSE. With nothing to read VALUE keeps its 5. \xC8 is code 200, which is
  // negative as a signed char, so it checks that the table index is taken as unsigned.
  const std::vector<LogicCase> cases = {
      {"  \tH1", true, 'H', "1", {}},
      {"-Z", true, '-', "Z", {}},
      {"\r0", true, '0', "", {}},
      {"x", false, 'U', "", {}},
      {"h", false, 'U', "", {}},
      {"\xC8", false, 'U', "", {}},
      {"", false, 0, "", {}},
      {"   ", false, 0, "", {}},
      {kNull, false, 0, kNull, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line ? std::string("line \"") + c.line + "\"" : "null line");
    setLine(c.line);
    // 5 is 'W', which no row expects, and 7 is neither FALSE nor TRUE, so a variable that was not
    // written shows up.
    Byte value = 5, good = 7;
    EXPECT_EQ(reportsOf([&] { pkg().Gt(nullptr, L, value, good); }), c.reports);
    EXPECT_EQ(good, c.good ? 1 : 0);
    EXPECT_EQ(value, c.value ? Byte(kLiterals.find(c.value)) : 5);
    EXPECT_EQ(rest(), restOf(c.rest));
  }
}

TEST_F(StdLogicTextio, ReadStdULogic) {
  const std::vector<LogicCase> cases = {
      {"  \tH1", true, 'H', "1", {}},
      {"\rW", true, 'W', "", {}},
      {"x", true, 'U', "", {badLogic("x")}},
      {"z0", true, 'U', "0", {badLogic("z")}},
      // An exhausted line gives '?', a null line leaves NUL (dropped from the message).
      {"", true, 'U', "", {E, badLogic("?")}},
      {"  ", true, 'U', "", {E, badLogic("?")}},
      {kNull, true, 'U', kNull, {badLogic("")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line ? std::string("line \"") + c.line + "\"" : "null line");
    setLine(c.line);
    Byte value = 5;
    // Without GOOD the failure has to show in the report, and VALUE becomes 'U' even for an
    // exhausted or null line, where the form with GOOD leaves it alone.
    EXPECT_EQ(reportsOf([&] { pkg().Gh(nullptr, L, value); }), c.reports);
    EXPECT_EQ(value, Byte(kLiterals.find(c.value)));
    EXPECT_EQ(rest(), restOf(c.rest));
  }
}

// ---- READ of STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR ------------------------------------------

struct VectorCase {
  const char* line;
  bool good;
  const char* value;  // null: VALUE is not written
  const char* rest;
  std::vector<std::string> reports;
};

// Runs a READ of a four-element vector, VALUE ascending and descending (filled from the left
// element either way); VALUE starts as "WWWW".
using VectorRead = std::function<void(ZelkAccessVar&, Vec&, Byte* good)>;

class StdLogicTextioVector : public StdLogicTextio {
 protected:
  // The cases run in the given order, once for each direction, and state the package keeps between
  // reads carries over from one to the next. good is checked, and its pointer passed, when
  // withGood is set; read functions for the other form get null and must not touch it. An
  // untouched VALUE is expected as n times 'W'.
  void run(const std::vector<VectorCase>& cases, bool withGood, const VectorRead& read, std::size_t n = 4) {
    for (int32_t dir : {int32_t(Zelk::Ascending), int32_t(Zelk::Descending)}) {
      for (const auto& c : cases) {
        SCOPED_TRACE((c.line ? std::string("line \"") + c.line + "\"" : "null line") + " dir " +
                     std::to_string(dir));
        setLine(c.line);
        Vec value = sized(n, 5, dir);
        Byte good = 7;
        EXPECT_EQ(reportsOf([&] { read(L, value, withGood ? &good : nullptr); }), c.reports);
        if (withGood) {
          EXPECT_EQ(good, c.good ? 1 : 0);
        }
        EXPECT_EQ(logicText(value), c.value ? c.value : std::string(n, 'W'));
        EXPECT_EQ(rest(), restOf(c.rest));
      }
    }
  }
};

// The first character is read alone and the other three as one string, which explains the
// remainders. "x101" stops after the first and leaves "101". "1x01" and "10hz" have the string
// read before it is checked, so nothing is left. "10" has one character for a string of three:
// that read fails without consuming it, and "0" stays.
TEST_F(StdLogicTextioVector, ReadStdULogicVectorWithGood) {
  run(
      {
          {"10HZ", true, "10HZ", "", {}},
          {"  -WLX01", true, "-WLX", "01", {}},
          // TEXTIO READ of STRING drops the blanks after the first character.
          {"1 0HZ", true, "10HZ", "", {}},
          {"1\t 0HZ", true, "10HZ", "", {}},
          // Too few characters: VALUE untouched, the first character consumed.
          {"10", false, nullptr, "0", {}},
          // An invalid character: all 'U'; after the first one the rest of the line stays.
          {"1x01", false, "UUUU", "", {}},
          {"x101", false, "UUUU", "101", {}},
          {"10hz", false, "UUUU", "", {}},
          {"", false, nullptr, "", {}},
          {"  ", false, nullptr, "", {}},
          {kNull, false, nullptr, kNull, {}},
      },
      true, [](ZelkAccessVar& L, Vec& v, Byte* good) { IeeeStd_logic_textio->GK(nullptr, L, v.p(), v.b(), *good); });
}

// The reports tell where the read stopped. "" fails on the first character, which comes out as
// '?'; "1" gets past it and finds the line empty for the string; "10" finds a string that is too
// short. In the last two the NUL characters then fail as logic values, reported once, and VALUE
// ends as all 'U' in each of them.
TEST_F(StdLogicTextioVector, ReadStdULogicVector) {
  run(
      {
          {"10HZ", true, "10HZ", "", {}},
          {"1 0HZ x", true, "10HZ", " x", {}},
          {"1x01", false, "UUUU", "", {badVector("x")}},
          {"x101", false, "UUUU", "101", {badVector("x")}},
          // Too few characters leave the string all NUL, which then fails.
          {"10", false, "UUUU", "0", {kShortString, badVector("")}},
          {"", false, "UUUU", "", {E, badVector("?")}},
          {"1", false, "UUUU", "", {E, badVector("")}},
          {kNull, false, "UUUU", kNull, {badVector("")}},
      },
      false, [](ZelkAccessVar& L, Vec& v, Byte*) { IeeeStd_logic_textio->GB(nullptr, L, v.p(), v.b()); });
}

TEST_F(StdLogicTextioVector, ShortLineAfterGoodReadKeepsNoOldCharacters) {
  // The string static still held "0HZ" from the first read; a short line must not reuse it.
  auto read = [](ZelkAccessVar& L, Vec& v, Byte*) { IeeeStd_logic_textio->GB(nullptr, L, v.p(), v.b()); };
  // The order of the rows matters: the first leaves "0HZ" in the string, the second reads '0' and
  // then finds one character where three are needed. With the old characters still there it would
  // yield "00HZ" in place of a failure.
  run({{"10HZ", true, "10HZ", "", {}}, {"01", false, "UUUU", "1", {kShortString, badVector("")}}}, false, read);
  auto readGood = [](ZelkAccessVar& L, Vec& v, Byte* good) {
    IeeeStd_logic_textio->GK(nullptr, L, v.p(), v.b(), *good);
  };
  run({{"10HZ", true, "10HZ", "", {}}, {"01", false, nullptr, "1", {}}}, true, readGood);
}

TEST_F(StdLogicTextioVector, ReadOneElementVector) {
  auto readGood = [](ZelkAccessVar& L, Vec& v, Byte* good) {
    IeeeStd_logic_textio->GK(nullptr, L, v.p(), v.b(), *good);
  };
  // With one element nothing remains to be read after the first character, so no string read takes
  // place and the rest of the line is untouched, blanks included: " 0 1" leaves " 1" below.
  run({{"  H1", true, "H", "1", {}}, {"q1", false, "U", "1", {}}, {"", false, nullptr, "", {}}}, true, readGood,
      1);
  auto read = [](ZelkAccessVar& L, Vec& v, Byte*) { IeeeStd_logic_textio->GB(nullptr, L, v.p(), v.b()); };
  run({{" 0 1", true, "0", " 1", {}}, {"q", false, "U", "", {badVector("q")}}}, false, read, 1);
}

// The rows "", "10" and the null line are the ones where the STD_ULOGIC_VECTOR form with GOOD
// leaves VALUE at 'W'; here it has to become all 'U' in them, while GOOD is still FALSE.
TEST_F(StdLogicTextioVector, ReadStdLogicVectorAlwaysAssigns) {
  // A read that leaves its value alone still gives all 'U'.
  run(
      {
          {"10HZ", true, "10HZ", "", {}},
          {"", false, "UUUU", "", {}},
          {"10", false, "UUUU", "0", {}},
          {"1x01", false, "UUUU", "", {}},
          {kNull, false, "UUUU", kNull, {}},
      },
      true, [](ZelkAccessVar& L, Vec& v, Byte* good) { IeeeStd_logic_textio->G1u(nullptr, L, v.p(), v.b(), *good); });
  run(
      {
          {" 01LH", true, "01LH", "", {}},
          {"1x01", false, "UUUU", "", {badVector("x")}},
          {"", false, "UUUU", "", {E, badVector("?")}},
      },
      false, [](ZelkAccessVar& L, Vec& v, Byte*) { IeeeStd_logic_textio->G1j(nullptr, L, v.p(), v.b()); });
}

// A null VALUE is never written: the failed index check on its first element is reported.
TEST_F(StdLogicTextio, ReadNullVector) {
  const std::string indexError = "Error: index 0 out of range 0 to -1";
  struct Case {
    const char* name;
    std::function<void(Byte*, const ZelkConstraints*, Byte&)> read;
    const char* line;
    bool hasGood;
    const char* rest;
    std::vector<std::string> reports;
  };
  // A valid character gets as far as the store into element 0 and brings the index error; a bad
  // one does not, and gives just its own outcome. In both cases one character is consumed, so "1
  // x" leaves " x".
  const std::vector<Case> cases = {
      {"GK", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().GK(nullptr, L, v, b, g); }, "1 x", true, " x",
       {indexError}},
      {"GK bad", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().GK(nullptr, L, v, b, g); }, "x1", true,
       "1", {}},
      {"GB", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().GB(nullptr, L, v, b); }, "1 x", false, " x",
       {indexError}},
      {"GB bad", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().GB(nullptr, L, v, b); }, "x", false, "",
       {badVector("x")}},
      {"G1u", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().G1u(nullptr, L, v, b, g); }, "Z", true, "",
       {indexError}},
      {"G1j", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().G1j(nullptr, L, v, b); }, "Z", false, "",
       {indexError}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setLine(c.line);
    // Four real bytes lie behind the null bounds, so a write through the pointer would change
    // guard and not stray memory. An empty Vec could hand over a null pointer instead.
    std::vector<Byte> guard(4, 5);
    const ZelkConstraints nullBounds(0, -1, Zelk::Ascending);
    // Starts as TRUE, so the FALSE expected below has to be written by the read, even for a line
    // with a valid character.
    Byte good = 1;
    EXPECT_EQ(reportsOf([&] { c.read(guard.data(), &nullBounds, good); }), c.reports);
    if (c.hasGood) {
      EXPECT_EQ(good, 0);
    }
    EXPECT_EQ(guard, std::vector<Byte>(4, 5));
    EXPECT_EQ(rest(), c.rest);
  }
}

// ---- WRITE of logic values -------------------------------------------------------------------

TEST_F(StdLogicTextio, WriteStdULogic) {
  for (Byte v = 0; v < 9; ++v) {
    setLine(kNull);
    pkg().GZ(nullptr, L, v, 0, 0);
    EXPECT_EQ(rest(), std::string(1, kLiterals[v]));
  }
  setLine("a=");
  // Fields are appended in order: 7 is 'H', padded to "  H", and 6 is 'L', padded to "L  ", which
  // makes "a=  HL  ".
  pkg().GZ(nullptr, L, 7, 0, 3);  // RIGHT
  pkg().GZ(nullptr, L, 6, 1, 3);  // LEFT
  EXPECT_EQ(rest(), "a=  HL  ");
}

TEST_F(StdLogicTextio, WriteVectors) {
  struct Case {
    std::string value;
    int32_t dir;
    Byte justified;
    int32_t field;
    const char* line;
    std::string result;
  };
  // Elements are written from left to right whatever the direction. A field wider than the value
  // pads it, on the left for 0 and on the right for 1; a narrower one does not cut it, so HHLL
  // stays whole in a field of 2. A null vector still writes its field, two blanks after "x".
  const std::vector<Case> cases = {
      {"UX01ZWLH-", Zelk::Ascending, 0, 0, kNull, "UX01ZWLH-"},
      {"UX01ZWLH-", Zelk::Descending, 0, 0, "v=", "v=UX01ZWLH-"},
      {"10Z", Zelk::Descending, 0, 6, "", "   10Z"},
      {"10Z", Zelk::Ascending, 1, 6, kNull, "10Z   "},
      {"HHLL", Zelk::Descending, 0, 2, kNull, "HHLL"},
      {"", Zelk::Ascending, 0, 2, "x", "x  "},
  };
  for (const auto& c : cases) {
    for (bool logicVector : {false, true}) {
      SCOPED_TRACE(c.value + (logicVector ? " std_logic_vector" : " std_ulogic_vector"));
      setLine(c.line);
      Vec v = logic(c.value, c.dir);
      if (logicVector)
        pkg().G1G(nullptr, L, v.p(), v.b(), c.justified, c.field);
      else
        pkg().G1b(nullptr, L, v.p(), v.b(), c.justified, c.field);
      EXPECT_EQ(rest(), c.result);
    }
  }
}

// ---- Digit procedures ------------------------------------------------------------------------

TEST_F(StdLogicTextio, DigitProcedures) {
  const std::string hex = "0123456789ABCDEF";
  const std::string oct = "01234567";
  const ZelkConstraints quadBounds(3, 0, Zelk::Descending), triBounds(2, 0, Zelk::Descending);
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    // 5 is no bit, so a bad digit must leave sums of 4 * 5 = 20 and 3 * 5 = 15.
    Byte quad[4] = {5, 5, 5, 5}, tri[3] = {5, 5, 5};
    Byte good = 7;
    pkg().F9I(nullptr, Byte(c), quad, &quadBounds, good, 0);
    // Hex digits are accepted in upper and lower case, so the expected value is looked up under
    // the upper-case letter.
    std::size_t v = c == 0 ? std::string::npos : hex.find(char(std::toupper(c)));
    if (v == std::string::npos) {
      EXPECT_EQ(good, 0);
      EXPECT_EQ(quad[0] + quad[1] + quad[2] + quad[3], 20);  // not written
    } else {
      EXPECT_EQ(good, 1);
      // The left element carries the highest weight: 'A' gives 1010, 8 + 2 = 10. For octal '5' it
      // is 101, 4 + 1 = 5.
      EXPECT_EQ(quad[0] * 8 + quad[1] * 4 + quad[2] * 2 + quad[3], int(v));
    }
    good = 7;
    pkg().Fj0(nullptr, Byte(c), tri, &triBounds, good, 0);
    v = c == 0 ? std::string::npos : oct.find(char(c));
    if (v == std::string::npos) {
      EXPECT_EQ(good, 0);
      EXPECT_EQ(tri[0] + tri[1] + tri[2], 15);
    } else {
      EXPECT_EQ(good, 1);
      EXPECT_EQ(tri[0] * 4 + tri[1] * 2 + tri[2], int(v));
    }
  }
  // With ISSUE_ERROR the bad digit is reported.
  Byte quad[4], tri[3], good;
  EXPECT_EQ(reportsOf([&] { pkg().F9I(nullptr, 'g', quad, &quadBounds, good, 1); }),
            std::vector<std::string>{badHex("g")});
  EXPECT_EQ(reportsOf([&] { pkg().Fj0(nullptr, '9', tri, &triBounds, good, 1); }),
            std::vector<std::string>{badOct("9")});
}

// ---- HREAD and OREAD of BIT_VECTOR -----------------------------------------------------------

struct DigitsCase {
  int32_t n;
  const char* line;
  const char* value;  // null: VALUE is not written (and GOOD is FALSE)
  const char* rest;
  std::vector<std::string> reports;      // the form without GOOD
  std::vector<std::string> goodReports;  // the form with GOOD: TEXTIO's own only
};

using BitRead = void (Ieee_std_logic_textio::*)(Zelk__s7*, ZelkAccessVar&, Byte*, const ZelkConstraints*);
using BitReadGood = void (Ieee_std_logic_textio::*)(Zelk__s7*, ZelkAccessVar&, Byte*, const ZelkConstraints*,
                                                     Byte&);

class StdLogicTextioDigits : public StdLogicTextio {
 protected:
  // Both forms are run on a fresh line and a fresh VALUE. The filler 7 is no bit, so bitText shows
  // an untouched VALUE as n question marks. A row without a value also expects GOOD to be FALSE,
  // so failing rows need no extra column.
  void run(const std::vector<DigitsCase>& cases, BitRead plain, BitReadGood withGood) {
    for (const auto& c : cases) {
      for (bool good : {false, true}) {
        SCOPED_TRACE((c.line ? std::string("line \"") + c.line + "\"" : "null line") + " n " +
                     std::to_string(c.n) + (good ? " with GOOD" : ""));
        setLine(c.line);
        Vec value = sized(std::size_t(c.n), 7);
        Byte g = 7;
        auto reports = reportsOf([&] {
          if (good)
            (pkg().*withGood)(nullptr, L, value.p(), value.b(), g);
          else
            (pkg().*plain)(nullptr, L, value.p(), value.b());
        });
        EXPECT_EQ(reports, good ? c.goodReports : c.reports);
        if (good) {
          EXPECT_EQ(g, c.value ? 1 : 0);
        }
        EXPECT_EQ(bitText(value), c.value ? c.value : std::string(std::size_t(c.n), '?'));
        EXPECT_EQ(rest(), restOf(c.rest));
      }
    }
  }
};

// A VALUE of n bits takes n / 4 digits: 12 bits use three, and "1 A3" gives 0001 1010 0011, with
// the blank dropped. Four bits take one digit, so "FF" leaves "F". The length is checked before
// the line is touched. The first digit is read alone and the others as a string, so "G1" leaves
// "1", "1G" leaves nothing, and "12" for 12 bits fails on the string with "2" left.
TEST_F(StdLogicTextioDigits, HreadBitVector) {
  run(
      {
          {8, "  1a", "00011010", "", {}, {}},
          {12, "1 A3", "000110100011", "", {}, {}},
          {16, "dEaD;", "1101111010101101", ";", {}, {}},
          {4, "FF", "1111", "F", {}, {}},
          {4, "\t\r9", "1001", "", {}, {}},
          // A length that is no multiple of 4: nothing is read.
          {6, "1a", nullptr, "1a", {kHexOdd}, {}},
          {1, "1", nullptr, "1", {kHexOdd}, {}},
          // A bad digit: VALUE keeps its value, what was read stays consumed.
          {8, "1G", nullptr, "", {badHex("G")}, {}},
          {8, "G1", nullptr, "1", {badHex("G")}, {}},
          {8, "1", nullptr, "", {kHexString}, {}},
          {12, "12", nullptr, "2", {kHexString}, {}},
          {8, "", nullptr, "", {E, badHex("?")}, {E}},
          {8, kNull, nullptr, kNull, {badHex("")}, {}},
      },
      &Ieee_std_logic_textio::FbX, &Ieee_std_logic_textio::FdR);
}

// Three bits for a digit: "53" is 101 011, and '8' and 'A' are refused. With 3 bits the single
// digit ends the read, so " 7 1" keeps " 1", blank included.
TEST_F(StdLogicTextioDigits, OreadBitVector) {
  run(
      {
          {6, "53", "101011", "", {}, {}},
          {3, " 7 1", "111", " 1", {}, {}},
          {9, "1 23", "001010011", "", {}, {}},
          {5, "12", nullptr, "12", {kOctOdd}, {}},
          {6, "58", nullptr, "", {badOct("8")}, {}},
          {6, "A5", nullptr, "5", {badOct("A")}, {}},
          {6, "5", nullptr, "", {kOctString}, {}},
          {6, "", nullptr, "", {E, badOct("?")}, {E}},
          {6, kNull, nullptr, kNull, {badOct("")}, {}},
      },
      &Ieee_std_logic_textio::Fk2, &Ieee_std_logic_textio::FmV);
}

// A null VALUE: the slice of the first digit's bits fails its check, which is reported for
// each bound; nothing is written.
TEST_F(StdLogicTextioDigits, ReadNullVector) {
  struct Case {
    const char* name;
    std::function<void(Byte*, const ZelkConstraints*, Byte&)> read;
    bool hasGood;
    std::vector<std::string> reports;
  };
  const std::string hex = "Error: index 3 out of range 0 to -1", oct = "Error: index 2 out of range 0 to -1";
  const std::string first = "Error: index 0 out of range 0 to -1";
  const std::vector<Case> cases = {
      {"FbX", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().FbX(nullptr, L, v, b); }, false, {first, hex}},
      {"FdR", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().FdR(nullptr, L, v, b, g); }, true,
       {first, hex}},
      {"Fk2", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().Fk2(nullptr, L, v, b); }, false, {first, oct}},
      {"FmV", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().FmV(nullptr, L, v, b, g); }, true,
       {first, oct}},
      {"G1N", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().G1N(nullptr, L, v, b); }, false, {first, hex}},
      {"G2r", [&](Byte* v, const ZelkConstraints* b, Byte& g) { pkg().G2r(nullptr, L, v, b, g); }, true,
       {first, hex}},
      {"G3d", [&](Byte* v, const ZelkConstraints* b, Byte&) { pkg().G3d(nullptr, L, v, b); }, false, {first, oct}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A length of 0 passes the length check, so one digit is still read before the slice fails. 5
    // is valid in both bases, and after the skipped blank and the digit "x" is left.
    setLine(" 5x");
    std::vector<Byte> guard(4, 5);
    const ZelkConstraints nullBounds(-1, 0, Zelk::Descending);
    Byte good = 1;
    EXPECT_EQ(reportsOf([&] { c.read(guard.data(), &nullBounds, good); }), c.reports);
    if (c.hasGood) {
      EXPECT_EQ(good, 0);
    }
    EXPECT_EQ(guard, std::vector<Byte>(4, 5));
    EXPECT_EQ(rest(), "x");
  }
}

// ---- HREAD and OREAD of STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR -------------------------------

// VALUE := To_X01 of what was read, whatever happened: a failed read gives all '0'.
TEST_F(StdLogicTextio, ReadLogicVectorForms) {
  using Plain = void (Ieee_std_logic_textio::*)(Zelk__s7*, ZelkAccessVar&, Byte*, const ZelkConstraints*);
  using Good = void (Ieee_std_logic_textio::*)(Zelk__s7*, ZelkAccessVar&, Byte*, const ZelkConstraints*, Byte&);
  struct Form {
    const char* name;
    Plain plain;
    Good good;
    bool hex;
  };
  const std::vector<Form> forms = {
      {"HREAD std_ulogic_vector", &Ieee_std_logic_textio::G1N, &Ieee_std_logic_textio::G1X, true},
      {"HREAD std_logic_vector", &Ieee_std_logic_textio::G2g, &Ieee_std_logic_textio::G2r, true},
      {"OREAD std_ulogic_vector", &Ieee_std_logic_textio::G2K, &Ieee_std_logic_textio::G2U, false},
      {"OREAD std_logic_vector", &Ieee_std_logic_textio::G3d, &Ieee_std_logic_textio::G3n, false},
  };
  struct Case {
    const char* hexLine;
    const char* octLine;
    bool good;
    const char* value;  // hexadecimal (8 elements) / octal (6 elements)
    std::vector<std::string> hexReports, octReports;
  };
  // The digits come out as 1a = 0001 1010 and 53 = 101 011. The filler 'W' would pass through
  // To_X01 as 'X', so the '0' expected after a failure cannot come from the old VALUE.
  const std::vector<Case> cases = {
      {" 1a", " 53", true, "00011010|101011", {}, {}},
      {"1G", "58", false, "00000000|000000", {badHex("G")}, {badOct("8")}},
      {"1", "5", false, "00000000|000000", {kHexString}, {kOctString}},
      {"", "", false, "00000000|000000", {E, badHex("?")}, {E, badOct("?")}},
  };
  for (const auto& f : forms) {
    for (const auto& c : cases) {
      for (bool withGood : {false, true}) {
        for (int32_t dir : {int32_t(Zelk::Ascending), int32_t(Zelk::Descending)}) {
          const char* line = f.hex ? c.hexLine : c.octLine;
          SCOPED_TRACE(std::string(f.name) + " line \"" + line + "\"" + (withGood ? " with GOOD" : "") + " dir " +
                       std::to_string(dir));
          setLine(line);
          Vec value = sized(f.hex ? 8 : 6, 5, dir);
          Byte good = 7;
          auto reports = reportsOf([&] {
            if (withGood)
              (pkg().*f.good)(nullptr, L, value.p(), value.b(), good);
            else
              (pkg().*f.plain)(nullptr, L, value.p(), value.b());
          });
          const std::string all = c.value;
          // value holds eight elements for hex, then '|' at position 8, then six for octal, hence
          // the start at 9.
          EXPECT_EQ(logicText(value), f.hex ? all.substr(0, 8) : all.substr(9));
          if (withGood) {
            EXPECT_EQ(good, c.good ? 1 : 0);
            EXPECT_EQ(reports.size(), std::string(line).empty() ? 1u : 0u);  // TEXTIO's empty-line message
          } else {
            EXPECT_EQ(reports, f.hex ? c.hexReports : c.octReports);
          }
        }
      }
    }
  }
  // A length that is no multiple of 4 (3) also gives all '0'.
  setLine("12");
  Vec value = sized(6, 5);
  // Six elements suit octal but not hex, so the read gives up before touching the line, which
  // keeps "12".
  EXPECT_EQ(reportsOf([&] { pkg().G2g(nullptr, L, value.p(), value.b()); }), std::vector<std::string>{kHexOdd});
  EXPECT_EQ(logicText(value), "000000");
  EXPECT_EQ(rest(), "12");
  // A new VALUE is needed because the read above overwrote the old one with '0'. Four elements
  // suit hex but not octal; the form with GOOD says so through GOOD alone.
  value = sized(4, 5);
  Byte good = 7;
  EXPECT_TRUE(reportsOf([&] { pkg().G3n(nullptr, L, value.p(), value.b(), good); }).empty());
  EXPECT_EQ(good, 0);
  EXPECT_EQ(logicText(value), "0000");
}

// ---- HWRITE and OWRITE -----------------------------------------------------------------------

TEST_F(StdLogicTextio, WriteBitVectorDigits) {
  struct Case {
    bool hex;
    std::string value;
    Byte justified;
    int32_t field;
    const char* line;
    std::string result;
    std::vector<std::string> reports;
  };
  const std::string hexOdd = "Error: HWRITE Error: Trying to read vector with an odd (non multiple of 4) length";
  const std::string octOdd = "Error: OWRITE Error: Trying to read vector with an odd (non multiple of 3) length";
  // A bad length writes nothing: "x" stays as it is, and a null line is not even created. A null
  // value has length 0, which passes the check, and its field is filled with blanks. Digits are
  // formed from the left: 111 000 001 gives 701, padded to "701  " in a left-justified field of 5.
  const std::vector<Case> cases = {
      {true, "00011010", 0, 0, kNull, "1A", {}},
      {true, "1101111010101101", 0, 0, "x=", "x=DEAD", {}},
      {true, "11111110", 0, 4, kNull, "  FE", {}},
      {true, "11111110", 1, 4, kNull, "FE  ", {}},
      {true, "000110", 0, 0, "x", "x", {hexOdd}},
      {true, "", 0, 3, kNull, "   ", {}},
      {false, "101011", 0, 0, kNull, "53", {}},
      {false, "111000001", 1, 5, "o", "o701  ", {}},
      {false, "1010", 0, 0, kNull, "<null>", {octOdd}},
      {false, "", 1, 2, "", "  ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.hex ? "HWRITE " : "OWRITE ") + c.value);
    setLine(c.line);
    Vec v = bits(c.value, Zelk::Ascending);
    auto reports = reportsOf([&] {
      if (c.hex)
        pkg().FfL(nullptr, L, v.p(), v.b(), c.justified, c.field);
      else
        pkg().FpQ(nullptr, L, v.p(), v.b(), c.justified, c.field);
    });
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(rest(), c.result);
  }
}

// 'X', 'Z' and every value but '1' and 'H' are written as a 0 bit.
TEST_F(StdLogicTextio, WriteLogicVectorDigits) {
  using Write = void (Ieee_std_logic_textio::*)(Zelk__s7*, ZelkAccessVar&, const Byte*, const ZelkConstraints*,
                                                Byte, int32_t);
  struct Case {
    Write write;
    const char* name;
    std::string value;
    std::string result;
    std::vector<std::string> reports;
  };
  const std::string hexOdd = "Error: HWRITE Error: Trying to read vector with an odd (non multiple of 4) length";
  const std::string octOdd = "Error: OWRITE Error: Trying to read vector with an odd (non multiple of 3) length";
  // The elements are first turned into bits, then grouped from the left: HLWH-U01 becomes 1001
  // 0001, which prints as 91, and 1X0Z0H becomes 100 001, which prints as 41. A bad length, such
  // as 3 for hex or 4 for octal, leaves the empty line empty.
  const std::vector<Case> cases = {
      {&Ieee_std_logic_textio::G29, "HWRITE std_ulogic_vector", "1X0Z", "8", {}},
      {&Ieee_std_logic_textio::G29, "HWRITE std_ulogic_vector", "HLWH-U01", "91", {}},
      {&Ieee_std_logic_textio::G29, "HWRITE std_ulogic_vector", "1X0", "", {hexOdd}},
      {&Ieee_std_logic_textio::G2D, "HWRITE std_logic_vector", "1X0Z", "8", {}},
      {&Ieee_std_logic_textio::G2D, "HWRITE std_logic_vector", "11", "", {hexOdd}},
      {&Ieee_std_logic_textio::G36, "OWRITE std_ulogic_vector", "1X0Z0H", "41", {}},
      {&Ieee_std_logic_textio::G36, "OWRITE std_ulogic_vector", "1X0Z", "", {octOdd}},
      {&Ieee_std_logic_textio::G3A, "OWRITE std_logic_vector", "HHLWZ1", "61", {}},
      {&Ieee_std_logic_textio::G3A, "OWRITE std_logic_vector", "HH", "", {octOdd}},
  };
  for (const auto& c : cases) {
    for (int32_t dir : {int32_t(Zelk::Ascending), int32_t(Zelk::Descending)}) {
      SCOPED_TRACE(std::string(c.name) + " " + c.value + " dir " + std::to_string(dir));
      setLine("");
      Vec v = logic(c.value, dir);
      EXPECT_EQ(reportsOf([&] { (pkg().*c.write)(nullptr, L, v.p(), v.b(), 0, 0); }), c.reports);
      EXPECT_EQ(rest(), c.result);
    }
  }
}

}  // namespace

// STRING objects (what a LINE designates) and the number and case utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "kernel/zelk.h"

namespace {

// Checks the in-place edits of a string object, then number parsing and case-insensitive
// comparison. Each string test builds its subject with makeString, edits it, and reads the
// characters back through contents; many also call expectBounds, so an edit that changes the text
// but leaves stale constraints fails. Calls within one test often build on what the previous call
// left, so their order matters. The utility tests share no state.
std::unique_ptr<ZelkStringVar> makeString(const std::string& text) {
  // Empty text gives the bounds 1 to 0, a null range of length 0, and the constructor then gets a
  // null pointer as its data.
  ZelkConstraints bounds(1, int32_t(text.size()), Zelk::Ascending);
  return std::make_unique<ZelkStringVar>("s", ZelkStandardPkg::String, &bounds,
                                         text.empty() ? nullptr : text.data(), false);
}

std::string contents(const ZelkStringVar& s) { return s.toString().str(); }

// The bounds of a line are always 1 to its length.
void expectBounds(ZelkStringVar& s, int32_t n) {
  // A failed ASSERT leaves only this helper, which keeps the lines below from dereferencing null;
  // the calling test goes on.
  ASSERT_NE(s.constraints(), nullptr);
  EXPECT_EQ(s.constraints()->left(), 1);
  EXPECT_EQ(s.constraints()->right(), n);
  EXPECT_EQ(s.constraints()->direction(), Zelk::Ascending);
  EXPECT_EQ(s.constraints()->length(), n);
  EXPECT_EQ(s.length(), n);
}

TEST(StringVar, RemoveHeadClampsAndKeepsBoundsFromOne) {
  struct Case {
    std::string text;
    int32_t count;
    std::string rest;
  };
  // A count past the end empties the string, and zero or a negative count removes nothing. Taking
  // 2 from "abcdef" must leave bounds 1 to 4, not 3 to 6.
  const Case cases[] = {
      {"abcdef", 2, "cdef"}, {"abc", 3, ""}, {"abc", 10, ""}, {"abc", 0, "abc"}, {"abc", -4, "abc"}, {"", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
    auto s = makeString(c.text);
    s->removeHead(c.count);
    EXPECT_EQ(contents(*s), c.rest);
    expectBounds(*s, int32_t(c.rest.size()));
  }
}

TEST(StringVar, RemoveLeadingSpaceDropsEveryKindOfWhiteSpace) {
  struct Case {
    std::string text, rest;
  };
  // The first literal is split after \xA0 because a hex escape takes every hex digit that follows,
  // and a, b and c are hex digits.
  const Case cases[] = {
      {" \t\r\n\v\f\xA0" "abc d", "abc d"},
      {"abc ", "abc "},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    auto s = makeString(c.text);
    s->removeLeadingSpace();
    EXPECT_EQ(contents(*s), c.rest);
    expectBounds(*s, int32_t(c.rest.size()));
  }
}

TEST(StringVar, GetTokenTakesOneWordAndLeavesWhatFollows) {
  auto s = makeString("  12\t3.5 abc");
  char token[32];
  ASSERT_TRUE(s->getToken(token, sizeof token));
  EXPECT_STREQ(token, "12");
  // The tab that ended the word stays in the string; the next call skips it as leading space.
  EXPECT_EQ(contents(*s), "\t3.5 abc");
  ASSERT_TRUE(s->getToken(token, sizeof token));
  EXPECT_STREQ(token, "3.5");
  ASSERT_TRUE(s->getToken(token, sizeof token));
  EXPECT_STREQ(token, "abc");
  EXPECT_EQ(s->length(), 0);
  EXPECT_FALSE(s->getToken(token, sizeof token));
  // A failed call still writes the buffer: "abc" from the call before must be gone.
  EXPECT_STREQ(token, "");

  auto empty = makeString("");
  EXPECT_FALSE(empty->getToken(token, sizeof token));

  auto blanks = makeString(" \t ");
  EXPECT_FALSE(blanks->getToken(token, sizeof token));
  // Blanks are consumed even though no token was found.
  EXPECT_EQ(blanks->length(), 0);
}

TEST(StringVar, GetTokenNeverWritesPastItsBuffer) {
  auto s = makeString("abcdefghij rest");
  char token[8];
  std::memset(token, '#', sizeof token);
  // The size includes the terminating NUL: 5 allows "abcd" plus NUL in bytes 0 to 4, so the '#' in
  // bytes 5 to 7 must survive.
  ASSERT_TRUE(s->getToken(token, 5));
  EXPECT_STREQ(token, "abcd");
  EXPECT_EQ(std::string(token + 5, 3), "###");
  // The whole token is taken, even the part that did not fit.
  EXPECT_EQ(contents(*s), " rest");
}

TEST(StringVar, AssignGrowsShrinksAndKeepsNulBytes) {
  auto s = makeString("abc");
  s->expandIfNeededAndAssign("a much longer line");
  EXPECT_EQ(contents(*s), "a much longer line");
  expectBounds(*s, 18);
  // The explicit length carries the text past its embedded NUL, where a C string would end.
  s->expandIfNeededAndAssign("x\0y", 3);
  EXPECT_EQ(contents(*s), std::string("x\0y", 3));
  expectBounds(*s, 3);
  s->expandIfNeededAndAssign("");
  expectBounds(*s, 0);

  // A part of the string itself.
  auto t = makeString("0123456789");
  // The source lies inside the string's own storage, so the assignment must not destroy those
  // characters before it has read them.
  t->expandIfNeededAndAssign(t->getRawData() + 4, 3);
  EXPECT_EQ(contents(*t), "456");
}

TEST(StringVar, AppendAddsAtTheEnd) {
  auto s = makeString("");
  s->append("ab");
  s->append("c\0d", 3);
  s->append("", 0);
  EXPECT_EQ(contents(*s), std::string("abc\0d", 5));
  expectBounds(*s, 5);

  // Appending the string to itself, while its storage grows.
  auto t = makeString("xyz");
  // Each pass doubles the length, from 3 to 192 after six. The source pointer refers to the
  // storage before the call, so growth must not lose it before the copy.
  for (int i = 0; i < 6; ++i) t->append(t->getRawData(), t->length());
  EXPECT_EQ(t->length(), 3 * 64);
  EXPECT_EQ(contents(*t).substr(186), "xyzxyz");
}

TEST(StringVar, CopyRawDataCopiesOnlyWhatIsThere) {
  auto s = makeString("hello");
  char out[8] = {};
  EXPECT_EQ(s->copyRawData(out, 1, 3), 3);
  EXPECT_EQ(std::string(out, 3), "ell");
  // Only two characters remain from offset 3, so the count of 10 is cut to 2.
  EXPECT_EQ(s->copyRawData(out, 3, 10), 2);
  EXPECT_EQ(std::string(out, 2), "lo");
  EXPECT_EQ(s->copyRawData(out, 5, 1), 0);
  EXPECT_EQ(s->copyRawData(out, -1, 1), 0);
  EXPECT_EQ(s->copyRawData(out, 0, -1), 0);
}

TEST(Utils, GetInt) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;  // on failure: zero or not
  };
  // Failures come in two kinds: a well-formed number out of range leaves a nonzero value,
  // malformed text leaves zero.
  const Case cases[] = {
      {"12", true, 12},
      {"+7", true, 7},
      {"-0", true, 0},
      {"007", true, 7},
      {"1_000_000", true, 1000000},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 1},
      {"-2147483649", false, 1},
      {"123456789012345678901234567890", false, 1},
      {"1__0", false, 0},
      {"_1", false, 0},
      {"1_", false, 0},
      {"12a", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"- 1", false, 0},
      {"-", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at 99 means malformed text passes only if getInt itself stores zero.
    int32_t v = 99;
    EXPECT_EQ(ZelkUtils::getInt(c.text, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    } else {
      EXPECT_EQ(v != 0, c.value != 0);
    }
  }
}

TEST(Utils, GetReal) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Underflow is accepted as 0.0 but overflow is refused, as are "inf", "nan" and hexadecimal,
  // which strtod would take.
  const Case cases[] = {
      {"3.5", true, 3.5},     {"-0.25", true, -0.25}, {"3", true, 3.0},         {"+2.", true, 2.0},
      {".5", true, 0.5},      {"1e3", true, 1000.0},  {"1.5E-3", true, 1.5e-3}, {"2.5e+2", true, 250.0},
      {"1_000.5", true, 1000.5}, {"1e-400", true, 0.0}, {"0.1", true, 0.1},     {"1e400", false, 0},
      {"abc", false, 0},      {"1e", false, 0},       {".", false, 0},          {"-", false, 0},
      {"inf", false, 0},      {"nan", false, 0},      {"0x10", false, 0},       {"1.5ns", false, 0},
      {"1..5", false, 0},     {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double v = 99;
    EXPECT_EQ(ZelkUtils::getReal(c.text, v), c.ok);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(Utils, CaseInsensitiveCompare) {
  EXPECT_EQ(ZelkUtils::strcasecmp("NS", "ns"), 0);
  EXPECT_EQ(ZelkUtils::strcasecmp("Sec", "sEC"), 0);
  EXPECT_LT(ZelkUtils::strcasecmp("ns", "nsx"), 0);
  EXPECT_GT(ZelkUtils::strcasecmp("b", "A"), 0);
  EXPECT_EQ(ZelkUtils::strncasecmp("FALSEhood", "false", 5), 0);
  // "tru" ends before the fourth character, so its end is compared with 'e' and differs.
  EXPECT_NE(ZelkUtils::strncasecmp("tru", "true", 4), 0);
  EXPECT_EQ(ZelkUtils::strncasecmp("abc", "xyz", 0), 0);
}

}  // namespace

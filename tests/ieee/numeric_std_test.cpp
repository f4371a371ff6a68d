// numeric_std: the package object, TO_01, STD_MATCH and the logical operators; and the test
// support shared by the other numeric_std tests.
#include "numeric_std_test.h"

#include <sstream>

namespace nstd {

namespace {

// The two packages, built once in dependency order as the start-up builds them.
class Packages : public ::testing::Environment {
 public:
  // GoogleTest runs this before the first test. The std_logic_1164 package has to exist first,
  // because numeric_std's vector types use its std_logic as element type.
  void SetUp() override {
    IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
  }
};
// The initialiser registers the environment before main starts the tests, and GoogleTest takes
// ownership of it. The variable exists only to make that call happen.
[[maybe_unused]] const auto* const kPackages = ::testing::AddGlobalTestEnvironment(new Packages);

// The position of a character is its element code: 'U' is 0, '0' is 2, '1' is 3 and '-' is 8. Both
// code and S depend on this order.
constexpr char kLiterals[] = "UX01ZWLH-";

// An unknown character marks the test as failed but does not stop it; the 0 returned then stands
// for 'U'.
unsigned char code(char c) {
  for (unsigned char i = 0; i < 9; ++i)
    if (kLiterals[i] == c) return i;
  ADD_FAILURE() << "not a std_ulogic literal: " << c;
  return 0;
}

// The text is stored from left to right whichever direction is chosen; only the bounds differ.
// "1011" is 3 downto 0 or 0 to 3 over the same four bytes.
Vec make(const std::string& text, bool ascending) {
  Vec v;
  for (char c : text) v.bytes.push_back(code(c));
  // An empty text needs its own branch: the general forms would give -1 downto 0 or 0 to -1
  // instead of the null range 0 downto 1 that the tests expect.
  const int32_t n = int32_t(text.size());
  if (n == 0)
    v.bounds.setConstraints(0, 1, Zelk::Descending);
  else if (ascending)
    v.bounds.setConstraints(0, n - 1, Zelk::Ascending);
  else
    v.bounds.setConstraints(n - 1, 0, Zelk::Descending);
  // An empty text has pushed no bytes, and this gives the vector storage all the same; for longer
  // texts it changes nothing.
  v.bytes.reserve(1);
  return v;
}

}  // namespace

// The descending form is the usual operand; Asc serves to show that a result does not depend on
// the direction of its argument.
Vec V(const std::string& text) { return make(text, false); }
Vec Asc(const std::string& text) { return make(text, true); }

// A byte above 8 is no element code and shows as '?', so a stray value fails a text comparison
// instead of indexing past the literals.
std::string S(const unsigned char* v, int32_t length) {
  std::string s;
  for (int32_t i = 0; i < length; ++i) s += v[i] < 9 ? kLiterals[v[i]] : '?';
  return s;
}

// The member returns the elements and writes their bounds through its first argument, so the
// length can be read only after the call. The elements are copied into text, which leaves the
// result independent of the returned pointer.
Out call(BinOp op, const Vec& l, const Vec& r) {
  Out o;
  const unsigned char* p = (ns().*op)(&o.b, l.data(), l.b(), r.data(), r.b());
  o.v = S(p, o.b.length());
  return o;
}

Out call(VecIntOp op, const Vec& l, int32_t r) {
  Out o;
  const unsigned char* p = (ns().*op)(&o.b, l.data(), l.b(), r);
  o.v = S(p, o.b.length());
  return o;
}

Out call(IntVecOp op, int32_t l, const Vec& r) {
  Out o;
  const unsigned char* p = (ns().*op)(&o.b, l, r.data(), r.b());
  o.v = S(p, o.b.length());
  return o;
}

// The overloads differ in the type of op, so a braced list of member pointers needs a typed loop
// variable to pick one.
Out call(UnOp op, const Vec& l) {
  Out o;
  const unsigned char* p = (ns().*op)(&o.b, l.data(), l.b());
  o.v = S(p, o.b.length());
  return o;
}

// Lets GoogleTest print severity and text when two report lists differ.
std::ostream& operator<<(std::ostream& os, const Report& r) { return os << "{" << r.severity << ", " << r.text << "}"; }

// Reports are read from standard output, and GoogleTest allows only one such capture at a time, so
// a second start must wait for stop.
void Reports::start() {
  testing::internal::CaptureStdout();
  m_on = true;
}

// Ends the capture and turns the printed lines into reports in the order they appeared. Without a
// preceding start it returns an empty list.
std::vector<Report> Reports::stop() {
  std::vector<Report> out;
  if (!m_on) return out;
  m_on = false;
  std::istringstream lines(testing::internal::GetCapturedStdout());
  std::string line;
  // "** <Severity>: <time>+<delta> <path>: <text>"
  while (std::getline(lines, line)) {
    // Any line without this prefix is skipped, so other output does not count as a report.
    if (line.rfind("** ", 0) != 0) continue;
    // The first ": " ends the severity. In "** Warning: 0+0 top: text" it is at 10, so seven
    // characters from position 3 give "Warning".
    const std::size_t colon = line.find(": ");
    const std::string severity = line.substr(3, colon - 3);
    // The search resumes after the first separator and finds the one before the message.
    // Everything after it is kept, so a message may itself contain ": ", as "NUMERIC_STD.TO_01:
    // null detected" does.
    const std::size_t text = line.find(": ", colon + 2);
    // Any other word becomes 4, which is how the shift tests recognise the kernel's fatal end of a
    // run.
    int s = severity == "Note"      ? 0
            : severity == "Warning" ? 1
            : severity == "Error"   ? 2
            : severity == "Failure" ? 3
                                    : 4;
    out.push_back({s, text == std::string::npos ? "" : line.substr(text + 2)});
  }
  return out;
}

namespace {

// ---- Package object ---------------------------------------------------------------------------

TEST_F(NumericStd, PackageObjectHoldsItsTypesAndNullArrays) {
  Ieee_numeric_std& p = ns();
  EXPECT_STREQ(p.declName(), "NUMERIC_STD");
  EXPECT_EQ(p.unitName(), "NUMERIC_STD");
  EXPECT_TRUE(p.isPackage());
  // Types are compared by address: the two vector types share an element type but must be separate
  // objects.
  EXPECT_NE(&p.UNSIGNED, &p.SIGNED);
  EXPECT_EQ(p.UNSIGNED.elementType(), &IeeeStd_logic_1164->std_logic);
  EXPECT_EQ(p.SIGNED.indexType(), ZelkStandardPkg::Natural);
  // Both null arrays have the range 0 downto 1, the same one that functions returning a null
  // vector are expected to give.
  for (const Zelk__s4* n : {&p.nau, &p.nas}) {
    EXPECT_EQ(n->size(), 0);
    EXPECT_TRUE(bounds(*n->constraints(), 0, 1, Zelk::Descending));
  }
  EXPECT_EQ(p.nau.type(), &p.UNSIGNED);
  EXPECT_EQ(p.nas.type(), &p.SIGNED);
  EXPECT_EQ(p.no_warning.value()[0], 0);
  EXPECT_EQ(p.copyrightnotice.length(), 41);
  // One entry for each pair of the nine element values, 9 * 9.
  EXPECT_EQ(p.match_table.size(), 81);
}

TEST_F(NumericStd, MatchTableMatchesDontCareAndEqualStrengthlessValues) {
  // Entry (a, b) is byte 9a + b: TRUE when either is '-', or both read 0, or both read 1.
  const unsigned char* t = ns().match_table.value();
  for (int a = 0; a < 9; ++a) {
    for (int b = 0; b < 9; ++b) {
      // Codes 2 and 6 are '0' and 'L', so 'L' against '0' is byte 9 * 6 + 2 = 56 and must be 1.
      // 'Z' against itself, byte 40, must be 0.
      const bool zero = (a == 2 || a == 6) && (b == 2 || b == 6);
      const bool one = (a == 3 || a == 7) && (b == 3 || b == 7);
      EXPECT_EQ(t[9 * a + b], (a == 8 || b == 8 || zero || one) ? 1 : 0) << a << "," << b;
    }
  }
}

// ---- TO_01 ------------------------------------------------------------------------------------

TEST_F(NumericStd, To01StripsStrengthOrMapsEverythingOnAMetavalue) {
  struct Case {
    const char* in;
    unsigned char xmap;
    const char* out;
  };
  // The map value is an element code, so 0, 1 and 2 fill with 'U', 'X' and '0'. It plays no part
  // when each element reads as 0 or 1: "1HL0" simply becomes "1100".
  const Case cases[] = {
      {"1HL0", 1, "1100"}, {"10Z1", 1, "XXXX"}, {"U", 1, "X"},
      {"LLLH", 1, "0001"}, {"0-00", 2, "0000"},  // the map value fills the whole vector
      {"W111", 0, "UUUU"},
  };
  for (const Case& c : cases) {
    Out u, s;
    const Vec v = V(c.in);
    const unsigned char* pu = ns().Gg3(&u.b, v.data(), v.b(), c.xmap);
    const unsigned char* ps = ns().Ggb(&s.b, v.data(), v.b(), c.xmap);
    EXPECT_EQ(S(pu, u.b.length()), c.out) << c.in;
    EXPECT_EQ(S(ps, s.b.length()), c.out) << c.in;
  }
  // Bounds are (LENGTH-1 downto 0) whatever the operand's.
  Out o;
  // The operand runs from 0 to 3, so the descending bounds expected below can only come from the
  // function.
  const Vec a = Asc("1011");
  const unsigned char* p = ns().Ggb(&o.b, a.data(), a.b(), 1);
  EXPECT_EQ(S(p, 4), "1011");
  EXPECT_TRUE(bounds(o.b, 3, 0, Zelk::Descending));
}

TEST_F(NumericStd, To01OfANullVectorWarnsAndReturnsTheNullArray) {
  const Vec n = V("");
  Out u, s;
  // One capture holds both calls, so the expected list must name the unsigned report first.
  auto r = reportsOf([&] {
    ns().Gg3(&u.b, n.data(), n.b(), 1);
    ns().Ggb(&s.b, n.data(), n.b(), 1);
  });
  EXPECT_EQ(r, (std::vector<Report>{{kWarning, "NUMERIC_STD.TO_01: null detected, returning NAU"},
                                    {kWarning, "NUMERIC_STD.TO_01: null detected, returning NAS"}}));
  EXPECT_TRUE(bounds(u.b, 0, 1, Zelk::Descending));
  EXPECT_TRUE(bounds(s.b, 0, 1, Zelk::Descending));
  EXPECT_EQ(u.b.length(), 0);
}

// ---- STD_MATCH --------------------------------------------------------------------------------

TEST_F(NumericStd, StdMatchOfValues) {
  EXPECT_TRUE(ns().Gfk(8, 0));   // '-' 'U'
  EXPECT_TRUE(ns().Gfk(0, 8));   // 'U' '-'
  EXPECT_TRUE(ns().Gfk(7, 3));   // 'H' '1'
  EXPECT_TRUE(ns().Gfk(2, 6));   // '0' 'L'
  // Equality alone is not a match: a metavalue matches only '-', not even itself.
  EXPECT_FALSE(ns().Gfk(4, 4));  // 'Z' 'Z'
  EXPECT_FALSE(ns().Gfk(1, 1));  // 'X' 'X'
  EXPECT_FALSE(ns().Gfk(0, 0));  // 'U' 'U'
  EXPECT_FALSE(ns().Gfk(6, 3));  // 'L' '1'
}

TEST_F(NumericStd, StdMatchOfVectorsForEveryVectorType) {
  struct Case {
    const char* l;
    const char* r;
    bool match;
    const char* message;  // or null
  };
  // The null check comes before the length check: "" against "1" differs in length but reports the
  // null, and two empty vectors do not match although their lengths agree.
  const Case cases[] = {
      {"1-0L", "1100", true, nullptr},
      {"1-0L", "1101", false, nullptr},  // 'L' does not match '1'
      {"1X01", "1X01", false, nullptr},  // 'X' matches only '-'
      {"----", "UXZW", true, nullptr},
      {"101", "1010", false, "NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE"},
      {"", "1", false, "NUMERIC_STD.STD_MATCH: null detected, returning FALSE"},
      {"", "", false, "NUMERIC_STD.STD_MATCH: null detected, returning FALSE"},
  };
  for (RelVV op : {&Ieee_numeric_std::Gfu, &Ieee_numeric_std::GfC, &Ieee_numeric_std::GfL, &Ieee_numeric_std::GfV}) {
    for (const Case& c : cases) {
      const Vec l = V(c.l), r = Asc(c.r);  // ranges play no part
      // Starts as the wrong answer, so a result that is never assigned cannot pass.
      bool got = !c.match;
      auto reports = reportsOf([&] { got = (ns().*op)(l.data(), l.b(), r.data(), r.b()); });
      EXPECT_EQ(got, c.match) << c.l << " " << c.r;
      if (c.message)
        EXPECT_EQ(reports, (std::vector<Report>{{kWarning, c.message}}));
      else
        EXPECT_TRUE(reports.empty());
    }
  }
}

// ---- Logical operators ------------------------------------------------------------------------

TEST_F(NumericStd, LogicalOperatorsWorkElementByElementWithDescendingResults) {
  struct Case {
    BinOp op;
    const char* out;
  };
  // 1100 op 1010, the same for UNSIGNED and SIGNED.
  const Case cases[] = {
      {&Ieee_numeric_std::GdB, "1000"}, {&Ieee_numeric_std::GdJ, "1110"}, {&Ieee_numeric_std::GdS, "0111"},
      {&Ieee_numeric_std::Ge0, "0001"}, {&Ieee_numeric_std::Ge8, "0110"}, {&Ieee_numeric_std::Geg, "1001"},
      {&Ieee_numeric_std::Gew, "1000"}, {&Ieee_numeric_std::GeE, "1110"}, {&Ieee_numeric_std::GeM, "0111"},
      {&Ieee_numeric_std::GeV, "0001"}, {&Ieee_numeric_std::Gf3, "0110"}, {&Ieee_numeric_std::Gfb, "1001"},
  };
  // The operands 1100 and 1010 line up as the pairs 11, 10, 01 and 00, so each output is the
  // operator's whole truth table: "0110" is true only where the two differ.
  for (const Case& c : cases) {
    const Out o = call(c.op, Asc("1100"), V("1010"));
    EXPECT_EQ(o.v, c.out);
    EXPECT_TRUE(bounds(o.b, 3, 0, Zelk::Descending));
  }
  // Negation maps '1' and '0' to each other and leaves 'X' as it is, while 'Z' also becomes 'X'.
  for (UnOp op : {&Ieee_numeric_std::Gdt, &Ieee_numeric_std::Gen}) {
    const Out o = call(op, Asc("10XZ"));
    EXPECT_EQ(o.v, "01XX");
    EXPECT_TRUE(bounds(o.b, 3, 0, Zelk::Descending));
    const Out n = call(op, V(""));
    EXPECT_EQ(n.b.length(), 0);
    // The null result here is -1 downto 0, the general n-1 downto 0 with n = 0, and not the 0
    // downto 1 of the shifts and conversions.
    EXPECT_TRUE(bounds(n.b, -1, 0, Zelk::Descending));
  }
}

TEST_F(NumericStd, LogicalOperatorOnUnequalLengthsGivesTheLeftLengthOfU) {
  Out o;
  // The mismatch is reported as a failure, yet the call still returns: four 'U' for the left
  // operand's length, not two for the right's.
  auto r = reportsOf([&] { o = call(&Ieee_numeric_std::GdB, V("1100"), V("10")); });
  EXPECT_EQ(o.v, "UUUU");
  EXPECT_TRUE(bounds(o.b, 3, 0, Zelk::Descending));
  // Stops the test unless there is exactly one report, since r[0] is read next.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].severity, kFailure);
}

}  // namespace
}  // namespace nstd

// IEEE std_logic_1164: types, tables, resolution, logical operators and conversions.
#include "ieee/std_logic_1164.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The nine literals in position order.
const std::string kLiterals = "UX01ZWLH-";

// Creates the package object on the first call, stores it in the global IeeeStd_logic_1164 and
// hands out that same object afterwards. The tests therefore share one package and can run alone
// or in any order, but whatever state an operator leaves in the package is still there for the
// next test.
Ieee_std_logic_1164& pkg() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  return *IeeeStd_logic_1164;
}

// The position in kLiterals is the element code: 'U' is 0, '0' is 2, '1' is 3, '-' is 8. A
// character outside the nine makes find return npos, which the cast cuts down to 255.
unsigned char code(char c) { return static_cast<unsigned char>(kLiterals.find(c)); }
// Inverse of code(). A byte above 8 becomes '?', so a bad result byte shows as a readable mismatch
// instead of indexing past the string.
char literal(unsigned char v) { return v < 9 ? kLiterals[v] : '?'; }

std::vector<unsigned char> codes(const std::string& s) {
  std::vector<unsigned char> v;
  for (char c : s) v.push_back(code(c));
  return v;
}
// Reads n elements from a bare pointer, which carries no length of its own, so n must not exceed
// the length of the result.
std::string chars(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += literal(v[i]);
  return s;
}
// BIT elements are coded 0 and 1, unlike std_logic, where the same two characters are 2 and 3. Any
// character other than '1' becomes 0.
std::vector<unsigned char> bits(const std::string& s) {
  std::vector<unsigned char> v;
  for (char c : s) v.push_back(c == '1' ? 1 : 0);
  return v;
}
// Bytes other than 0 and 1 print as '?', so std_logic codes left unconverted in a BIT_VECTOR
// result would show up.
std::string bitChars(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += v[i] == 0 ? '0' : v[i] == 1 ? '1' : '?';
  return s;
}

// An array value with its bounds.
struct Vec {
  std::vector<unsigned char> data;
  ZelkConstraints bounds;
  // Points into data, so it is valid only while this Vec lives and its data is unchanged. For an
  // empty vector it may be null.
  const unsigned char* p() const { return data.data(); }
};
// Derives the right bound from the text length; dir is 1 for "to" and -1 for "downto". Four
// elements from 3 give (3 to 6) or (3 downto 0). Empty text gives a null range: left 0 ascending
// ends at -1, left 5 descending ends at 6.
Vec vec(const std::string& s, int32_t left, int32_t dir) {
  const int32_t n = int32_t(s.size());
  return {codes(s), ZelkConstraints(left, dir == 1 ? left + n - 1 : left - n + 1, dir)};
}
// Same bounds as vec(), but with BIT codes, for the conversions that take a BIT_VECTOR.
Vec bitVec(const std::string& s, int32_t left, int32_t dir) {
  const int32_t n = int32_t(s.size());
  return {bits(s), ZelkConstraints(left, dir == 1 ? left + n - 1 : left - n + 1, dir)};
}

// Compares the bounds themselves, since a length alone cannot tell the null ranges (1 to 0) and
// (-1 downto 0) apart. The checks are non-fatal, so the caller carries on after a mismatch.
void expectBounds(const ZelkConstraints& b, int32_t left, int32_t right, int32_t dir) {
  EXPECT_EQ(b.left(), left);
  EXPECT_EQ(b.right(), right);
  EXPECT_EQ(b.direction(), dir);
}

// ---- An independent model of the logic, by strength and value, for exhaustive checks ----------

bool isZero(char c) { return c == '0' || c == 'L'; }
// 'U', 'X', 'Z', 'W' and '-' are neither zero nor one; the models below depend on that third
// outcome.
bool isOne(char c) { return c == '1' || c == 'H'; }

// The zero test must come before the 'U' test, because a zero on either side decides the result:
// '0' and 'U' is '0', while '1' and 'U' is 'U'.
char modelAnd(char a, char b) {
  if (isZero(a) || isZero(b)) return '0';
  if (a == 'U' || b == 'U') return 'U';
  return isOne(a) && isOne(b) ? '1' : 'X';
}
// Mirror image of modelAnd: here a one decides before 'U' is looked at, so 'H' or 'U' is '1'.
char modelOr(char a, char b) {
  if (isOne(a) || isOne(b)) return '1';
  if (a == 'U' || b == 'U') return 'U';
  return isZero(a) && isZero(b) ? '0' : 'X';
}
// No single operand value can decide an xor, so 'U' is tested first and beats the other unknowns:
// 'U' with 'X' is 'U', 'Z' with '1' is 'X'.
char modelXor(char a, char b) {
  if (a == 'U' || b == 'U') return 'U';
  if ((isZero(a) || isOne(a)) && (isZero(b) || isOne(b))) return isOne(a) != isOne(b) ? '1' : '0';
  return 'X';
}
// The result is always a forcing value or 'U': 'H' gives '0', 'L' gives '1', and 'Z', 'W' and '-'
// give 'X'.
char modelNot(char a) {
  if (a == 'U') return 'U';
  return isZero(a) ? '1' : isOne(a) ? '0' : 'X';
}
// Two drivers: 'U' wins; otherwise the stronger drive wins (forcing X 0 1 and '-' as X, then
// weak W L H, then Z); two different values of the same strength give its unknown.
char modelResolve(char a, char b) {
  if (a == 'U' || b == 'U') return 'U';
  // Replaced before the equality test below, so '-' with '-' gives 'X' and not '-'.
  if (a == '-') a = 'X';
  if (b == '-') b = 'X';
  auto strength = [](char c) { return c == 'Z' ? 0 : (c == 'W' || c == 'L' || c == 'H') ? 1 : 2; };
  // With different strengths the stronger value passes unchanged: '0' with 'H' is '0', 'Z' with
  // 'L' is 'L'.
  if (strength(a) != strength(b)) return strength(a) > strength(b) ? a : b;
  if (a == b) return a;
  // Reached only by two different values of equal strength, so never by 'Z', which is alone at
  // strength 0. '0' with '1' gives 'X', 'L' with 'H' gives 'W'.
  return strength(a) == 2 ? 'X' : 'W';
}

// Every pair (a, b) of the nine values, a the row.
struct Pairs {
  // Parallel strings: pair i is left[i] with right[i].
  std::string left, right;
};
// Gives 81 pairs in table order, so the pair (a, b) sits at index 9 * code(a) + code(b).
Pairs allPairs() {
  Pairs p;
  for (char a : kLiterals)
    for (char b : kLiterals) {
      p.left += a;
      p.right += b;
    }
  return p;
}

// ---- Package object ------------------------------------------------------------------------------

TEST(StdLogic1164, TypesAndTablesOfThePackageObject) {
  Ieee_std_logic_1164& P = pkg();
  EXPECT_STREQ(P.declName(), "std_logic_1164");
  EXPECT_EQ(P.unitName(), "std_logic_1164");
  EXPECT_TRUE(P.isPackage());

  // std_logic and its subtypes: resolved, on the kernel's std_ulogic, with their ranges.
  struct Sub {
    // The expected range is given as positions among the nine values: X01 runs from 'X' (1) to '1'
    // (3), and UX01Z from 'U' (0) to 'Z' (4).
    ZelkEnumType* type;
    int64_t left, right;
  } subs[] = {{&P.std_logic, 0, 8}, {&P.X01, 1, 3}, {&P.X01Z, 1, 4}, {&P.UX01, 0, 3}, {&P.UX01Z, 0, 4}};
  for (const Sub& s : subs) {
    SCOPED_TRACE(s.type->declName());
    EXPECT_TRUE(s.type->isResolved());
    EXPECT_EQ(s.type->baseType(), ZelkStdLogic::Std_ulogic);
    EXPECT_EQ(s.type->leftValue(), s.left);
    EXPECT_EQ(s.type->rightValue(), s.right);
    EXPECT_EQ(s.type->direction(), Zelk::Ascending);
  }
  EXPECT_FALSE(P.std_ulogic.isResolved());
  EXPECT_EQ(P.std_ulogic.literalCount(), 9);
  EXPECT_EQ(P.std_ulogic_vector.elementType(), ZelkStdLogic::Std_ulogic);
  EXPECT_EQ(P.std_logic_vector.elementType(), &P.std_logic);
  EXPECT_EQ(P.std_logic_vector.indexType(), ZelkStandardPkg::Natural);
  EXPECT_FALSE(P.std_logic_vector.isConstrained());

  // A std_logic object starts at 'U'.
  unsigned char v = 77;
  // v starts at 77, which is no element code, so the 0 checked next must have been written by this
  // call.
  P.std_logic.writeDefault(&v);
  EXPECT_EQ(v, 0);

  // The constants: 81 bytes for the two-dimensional tables, 9 for the others.
  for (Zelk__s4* t : {&P.resolution_table, &P.and_table, &P.or_table, &P.xor_table}) EXPECT_EQ(t->size(), 81);
  for (Zelk__s4* t : {&P.not_table, &P.cvt_to_x01, &P.cvt_to_x01z, &P.cvt_to_ux01}) EXPECT_EQ(t->size(), 9);
  EXPECT_EQ(P.stdlogic_table.dimensions(), 2);
}

// ---- Scalar operators and the tables ----------------------------------------------------------------

TEST(StdLogic1164, ScalarOperatorsOverAllPairs) {
  Ieee_std_logic_1164& P = pkg();
  for (char a : kLiterals) {
    EXPECT_EQ(literal(P.G1M(code(a))), modelNot(a)) << "not " << a;
    for (char b : kLiterals) {
      SCOPED_TRACE(std::string("l='") + a + "' r='" + b + "'");
      const unsigned char l = code(a), r = code(b);
      EXPECT_EQ(literal(P.G10(l, r)), modelAnd(a, b));
      // The inverted operators are checked as modelNot of the plain one. That holds for unknowns
      // too, since 'U' stays 'U' and 'X' stays 'X'.
      EXPECT_EQ(literal(P.G18(l, r)), modelNot(modelAnd(a, b)));
      EXPECT_EQ(literal(P.G1g(l, r)), modelOr(a, b));
      EXPECT_EQ(literal(P.G1q(l, r)), modelNot(modelOr(a, b)));
      EXPECT_EQ(literal(P.G1y(l, r)), modelXor(a, b));
      EXPECT_EQ(literal(P.G1G(l, r)), modelNot(modelXor(a, b)));
    }
  }
  // A few entries as the package documents them.
  EXPECT_EQ(literal(P.G10(code('0'), code('U'))), '0');
  // These expected values are written out by hand and do not pass through the models, so they also
  // catch a mistake that the models and the package have in common.
  EXPECT_EQ(literal(P.G10(code('1'), code('U'))), 'U');
  EXPECT_EQ(literal(P.G1g(code('H'), code('X'))), '1');
  EXPECT_EQ(literal(P.G18(code('1'), code('H'))), '0');
  EXPECT_EQ(literal(P.G1G(code('L'), code('H'))), '0');
  EXPECT_EQ(literal(P.G1M(code('Z'))), 'X');
}

TEST(StdLogic1164, ResolutionTableOverAllPairs) {
  Ieee_std_logic_1164& P = pkg();
  for (char a : kLiterals)
    for (char b : kLiterals) {
      const unsigned char two[2] = {code(a), code(b)};
      // Both bounds describe the same two bytes, as (0 to 1) and (1 downto 0), so the function has
      // to give the same value whichever way the range runs.
      ZelkConstraints asc(0, 1, 1), desc(1, 0, -1);
      const char expected = modelResolve(a, b);
      EXPECT_EQ(literal(P.Gx(two, &asc)), expected) << a << " with " << b;
      EXPECT_EQ(literal(P.Gx(two, &desc)), expected) << a << " with " << b;
      // Reads the table directly, row by left value: '0' with '1' is entry 9 * 2 + 3 = 21.
      EXPECT_EQ(literal(P.resolution_table.value()[9 * code(a) + code(b)]), expected);
    }
}

TEST(StdLogic1164, ResolutionOfVectors) {
  Ieee_std_logic_1164& P = pkg();
  // No driver gives 'Z', and a single driver passes through unchanged, so "-" stays '-' while "--"
  // gives 'X'. Longer cases follow the pairwise rule from left to right: in "LHZ", 'L' with 'H' is
  // 'W', and 'W' with 'Z' stays 'W'.
  struct Case {
    std::string drivers;
    char expected;
  } cases[] = {
      {"", 'Z'},    {"-", '-'},    {"1", '1'},    {"U", 'U'},     {"1-", 'X'},   {"0L", '0'},
      {"HL", 'W'},  {"ZZ", 'Z'},   {"ZZZ", 'Z'},  {"LHZ", 'W'},   {"ZLL", 'L'},  {"HHH1", '1'},
      {"0LLH", '0'}, {"LH1", '1'}, {"01HZ", 'X'}, {"HHU1", 'U'},  {"ZWZ0", '0'}, {"--", 'X'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("drivers \"" + c.drivers + "\"");
    // Bounds that start at 3 and 20 would expose a function that uses an index as the offset into
    // the bytes. The empty case becomes the null ranges (3 to 2) and (20 downto 21).
    const Vec up = vec(c.drivers, 3, 1), down = vec(c.drivers, 20, -1);
    EXPECT_EQ(literal(P.Gx(up.p(), &up.bounds)), c.expected);
    EXPECT_EQ(literal(P.Gx(down.p(), &down.bounds)), c.expected);
  }
}

// The kernel resolves std_logic and every resolved subtype through the package's function.
TEST(StdLogic1164, ResolvedSubtypesUseTheResolutionFunction) {
  Ieee_std_logic_1164& P = pkg();
  const std::vector<unsigned char> weak = codes("HL"), none = codes(""), dash = codes("-");
  for (ZelkEnumType* t : {&P.std_logic, &P.X01, &P.X01Z, &P.UX01, &P.UX01Z}) {
    SCOPED_TRACE(t->declName());
    // resolve takes a driver count instead of bounds. The result is not limited to the subtype's
    // range: 'W' (5) and 'Z' (4) are expected even from X01, which covers 1 to 3.
    EXPECT_EQ(literal(t->resolve(weak.data(), 2)), 'W');
    EXPECT_EQ(literal(t->resolve(none.data(), 0)), 'Z');
    EXPECT_EQ(literal(t->resolve(dash.data(), 1)), '-');
  }
}

// ---- Vector operators ----------------------------------------------------------------------------

using BinaryOp = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                          const ZelkConstraints*, const unsigned char*,
                                                          const ZelkConstraints*);
using UnaryOp = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                         const ZelkConstraints*);

// One row for each overload: the operator, the scalar model that predicts each element, and the
// text it reports when the operand lengths differ.
struct BinaryCase {
  const char* name;
  BinaryOp op;
  char (*model)(char, char);
  const char* message;
};
// The table holds plain function pointers, so each inverted operator needs a named function of its
// own.
char modelNand(char a, char b) { return modelNot(modelAnd(a, b)); }
char modelNor(char a, char b) { return modelNot(modelOr(a, b)); }
char modelXnor(char a, char b) { return modelNot(modelXor(a, b)); }

// The slv and sulv rows of an operator share model and message; the name only tells them apart in
// a failure trace.
const BinaryCase kBinary[] = {
    {"and slv", &Ieee_std_logic_1164::G1W, modelAnd, "arguments of overloaded 'and' operator are not of the same length"},
    {"and sulv", &Ieee_std_logic_1164::G24, modelAnd, "arguments of overloaded 'and' operator are not of the same length"},
    {"nand slv", &Ieee_std_logic_1164::G2c, modelNand, "arguments of overloaded 'nand' operator are not of the same length"},
    {"nand sulv", &Ieee_std_logic_1164::G2k, modelNand, "arguments of overloaded 'nand' operator are not of the same length"},
    {"or slv", &Ieee_std_logic_1164::G2u, modelOr, "arguments of overloaded 'or' operator are not of the same length"},
    {"or sulv", &Ieee_std_logic_1164::G2C, modelOr, "arguments of overloaded 'or' operator are not of the same length"},
    {"nor slv", &Ieee_std_logic_1164::G2K, modelNor, "arguments of overloaded 'nor' operator are not of the same length"},
    {"nor sulv", &Ieee_std_logic_1164::G2T, modelNor, "arguments of overloaded 'nor' operator are not of the same length"},
    {"xor slv", &Ieee_std_logic_1164::G31, modelXor, "arguments of overloaded 'xor' operator are not of the same length"},
    {"xor sulv", &Ieee_std_logic_1164::G39, modelXor, "arguments of overloaded 'xor' operator are not of the same length"},
    {"xnor slv", &Ieee_std_logic_1164::G3h, modelXnor, "arguments of overloaded 'xnor' operator are not of the same length"},
    {"xnor sulv", &Ieee_std_logic_1164::G3r, modelXnor, "arguments of overloaded 'xnor' operator are not of the same length"},
};

// Each operator over all 81 pairs at once, with operands of opposite directions.
TEST(StdLogic1164, VectorOperatorsOverAllPairsAndMixedDirections) {
  Ieee_std_logic_1164& P = pkg();
  const Pairs pairs = allPairs();
  // The operands are (80 downto 0) and (100 to 180), so their indices run in opposite directions
  // and only position can pair the elements.
  const Vec l = vec(pairs.left, 80, -1), r = vec(pairs.right, 100, 1);
  for (const BinaryCase& c : kBinary) {
    SCOPED_TRACE(c.name);
    // Capturing starts before the call, so that a report made for operands of equal length would
    // fail the empty-output check.
    testing::internal::CaptureStdout();
    ZelkConstraints rb;
    const unsigned char* v = (P.*c.op)(&rb, l.p(), &l.bounds, r.p(), &r.bounds);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The result runs from 1 to the length, whatever the bounds of the operands.
    expectBounds(rb, 1, 81, 1);
    std::string expected;
    for (std::size_t i = 0; i < pairs.left.size(); ++i) expected += c.model(pairs.left[i], pairs.right[i]);
    EXPECT_EQ(chars(v, 81), expected);
  }
  for (UnaryOp op : {&Ieee_std_logic_1164::G3x, &Ieee_std_logic_1164::G3D}) {
    const Vec s = vec(kLiterals, 8, -1);
    ZelkConstraints rb;
    const unsigned char* v = (P.*op)(&rb, s.p(), &s.bounds);
    expectBounds(rb, 1, 9, 1);
    EXPECT_EQ(chars(v, 9), "UX10XX10X");
  }
}

// Leftmost elements pair first: (7 downto 0) and (0 to 7), result 1 to 8.
TEST(StdLogic1164, VectorAndPairsByPosition) {
  Ieee_std_logic_1164& P = pkg();
  // Position by position: '1' with '1' and 'H' with 'H' give '1', while the other six pairs
  // contain a '0' or 'L' and give '0'. The result is "10001000".
  const Vec a = vec("1100HHLL", 7, -1), b = vec("1010H0H0", 0, 1);
  ZelkConstraints rb;
  const unsigned char* v = P.G1W(&rb, a.p(), &a.bounds, b.p(), &b.bounds);
  expectBounds(rb, 1, 8, 1);
  EXPECT_EQ(chars(v, 8), "10001000");
  // The result lives apart from the operator's own variable: a later call leaves it alone.
  const Vec c = vec("0000", 3, -1);
  ZelkConstraints rb2;
  // If both results shared storage, the four zeros written here would turn the first result into
  // "00001000".
  P.G1W(&rb2, c.p(), &c.bounds, c.p(), &c.bounds);
  EXPECT_EQ(chars(v, 8), "10001000");
}

TEST(StdLogic1164, VectorLengthMismatchReportsAndGivesUnknowns) {
  Ieee_std_logic_1164& P = pkg();
  // Four elements against three. The result still takes its length from the left operand, (1 to
  // 4), and is filled with 'U'.
  const Vec l = vec("1111", 3, -1), r = vec("111", 0, 1);
  for (const BinaryCase& c : kBinary) {
    SCOPED_TRACE(c.name);
    // A call that succeeds first, so that nothing of it may show in the next result.
    ZelkConstraints ok;
    (P.*c.op)(&ok, l.p(), &l.bounds, l.p(), &l.bounds);
    testing::internal::CaptureStdout();
    ZelkConstraints rb;
    const unsigned char* v = (P.*c.op)(&rb, l.p(), &l.bounds, r.p(), &r.bounds);
    const std::string out = testing::internal::GetCapturedStdout();
    // The severity is Failure, yet the call returns to the test, so its result can be checked as
    // well.
    EXPECT_NE(out.find("Failure"), std::string::npos) << out;
    // The leading ": " and the trailing newline make sure that the message ends its line and has
    // nothing added to it.
    EXPECT_NE(out.find(std::string(": ") + c.message + "\n"), std::string::npos) << out;
    expectBounds(rb, 1, 4, 1);
    EXPECT_EQ(chars(v, 4), "UUUU");
  }
}

TEST(StdLogic1164, NullVectorOperands) {
  Ieee_std_logic_1164& P = pkg();
  // The null ranges (0 to -1) and (5 downto 6). Both have length 0, so the operator must not
  // report a mismatch.
  const Vec n1 = vec("", 0, 1), n2 = vec("", 5, -1);
  testing::internal::CaptureStdout();
  ZelkConstraints rb;
  P.G31(&rb, n1.p(), &n1.bounds, n2.p(), &n2.bounds);
  // A null result keeps the form (1 to L), which is (1 to 0) for L = 0. Only its bounds are
  // checked, because there is no element to read.
  expectBounds(rb, 1, 0, 1);
  EXPECT_EQ(rb.length(), 0);
  ZelkConstraints rn;
  P.G3x(&rn, n2.p(), &n2.bounds);
  expectBounds(rn, 1, 0, 1);
  EXPECT_EQ(rn.length(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// ---- Conversions ---------------------------------------------------------------------------------

TEST(StdLogic1164, ScalarConversionsOverTheNineValues) {
  Ieee_std_logic_1164& P = pkg();
  std::string toBit0, toBit1, x01, x01z, ux01, isX;
  for (char c : kLiterals) {
    // The second argument is the bit returned for a value that is neither zero nor one. Adding the
    // result to '0' turns it into a character, so each string has one column per literal.
    toBit0 += char('0' + P.G3M(code(c), 0));
    toBit1 += char('0' + P.G3M(code(c), 1));
    x01 += literal(P.G4T(code(c)));
    x01z += literal(P.G5v(code(c)));
    ux01 += literal(P.G66(code(c)));
    isX += P.G6V(code(c)) ? 'T' : 'F';
  }
  //                  "UX01ZWLH-"
  EXPECT_EQ(toBit0,   "000100010");
  EXPECT_EQ(toBit1,   "110111011");
  EXPECT_EQ(x01,      "XX01XX01X");
  EXPECT_EQ(x01z,     "XX01ZX01X");
  EXPECT_EQ(ux01,     "UX01XX01X");
  // The weak values 'L' and 'H' count as known; 'U', 'X', 'Z', 'W' and '-' do not.
  EXPECT_EQ(isX,      "TTFFTTFFT");
  // Codes past the ninth value match none of the unknowns, so the answer is FALSE.
  EXPECT_FALSE(P.G6V(9));
  EXPECT_FALSE(P.G6V(200));
}

TEST(StdLogic1164, BitToLogicScalars) {
  Ieee_std_logic_1164& P = pkg();
  using Fn = unsigned char (Ieee_std_logic_1164::*)(unsigned char);
  struct Case {
    Fn fn;
    const char* message;
  } cases[] = {
      {&Ieee_std_logic_1164::G49, "Function To_StdULogic ended without a Return statement"},
      {&Ieee_std_logic_1164::G5b, "Function To_X01 ended without a Return statement"},
      {&Ieee_std_logic_1164::G5N, "Function To_X01Z ended without a Return statement"},
      {&Ieee_std_logic_1164::G6q, "Function To_UX01 ended without a Return statement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    testing::internal::CaptureStdout();
    EXPECT_EQ(literal((P.*c.fn)(0)), '0');
    EXPECT_EQ(literal((P.*c.fn)(1)), '1');
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // A byte that no BIT holds: an error, and 'U'.
    testing::internal::CaptureStdout();
    // 2 is also the std_logic code of '0', the byte that would arrive if the two encodings were
    // mixed up.
    EXPECT_EQ(literal((P.*c.fn)(2)), 'U');
    const std::string out = testing::internal::GetCapturedStdout();
    // The severity here is Error, not the Failure of a length mismatch, and the call still returns
    // a value.
    EXPECT_NE(out.find("Error"), std::string::npos) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

TEST(StdLogic1164, ToBitvector) {
  Ieee_std_logic_1164& P = pkg();
  using Fn = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                      const ZelkConstraints*, unsigned char);
  for (Fn fn : {&Ieee_std_logic_1164::G3V, &Ieee_std_logic_1164::G43}) {
    const Vec s = vec("01XH", 0, 1);
    ZelkConstraints rb;
    // With 0 as the replacement bit, 'X' becomes 0 and 'H' becomes 1, so "01XH" gives "0101".
    const unsigned char* v = (P.*fn)(&rb, s.p(), &s.bounds, 0);
    // The result is always (L-1 downto 0), so the leftmost element of the (0 to 3) argument, index
    // 0, ends up at index 3.
    expectBounds(rb, 3, 0, -1);
    EXPECT_EQ(bitChars(v, 4), "0101");
    // Every value, with xmap '1'; the argument's direction does not matter.
    const Vec all = vec(kLiterals, 18, -1);
    v = (P.*fn)(&rb, all.p(), &all.bounds, 1);
    expectBounds(rb, 8, 0, -1);
    EXPECT_EQ(bitChars(v, 9), "110111011");
  }
}

// To_StdLogicVector and To_StdULogicVector: (L-1 downto 0), elements kept in order.
TEST(StdLogic1164, ToStdLogicVectors) {
  Ieee_std_logic_1164& P = pkg();
  using Fn = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                      const ZelkConstraints*);
  for (Fn fn : {&Ieee_std_logic_1164::G4g, &Ieee_std_logic_1164::G4u}) {
    // The argument is (0 to 2) and the result (2 downto 0): the elements keep their order while
    // their indices change. The bytes change too, from BIT codes 0 and 1 to std_logic codes 2 and
    // 3.
    const Vec b = bitVec("110", 0, 1);
    ZelkConstraints rb;
    const unsigned char* v = (P.*fn)(&rb, b.p(), &b.bounds);
    expectBounds(rb, 2, 0, -1);
    EXPECT_EQ(chars(v, 3), "110");
  }
  // These two start from a logic vector and only renumber it, from (1 to 9) to (8 downto 0). All
  // nine values come through unchanged, 'U' and '-' included.
  for (Fn fn : {&Ieee_std_logic_1164::G4n, &Ieee_std_logic_1164::G4A}) {
    const Vec s = vec(kLiterals, 1, 1);
    ZelkConstraints rb;
    const unsigned char* v = (P.*fn)(&rb, s.p(), &s.bounds);
    expectBounds(rb, 8, 0, -1);
    EXPECT_EQ(chars(v, 9), kLiterals);
  }
}

// The vector strippers: (1 to L), by position.
TEST(StdLogic1164, VectorStrippers) {
  Ieee_std_logic_1164& P = pkg();
  using Fn = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                      const ZelkConstraints*);
  struct Case {
    const char* name;
    Fn fn;
    const char* expected;  // of "UX01ZWLH-"
  } logic[] = {
      {"To_X01 slv", &Ieee_std_logic_1164::G4G, "XX01XX01X"},   {"To_X01 sulv", &Ieee_std_logic_1164::G4M, "XX01XX01X"},
      {"To_X01Z slv", &Ieee_std_logic_1164::G5h, "XX01ZX01X"},  {"To_X01Z sulv", &Ieee_std_logic_1164::G5p, "XX01ZX01X"},
      {"To_UX01 slv", &Ieee_std_logic_1164::G5U, "UX01XX01X"},  {"To_UX01 sulv", &Ieee_std_logic_1164::G60, "UX01XX01X"},
  };
  const Vec all = vec(kLiterals, 8, -1);
  for (const Case& c : logic) {
    SCOPED_TRACE(c.name);
    ZelkConstraints rb;
    const unsigned char* v = (P.*c.fn)(&rb, all.p(), &all.bounds);
    expectBounds(rb, 1, 9, 1);
    EXPECT_EQ(chars(v, 9), c.expected);
  }
  // From BIT_VECTOR.
  for (Fn fn : {&Ieee_std_logic_1164::G4Z, &Ieee_std_logic_1164::G55, &Ieee_std_logic_1164::G5B,
                &Ieee_std_logic_1164::G5H, &Ieee_std_logic_1164::G6c, &Ieee_std_logic_1164::G6i}) {
    // A BIT holds no unknown or weak value to strip, so all six functions must give the same text;
    // only the bounds change, from (7 downto 4) to (1 to 4).
    const Vec b = bitVec("0110", 7, -1);
    ZelkConstraints rb;
    const unsigned char* v = (P.*fn)(&rb, b.p(), &b.bounds);
    expectBounds(rb, 1, 4, 1);
    EXPECT_EQ(chars(v, 4), "0110");
  }
  // The documented example: (7 downto 4) holding L H Z -.
  const Vec s = vec("LHZ-", 7, -1);
  ZelkConstraints rb;
  EXPECT_EQ(chars(P.G4G(&rb, s.p(), &s.bounds), 4), "01XX");
  // Differs from the line above only in the third element, because To_X01Z keeps 'Z' where To_X01
  // turns it into 'X'.
  EXPECT_EQ(chars(P.G5h(&rb, s.p(), &s.bounds), 4), "01ZX");
  const Vec u = vec("U-", 1, 1);
  // 'U' survives only in the To_UX01 functions; '-' becomes 'X' here as well.
  EXPECT_EQ(chars(P.G5U(&rb, u.p(), &u.bounds), 2), "UX");
}

TEST(StdLogic1164, ConversionsOfNullVectors) {
  Ieee_std_logic_1164& P = pkg();
  using Fn = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                      const ZelkConstraints*);
  const Vec none = vec("", 0, 1);
  ZelkConstraints rb;
  P.G3V(&rb, none.p(), &none.bounds, 0);
  // (L-1 downto 0) with L = 0 is (-1 downto 0), a null range.
  expectBounds(rb, -1, 0, -1);
  EXPECT_EQ(rb.length(), 0);
  for (Fn fn : {&Ieee_std_logic_1164::G4g, &Ieee_std_logic_1164::G4n, &Ieee_std_logic_1164::G4u,
                &Ieee_std_logic_1164::G4A}) {
    (P.*fn)(&rb, none.p(), &none.bounds);
    expectBounds(rb, -1, 0, -1);
    EXPECT_EQ(rb.length(), 0);
  }
  for (Fn fn : {&Ieee_std_logic_1164::G4G, &Ieee_std_logic_1164::G4M, &Ieee_std_logic_1164::G4Z,
                &Ieee_std_logic_1164::G55, &Ieee_std_logic_1164::G5h, &Ieee_std_logic_1164::G5p,
                &Ieee_std_logic_1164::G5B, &Ieee_std_logic_1164::G5H, &Ieee_std_logic_1164::G5U,
                &Ieee_std_logic_1164::G60, &Ieee_std_logic_1164::G6c, &Ieee_std_logic_1164::G6i}) {
    (P.*fn)(&rb, none.p(), &none.bounds);
    // The strippers number from 1, so their null result is (1 to 0), unlike the (-1 downto 0)
    // above.
    expectBounds(rb, 1, 0, 1);
    EXPECT_EQ(rb.length(), 0);
  }
}

TEST(StdLogic1164, IsXOfVectors) {
  Ieee_std_logic_1164& P = pkg();
  // One unknown element anywhere is enough for TRUE, as the '-' in "01-1" shows. An empty vector
  // has none and gives FALSE, and so does "LH01", since weak values count as known.
  struct Case {
    std::string value;
    bool expected;
  } cases[] = {{"", false}, {"01-1", true}, {"LH01", false}, {"0001U", true}, {"Z", true}, {"W000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Vec up = vec(c.value, 0, 1), down = vec(c.value, 31, -1);
    // The two overloads share the expected value but get different ranges: this one ascending from
    // 0, the next one descending from 31.
    EXPECT_EQ(P.G6I(up.p(), &up.bounds), c.expected);
    EXPECT_EQ(P.G6P(down.p(), &down.bounds), c.expected);
  }
}

}  // namespace

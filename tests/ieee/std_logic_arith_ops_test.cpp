// IEEE std_logic_arith: the "+", "-", "*", unary "+", unary "-" and ABS operator families.
#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Checks the operator overloads by computing each expected result independently in 64-bit integers
// or with the ref_ functions. An Arg carries an operand of any kind, Binary hides the five
// parameter shapes behind one call operator, and members() ties each overload to its twin, operand
// kinds and operator. The random test walks that table, turning operands into numbers with
// valueOf() and the wanted number back into elements with bitsOf() at the length from
// resultLength(). Other tests pin down chosen values, wide operands, metavalue messages and the
// unary operators, whose result bounds depend on the case.
class StdLogicArithOpsTest : public ArithTest {};

using A = Ieee_std_logic_arith;
using FnAA = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*, const unsigned char*,
                                   const ZelkConstraints*);
using FnAI = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*, int32_t);
using FnIA = unsigned char* (A::*)(ZelkConstraints*, int32_t, const unsigned char*, const ZelkConstraints*);
using FnAC = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*, unsigned char);
using FnCA = unsigned char* (A::*)(ZelkConstraints*, unsigned char, const unsigned char*, const ZelkConstraints*);
using FnA = unsigned char* (A::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*);

// An operand of any overload: a vector (UNSIGNED or SIGNED), an INTEGER or a STD_ULOGIC.
enum Kind { U, S, I, C };
// kind decides which member counts: v for U and S, i for I, c for C. The braced initialisers below
// depend on this order, so a STD_ULOGIC operand needs a filler integer, as in {C, Vec(), 0, 'H'}.
struct Arg {
  Kind kind;
  Vec v;
  int32_t i = 0;
  char c = '0';
};

// The numeric value of an operand (no metavalues).
int64_t valueOf(const Arg& a) {
  switch (a.kind) {
    case I:
      return a.i;
    case C:
      // Weak H counts as 1; the other literals, L among them, give 0.
      return a.c == '1' || a.c == 'H';
    default:
      break;
  }
  int64_t v = 0;
  const std::size_t n = a.v.bytes.size();
  // Builds the value from the left, doubling at each step: "1H0L" gives 1, 3, 6, 12. A null vector
  // stays at 0.
  for (std::size_t k = 0; k < n; ++k) v = 2 * v + (a.v.bytes[k] == code('1') || a.v.bytes[k] == code('H'));
  // A leading one in a SIGNED weighs -2 ** (n - 1), so 2 ** n comes off the unsigned reading:
  // "1101" is 13 - 16 = -3. The test on n keeps a null vector from being indexed.
  if (a.kind == S && n > 0 && (a.v.bytes[0] == code('1') || a.v.bytes[0] == code('H'))) v -= int64_t(1) << n;
  return v;
}
// Writes v modulo 2 ** n from the right. A negative v keeps shifting in its sign, so -3 in five
// elements is "11101"; with n = 0 the string is empty.
std::string bitsOf(int64_t v, int32_t n) {
  std::string s(std::size_t(n), '0');
  for (int32_t k = n - 1; k >= 0; --k, v >>= 1) s[std::size_t(k)] = (v & 1) ? '1' : '0';
  return s;
}

// Calls a binary member of whatever shape its operands have.
struct Binary {
  FnAA aa = nullptr;
  FnAI ai = nullptr;
  FnIA ia = nullptr;
  FnAC ac = nullptr;
  FnCA ca = nullptr;
  // Expects one of the five pointers to be set, which each of() overload ensures. With several
  // set, the last matching call would supply the result; with none, q would stay null.
  Result operator()(const Arg& l, const Arg& r) const {
    ZelkConstraints b;
    A& p = *IeeeStd_logic_arith;
    const unsigned char* q = nullptr;
    if (aa) q = (p.*aa)(&b, l.v.data(), l.v.b(), r.v.data(), r.v.b());
    if (ai) q = (p.*ai)(&b, l.v.data(), l.v.b(), r.i);
    if (ia) q = (p.*ia)(&b, l.i, r.v.data(), r.v.b());
    // A STD_ULOGIC travels as its raw code, the position of the literal in kLiterals, so 'H' is
    // passed as 7.
    if (ac) q = (p.*ac)(&b, l.v.data(), l.v.b(), code(r.c));
    if (ca) q = (p.*ca)(&b, code(l.c), r.v.data(), r.v.b());
    return result(q, b);
  }
};
// The overloads of of() choose the slot from the member's signature at compile time, so a table
// row need not state its shape.
Binary of(FnAA f) {
  Binary b;
  b.aa = f;
  return b;
}
Binary of(FnAI f) {
  Binary b;
  b.ai = f;
  return b;
}
Binary of(FnIA f) {
  Binary b;
  b.ia = f;
  return b;
}
Binary of(FnAC f) {
  Binary b;
  b.ac = f;
  return b;
}
Binary of(FnCA f) {
  Binary b;
  b.ca = f;
  return b;
}

// twin is a second overload taking the same operand kinds and held to the same result. op selects
// the arithmetic for the expected value, so it has to match the member named in the row.
struct Member {
  const char* name;
  Binary f, twin;
  Kind l, r;
  char op;
};

// Every binary overload, with the operand kinds it declares.
const std::vector<Member>& members() {
  // Built at the first call and shared by the tests that walk or search it.
  static const std::vector<Member> m = {
      {"Add30", of(&A::Add30), of(&A::Add129), U, U, '+'},
      {"Add39", of(&A::Add39), of(&A::Add137), S, S, '+'},
      {"Add47", of(&A::Add47), of(&A::Add145), U, S, '+'},
      {"Add55", of(&A::Add55), of(&A::Add153), S, U, '+'},
      {"Add64", of(&A::Add64), of(&A::Add161), U, I, '+'},
      {"Add72", of(&A::Add72), of(&A::Add169), I, U, '+'},
      {"Add80", of(&A::Add80), of(&A::Add177), S, I, '+'},
      {"Add88", of(&A::Add88), of(&A::Add185), I, S, '+'},
      {"Add97", of(&A::Add97), of(&A::Add193), U, C, '+'},
      {"Add105", of(&A::Add105), of(&A::Add201), C, U, '+'},
      {"Add113", of(&A::Add113), of(&A::Add209), S, C, '+'},
      {"Add121", of(&A::Add121), of(&A::Add217), C, S, '+'},
      {"Subtract225", of(&A::Subtract225), of(&A::Subtract321), U, U, '-'},
      {"Subtract233", of(&A::Subtract233), of(&A::Subtract329), S, S, '-'},
      {"Subtract241", of(&A::Subtract241), of(&A::Subtract337), U, S, '-'},
      {"Subtract249", of(&A::Subtract249), of(&A::Subtract345), S, U, '-'},
      {"Subtract257", of(&A::Subtract257), of(&A::Subtract353), U, I, '-'},
      {"Subtract265", of(&A::Subtract265), of(&A::Subtract361), I, U, '-'},
      {"Subtract273", of(&A::Subtract273), of(&A::Subtract369), S, I, '-'},
      {"Subtract281", of(&A::Subtract281), of(&A::Subtract377), I, S, '-'},
      {"Subtract289", of(&A::Subtract289), of(&A::Subtract385), U, C, '-'},
      {"Subtract297", of(&A::Subtract297), of(&A::Subtract393), C, U, '-'},
      {"Subtract305", of(&A::Subtract305), of(&A::Subtract401), S, C, '-'},
      {"Subtract313", of(&A::Subtract313), of(&A::Subtract409), C, S, '-'},
      {"Multiply465", of(&A::Multiply465), of(&A::Multiply497), U, U, '*'},
      {"Multiply473", of(&A::Multiply473), of(&A::Multiply505), S, S, '*'},
      {"Multiply481", of(&A::Multiply481), of(&A::Multiply513), S, U, '*'},
      {"Multiply489", of(&A::Multiply489), of(&A::Multiply521), U, S, '*'},
  };
  return m;
}

// Result length: the longer array operand ("+", "-"; an UNSIGNED beside a SIGNED counts one
// more), or the sum of the lengths ("*"; an UNSIGNED beside a SIGNED counts one more).
int32_t resultLength(const Member& m, const Arg& l, const Arg& r) {
  // Beside a SIGNED, an UNSIGNED needs a 0 in front to stay non-negative: "11" (3) plus the SIGNED
  // "1" (-1) takes max(3, 1) elements and gives "010".
  const bool mixed = (m.l == U && m.r == S) || (m.l == S && m.r == U);
  auto len = [&](const Arg& a) {
    // Scalars add no length, so the vector operand alone sets the width: "1111" + 1 stays at four
    // elements and wraps to "0000".
    if (a.kind == I || a.kind == C) return 0;
    return int32_t(a.v.bytes.size()) + (mixed && a.kind == U ? 1 : 0);
  };
  if (m.op == '*') return len(l) + len(r);
  return std::max(len(l), len(r));
}

Arg randomArg(std::mt19937& gen, Kind k) {
  static const char kBits[] = "01LH";
  switch (k) {
    case I:
      // Integers run from -20 to 20, beyond what short vectors hold, so wrap-around is exercised
      // too.
      return {I, Vec(), int32_t(gen() % 41) - 20};
    case C:
      return {C, Vec(), 0, kBits[gen() % 4]};
    default:
      break;
  }
  std::string s;
  // One to five elements, so a null vector does not occur here; Cases supplies those.
  const std::size_t n = 1 + gen() % 5;
  for (std::size_t i = 0; i < n; ++i) s += kBits[gen() % 4];
  return {k, Vec(s)};
}

TEST_F(StdLogicArithOpsTest, EveryOverloadComputesItsValueModuloItsLength) {
  std::mt19937 gen(2024);
  for (const Member& m : members()) {
    for (int trial = 0; trial < 60; ++trial) {
      const Arg l = randomArg(gen, m.l), r = randomArg(gen, m.r);
      const int32_t n = resultLength(m, l, r);
      const int64_t a = valueOf(l), b = valueOf(r);
      const int64_t v = m.op == '+' ? a + b : m.op == '-' ? a - b : a * b;
      const std::string what = std::string(m.name) + " of " + std::to_string(a) + " and " + std::to_string(b);
      const Result got = m.f(l, r);
      // The exact number is cut to n elements: "01" + 20 is 21, and 21 modulo 4 leaves "01".
      EXPECT_EQ(got.value, bitsOf(v, n)) << what;
      expectDownto(got.bounds, n, what);
      const Result twin = m.twin(l, r);
      EXPECT_EQ(twin.value, got.value) << what << " (twin)";
      expectDownto(twin.bounds, n, what + " (twin)");
    }
  }
  // A flag still at 1 after the whole table means that no call used up the once-per-run report.
  EXPECT_EQ(warning1, 1) << "no metavalue, no warning";
}

TEST_F(StdLogicArithOpsTest, Cases) {
  struct Case {
    const char* name;
    Arg l, r;
    std::string expected;
  };
  auto byName = [](const char* name) {
    for (const Member& m : members())
      if (std::string(m.name) == name) return m;
    // An unknown name is recorded as a failure, and the first member is returned so that the loop
    // can go on.
    ADD_FAILURE() << name;
    return members()[0];
  };
  // Values picked for their edges: INT32_MIN has zeros in its low four bits, so adding it leaves
  // "0001" as it is; -1 times 3 in 2 + 2 + 1 elements is "11101"; a null operand adds as 0 but
  // takes the other's length.
  const Case cases[] = {
      {"Add30", {U, Vec("1111")}, {U, Vec("1")}, "0000"},
      {"Add30", {U, asc("0011")}, {U, asc("0001")}, "0100"},  // result (3 downto 0) whatever the ranges
      {"Add47", {U, Vec("11")}, {S, Vec("1")}, "010"},
      {"Add64", {U, Vec("1111")}, {I, Vec(), 1}, "0000"},
      {"Subtract257", {U, Vec("0000")}, {I, Vec(), 1}, "1111"},
      {"Add80", {S, Vec("0111")}, {I, Vec(), 1}, "1000"},
      {"Add80", {S, Vec("0001")}, {I, Vec(), INT32_MIN}, "0001"},
      {"Add97", {U, Vec("0101")}, {C, Vec(), 0, 'H'}, "0110"},
      {"Subtract289", {U, Vec("0000")}, {C, Vec(), 0, '1'}, "1111"},
      {"Multiply465", {U, Vec("11")}, {U, Vec("111")}, "10101"},
      {"Multiply481", {S, Vec("11")}, {U, Vec("11")}, "11101"},
      {"Multiply489", {U, Vec("11")}, {S, Vec("11")}, "11101"},
      {"Add39", {S, Vec("")}, {S, Vec("")}, ""},
      {"Add30", {U, Vec("")}, {U, Vec("101")}, "101"},
      {"Add39", {S, Vec("")}, {S, Vec("101")}, "101"},
      {"Multiply465", {U, Vec("")}, {U, Vec("101")}, "000"},
  };
  for (const Case& c : cases) {
    const Member m = byName(c.name);
    const Result got = m.f(c.l, c.r);
    EXPECT_EQ(got.value, c.expected) << c.name;
    expectDownto(got.bounds, int32_t(c.expected.size()), c.name);
  }
}

TEST_F(StdLogicArithOpsTest, WideOperandsAgainstReference) {
  std::mt19937 gen(7);
  const std::string a = randomBits(gen, 100), b = randomBits(gen, 70);
  // SIGNED + SIGNED: b sign-extended to 100 elements.
  Result r = of(&A::Add39)({S, Vec(a)}, {S, Vec(b)});
  // ref_add() pads with zeros, which would turn a negative b into a positive number, so the sign
  // is repeated by hand.
  EXPECT_EQ(r.value, ref_add(a, std::string(30, b[0]) + b, 100));
  // UNSIGNED - SIGNED at max(70 + 1, 100) elements.
  r = of(&A::Subtract241)({U, Vec(b)}, {S, Vec(a)});
  // The UNSIGNED is padded with zeros instead, and the subtraction becomes adding the negated a
  // modulo 2 ** 100.
  EXPECT_EQ(r.value, ref_add(std::string(30, '0') + b, ref_neg(a), 100));
  // UNSIGNED * SIGNED: 100 + 1 + 70 elements.
  r = of(&A::Multiply489)({U, Vec(a)}, {S, Vec(b)});
  // The 0 in front makes a a non-negative 101-element operand for the signed reference.
  EXPECT_EQ(r.value, ref_smul("0" + a, b));
  // UNSIGNED + INTEGER: the INTEGER sign-extended beyond 32 elements.
  r = of(&A::Add64)({U, Vec(a)}, {I, Vec(), -1});
  // -1 is a one in each of the 100 elements; extending with zeros after the first 32 would give a
  // different sum.
  EXPECT_EQ(r.value, ref_add(a, std::string(100, '1'), 100));
}

TEST_F(StdLogicArithOpsTest, MetavaluesGiveAllX) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(of(&A::Add30)({U, Vec("0X10")}, {U, Vec("0001")}).value, "XXXX");
  EXPECT_EQ(of(&A::Subtract273)({S, Vec("0-10")}, {I, Vec(), 3}).value, "XXXX");
  EXPECT_EQ(of(&A::Multiply473)({S, Vec("U1")}, {S, Vec("01")}).value, "XXXX");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << "once per run: " << out;

  // A STD_ULOGIC metavalue goes through the one-element normalisation: reported every time.
  testing::internal::CaptureStdout();
  // This block has to follow the one above: the once-per-run report is spent by now, so the three
  // messages can come only from a report that ignores the flag.
  EXPECT_EQ(of(&A::Add97)({U, Vec("0101")}, {C, Vec(), 0, 'Z'}).value, "XXXX");
  EXPECT_EQ(of(&A::Add97)({U, Vec("0101")}, {C, Vec(), 0, 'Z'}).value, "XXXX");
  EXPECT_EQ(of(&A::Add121)({C, Vec(), 0, 'W'}, {S, Vec("01")}).value, "XX");
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 3) << out;
}

TEST_F(StdLogicArithOpsTest, UnaryOperators) {
  struct Case {
    const char* name;
    FnA f, twin;
    Vec arg;
    std::string expected;
    bool ownBounds;  // the result keeps the operand's bounds
  };
  // Negating "1000" gives 8 modulo 16, the same pattern, and ABS shares that limit. ABS hands a
  // vector with a leading 0 or L back untouched, so the X in "0X1" and the weak L in "L11" survive
  // and the bounds stay the operand's own.
  const Case cases[] = {
      {"+U", &A::Add415, &A::Add439, asc("0L1H"), "0L1H", true},
      {"+S", &A::Add421, &A::Add445, Vec("1X0", 5, Zelk::Descending), "1X0", true},
      {"-S", &A::Subtract427, &A::Subtract451, Vec("0011"), "1101", false},
      {"-S", &A::Subtract427, &A::Subtract451, asc("0011"), "1101", false},
      {"-S", &A::Subtract427, &A::Subtract451, Vec("1000"), "1000", false},
      {"-S", &A::Subtract427, &A::Subtract451, Vec(""), "", false},
      {"ABS", &A::G7k, &A::G7K, Vec("1000"), "1000", false},
      {"ABS", &A::G7k, &A::G7K, Vec("1101"), "0011", false},
      {"ABS", &A::G7k, &A::G7K, Vec("H101"), "0011", false},
      {"ABS", &A::G7k, &A::G7K, asc("0X1"), "0X1", true},
      {"ABS", &A::G7k, &A::G7K, asc("L11"), "L11", true},
      {"ABS", &A::G7k, &A::G7K, Vec(""), "", true},
  };
  for (const Case& c : cases) {
    for (FnA f : {c.f, c.twin}) {
      ZelkConstraints b;
      // At 0 the flag blocks the once-per-run report, so the empty capture also shows that no
      // unconditional one was made.
      warning1 = 0;
      testing::internal::CaptureStdout();
      // str() takes b by reference and reads its length inside its body, after the operator has
      // filled it.
      const std::string got = str((p().*f)(&b, c.arg.data(), c.arg.b()), b);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
      EXPECT_EQ(got, c.expected) << c.name << " " << text(c.arg.data(), c.arg.bounds.length());
      if (c.ownBounds) {
        EXPECT_EQ(b.left(), c.arg.bounds.left()) << c.name;
        EXPECT_EQ(b.right(), c.arg.bounds.right()) << c.name;
        EXPECT_EQ(b.direction(), c.arg.bounds.direction()) << c.name;
      } else {
        expectDownto(b, int32_t(c.expected.size()), c.name);
      }
    }
  }
  ZelkConstraints b;
  // With a leading 1, ABS has to negate, and there the X spreads to the whole result, unlike in
  // "0X1".
  const Vec x("1X1");
  EXPECT_EQ(str(p().G7k(&b, x.data(), x.b()), b), "XXX");
  EXPECT_EQ(str(p().G7K(&b, x.data(), x.b()), b), "XXX");
}

}  // namespace

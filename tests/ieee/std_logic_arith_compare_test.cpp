// IEEE std_logic_arith: comparison kernels and the relational operators.
#include <algorithm>

#include "std_logic_arith_test.h"

using namespace arith_test;

namespace {

// Runs the relational operators of the package over generated and hand-picked operands and
// compares their answers with plain int64_t comparisons or tabled results. The relations() table
// pairs operators with their operand kinds; call() picks the member pointer that fits, while
// value(), truncated() and holds() compute the expected answer without using the package. The
// tests share the once-per-run flag warning1, which is 1 while the metavalue warning is still due
// and is cleared when it is issued. Tests that count warnings therefore capture stdout and set or
// check the flag around the calls.
class StdLogicArithCompareTest : public ArithTest {};

using A = Ieee_std_logic_arith;
using RelAA = bool (A::*)(const unsigned char*, const ZelkConstraints*, const unsigned char*, const ZelkConstraints*);
using RelAI = bool (A::*)(const unsigned char*, const ZelkConstraints*, int32_t);
using RelIA = bool (A::*)(int32_t, const unsigned char*, const ZelkConstraints*);

enum Kind { U, S, I };
enum Op { LT, LE, GT, GE, EQ, NE };

// A row must fill exactly one of the three pointers, and it must match the kinds: aa when both
// sides are vectors, ai when r is I, ia when l is I. call() relies on this and does not check it.
struct Rel {
  const char* name;
  Kind l, r;
  Op op;
  // The null defaults let a row end at its own pointer; rows that use ai or ia write nullptr for
  // the ones before it.
  RelAA aa = nullptr;
  RelAI ai = nullptr;
  RelIA ia = nullptr;
};

// The 48 operators, by operand pair and operator.
const std::vector<Rel>& relations() {
  // Built once on first use and never changed, so the references handed out by rel() stay valid.
  static const std::vector<Rel> v = {
      {"Less529", U, U, LT, &A::Less529},
      {"Less537", S, S, LT, &A::Less537},
      {"Less545", U, S, LT, &A::Less545},
      {"Less553", S, U, LT, &A::Less553},
      {"Less561", U, I, LT, nullptr, &A::Less561},
      {"Less569", I, U, LT, nullptr, nullptr, &A::Less569},
      {"Less577", S, I, LT, nullptr, &A::Less577},
      {"Less585", I, S, LT, nullptr, nullptr, &A::Less585},
      {"LessEqual593", U, U, LE, &A::LessEqual593},
      {"LessEqual601", S, S, LE, &A::LessEqual601},
      {"LessEqual609", U, S, LE, &A::LessEqual609},
      {"LessEqual617", S, U, LE, &A::LessEqual617},
      {"LessEqual625", U, I, LE, nullptr, &A::LessEqual625},
      {"LessEqual633", I, U, LE, nullptr, nullptr, &A::LessEqual633},
      {"LessEqual641", S, I, LE, nullptr, &A::LessEqual641},
      {"LessEqual649", I, S, LE, nullptr, nullptr, &A::LessEqual649},
      {"Greater_Unsigned_Unsigned", U, U, GT, &A::Greater_Unsigned_Unsigned},
      {"Greater665", S, S, GT, &A::Greater665},
      {"Greater673", U, S, GT, &A::Greater673},
      {"Greater681", S, U, GT, &A::Greater681},
      {"Greater689", U, I, GT, nullptr, &A::Greater689},
      {"Greater697", I, U, GT, nullptr, nullptr, &A::Greater697},
      {"Greater705", S, I, GT, nullptr, &A::Greater705},
      {"Greater713", I, S, GT, nullptr, nullptr, &A::Greater713},
      {"GreaterEqual721", U, U, GE, &A::GreaterEqual721},
      {"GreaterEqual729", S, S, GE, &A::GreaterEqual729},
      {"GreaterEqual737", U, S, GE, &A::GreaterEqual737},
      {"GreaterEqual745", S, U, GE, &A::GreaterEqual745},
      {"GreaterEqual753", U, I, GE, nullptr, &A::GreaterEqual753},
      {"GreaterEqual761", I, U, GE, nullptr, nullptr, &A::GreaterEqual761},
      {"GreaterEqual769", S, I, GE, nullptr, &A::GreaterEqual769},
      {"GreaterEqual777", I, S, GE, nullptr, nullptr, &A::GreaterEqual777},
      {"Equal_Unsigned_Unsigned", U, U, EQ, &A::Equal_Unsigned_Unsigned},
      {"Equal793", S, S, EQ, &A::Equal793},
      {"Equal801", U, S, EQ, &A::Equal801},
      {"Equal809", S, U, EQ, &A::Equal809},
      {"Equal817", U, I, EQ, nullptr, &A::Equal817},
      {"Equal825", I, U, EQ, nullptr, nullptr, &A::Equal825},
      {"Equal833", S, I, EQ, nullptr, &A::Equal833},
      {"Equal841", I, S, EQ, nullptr, nullptr, &A::Equal841},
      {"notEqual849", U, U, NE, &A::notEqual849},
      {"notEqual857", S, S, NE, &A::notEqual857},
      {"notEqual865", U, S, NE, &A::notEqual865},
      {"notEqual873", S, U, NE, &A::notEqual873},
      {"notEqual881", U, I, NE, nullptr, &A::notEqual881},
      {"notEqual889", I, U, NE, nullptr, nullptr, &A::notEqual889},
      {"notEqual897", S, I, NE, nullptr, &A::notEqual897},
      {"notEqual905", I, S, NE, nullptr, nullptr, &A::notEqual905},
  };
  return v;
}

// Linear search by name. An unknown name is recorded as a failure and the first row is returned,
// so the test carries on with a callable vector-vector operator instead of an invalid reference.
const Rel& rel(const std::string& name) {
  for (const Rel& r : relations())
    if (name == r.name) return r;
  ADD_FAILURE() << name;
  return relations()[0];
}

// Takes operands for both forms and passes on only those the row needs: li is read only when the
// left side is an INTEGER, ri only when the right side is. Callers can thus fill the unused places
// with anything.
bool call(const Rel& r, const Vec& l, int32_t li, const Vec& rv, int32_t ri) {
  A& p = *IeeeStd_logic_arith;
  if (r.aa) return (p.*r.aa)(l.data(), l.b(), rv.data(), rv.b());
  if (r.ai) return (p.*r.ai)(l.data(), l.b(), ri);
  return (p.*r.ia)(li, rv.data(), rv.b());
}
// For vector-vector operators only: both integers are fixed at 0, so a row with an INTEGER side
// would silently be tested against 0.
bool call(const std::string& name, const Vec& l, const Vec& r) { return call(rel(name), l, 0, r, 0); }

// Reads the elements from left to right, the leftmost weighing most. "110" gives 6 as U and 6 - 8
// = -2 as S; an empty string gives 0. Only '1' counts as one, so 'H' would read as zero: pass the
// string before weak() is applied.
int64_t value(const std::string& bits, Kind k) {
  int64_t v = 0;
  for (char c : bits) v = 2 * v + (c == '1');
  if (k == S && !bits.empty() && bits[0] == '1') v -= int64_t(1) << bits.size();
  return v;
}
// INTEGER i as a SIGNED of n elements reads as this.
int64_t truncated(int64_t i, int32_t n) {
  // Without this case m would be 1 and m / 2 would be 0, and the last line would return -1 instead
  // of 0.
  if (n == 0) return 0;
  const int64_t m = int64_t(1) << n;
  // The remainder in C++ takes the sign of i, so m is added and the remainder taken again. For i =
  // -10 and n = 3: -2, then 6, and since 6 >= 4 the result is -2.
  int64_t v = ((i % m) + m) % m;
  return v >= m / 2 ? v - m : v;
}
bool holds(Op op, int64_t a, int64_t b) {
  switch (op) {
    case LT:
      return a < b;
    case LE:
      return a <= b;
    case GT:
      return a > b;
    case GE:
      return a >= b;
    case EQ:
      return a == b;
    case NE:
      // NE leaves the switch for the return below it, so the function ends in a return on every
      // path.
      break;
  }
  return a != b;
}
// Lists the empty string first, then the 2^n strings of each length n in counting order: maxLen 3
// gives 1 + 2 + 4 + 8 = 15 strings.
std::vector<std::string> allBits(int32_t maxLen) {
  std::vector<std::string> v{""};
  for (int32_t n = 1; n <= maxLen; ++n)
    for (int32_t x = 0; x < (1 << n); ++x) {
      std::string s;
      for (int32_t k = n - 1; k >= 0; --k) s += (x >> k) & 1 ? '1' : '0';
      v.push_back(s);
    }
  return v;
}
// 'L' for '0' and 'H' for '1' at every other position.
std::string weak(const std::string& s) {
  // "0110" becomes "L1H0". Strong and weak codes are mixed in one operand, so an operator that
  // handled only one sort would be caught.
  std::string w = s;
  for (std::size_t i = 0; i < w.size(); i += 2) w[i] = w[i] == '0' ? 'L' : 'H';
  return w;
}

TEST_F(StdLogicArithCompareTest, EveryOperatorAgreesWithIntegerComparison) {
  // Three elements keep the run exhaustive yet small: 15 * 15 = 225 pairs for a vector-vector
  // operator.
  const auto vectors = allBits(3);
  for (const Rel& r : relations()) {
    if (r.l != I && r.r != I) {
      for (const std::string& a : vectors)
        for (const std::string& b : vectors) {
          const bool expected = holds(r.op, value(a, r.l), value(b, r.r));
          // Only the left operand is weakened; the expected result above comes from the plain
          // strings, as value() does not know 'L' and 'H'.
          EXPECT_EQ(call(r, Vec(weak(a)), 0, Vec(b), 0), expected) << r.name << "(" << a << ", " << b << ")";
        }
    } else {
      const Kind vk = r.l == I ? r.r : r.l;
      for (const std::string& a : vectors) {
        // A null vector beside an INTEGER has its own checks in NullOperands.
        if (a.empty()) continue;
        // An unsigned operand needs one more element to hold a zero sign. For "111" the length is
        // 4, so the integer 10 reads as -6 and 7 < 10 is expected to be false.
        const int32_t n = int32_t(a.size()) + (vk == U ? 1 : 0);
        for (int32_t i = -10; i <= 10; ++i) {
          const int64_t va = value(a, vk), vi = truncated(i, n);
          const bool expected = r.l == I ? holds(r.op, vi, va) : holds(r.op, va, vi);
          // The vector and the integer are given on both sides; call() takes the one that belongs
          // to each side.
          EXPECT_EQ(call(r, Vec(a), i, Vec(a), i), expected) << r.name << "(" << a << ", " << i << ")";
        }
      }
    }
  }
  EXPECT_EQ(warning1, 1) << "no metavalue, no warning";
}

TEST_F(StdLogicArithCompareTest, IntegerIsCutToTheCommonLength) {
  const Vec u("1111");
  EXPECT_FALSE(p().Less561(u.data(), u.b(), 16)) << "16 becomes the five-element SIGNED 10000 (-16)";
  // 15 still fits in five elements as 01111, so it keeps its value and the comparison is 15 < 15.
  EXPECT_FALSE(p().Less561(u.data(), u.b(), 15));
  EXPECT_TRUE(p().LessEqual625(u.data(), u.b(), 15));
  const Vec s("0111");
  EXPECT_TRUE(p().Equal833(s.data(), s.b(), 7));
  // 23 is 10111 in binary; cut to the four elements of s it is 0111, which is 7 again.
  EXPECT_TRUE(p().Equal833(s.data(), s.b(), 7 + 16));
}

TEST_F(StdLogicArithCompareTest, MetavaluesCompareAsX) {
  struct Case {
    const char* name;
    std::string l, r;
    bool expected;
  };
  // A conversion turns an operand with a metavalue into X throughout, so "0X10" equals "U" once
  // both are four X, but not "0010". Greater_Unsigned_Unsigned depends on where the metavalue
  // stands: "1X" is greater than "00", "X1" is not.
  const Case cases[] = {
      {"Less537", "10", "0X", true},
      {"Less537", "0X", "10", false},
      {"Less529", "0X", "11", false},
      {"LessEqual593", "0X", "11", true},
      {"LessEqual593", "0X", "10", false},
      {"Equal793", "0X10", "0010", false},
      {"Equal793", "0X10", "U", true},
      {"notEqual857", "0X10", "0010", true},
      {"notEqual857", "0X10", "U", false},
      {"Greater_Unsigned_Unsigned", "1X", "00", true},
      {"Greater_Unsigned_Unsigned", "X1", "00", false},
      {"Greater_Unsigned_Unsigned", "0X", "1", false},
      {"Equal_Unsigned_Unsigned", "X", "U0", true},
      {"Equal_Unsigned_Unsigned", "X", "00", false},
      {"notEqual849", "X", "U0", false},
      {"notEqual849", "X", "00", true},
  };
  // One capture spans the whole table, because the once-per-run count makes sense only over the
  // cases together.
  testing::internal::CaptureStdout();
  for (const Case& c : cases)
    EXPECT_EQ(call(c.name, Vec(c.l), Vec(c.r)), c.expected) << c.name << "(" << c.l << ", " << c.r << ")";
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(out, kMetaWarning), 1) << "once per run, from the conversions only: " << out;
}

TEST_F(StdLogicArithCompareTest, HandWrittenUnsignedOperatorsReportNothing) {
  testing::internal::CaptureStdout();
  EXPECT_FALSE(call("Greater_Unsigned_Unsigned", Vec("1X"), Vec("1Z")));
  EXPECT_TRUE(call("Equal_Unsigned_Unsigned", Vec("1X"), Vec("-")));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The flag must also survive: a cleared flag would swallow the warning of a later conversion.
  EXPECT_EQ(warning1, 1);
}

TEST_F(StdLogicArithCompareTest, MixedLengthsAndSigns) {
  EXPECT_TRUE(call("Less529", Vec("0110"), Vec("111")));
  EXPECT_TRUE(call("LessEqual593", Vec("LHH"), Vec("011")));
  EXPECT_FALSE(call("Less529", Vec("011"), Vec("011")));
  EXPECT_TRUE(call("Less537", Vec("1"), Vec("0")));
  // Signed operands of different lengths: -2 < -1. Without sign extension "1" would read as 1.
  EXPECT_TRUE(call("Less537", Vec("10"), Vec("1")));
  // "11" is 3 as unsigned and "011" is 3 as signed, so strict less-than fails while the next two
  // lines, with <= and =, hold.
  EXPECT_FALSE(call("Less545", Vec("11"), Vec("011")));
  EXPECT_TRUE(call("LessEqual609", Vec("11"), Vec("011")));
  EXPECT_TRUE(call("Equal801", Vec("11"), Vec("011")));
  EXPECT_TRUE(call("Greater673", Vec("111"), Vec("1")));
  EXPECT_TRUE(call("Greater_Unsigned_Unsigned", Vec("0100"), Vec("11")));
  EXPECT_FALSE(call("Greater_Unsigned_Unsigned", Vec("0011"), Vec("11")));
  EXPECT_TRUE(call("Greater_Unsigned_Unsigned", Vec("1"), Vec("0000")));
  EXPECT_FALSE(call("Greater_Unsigned_Unsigned", Vec("11"), Vec("0100")));
  EXPECT_TRUE(call("Equal_Unsigned_Unsigned", Vec("0011"), Vec("11")));
  EXPECT_TRUE(call("Equal_Unsigned_Unsigned", Vec("0LH"), Vec("01")));
  // The low elements match, but the surplus ones on the left are not all zero: 11 against 3.
  EXPECT_FALSE(call("Equal_Unsigned_Unsigned", Vec("1011"), Vec("11")));
  EXPECT_TRUE(call("Equal793", Vec("11"), Vec("1111")));
  // 1 against -1: the last elements match, but the extended signs differ.
  EXPECT_FALSE(call("Equal793", Vec("01"), Vec("1")));
  EXPECT_TRUE(call("Equal793", Vec("0011"), Vec("LLHH")));
  // Ranges and directions play no part.
  EXPECT_TRUE(call("Equal793", asc("0011"), Vec("011", 9, Zelk::Descending)));
  EXPECT_TRUE(call("Less529", asc("0110"), asc("111")));
}

TEST_F(StdLogicArithCompareTest, NullOperands) {
  const Vec null("");
  // Two null operands count as equal, so the operators that include equality are true and the
  // others false.
  const std::pair<const char*, bool> unsignedCases[] = {
      {"Less529", false},
      {"LessEqual593", true},
      {"Greater_Unsigned_Unsigned", false},
      {"GreaterEqual721", true},
      {"Equal_Unsigned_Unsigned", true},
      {"notEqual849", false},
  };
  for (const auto& [name, expected] : unsignedCases) EXPECT_EQ(call(name, null, null), expected) << name;
  // Two null SIGNED operands, and a null SIGNED beside an INTEGER, both read as 0.
  const std::pair<const char*, bool> signedCases[] = {
      {"Less537", false},        {"LessEqual601", true}, {"Greater665", false},
      {"GreaterEqual729", true}, {"Equal793", true},     {"notEqual857", false},
  };
  for (const auto& [name, expected] : signedCases) EXPECT_EQ(call(name, null, null), expected) << name;
  EXPECT_TRUE(p().Equal833(null.data(), null.b(), 5));
  // The -3 is cut to no elements and reads as 0 as well, leaving 0 < 0.
  EXPECT_FALSE(p().Less585(-3, null.data(), null.b()));
  // A null SIGNED beside a longer one reads as 0.
  EXPECT_TRUE(call("Equal793", null, Vec("000")));
  EXPECT_TRUE(call("Less537", Vec("111"), null));
}

// "=" and "/=" of two SIGNED operands against what the generated operator does: both operands
// sign-extended to the longer length with CONV_SIGNED, then the "=" kernel. Operands without a
// metavalue take a shorter way to the same answer; the warnings must agree too.
TEST_F(StdLogicArithCompareTest, SignedEqualityAgreesWithTheConversionsAndTheKernel) {
  // Every vector of up to three elements over six codes, then longer ones with few metavalues.
  std::vector<std::string> operands{""};
  // The list grows while it is read, so the loop uses an index, which stays valid when push_back
  // reallocates. Strings of three elements are not extended, which ends it after 1 + 6 + 36 + 216
  // = 259 strings.
  for (std::size_t k = 0; k < operands.size(); ++k)
    if (operands[k].size() < 3)
      for (char c : std::string("01LHXZ")) operands.push_back(operands[k] + c);
  // The fixed seed gives the same operands on every run, so a failure can be repeated.
  std::mt19937 gen(2024);
  for (int k = 0; k < 100; ++k) {
    // Lengths run from 0 to 39, so some operands may exceed the 32 bits of an INTEGER.
    std::string v(gen() % 40, '0');
    for (char& c : v) c = "01LH"[gen() % 4];
    if (k % 5 == 0 && !v.empty()) v[gen() % v.size()] = "UX-W"[gen() % 4];
    operands.push_back(v);
    // Its sign extended, and the same value with one element fewer: pairs that are equal.
    if (!v.empty()) operands.push_back(std::string(1 + gen() % 4, v[0] == 'H' || v[0] == '1' ? 'H' : 'L') + v);
    // Dropping the first element keeps the value only if the second has the same sign: "1101" and
    // "101" are both -3.
    if (v.size() > 1 && (v[0] == '1' || v[0] == 'H') == (v[1] == '1' || v[1] == 'H')) operands.push_back(v.substr(1));
  }
  // The reference result. The conversions may issue the metavalue warning and clear warning1,
  // which the loop below uses as the expected side effect.
  auto general = [&](const Vec& l, const Vec& r) {
    const int32_t n = std::max(l.bounds.length(), r.bounds.length());
    ZelkConstraints lb, rb;
    const unsigned char* lc = p().Conv_Signed_SignExt(&lb, l.data(), l.b(), n);
    const unsigned char* rc = p().Conv_Signed_SignExt(&rb, r.data(), r.b(), n);
    return p().F16h(lc, &lb, rc, &rb);
  };
  // pairs counts only pairs that are not both short, since the || below stops before the increment
  // otherwise.
  int pairs = 0, equalPairs = 0, warned = 0;
  // Mismatches are collected, not asserted in the loop, so that failure messages do not land in
  // the captured output that is counted later.
  std::vector<std::string> wrong;
  testing::internal::CaptureStdout();
  for (const std::string& a : operands) {
    const Vec l(a);
    for (const std::string& b : operands) {
      // Bounds that differ from the conversions' (n - 1 downto 0) play no part.
      const Vec r = b.size() % 2 ? Vec(b) : Vec(b, 3, Zelk::Ascending);
      // The once-per-run warning is due for the short pairs and for some of the others.
      const unsigned char due = (a.size() <= 2 && b.size() <= 2) || ++pairs % 53 == 0;
      // Reset before each of the three evaluations, so that all start from the same state and none
      // benefits from a warning already issued.
      warning1 = due;
      const bool expected = general(l, r);
      const unsigned char flag = warning1;
      warned += due && !flag;
      equalPairs += expected;
      warning1 = due;
      // The operator must run before warning1 is read; the left-to-right order of || ensures it.
      if (p().Equal793(l.data(), l.b(), r.data(), r.b()) != expected || warning1 != flag)
        wrong.push_back(a + " = " + b);
      warning1 = due;
      if (p().notEqual857(l.data(), l.b(), r.data(), r.b()) == expected || warning1 != flag)
        wrong.push_back(a + " /= " + b);
    }
  }
  const std::string out = testing::internal::GetCapturedStdout();
  // Keeps a failure message readable; taking the smaller size means the list is never padded with
  // empty strings.
  wrong.resize(std::min<std::size_t>(wrong.size(), 10));
  EXPECT_EQ(wrong, std::vector<std::string>{}) << "result or warning unlike the general path's";
  // Each warning of the general path is matched by one of "=" and one of "/=", and by nothing else.
  EXPECT_EQ(count(out, kMetaWarning), 3 * warned);
  // Counts reports of whatever severity, so an extra message other than the metavalue warning
  // would show up here.
  EXPECT_EQ(count(out, "** "), 3 * warned);
  EXPECT_GT(equalPairs, 1000);
  // Guards against a loop that tests nothing. The listed pairs of up to two elements alone give 43
  // * 43 - 21 * 21 = 1408 with a metavalue.
  EXPECT_GT(warned, 1000);
}

// Calls the kernels directly with operands of equal length, as the operators would after
// converting; no conversion is involved.
TEST_F(StdLogicArithCompareTest, Kernels) {
  const Vec a("0110"), b("0111"), x("XXXX"), ones("1111");
  EXPECT_TRUE(p().UnSigned_Is_Less(a.data(), a.b(), b.data(), b.b()));
  EXPECT_FALSE(p().UnSigned_Is_Less(b.data(), b.b(), b.data(), b.b()));
  EXPECT_TRUE(p().UnSigned_Is_Less_Or_Equal(b.data(), b.b(), b.data(), b.b()));
  EXPECT_TRUE(p().UnSigned_Is_Less_Or_Equal(x.data(), x.b(), ones.data(), ones.b()));
  EXPECT_TRUE(p().Signed_Is_Less(ones.data(), ones.b(), a.data(), a.b()));
  // X matches X here: the kernel compares element codes. The temporaries live until the end of the
  // full expression, so their pointers hold during the call.
  EXPECT_TRUE(p().F16h(asc("01X").data(), asc("01X").b(), asc("01X").data(), asc("01X").b()));
  EXPECT_FALSE(p().F16h(a.data(), a.b(), b.data(), b.b()));
  EXPECT_TRUE(p().F16G(a.data(), a.b(), b.data(), b.b()));
  // FMM and FN0 are given equal operands only, so these lines fix just the false result for such a
  // pair.
  EXPECT_FALSE(p().FMM(a.data(), a.b(), a.data(), a.b()));
  EXPECT_FALSE(p().FN0(a.data(), a.b(), a.data(), a.b()));
}

}  // namespace

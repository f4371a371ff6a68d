// numeric_std: the relational operators.
#include "numeric_std_test.h"

namespace nstd {
namespace {

using NS = Ieee_numeric_std;

// One operator's six members in declaration order, and what it answers for a comparison
// result c (-1 less, 0 equal, 1 greater) and on a null operand or a metavalue.
struct Operator {
  // Spliced into the expected warning texts by nullText and metaText, so it must match the
  // operator symbol in the package's message exactly.
  const char* name;
  // The first pointer is tested with unsigned readings of both operands and the second with two's
  // complement readings. Both have the same type, so the compiler accepts them swapped.
  RelVV uu, ss;
  RelIV nu, is;
  RelVI un, si;
  // Only the sign of c matters: the table's lambdas compare it with 0, so a result of any
  // magnitude works.
  bool (*holds)(int c);
  // Doubles as the word in the warning text: true gives TRUE and false gives FALSE. Only "/=" has
  // true here.
  bool failure;
};

// The rows are filled by position. The pointers come in three pairs of equal type, unsigned before
// signed, with integer-left before integer-right. A swap within a pair still compiles and shows up
// only as wrong answers, for example "1" against "0001", which is equal unsigned but less when
// signed.
const Operator kOperators[] = {
    {">", &NS::Greater336, &NS::Greater344, &NS::Greater352, &NS::Greater360, &NS::Greater368, &NS::Greater376,
     [](int c) { return c > 0; }, false},
    {"<", &NS::Less384, &NS::Less392, &NS::Less400, &NS::Less408, &NS::Less416, &NS::Less424,
     [](int c) { return c < 0; }, false},
    {"<=", &NS::LessEqual432, &NS::LessEqual440, &NS::LessEqual448, &NS::LessEqual456, &NS::LessEqual464,
     &NS::LessEqual472, [](int c) { return c <= 0; }, false},
    {">=", &NS::GreaterEqual480, &NS::GreaterEqual488, &NS::GreaterEqual496, &NS::GreaterEqual504, &NS::GreaterEqual512,
     &NS::GreaterEqual520, [](int c) { return c >= 0; }, false},
    {"=", &NS::Equal528, &NS::Equal536, &NS::Equal544, &NS::Equal552, &NS::Equal560, &NS::Equal568,
     [](int c) { return c == 0; }, false},
    {"/=", &NS::notEqual576, &NS::notEqual584, &NS::notEqual592, &NS::notEqual600, &NS::notEqual608, &NS::notEqual616,
     [](int c) { return c != 0; }, true},
};

// The three overloads hide the pointer-to-member call. The type of op selects one, so a loop over
// operators needs no knowledge of the operand layout.
bool rel(RelVV op, const Vec& l, const Vec& r) { return (ns().*op)(l.data(), l.b(), r.data(), r.b()); }
bool rel(RelIV op, int32_t l, const Vec& r) { return (ns().*op)(l, r.data(), r.b()); }
bool rel(RelVI op, const Vec& l, int32_t r) { return (ns().*op)(l.data(), l.b(), r); }

// For "<" this yields NUMERIC_STD."<": null argument detected, returning FALSE. Tests compare the
// whole text, so punctuation and spacing count.
std::string nullText(const Operator& o) {
  return std::string("NUMERIC_STD.\"") + o.name + "\": null argument detected, returning " +
         (o.failure ? "TRUE" : "FALSE");
}
// Differs from nullText only in the reason given, which lets a test tell which of the two checks
// the operator made first.
std::string metaText(const Operator& o) {
  return std::string("NUMERIC_STD.\"") + o.name + "\": metavalue detected, returning " + (o.failure ? "TRUE" : "FALSE");
}

// The value of a short vector of '0'/'1'/'L'/'H'.
int64_t valueOf(const std::string& bits, bool isSigned) {
  // The leftmost character is the most significant, so each step doubles the sum and adds the next
  // bit: "HL" goes 0, 1, 2. An empty string stays 0.
  int64_t v = 0;
  for (char c : bits) v = 2 * v + ((c == '1' || c == 'H') ? 1 : 0);
  // A set leading bit weighs minus instead of plus, which is the same as subtracting 2 to the
  // length: "1000" is 8 - 16 = -8 and "1" is 1 - 2 = -1. The empty test must come before bits[0]
  // is looked at.
  if (isSigned && !bits.empty() && (bits[0] == '1' || bits[0] == 'H')) v -= int64_t(1) << bits.size();
  return v;
}

// Compares instead of subtracting, so operands far apart cannot overflow. The result is -1, 0 or
// 1, which lets a caller negate it to swap the operands.
int sign(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Runs the same bit patterns through the unsigned and the signed members. "11" against "111" is
// less when unsigned (3 and 7) but equal when signed (both -1), so extending with the wrong bit
// gives a wrong answer.
TEST_F(NumericStd, VectorComparisonsAreNumericAfterWidening) {
  struct Case {
    Vec l, r;
  };
  const Case cases[] = {
      {V("0010"), V("1")},    {V("0001"), V("1")}, {V("1"), V("0001")},    {V("1111"), V("0000")},
      {V("1000"), V("1000")}, {V("HL"), V("10")},  {V("0111"), V("1000")}, {Asc("0011"), V("0011")},
      {V("00000"), V("0")},   {V("11"), V("111")}, {V("0LLL"), V("H")},    {V("1000"), V("01111111")},
  };
  for (const Case& c : cases) {
    // S reads the bytes from the left element on whatever the direction, so Asc("0011") and
    // V("0011") give the same text and the same value.
    const std::string ls = S(c.l.data(), c.l.bounds.length()), rs = S(c.r.data(), c.r.bounds.length());
    const int cu = sign(valueOf(ls, false), valueOf(rs, false));
    const int cs = sign(valueOf(ls, true), valueOf(rs, true));
    for (const Operator& o : kOperators) {
      // Both calls run under one capture, since the check below expects neither to report
      // anything.
      auto reports = reportsOf([&] {
        EXPECT_EQ(rel(o.uu, c.l, c.r), o.holds(cu)) << ls << " " << o.name << " " << rs << " (UNSIGNED)";
        EXPECT_EQ(rel(o.ss, c.l, c.r), o.holds(cs)) << ls << " " << o.name << " " << rs << " (SIGNED)";
      });
      EXPECT_TRUE(reports.empty());
    }
  }
}

// The two-vector operators against the steps they stand for, carried out with the package's
// own pieces: a null operand or a metavalue after TO_01 gives the warning and the fixed answer;
// otherwise both are RESIZEd to the longer length and compared by UNSIGNED_/SIGNED_EQUAL,
// _LESS and _LESS_OR_EQUAL. Every pair of operands of '0', '1', 'L', 'H' and metavalues, null,
// of lengths up to beyond 64 and of both directions.
TEST_F(NumericStd, VectorComparisonsAreTheStepwiseOperator) {
  // The same list serves as left and right operands, so each text also meets itself.
  const std::vector<std::string> texts = operandTexts();
  for (const Operator& o : kOperators) {
    for (bool isSigned : {false, true}) {
      NS& p = ns();
      // Sends its warnings through the same kernel as the operators, so both sides are captured
      // and parsed alike and can be compared report by report.
      auto stepwise = [&](const Vec& l, const Vec& r) {
        const int32_t ln = l.bounds.length(), rn = r.bounds.length();
        // The null test has to precede the metavalue test: a null operand beside one holding 'X'
        // must give the null message and not the other.
        if (ln < 1 || rn < 1) {
          // Severity 1 comes back from Reports::stop as a warning.
          globalKernel.report(nullText(o).c_str(), 1);
          return o.failure;
        }
        // Each conversion writes the bounds of its result into its own object, and the next step
        // reads them from there. Sharing one would overwrite bounds still needed by the
        // comparisons below.
        ZelkConstraints ab, bb, wab, wbb;
        // The last argument is the element code that replaces everything when a metavalue is
        // found; 1 is 'X'.
        const unsigned char* a = isSigned ? p.Ggb(&ab, l.data(), l.b(), 1) : p.Gg3(&ab, l.data(), l.b(), 1);
        const unsigned char* b = isSigned ? p.Ggb(&bb, r.data(), r.b(), 1) : p.Gg3(&bb, r.data(), r.b(), 1);
        // Looking at the first element is enough, because TO_01 fills the whole vector with the
        // map value: "10Z1" becomes "XXXX".
        if (a[0] == 1 || b[0] == 1) {
          globalKernel.report(metaText(o).c_str(), 1);
          return o.failure;
        }
        // Widening to the longer length loses no bits. "1" taken to four elements becomes "0001"
        // unsigned and "1111" signed.
        const int32_t n = std::max(ln, rn);
        const unsigned char* wa = isSigned ? p.GcK(&wab, a, &ab, n) : p.GcT(&wab, a, &ab, n);
        const unsigned char* wb = isSigned ? p.GcK(&wbb, b, &bb, n) : p.GcT(&wbb, b, &bb, n);
        const bool equal = isSigned ? p.FbN(wa, &wab, wb, &wbb) : p.Fbw(wa, &wab, wb, &wbb);
        const bool less = isSigned ? p.Fcj(wa, &wab, wb, &wbb) : p.Fc2(wa, &wab, wb, &wbb);
        const bool lessEqual = isSigned ? p.Fdr(wa, &wab, wb, &wbb) : p.Fd8(wa, &wab, wb, &wbb);
        // Checks the package's three comparison functions against each other before less and equal
        // are used for the answer.
        EXPECT_EQ(lessEqual, less || equal);
        // Turns the two flags into the -1, 0 or 1 that holds expects; neither flag set means
        // greater.
        return o.holds(less ? -1 : equal ? 0 : 1);
      };
      for (std::size_t i = 0; i < texts.size(); ++i) {
        // L against every R: the answers, and the reports made on the way.
        std::vector<Vec> rs;
        // Mixes the directions of R: j = 1 and 2 are ascending for i = 1 and j = 3 is descending,
        // while an i divisible by 3 makes every R descending.
        for (std::size_t j = 0; j < texts.size(); ++j) rs.push_back((i * j) % 3 ? Asc(texts[j]) : V(texts[j]));
        const Vec l = i % 2 ? Asc(texts[i]) : V(texts[i]);
        std::vector<bool> got, want;
        // One capture spans the whole row of right operands, so the comparison below also covers
        // the order and number of the reports. The two runs are captured one after the other and
        // never nested.
        const auto gotReports = reportsOf([&] {
          for (const Vec& r : rs) got.push_back(rel(isSigned ? o.ss : o.uu, l, r));
        });
        const auto wantReports = reportsOf([&] {
          for (const Vec& r : rs) want.push_back(stepwise(l, r));
        });
        for (std::size_t j = 0; j < texts.size(); ++j)
          EXPECT_EQ(got[j], want[j]) << texts[i] << " " << o.name << " " << texts[j] << (isSigned ? " (SIGNED)" : "");
        EXPECT_EQ(gotReports, wantReports) << texts[i] << " " << o.name << (isSigned ? " (SIGNED)" : "");
        // The answers and reports are held in local vectors by now and have been compared, so no
        // vector returned by the package is needed past this point.
        recycle();
      }
    }
  }
}

// Each case is asked both ways round, integer on the left and integer on the right, with the
// vector read as signed or unsigned but not both.
TEST_F(NumericStd, ComparisonsWithIntegersAreNumericWhateverTheIntegersSize) {
  struct Case {
    int32_t i;
    const char* v;
    bool isSigned;
  };
  // The integers lie at, just inside and just outside the range of each vector. "1000" read as
  // signed is -8, so -9 is less than it although -9 does not fit in four bits.
  const Case cases[] = {
      {300, "11111111", false},  // 300 needs nine bits: answered without a conversion
      {255, "11111111", false},
      {0, "0000", false},
      {5, "0100", false},
      {3, "0100", false},
      {INT32_MAX, "1111", false},
      {1, "1", false},
      {2, "1", false},
      {-1, "1", true},
      {-2, "1", true},
      {1, "1", true},
      {-128, "10000000", true},
      {127, "10000000", true},
      {INT32_MIN, "0", true},
      {INT32_MAX, "1111", true},
      {7, "0111", true},
      {-9, "1000", true},
      {8, "0111", true},
      {0, "L", true},
  };
  for (const Case& c : cases) {
    const Vec v = V(c.v);
    const int64_t value = valueOf(c.v, c.isSigned);
    // Both values are compared as 64-bit integers, so INT32_MIN and INT32_MAX need no special
    // care.
    const int left = sign(c.i, value);  // integer on the left
    for (const Operator& o : kOperators) {
      auto reports = reportsOf([&] {
        const bool a = rel(c.isSigned ? o.is : o.nu, c.i, v);
        const bool b = rel(c.isSigned ? o.si : o.un, v, c.i);
        EXPECT_EQ(a, o.holds(left)) << c.i << " " << o.name << " " << c.v;
        // Swapping the operands negates the comparison result: 5 against "0100" gives 1, so the
        // vector against 5 must behave as -1.
        EXPECT_EQ(b, o.holds(-left)) << c.v << " " << o.name << " " << c.i;
      });
      // An integer too wide for the vector must not cause a truncation warning either.
      EXPECT_TRUE(reports.empty()) << c.i << " " << o.name << " " << c.v;
    }
  }
}

TEST_F(NumericStd, NullOperandsAndMetavaluesWarnAndGiveTheFixedAnswer) {
  const Vec null = V(""), meta = V("0X"), ok = V("01");
  for (const Operator& o : kOperators) {
    const std::vector<Report> nul{{kWarning, nullText(o)}}, met{{kWarning, metaText(o)}};
    for (RelVV op : {o.uu, o.ss}) {
      // Starts as the opposite of the expected answer, so the check fails if the operator's result
      // never arrives.
      bool got = !o.failure;
      EXPECT_EQ(reportsOf([&] { got = rel(op, null, meta); }), nul);  // the null test comes first
      EXPECT_EQ(got, o.failure);
      EXPECT_EQ(reportsOf([&] { got = rel(op, ok, null); }), nul);
      EXPECT_EQ(got, o.failure);
      EXPECT_EQ(reportsOf([&] { got = rel(op, meta, meta); }), met);
      EXPECT_EQ(got, o.failure);
      // Here the metavalue sits inside the right operand, which is also the longer one.
      EXPECT_EQ(reportsOf([&] { got = rel(op, ok, V("1U11")); }), met);
      EXPECT_EQ(got, o.failure);
    }
    for (RelIV op : {o.nu, o.is}) {
      bool got = !o.failure;
      EXPECT_EQ(reportsOf([&] { got = rel(op, 1, null); }), nul);
      EXPECT_EQ(got, o.failure);
      EXPECT_EQ(reportsOf([&] { got = rel(op, 1, V("Z1")); }), met);
      EXPECT_EQ(got, o.failure);
    }
    for (RelVI op : {o.un, o.si}) {
      bool got = !o.failure;
      EXPECT_EQ(reportsOf([&] { got = rel(op, null, 0); }), nul);
      EXPECT_EQ(got, o.failure);
      // 500 does not fit in two elements, yet the metavalue must still be reported; answering from
      // the integer's size alone would miss it.
      EXPECT_EQ(reportsOf([&] { got = rel(op, V("-1"), 500); }), met);
      EXPECT_EQ(got, o.failure);
    }
  }
}

// Compares against arbitrary-precision numbers, because valueOf cannot hold vectors of these
// lengths in 64 bits.
TEST_F(NumericStd, WideComparisonsMatchBigNumbers) {
  // A fixed seed repeats the same operands on each run, so a failure can be reproduced.
  std::mt19937 rng(777);
  for (int iter = 0; iter < 60; ++iter) {
    // Lengths run from 40 to 100, which puts operands on both sides of 64 elements.
    const int ln = 40 + int(rng() % 61), rn = 40 + int(rng() % 61);
    const std::string lt = randomBits(rng, ln);
    // Two independent random vectors are almost never equal, so every third one is replaced below.
    // Sign-extending "101" to "11101" keeps the signed value -3 but changes the unsigned one from
    // 5 to 29.
    std::string rt = randomBits(rng, rn);
    // Every third pair holds L's bits sign-extended or cut to R's length.
    if (iter % 3 == 0) rt = rn >= ln ? std::string(std::size_t(rn - ln), lt[0]) + lt : lt.substr(std::size_t(ln - rn));
    const int cu = Big::fromBits(lt).compare(Big::fromBits(rt));
    const int cs = SBig::fromTwos(lt).compare(SBig::fromTwos(rt));
    const Vec l = V(lt), r = V(rt);
    for (const Operator& o : kOperators) {
      EXPECT_EQ(rel(o.ss, l, r), o.holds(cs)) << lt << " " << o.name << " " << rt;
      EXPECT_EQ(rel(o.uu, l, r), o.holds(cu)) << lt << " " << o.name << " " << rt;
    }
    recycle();
  }
}

}  // namespace
}  // namespace nstd

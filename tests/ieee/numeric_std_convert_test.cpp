// numeric_std: TO_UNSIGNED, TO_SIGNED, RESIZE and TO_INTEGER.
#include <climits>

#include "numeric_std_test.h"

namespace nstd {
namespace {

using NS = Ieee_numeric_std;

// Tests compare severity and text together, so both must match the package's report exactly.
const Report kUnsignedTruncated{kWarning, "NUMERIC_STD.TO_UNSIGNED: vector truncated"};
const Report kSignedTruncated{kWarning, "NUMERIC_STD.TO_SIGNED: vector truncated"};
const Report kIntegerNull{kWarning, "NUMERIC_STD.TO_INTEGER: null detected, returning 0"};
const Report kIntegerMeta{kWarning, "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0"};

// The count must not be negative: the cast would turn it into a huge size.
std::string rep(char c, int n) { return std::string(std::size_t(n), c); }

// Checks value, bounds and warning together, since a truncated conversion still returns the
// low-order bits.
TEST_F(NumericStd, ToUnsignedAndToSigned) {
  struct Case {
    bool isSigned;
    // A size of zero or less asks for the null vector and must give no warning.
    int32_t arg, size;
    std::string out;
    bool truncated;
  };
  // The unsigned cases warn when a set bit is lost: 32 in five elements leaves "00000". The signed
  // ones warn when the result no longer reads back as the argument: 1 in one element gives "1",
  // which means -1.
  const Case cases[] = {
      {false, 31, 5, "11111", false},
      {false, 32, 5, "00000", true},
      {false, 5, 0, "", false},
      {false, 5, -3, "", false},
      {false, 5, INT_MIN, "", false},
      {false, 0, 3, "000", false},
      {false, 2, 1, "0", true},
      {false, INT_MAX, 31, rep('1', 31), false},
      {false, INT_MAX, 40, rep('0', 9) + rep('1', 31), false},
      {false, 1000, 9, "111101000", true},  // 1000 needs ten bits
      {false, 0x5555, 16, "0101010101010101", false},
      {false, 65535, 16, rep('1', 16), false},
      {false, 65536, 16, rep('0', 16), true},
      {false, 1, 31, rep('0', 30) + "1", false},
      {false, INT_MAX, 30, rep('1', 30), true},
      {false, 1 << 30, 32, "01" + rep('0', 30), false},
      // Below NATURAL'LOW (no caller can pass it): the loop of the function, as written.
      {false, -1, 4, "0001", false},
      {false, -6, 5, "00110", false},
      {false, INT_MIN, 33, "01" + rep('0', 31), false},
      {true, 32767, 16, "0" + rep('1', 15), false},
      {true, -32768, 16, "1" + rep('0', 15), false},
      {true, 32768, 16, "1" + rep('0', 15), true},
      {true, -32769, 16, "0" + rep('1', 15), true},
      {true, 1, 1, "1", true},
      {true, -1, 1, "1", false},
      {true, 0, 1, "0", false},
      {true, -1, 40, rep('1', 40), false},
      {true, INT_MIN, 32, "1" + rep('0', 31), false},
      {true, INT_MIN, 31, rep('0', 31), true},
      {true, INT_MAX, 32, "0" + rep('1', 31), false},
      {true, -6, 50, rep('1', 47) + "010", false},
      {true, 5, -3, "", false},
      {true, -5, INT_MIN, "", false},
  };
  for (const Case& c : cases) {
    Out o;
    auto reports = reportsOf([&] {
      const unsigned char* p = c.isSigned ? ns().Gdm(&o.b, c.arg, c.size) : ns().Gdd(&o.b, c.arg, c.size);
      // The length comes from the bounds the call has just written, so the conversion must run
      // first.
      o.v = S(p, o.b.length());
    });
    EXPECT_EQ(o.v, c.out) << c.arg << " at " << c.size;
    const int32_t n = int32_t(c.out.size());
    // A result of n elements runs from n-1 down to 0. An empty one has the null range 0 downto 1,
    // which the general form would turn into -1 downto 0.
    EXPECT_TRUE(n ? bounds(o.b, n - 1, 0, Zelk::Descending) : bounds(o.b, 0, 1, Zelk::Descending));
    if (c.truncated)
      EXPECT_EQ(reports, (std::vector<Report>{c.isSigned ? kSignedTruncated : kUnsignedTruncated}));
    else
      EXPECT_TRUE(reports.empty()) << c.arg << " at " << c.size;
  }
}

// GcT fills with '0' and cuts from the left, while GcK keeps the leading element as sign: "1001"
// cut to three is "101", the sign followed by the low two elements "01".
TEST_F(NumericStd, ResizeExtendsOrKeepsTheLowOrderElements) {
  struct Case {
    VecIntOp op;
    Vec in;
    int32_t size;
    const char* out;
  };
  // Metavalues pass through and are copied like any other element: GcK extends "X011" to "XX011".
  // A null operand gives all '0' at the requested size, even for the signed form.
  const Case cases[] = {
      {&NS::GcT, V("1011"), 6, "001011"}, {&NS::GcT, V("1011"), 2, "11"},    {&NS::GcT, V("1011"), 0, ""},
      {&NS::GcT, V(""), 3, "000"},        {&NS::GcT, V("X1"), 3, "0X1"},     {&NS::GcT, Asc("00001111"), 4, "1111"},
      {&NS::GcT, V("1011"), 4, "1011"},   {&NS::GcT, V("1"), -2, ""},
      {&NS::GcT, V("1"), INT_MIN, ""},        {&NS::GcK, V("1011"), 6, "111011"},
      {&NS::GcK, V("0111"), 3, "011"},    {&NS::GcK, V("1001"), 3, "101"},   {&NS::GcK, V("1"), 4, "1111"},
      {&NS::GcK, V("0110"), 1, "0"},      {&NS::GcK, V("1010"), 1, "1"},     {&NS::GcK, V(""), 3, "000"},
      {&NS::GcK, V("1"), 0, ""},
      {&NS::GcK, V("01"), INT_MIN, ""},          {&NS::GcK, V("X011"), 5, "XX011"}, {&NS::GcK, Asc("10"), 2, "10"},
  };
  for (const Case& c : cases) {
    Out o;
    auto reports = reportsOf([&] { o = call(c.op, c.in, c.size); });
    EXPECT_EQ(o.v, c.out) << S(c.in.data(), c.in.bounds.length()) << " to " << c.size;
    const int32_t n = int32_t(std::string(c.out).size());
    EXPECT_TRUE(n ? bounds(o.b, n - 1, 0, Zelk::Descending) : bounds(o.b, 0, 1, Zelk::Descending));
    // Resizing drops elements silently, unlike the TO_ conversions, which warn.
    EXPECT_TRUE(reports.empty());
  }
}

// Covers values, wrapping and the two warnings; a case with an empty report list demands silence.
TEST_F(NumericStd, ToInteger) {
  struct Case {
    bool isSigned;
    Vec in;
    int32_t value;
    std::vector<Report> reports;
  };
  // Only the low 32 bits survive in a long unsigned vector: a one followed by 32 zeros gives 0,
  // and forty ones give -1. 'H' and 'L' count as '1' and '0', so "0H0L" is 4.
  const Case cases[] = {
      {false, V("0101"), 5, {}},
      {false, V("0H0L"), 4, {}},
      {false, Asc("0011"), 3, {}},
      {false, V("0X01"), 0, {kIntegerMeta}},
      {false, V(""), 0, {kIntegerNull}},
      {false, V("1" + rep('0', 31)), INT_MIN, {}},  // the sum wraps in 32 bits
      {false, V("1" + rep('0', 32)), 0, {}},
      {false, V(rep('1', 40)), -1, {}},
      {false, V(rep('0', 60) + "101"), 5, {}},
      {true, V("1000"), -8, {}},
      {true, V("0111"), 7, {}},
      {true, V("10"), -2, {}},
      {true, V("0"), 0, {}},
      {true, V("1"), -1, {}},  // no TO_SIGNED warning for the constant 1
      {true, V("H"), -1, {}},
      {true, V("H000"), -8, {}},
      {true, V(rep('1', 8)), -1, {}},
      {true, V("1" + rep('0', 31)), INT_MIN, {}},
      {true, V(rep('1', 50) + "0110"), -10, {}},
      {true, V("U1"), 0, {kIntegerMeta}},
      {true, V(""), 0, {kIntegerNull}},
  };
  for (const Case& c : cases) {
    // No case expects 12345, so an expected 0 has to come from the call itself.
    int32_t got = 12345;
    auto reports =
        reportsOf([&] { got = c.isSigned ? ns().Gd5(c.in.data(), c.in.b()) : ns().GcZ(c.in.data(), c.in.b()); });
    EXPECT_EQ(got, c.value) << S(c.in.data(), c.in.bounds.length());
    EXPECT_EQ(reports, c.reports) << S(c.in.data(), c.in.bounds.length());
  }
}

// Feeds the returned vector and its bounds straight back, so the two directions of conversion are
// checked against each other with no text in between.
TEST_F(NumericStd, ToIntegerReadsBackTheConversions) {
  std::mt19937 rng(4242);
  for (int i = 0; i < 200; ++i) {
    const int32_t x = int32_t(rng());
    // Sizes from 32 to 51 hold every 32-bit integer, so nothing is truncated and x must come back
    // unchanged.
    const int size = 32 + int(rng() % 20);
    Out s, u;
    const unsigned char* ps = ns().Gdm(&s.b, x, size);
    EXPECT_EQ(ns().Gd5(ps, &s.b), x);
    // Clearing the sign bit leaves a value from 0 to INT_MAX, which fits exactly in the 31
    // elements asked for below.
    const int32_t nat = x & INT_MAX;
    const unsigned char* pu = ns().Gdd(&u.b, nat, 31);
    EXPECT_EQ(ns().GcZ(pu, &u.b), nat);
    recycle();
  }
}

}  // namespace
}  // namespace nstd

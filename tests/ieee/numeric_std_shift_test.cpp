// numeric_std: shifts and rotations.
#include <climits>

#include "numeric_std_test.h"

namespace nstd {
namespace {

using NS = Ieee_numeric_std;

// The input is kept as text and becomes a vector only when the case runs.
struct Case {
  VecIntOp op;
  const char* in;
  int32_t count;
  const char* out;
};

// Covers the functions, which take their count as given, and the operators, where the sign of the
// count selects the direction.
TEST_F(NumericStd, ShiftsAndRotations) {
  // Shifts past the length run empty, while rotations wrap: five places left on four elements is
  // one place, "0111". For INT_MIN on "110" the distance is 2**31 mod 3 = 2, so rotating left by
  // it turns two places right and gives "101".
  const Case cases[] = {
      {&NS::GaA, "1011", 1, "0110"},
      {&NS::GaA, "1011", 4, "0000"},
      {&NS::GaA, "1011", 100, "0000"},
      {&NS::GaA, "1011", 0, "1011"},
      {&NS::GaA, "1UX0", 1, "UX00"},  // metavalues move like any element
      {&NS::GaI, "1011", 1, "0101"},
      {&NS::GaI, "1011", 5, "0000"},
      {&NS::GaR, "1011", 1, "0110"},
      {&NS::GaZ, "1011", 1, "1101"},
      {&NS::GaZ, "1011", 9, "1111"},  // the count is capped at 3
      {&NS::GaZ, "0011", 9, "0000"},
      {&NS::GaZ, "1011", 3, "1111"},
      {&NS::GaZ, "H011", 2, "HHH0"},
      {&NS::Gb7, "1011", 1, "0111"},
      {&NS::Gb7, "1011", 5, "0111"},
      {&NS::Gb7, "1011", 4, "1011"},
      {&NS::Gbf, "1011", 1, "1101"},
      {&NS::Gbf, "1011", 6, "1110"},
      {&NS::Gbp, "1011", 2, "1110"},
      {&NS::Gbx, "1011", 3, "0111"},
      // The operators: a negative count goes the other way; sll and srl of SIGNED are logical.
      {&NS::GbF, "1011", 1, "0110"},
      {&NS::GbF, "1011", -1, "0101"},
      {&NS::GbN, "1011", -1, "0101"},
      {&NS::GbN, "1011", 2, "1100"},
      {&NS::GbW, "1011", 1, "0101"},
      {&NS::GbW, "1011", -1, "0110"},
      {&NS::Gc4, "1011", 1, "0101"},
      {&NS::Gc4, "1011", -1, "0110"},
      {&NS::Gcc, "1011", 1, "0111"},
      {&NS::Gcc, "1011", -1, "1101"},
      {&NS::Gck, "1011", -5, "1101"},
      {&NS::Gcu, "1011", 1, "1101"},
      {&NS::Gcu, "1011", -1, "0111"},
      {&NS::GcC, "1011", 7, "0111"},
      // INTEGER'LOW: a shift by 2**31 empties the vector; a rotation by it is one by 2**31 mod n.
      {&NS::GbF, "1011", INT_MIN, "0000"},
      {&NS::GbW, "1011", INT_MIN, "0000"},
      {&NS::GbN, "1011", INT_MIN, "0000"},
      {&NS::Gc4, "1011", INT_MIN, "0000"},
      {&NS::Gcc, "1011", INT_MIN, "1011"},
      {&NS::Gcc, "110", INT_MIN, "101"},
      {&NS::Gcu, "110", INT_MIN, "011"},
      {&NS::Gck, "110", INT_MIN, "101"},
      {&NS::GcC, "110", INT_MIN, "011"},
  };
  for (const Case& c : cases) {
    Out o;
    // The operand is ascending, so the descending bounds checked below cannot simply have been
    // taken over from it.
    auto reports = reportsOf([&] { o = call(c.op, Asc(c.in), c.count); });
    EXPECT_EQ(o.v, c.out) << c.in << " by " << c.count;
    // No case in this table has an empty result, so n - 1 is never negative.
    const int32_t n = int32_t(std::string(c.out).size());
    EXPECT_TRUE(bounds(o.b, n - 1, 0, Zelk::Descending)) << c.in << " by " << c.count;
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(NumericStd, ArithmeticShiftByZeroReturnsTheArgumentWithItsOwnBounds) {
  // With nothing to move, the argument itself comes back along with its range 0 to 3. Any real
  // shift, as with a count of 1 below, has the range 3 downto 0.
  Out o = call(&NS::GaZ, Asc("1011"), 0);
  EXPECT_EQ(o.v, "1011");
  EXPECT_TRUE(bounds(o.b, 0, 3, Zelk::Ascending));
  o = call(&NS::GaZ, Asc("1011"), 1);
  EXPECT_TRUE(bounds(o.b, 3, 0, Zelk::Descending));
  // A single '0' at index 5. The count is capped at length - 1, here 0, so a shift by 3 is a shift
  // by nothing and the range 5 to 5 survives.
  const Vec one{{2}, ZelkConstraints(5, 5, Zelk::Ascending)};
  o = call(&NS::GaZ, one, 3);
  EXPECT_EQ(o.v, "0");
  EXPECT_TRUE(bounds(o.b, 5, 5, Zelk::Ascending));
}

TEST_F(NumericStd, EveryShiftOfANullArgumentIsTheNullVector) {
  for (VecIntOp op : {&NS::GaA, &NS::GaI, &NS::GaR, &NS::GaZ, &NS::Gb7, &NS::Gbf, &NS::Gbp, &NS::Gbx, &NS::GbF,
                      &NS::GbN, &NS::GbW, &NS::Gc4, &NS::Gcc, &NS::Gck, &NS::Gcu, &NS::GcC}) {
    // INT_MIN is included because its negation does not fit in 32 bits, which matters to the
    // operators that reverse direction on a negative count.
    for (int32_t count : {0, 1, -1, INT_MIN}) {
      Out o;
      auto reports = reportsOf([&] { o = call(op, V(""), count); });
      EXPECT_EQ(o.v, "");
      // The null result always has the range 0 downto 1, and the empty report list below shows
      // that neither a rotation's modulus nor a slice check was reached with length 0.
      EXPECT_TRUE(bounds(o.b, 0, 1, Zelk::Descending));
      EXPECT_TRUE(reports.empty());
    }
  }
}

TEST_F(NumericStd, ANegativeNaturalCountFailsTheRangeCheckOfAShiftAndTurnsARotation) {
  // A NATURAL below 0 is out of range: the shift's slice check reports it and ends the run
  // before anything is read or written.
  for (VecIntOp op : {&NS::GaA, &NS::GaI, &NS::GaR, &NS::GaZ}) {
    for (int32_t count : {-1, INT_MIN}) {
      // Capture is ended before the assertion that may leave the test early; otherwise standard
      // output would stay captured.
      Reports r;
      r.start();
      EXPECT_THROW(call(op, V("1011"), count), ZelkError);
      const auto reports = r.stop();
      // front() and back() need at least one element, so an empty list has to stop the test here.
      ASSERT_FALSE(reports.empty());
      EXPECT_EQ(reports.front().severity, kError);
      EXPECT_EQ(reports.back().severity, 4);  // the kernel's fatal end of the run
    }
  }
  // A rotation by -1 is a rotation the other way.
  EXPECT_EQ(call(&NS::Gb7, V("1011"), -1).v, "1101");
  // 2**31 is a multiple of 4, so on four elements this turns the vector all the way round and
  // leaves it unchanged.
  EXPECT_EQ(call(&NS::Gbf, V("1011"), INT_MIN).v, "1011");
}

// Calls the two rotation kernels directly. The rotation functions stay silent on a null argument,
// while here the count is reduced modulo a length of 0 and the error is reported.
TEST_F(NumericStd, RotateKernelGuardsItsModulusOfANullArgument) {
  const Vec null = V("");
  for (VecIntOp op : {&NS::F9E, &NS::FaA}) {
    Out o;
    auto reports = reportsOf([&] { o = call(op, null, 3); });
    EXPECT_EQ(reports, (std::vector<Report>{{kError, "Divide by zero (mod) error"}}));
    EXPECT_EQ(o.b.length(), 0);
  }
}

// Builds every expected result from plain substrings of the input text, independently of how the
// package moves its bytes.
TEST_F(NumericStd, WideShiftsByEveryCountUpToBeyondTheLength) {
  std::mt19937 rng(99);
  // 70 elements reach past 64, so a result that relied on a single 64-bit word would be wrong.
  const int n = 70;
  std::string in = randomBits(rng, n);
  // A metavalue and a weak value are planted so that the test also notices elements being altered
  // on the way, not just misplaced.
  in[5] = 'X';
  in[40] = 'H';
  const Vec v = V(in);
  for (int k = 0; k <= n + 5; ++k) {
    // Capped at n because substr throws when its start lies beyond the end; at exactly n it
    // returns an empty string.
    const std::size_t c = std::size_t(std::min(k, n));
    const std::string zeros(c, '0');
    // Rotations wrap where shifts are capped: k = 75 rotates by 5.
    const std::size_t r = std::size_t(k % n);
    const std::string sll = in.substr(c) + zeros;
    const std::string srl = zeros + in.substr(0, std::size_t(n) - c);
    // Capped one lower than c: with 69 copies of the sign and the first element itself, the result
    // is already all sign.
    const std::size_t a = std::size_t(std::min(k, n - 1));
    const std::string sra = std::string(a, in[0]) + in.substr(0, std::size_t(n) - a);
    EXPECT_EQ(call(&NS::GaA, v, k).v, sll) << k;
    EXPECT_EQ(call(&NS::GaR, v, k).v, sll) << k;
    EXPECT_EQ(call(&NS::GaI, v, k).v, srl) << k;
    EXPECT_EQ(call(&NS::GaZ, v, k).v, sra) << k;
    EXPECT_EQ(call(&NS::Gb7, v, k).v, in.substr(r) + in.substr(0, r)) << k;
    // For r = 0 the first part is empty and the second is the whole input, so no special case is
    // needed.
    EXPECT_EQ(call(&NS::Gbf, v, k).v, in.substr(std::size_t(n) - r) + in.substr(0, std::size_t(n) - r)) << k;
    // A negative count reverses the operator, so the left shift must match srl and the right
    // rotation the left one. At k = 0 both are the identity.
    EXPECT_EQ(call(&NS::GbF, v, -k).v, srl) << k;
    EXPECT_EQ(call(&NS::Gcu, v, -k).v, in.substr(r) + in.substr(0, r)) << k;
  }
}

}  // namespace
}  // namespace nstd

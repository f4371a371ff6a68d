// The model's comparisons of vectors and slices with literals: each must give what
// STD_LOGIC_SIGNED "=" and "/=" give for the same operands, with the same reports.
#include "pelkors/tavrin_proc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_signed.h"
#include "tests/pelkors/tavrin_test.h"

namespace {

using namespace tavrin_proc;

constexpr const char* kCodes = "UX01ZWLH-";

std::vector<unsigned char> codes(const std::string& text) {
  std::vector<unsigned char> v;
  for (char c : text) v.push_back(static_cast<unsigned char>(std::string(kCodes).find(c)));
  return v;
}

class LiteralComparisonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { tavrin_test::buildPackages(); }
};

// What the package's operators give for v (with `bounds`) against the literal, built here as
// the literal's own vector (0 to n - 1), and what they print.
struct Reference {
  bool equal, differ;
  std::string output;
};
Reference reference(const unsigned char* v, const ZelkConstraints& bounds, const Literal& literal) {
  std::vector<unsigned char> lit;
  for (char c : std::string(literal.text).substr(0, 32)) lit.push_back(c == '1' ? k1 : k0);
  const ZelkConstraints litBounds(0, int32_t(lit.size()) - 1, Zelk::Ascending);
  testing::internal::CaptureStdout();
  warning1 = 1;
  const bool equal = IeeeStd_logic_signed->Equal221(v, &bounds, lit.data(), &litBounds);
  warning1 = 1;
  const bool differ = IeeeStd_logic_signed->notEqual245(v, &bounds, lit.data(), &litBounds);
  return {equal, differ, testing::internal::GetCapturedStdout()};
}
// The same through vectorEquals and vectorDiffers.
Reference compared(const unsigned char* v, const ZelkConstraints& bounds, const Literal& literal) {
  testing::internal::CaptureStdout();
  warning1 = 1;
  const bool equal = vectorEquals(v, &bounds, literal);
  warning1 = 1;
  const bool differ = vectorDiffers(v, &bounds, literal);
  return {equal, differ, testing::internal::GetCapturedStdout()};
}
void expectSame(const Reference& got, const Reference& want, const std::string& what) {
  EXPECT_EQ(got.equal, want.equal) << what;
  EXPECT_EQ(got.differ, want.differ) << what;
  EXPECT_EQ(got.output, want.output) << what;
}

// Whole vectors of both directions and slices of a descending vector, against literals of the
// same, a shorter and a longer length: sign extension on either side, 'L' and 'H', metavalues
// anywhere (they go to the operator, which warns), null operands, vectors of 32 elements and
// longer, a literal past 32 characters, and vectors as long as the literal (2 to 16 elements
// are compared a word at a time) that differ in the first, a middle or the last element.
TEST_F(LiteralComparisonTest, VectorsAndSlicesCompareAsTheSignedOperators) {
  const char* const vectors[] = {"", "0", "1", "L", "H", "X", "U", "01", "10", "11", "1000001", "0000001",
                                 "1111111", "LHLLLLH", "100000X", "Z000001", "0-", "0110", "1110", "W1",
                                 "0000000000000000", "1111111111111111", "0000000000000001", "000000000000000U",
                                 "0100", "H00L", "010X", "X010", "10100", "1111L", "0000-", "00000000",
                                 "1000000U", "W0000000", "011110000", "100000000001", "000000000000W",
                                 "11111111111111111111111111111111", "01111111111111111111111111111111",
                                 "1111111111111111111111111111111111111111", "0000000000000000000000000000000000000001",
                                 "01000", "0L0H0", "0100000000", "00000000000", "0000000000L", "101010101010101",
                                 "1111111111111110", "1111111111111X10", "1111111111111111L", "01H0", "0000", "010",
                                 "1H0", "01X", "H1"};
  constexpr Literal literals[] = {"", "0", "1", "00", "11", "01", "10", "1000001", "0000001", "11000001",
                                  "0000000000000000", "1111111111111111", "111111111111111111111111111111111111",
                                  "010", "110", "0110", "0000", "0100", "01000", "10100", "011110000", "00000000000", "100000000001",
                                  "0000000000001", "101010101010101", "1111111111111110", "11111111111111111"};
  for (const char* text : vectors) {
    const std::vector<unsigned char> v = codes(text);
    const int32_t n = int32_t(v.size());
    const ZelkConstraints down(n + 2, 3, Zelk::Descending), up(-n, -1, Zelk::Ascending);
    for (const Literal& literal : literals) {
      const std::string what = std::string(text) + " vs \"" + literal.text + "\"";
      for (const ZelkConstraints* bounds : {&down, &up})
        expectSame(compared(v.data(), *bounds, literal), reference(v.data(), *bounds, literal), what);
      // The same elements as the slice (hi downto lo) of a longer descending vector
      // (9 + n downto 0), with '1' and 'X' around it that must not be read.
      std::vector<unsigned char> wide(std::size_t(n) + 10, k1);
      wide[0] = kX;
      wide.back() = kX;
      std::copy(v.begin(), v.end(), wide.begin() + 5);
      const int32_t left = n + 9, hi = left - 5, lo = hi - n + 1;
      const ZelkConstraints slice(hi, lo, Zelk::Descending);
      const Reference want = reference(v.data(), slice, literal);
      testing::internal::CaptureStdout();
      warning1 = 1;
      const bool equal = sliceEquals(wide.data(), left, hi, lo, literal);
      warning1 = 1;
      const bool differ = sliceDiffers(wide.data(), left, hi, lo, literal);
      expectSame({equal, differ, testing::internal::GetCapturedStdout()}, want, what + " (slice)");
    }
  }
}

// Bytes beyond the nine codes read as metavalues, as the operator reads them, wherever they
// stand among binary elements.
TEST_F(LiteralComparisonTest, CodesBeyondTheNineGoToTheOperator) {
  for (unsigned char odd : {9, 10, 0x42, 0x82, 0xfa, 0xff}) {
    for (int32_t n : {1, 3, 4, 5, 8, 9, 12}) {
      for (int32_t at = 0; at < n; ++at) {
        std::vector<unsigned char> v(std::size_t(n), k0);
        v[std::size_t(at)] = odd;
        const ZelkConstraints bounds(n - 1, 0, Zelk::Descending);
        const Literal zeros = "000000000000";
        expectSame(compared(v.data(), bounds, zeros), reference(v.data(), bounds, zeros),
                   std::to_string(odd) + " at " + std::to_string(at) + " of " + std::to_string(n));
      }
    }
  }
}

// A few results stated outright, so the comparison above cannot agree on a wrong reference.
TEST_F(LiteralComparisonTest, KnownResults) {
  struct Case {
    const char* vector;
    Literal literal;
    bool equal;
  };
  constexpr Case cases[] = {
      {"1000001", "1000001", true},  {"1000000", "1000001", false}, {"LHLLLLH", "0100001", true},
      {"11", "1", true},             {"1", "11", true},             {"01", "1", false},
      {"0", "00000", true},          {"", "0", true},               {"", "1", false},
      {"100000X", "1000001", false}, {"0", "", true},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> v = codes(c.vector);
    const ZelkConstraints bounds(int32_t(v.size()) - 1, 0, Zelk::Descending);
    testing::internal::CaptureStdout();
    EXPECT_EQ(vectorEquals(v.data(), &bounds, c.literal), c.equal) << c.vector << " = " << c.literal.text;
    EXPECT_EQ(vectorDiffers(v.data(), &bounds, c.literal), !c.equal) << c.vector << " /= " << c.literal.text;
    testing::internal::GetCapturedStdout();
  }
}

}  // namespace

// Helpers of the STD_LOGIC_SIGNED and STD_LOGIC_UNSIGNED tests: the fixture both share,
// vectors written as text, their images, and the warning texts of std_logic_arith.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "kernel/zelk.h"

namespace slv_test {

inline constexpr const char* kCodes = "UX01ZWLH-";
inline const std::string kMetaWarning =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
inline const std::string kConvWarning =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";

inline unsigned char code(char c) { return static_cast<unsigned char>(std::string(kCodes).find(c)); }

// A STD_LOGIC_VECTOR written left element first, with the range (len - 1 downto 0) by default
// or (left to left + len - 1) / (left downto left - len + 1).
struct Vec {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
  Vec(const std::string& text, int32_t left, int32_t direction) {
    for (char c : text) bytes.push_back(code(c));
    const int32_t n = int32_t(text.size());
    bounds.setConstraints(left, direction == Zelk::Ascending ? left + n - 1 : left - n + 1, direction);
  }
  Vec(const std::string& text) : Vec(text, int32_t(text.size()) - 1, Zelk::Descending) {}
  Vec(const char* text) : Vec(std::string(text)) {}
  const unsigned char* data() const { return bytes.data(); }
  const ZelkConstraints* b() const { return &bounds; }
};

inline std::string text(const unsigned char* p, const ZelkConstraints& b) {
  std::string s;
  for (int32_t i = 0; i < b.length(); ++i) s += p[i] < 9 ? kCodes[p[i]] : '?';
  return s;
}

inline std::string range(const ZelkConstraints& b) {
  return std::to_string(b.left()) + (b.direction() == Zelk::Ascending ? " to " : " downto ") +
         std::to_string(b.right());
}

inline int count(const std::string& haystack, const std::string& needle) {
  int n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

// An array result of a package operator: the elements of std_logic_arith, in the range of the
// package's range rule.
template <typename Package>
struct ArrayCase {
  const char* what;
  std::function<unsigned char*(Package&, ZelkConstraints*)> call;
  std::string expected;
  ZelkConstraints bounds;
};

template <typename Package>
void checkArrayCases(Package& p, const std::vector<ArrayCase<Package>>& cases) {
  for (const ArrayCase<Package>& c : cases) {
    ZelkConstraints got(99, 99, Zelk::Ascending);
    const unsigned char* v = c.call(p, &got);
    EXPECT_EQ(text(v, got), c.expected) << c.what;
    EXPECT_EQ(range(got), range(c.bounds)) << c.what;
    EXPECT_EQ(got.length(), c.bounds.length()) << c.what;
  }
}

inline ZelkConstraints downto(int32_t left, int32_t right) { return ZelkConstraints(left, right, Zelk::Descending); }
inline ZelkConstraints to(int32_t left, int32_t right) { return ZelkConstraints(left, right, Zelk::Ascending); }

// The fixture of a package that reads std_logic_arith: std_logic_1164, std_logic_arith and the
// package `*global`, built once as `main` builds them, the package with the region name `name`.
// Every test starts as a run does: the once-per-run warning still due.
template <typename Package, Package** global, const char* name>
class PackageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    if (!IeeeStd_logic_arith) IeeeStd_logic_arith = new Ieee_std_logic_arith(ZelkString("std_logic_arith"));
    if (!*global) *global = new Package(ZelkString(name));
  }
  void SetUp() override { warning1 = 1; }

  Package* pkg() { return *global; }

  // The package object: a package region named as its unit, with an empty line-number table,
  // and its function Fg, the larger of two INTEGERs.
  void expectPackageRegion() {
    EXPECT_STREQ(pkg()->declName(), name);
    EXPECT_EQ(pkg()->unitName(), name);
    EXPECT_TRUE(pkg()->isPackage());
    ASSERT_NE(pkg()->lineTable(), nullptr);
    EXPECT_EQ(pkg()->lineTable()->path, nullptr);
    EXPECT_EQ(pkg()->lineTable()->lines, nullptr);
    EXPECT_EQ(pkg()->Fg(3, 7), 7);
    EXPECT_EQ(pkg()->Fg(-1, -4), -1);
  }
};

}  // namespace slv_test

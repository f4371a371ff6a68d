// Shared helpers of the std_logic_arith tests: the package objects, vectors written as
// strings of std_ulogic literals (left element first), report capture, and a plain binary
// reference arithmetic to check wide operands against.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"

namespace arith_test {

inline Ieee_std_logic_arith* pkg() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  if (!IeeeStd_logic_arith) IeeeStd_logic_arith = new Ieee_std_logic_arith(ZelkString("std_logic_arith"));
  return IeeeStd_logic_arith;
}

inline const std::string kLiterals = "UX01ZWLH-";
inline const std::string kMetaWarning =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
inline const std::string kConvMeta =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";

inline unsigned char code(char c) { return static_cast<unsigned char>(kLiterals.find(c)); }

// A vector with its bounds: (n - 1 downto 0) unless given.
struct Vec {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
  Vec(const std::string& s = "") : Vec(s, int32_t(s.size()) - 1, Zelk::Descending) {}
  Vec(const std::string& s, int32_t left, int32_t dir) {
    for (char c : s) bytes.push_back(code(c));
    const int32_t n = int32_t(s.size());
    bounds = ZelkConstraints(left, dir == Zelk::Ascending ? left + n - 1 : left - n + 1, dir);
  }
  // Never null, so that a null vector is still a valid pointer.
  const unsigned char* data() const {
    return bytes.empty() ? reinterpret_cast<const unsigned char*>("") : bytes.data();
  }
  const ZelkConstraints* b() const { return &bounds; }
};
inline Vec asc(const std::string& s) { return Vec(s, 0, Zelk::Ascending); }

inline std::string text(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += v[i] < 9 ? kLiterals[v[i]] : '?';
  return s;
}

// An array result's elements; `b` is read after the call that fills it.
inline std::string str(const unsigned char* v, const ZelkConstraints& b) { return text(v, b.length()); }

// An array result: its elements and bounds.
struct Result {
  std::string value;
  ZelkConstraints bounds;
};
inline Result result(const unsigned char* p, const ZelkConstraints& b) { return {text(p, b.length()), b}; }

inline void expectDownto(const ZelkConstraints& b, int32_t n, const std::string& what = "") {
  EXPECT_EQ(b.left(), n - 1) << what;
  EXPECT_EQ(b.right(), 0) << what;
  EXPECT_EQ(b.direction(), Zelk::Descending) << what;
  EXPECT_EQ(b.length(), n) << what;
}

inline int count(const std::string& haystack, const std::string& needle) {
  int n = 0;
  for (std::size_t p = haystack.find(needle); p != std::string::npos; p = haystack.find(needle, p + 1)) ++n;
  return n;
}

// Each test starts as a fresh run: the once-per-run flag set, transient memory reclaimed after.
class ArithTest : public testing::Test {
 protected:
  void SetUp() override {
    pkg();
    warning1 = 1;
    ZelkMemPool::beginRun();
  }
  void TearDown() override { ZelkMemPool::endRun(); }
  Ieee_std_logic_arith& p() { return *IeeeStd_logic_arith; }
};

// ---- Reference arithmetic on plain bit strings ('0'/'1', left element most significant) ----

inline std::string ref_pad(const std::string& a, std::size_t n, char fill = '0') {
  return a.size() >= n ? a.substr(a.size() - n) : std::string(n - a.size(), fill) + a;
}
// a + b modulo 2 ** n.
inline std::string ref_add(const std::string& a, const std::string& b, std::size_t n) {
  std::string x = ref_pad(a, n), y = ref_pad(b, n), r(n, '0');
  int carry = 0;
  for (std::size_t i = n; i-- > 0;) {
    int s = (x[i] - '0') + (y[i] - '0') + carry;
    r[i] = char('0' + (s & 1));
    carry = s >> 1;
  }
  return r;
}
// Two's complement negation modulo 2 ** n.
inline std::string ref_neg(const std::string& a) {
  std::string r = a;
  for (char& c : r) c = c == '0' ? '1' : '0';
  return ref_add(r, std::string(a.size() - 1, '0') + "1", a.size());
}
// Unsigned product, la + lb elements.
inline std::string ref_mul(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() + b.size();
  std::string acc(n, '0');
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[b.size() - 1 - i] != '1') continue;
    acc = ref_add(acc, a + std::string(i, '0'), n);
  }
  return acc;
}
// Signed product of two's-complement operands, la + lb elements.
inline std::string ref_smul(const std::string& a, const std::string& b) {
  const bool na = !a.empty() && a[0] == '1', nb = !b.empty() && b[0] == '1';
  std::string ma = na ? ref_neg(a) : a, mb = nb ? ref_neg(b) : b;
  std::string p = ref_mul(ma, mb);
  return na != nb ? ref_neg(p) : p;
}
inline std::string randomBits(std::mt19937& gen, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += gen() & 1 ? '1' : '0';
  return s;
}

}  // namespace arith_test

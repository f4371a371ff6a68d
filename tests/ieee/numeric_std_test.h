// Test support for numeric_std: vectors written as text, results read back as text, and the
// reports that a call makes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"

namespace nstd {

// A vector operand: element codes left to right and its bounds.
struct Vec {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
  const unsigned char* data() const { return bytes.data(); }
  const ZelkConstraints* b() const { return &bounds; }
};

// "10XZ" as (3 downto 0); "" is the null vector (0 downto 1).
Vec V(const std::string& text);
// "10XZ" as (0 to 3).
Vec Asc(const std::string& text);
// The elements as their characters, left to right.
std::string S(const unsigned char* v, int32_t length);

// A vector result: its text and bounds.
struct Out {
  std::string v;
  ZelkConstraints b;
};

using BinOp = unsigned char* (Ieee_numeric_std::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*,
                                                   const unsigned char*, const ZelkConstraints*);
using VecIntOp = unsigned char* (Ieee_numeric_std::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*,
                                                      int32_t);
using IntVecOp = unsigned char* (Ieee_numeric_std::*)(ZelkConstraints*, int32_t, const unsigned char*,
                                                      const ZelkConstraints*);
using UnOp = unsigned char* (Ieee_numeric_std::*)(ZelkConstraints*, const unsigned char*, const ZelkConstraints*);
using RelVV = bool (Ieee_numeric_std::*)(const unsigned char*, const ZelkConstraints*, const unsigned char*,
                                         const ZelkConstraints*);
using RelIV = bool (Ieee_numeric_std::*)(int32_t, const unsigned char*, const ZelkConstraints*);
using RelVI = bool (Ieee_numeric_std::*)(const unsigned char*, const ZelkConstraints*, int32_t);

inline Ieee_numeric_std& ns() { return *IeeeNumeric_std; }

Out call(BinOp op, const Vec& l, const Vec& r);
Out call(VecIntOp op, const Vec& l, int32_t r);
Out call(IntVecOp op, int32_t l, const Vec& r);
Out call(UnOp op, const Vec& l);

// One report: its severity (0 NOTE .. 3 FAILURE, 4 for the kernel's fatal) and text.
struct Report {
  int severity;
  std::string text;
  bool operator==(const Report&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Report& r);

// Collects the reports written to standard output between start() and stop().
class Reports {
 public:
  void start();
  std::vector<Report> stop();

 private:
  bool m_on = false;
};

// Runs f and returns the reports it made.
template <typename F>
std::vector<Report> reportsOf(F&& f) {
  Reports r;
  r.start();
  f();
  return r.stop();
}

constexpr int kWarning = 1, kError = 2, kFailure = 3;

inline bool bounds(const ZelkConstraints& b, int32_t left, int32_t right, int32_t dir) {
  return b.left() == left && b.right() == right && b.direction() == dir;
}

// An unsigned number of any size (32-bit limbs, least significant first), to check wide
// vectors against; written independently of the package.
class Big {
 public:
  Big() = default;
  explicit Big(uint64_t v) {
    while (v) {
      w.push_back(uint32_t(v));
      v >>= 32;
    }
  }
  // From '0'/'1' text, most significant first.
  static Big fromBits(const std::string& bits) {
    Big b;
    for (char c : bits) b = b.shl1().plus(Big(c == '1' ? 1 : 0));
    return b;
  }
  // The low n bits as '0'/'1' text, most significant first.
  std::string bits(int n) const {
    std::string s(std::size_t(n), '0');
    for (int i = 0; i < n; ++i)
      if (bit(i)) s[std::size_t(n - 1 - i)] = '1';
    return s;
  }
  bool bit(int i) const {
    const std::size_t k = std::size_t(i / 32);
    return k < w.size() && ((w[k] >> (i % 32)) & 1u);
  }
  bool isZero() const { return w.empty(); }
  int compare(const Big& o) const {
    if (w.size() != o.w.size()) return w.size() < o.w.size() ? -1 : 1;
    for (std::size_t i = w.size(); i-- > 0;)
      if (w[i] != o.w[i]) return w[i] < o.w[i] ? -1 : 1;
    return 0;
  }
  Big plus(const Big& o) const {
    Big r;
    uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(w.size(), o.w.size()) || carry; ++i) {
      uint64_t s = carry + (i < w.size() ? w[i] : 0) + (i < o.w.size() ? o.w[i] : 0);
      r.w.push_back(uint32_t(s));
      carry = s >> 32;
    }
    r.trim();
    return r;
  }
  // this - o, for this >= o.
  Big minus(const Big& o) const {
    Big r;
    int64_t borrow = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
      int64_t d = int64_t(w[i]) - borrow - (i < o.w.size() ? int64_t(o.w[i]) : 0);
      borrow = d < 0 ? 1 : 0;
      r.w.push_back(uint32_t(d + (borrow << 32)));
    }
    r.trim();
    return r;
  }
  Big times(const Big& o) const {
    Big r;
    r.w.assign(w.size() + o.w.size() + 1, 0);
    for (std::size_t i = 0; i < w.size(); ++i) {
      uint64_t carry = 0;
      for (std::size_t j = 0; j < o.w.size() || carry; ++j) {
        uint64_t cur = r.w[i + j] + carry + (j < o.w.size() ? uint64_t(w[i]) * o.w[j] : 0);
        r.w[i + j] = uint32_t(cur);
        carry = cur >> 32;
      }
    }
    r.trim();
    return r;
  }
  // Binary long division; o is not zero.
  void divmod(const Big& o, Big& q, Big& rem) const {
    q = Big();
    rem = Big();
    const int n = int(w.size()) * 32;
    for (int i = n - 1; i >= 0; --i) {
      rem = rem.shl1().plus(Big(bit(i) ? 1 : 0));
      q = q.shl1();
      if (rem.compare(o) >= 0) {
        rem = rem.minus(o);
        q = q.plus(Big(1));
      }
    }
  }
  Big shl1() const { return plus(*this); }
  // 2**n
  static Big power2(int n) {
    Big b(1);
    for (int i = 0; i < n; ++i) b = b.shl1();
    return b;
  }

 private:
  void trim() {
    while (!w.empty() && w.back() == 0) w.pop_back();
  }
  std::vector<uint32_t> w;
};

// A signed number as sign and magnitude, read from and written as two's complement.
struct SBig {
  bool neg = false;
  Big mag;
  static SBig fromTwos(const std::string& bits) {
    SBig s;
    s.mag = Big::fromBits(bits);
    if (!bits.empty() && bits[0] == '1') {
      s.neg = true;
      s.mag = Big::power2(int(bits.size())).minus(s.mag);
    }
    return s;
  }
  // The low n bits of the two's complement.
  std::string twos(int n) const {
    if (!neg || mag.isZero()) return mag.bits(n);
    std::string b = mag.bits(n);
    for (char& c : b) c = c == '0' ? '1' : '0';
    for (int i = n - 1; i >= 0; --i) {
      if (b[std::size_t(i)] == '0') {
        b[std::size_t(i)] = '1';
        break;
      }
      b[std::size_t(i)] = '0';
    }
    return b;
  }
  SBig operator+(const SBig& o) const {
    if (neg == o.neg) return {neg, mag.plus(o.mag)};
    if (mag.compare(o.mag) >= 0) return {neg, mag.minus(o.mag)};
    return {o.neg, o.mag.minus(mag)};
  }
  SBig operator-() const { return {!neg, mag}; }
  SBig operator-(const SBig& o) const { return *this + -o; }
  SBig operator*(const SBig& o) const { return {neg != o.neg, mag.times(o.mag)}; }
  bool isZero() const { return mag.isZero(); }
  int compare(const SBig& o) const {
    const bool n1 = neg && !isZero(), n2 = o.neg && !o.isZero();
    if (n1 != n2) return n1 ? -1 : 1;
    return n1 ? o.mag.compare(mag) : mag.compare(o.mag);
  }
};

// Random '0'/'1' text of the given length.
inline std::string randomBits(std::mt19937& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (rng() & 1u) ? '1' : '0';
  return s;
}

// Operand texts: short cases by hand, then longer ones around the word sizes, of '0', '1', 'L'
// and 'H', some with one metavalue somewhere.
inline std::vector<std::string> operandTexts() {
  std::vector<std::string> t = {"",     "0",    "1",    "L",    "H",    "X",    "U",    "-",    "Z",
                                "W",    "01",   "10",   "11",   "HL",   "0000", "1111", "1000", "0111",
                                "1H0L", "0X01", "10Z1", "W000", "000-", "LLLL", "HHHH", "H000", "L111",
                                "1111111111111111", "0000000000000001", "L111111111111111", "H000000000000000"};
  std::mt19937 rng(2024);
  const char* const bits = "01LH";
  const char* const meta = "UXZW-";
  for (int n : {7, 8, 9, 15, 16, 17, 30, 31, 32, 33, 63, 64, 65, 100}) {
    std::string s;
    for (int i = 0; i < n; ++i) s += bits[rng() % 4];
    t.push_back(s);
    s[rng() % std::size_t(n)] = meta[rng() % 5];
    t.push_back(s);
  }
  t.push_back(std::string(64, '1'));
  t.push_back("1" + std::string(63, '0'));
  t.push_back(std::string(65, '1'));
  return t;
}

// Each test runs as if inside a process: its transient memory is reclaimed afterwards.
class NumericStd : public ::testing::Test {
 protected:
  void SetUp() override { ZelkMemPool::beginRun(); }
  void TearDown() override { ZelkMemPool::endRun(); }
  // Reclaims transient memory in a long loop.
  static void recycle() {
    ZelkMemPool::endRun();
    ZelkMemPool::beginRun();
  }
};

}  // namespace nstd

// numeric_std: "+" and "-" of two vectors and with an integer operand, against the same
// operator carried out step by step with the package's own RESIZE, TO_01, TO_UNSIGNED,
// TO_SIGNED, "not", ADD_UNSIGNED and ADD_SIGNED, over operands with metavalues, 'L' and 'H',
// of different lengths (up to beyond 64 elements) and of both directions.
#include <climits>
#include <sstream>

#include "numeric_std_test.h"

namespace nstd {
namespace {

using NS = Ieee_numeric_std;

constexpr unsigned char kX = 1;

Out text(const unsigned char* v, const ZelkConstraints& b) { return {S(v, b.length()), b}; }

// SIZE := MAX(L'LENGTH, R'LENGTH); a null operand gives the null vector; L01 :=
// TO_01(RESIZE(L, SIZE), 'X') and R01 likewise, returned when they are 'X'; then
// ADD_xxx(L01, R01, '0') for "+" and ADD_xxx(L01, not R01, '1') for "-".
Out stepwise(bool isSigned, bool subtract, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
             const ZelkConstraints* rb) {
  NS& p = ns();
  if (lb->length() < 1 || rb->length() < 1) return {"", ZelkConstraints(0, 1, Zelk::Descending)};
  const int32_t n = std::max(lb->length(), rb->length());
  ZelkConstraints sb, ab, bb, nb, ob;
  const unsigned char* s = isSigned ? p.GcK(&sb, l, lb, n) : p.GcT(&sb, l, lb, n);
  const unsigned char* a = isSigned ? p.Ggb(&ab, s, &sb, kX) : p.Gg3(&ab, s, &sb, kX);
  if (a[0] == kX) return text(a, ab);
  s = isSigned ? p.GcK(&sb, r, rb, n) : p.GcT(&sb, r, rb, n);
  const unsigned char* b = isSigned ? p.Ggb(&bb, s, &sb, kX) : p.Gg3(&bb, s, &sb, kX);
  if (b[0] == kX) return text(b, bb);
  if (subtract) {
    b = isSigned ? p.Gen(&nb, b, &bb) : p.Gdt(&nb, b, &bb);
    bb = nb;
  }
  const unsigned char c = subtract ? 3 : 2;
  const unsigned char* o = isSigned ? p.F3A(&ob, a, &ab, b, &bb, c) : p.F2k(&ob, a, &ab, b, &bb, c);
  return text(o, ob);
}

// The integer converted to the vector's length (TO_UNSIGNED or TO_SIGNED, with its warning),
// then the two-vector operator step by step.
Out stepwiseInteger(bool isSigned, bool subtract, bool integerOnLeft, const Vec& v, int32_t x) {
  NS& p = ns();
  ZelkConstraints xb;
  const int32_t n = v.bounds.length();
  const unsigned char* xv = isSigned ? p.Gdm(&xb, x, n) : p.Gdd(&xb, x, n);
  return integerOnLeft ? stepwise(isSigned, subtract, xv, &xb, v.data(), v.b())
                       : stepwise(isSigned, subtract, v.data(), v.b(), xv, &xb);
}

std::string show(const Out& o) {
  std::ostringstream s;
  s << '"' << o.v << "\" (" << o.b.left() << ", " << o.b.right() << ", " << o.b.direction() << ")";
  return s.str();
}

bool same(const Out& a, const Out& b) {
  return a.v == b.v && bounds(a.b, b.b.left(), b.b.right(), b.b.direction()) && a.b.length() == b.b.length();
}

// The results of `count` cases, and the reports made while computing them.
template <typename F>
std::vector<Out> results(std::size_t count, F&& f, std::vector<Report>& reports) {
  std::vector<Out> out;
  reports = reportsOf([&] {
    for (std::size_t k = 0; k < count; ++k) {
      out.push_back(f(k));
      if (k % 64 == 63) {  // transient memory reclaimed now and then
        ZelkMemPool::endRun();
        ZelkMemPool::beginRun();
      }
    }
  });
  return out;
}

struct TwoVectorOp {
  BinOp op;
  bool isSigned;
  bool subtract;
  const char* name;
};

TEST_F(NumericStd, AddAndSubtractOfTwoVectorsAreTheStepwiseOperator) {
  const TwoVectorOp ops[] = {{&NS::Add46, false, false, "UNSIGNED +"},
                             {&NS::Add54, true, false, "SIGNED +"},
                             {&NS::Subtract96, false, true, "UNSIGNED -"},
                             {&NS::Subtract104, true, true, "SIGNED -"}};
  const std::vector<std::string> texts = operandTexts();
  // Every pair of texts, the directions mixed across the table.
  std::vector<std::pair<Vec, Vec>> operands;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts.size(); ++j)
      operands.emplace_back((i + j) % 2 ? Asc(texts[i]) : V(texts[i]), (i * j) % 3 ? Asc(texts[j]) : V(texts[j]));
  for (const TwoVectorOp& op : ops) {
    std::vector<Report> got, want;
    const auto o = results(
        operands.size(), [&](std::size_t k) { return call(op.op, operands[k].first, operands[k].second); }, got);
    const auto e = results(
        operands.size(),
        [&](std::size_t k) {
          const Vec& l = operands[k].first;
          const Vec& r = operands[k].second;
          return stepwise(op.isSigned, op.subtract, l.data(), l.b(), r.data(), r.b());
        },
        want);
    for (std::size_t k = 0; k < operands.size(); ++k)
      EXPECT_TRUE(same(o[k], e[k])) << op.name << " of \"" << S(operands[k].first.data(), int32_t(operands[k].first.bytes.size()))
                                    << "\" and \"" << S(operands[k].second.data(), int32_t(operands[k].second.bytes.size()))
                                    << "\": " << show(o[k]) << ", stepwise " << show(e[k]);
    EXPECT_EQ(got, want) << op.name;
  }
}

struct IntegerOp {
  VecIntOp vecInt;  // vector on the left, or
  IntVecOp intVec;  // integer on the left
  bool isSigned;
  bool subtract;
  const char* name;
};

TEST_F(NumericStd, AddAndSubtractWithAnIntegerAreTheStepwiseOperator) {
  const IntegerOp ops[] = {{&NS::Add63, nullptr, false, false, "UNSIGNED + NATURAL"},
                           {nullptr, &NS::Add71, false, false, "NATURAL + UNSIGNED"},
                           {nullptr, &NS::Add80, true, false, "INTEGER + SIGNED"},
                           {&NS::Add88, nullptr, true, false, "SIGNED + INTEGER"},
                           {&NS::Subtract112, nullptr, false, true, "UNSIGNED - NATURAL"},
                           {nullptr, &NS::Subtract120, false, true, "NATURAL - UNSIGNED"},
                           {&NS::Subtract128, nullptr, true, true, "SIGNED - INTEGER"},
                           {nullptr, &NS::Subtract136, true, true, "INTEGER - SIGNED"}};
  // Around the limits of the operand lengths in the table, both signs (a negative NATURAL
  // included: the operators must give what the conversion gives).
  const int32_t integers[] = {0,       1,  2,  3,  7,    8,    15,     16,     17,          127,
                              128,     255, 256, 32767, 32768, 65535, 65536, 1 << 30, INT_MAX, -1,
                              -2,      -8, -9, -128, -129, -32768, -32769, -(1 << 30), INT_MIN};
  const std::vector<std::string> texts = operandTexts();
  std::vector<std::pair<Vec, int32_t>> operands;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (int32_t x : integers) operands.emplace_back(i % 2 ? Asc(texts[i]) : V(texts[i]), x);
  for (const IntegerOp& op : ops) {
    // The truncation warnings, in the same order.
    std::vector<Report> got, want;
    const auto o = results(
        operands.size(),
        [&](std::size_t k) {
          const auto& [v, x] = operands[k];
          return op.vecInt ? call(op.vecInt, v, x) : call(op.intVec, x, v);
        },
        got);
    const auto e = results(
        operands.size(),
        [&](std::size_t k) {
          const auto& [v, x] = operands[k];
          return stepwiseInteger(op.isSigned, op.subtract, op.intVec != nullptr, v, x);
        },
        want);
    for (std::size_t k = 0; k < operands.size(); ++k)
      EXPECT_TRUE(same(o[k], e[k])) << op.name << " with \"" << S(operands[k].first.data(), int32_t(operands[k].first.bytes.size()))
                                    << "\" and " << operands[k].second << ": " << show(o[k]) << ", stepwise " << show(e[k]);
    EXPECT_FALSE(want.empty()) << op.name;
    EXPECT_EQ(got, want) << op.name;
  }
}

}  // namespace
}  // namespace nstd

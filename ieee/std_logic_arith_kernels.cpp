// IEEE std_logic_arith: the hand-written kernels of "+", "-" and "*". They work on raw
// std_ulogic codes, element 0 the most significant, and return (n - 1 downto 0) results.
#include <memory>

#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

namespace {

// One full-adder step: returns the sum, updates the carry.
inline unsigned char fullAdd(unsigned char x, unsigned char y, unsigned char& carry) {
  auto sum = static_cast<unsigned char>(VrukXor(x, VrukXor(y, carry)));
  carry = static_cast<unsigned char>(VrukOr(VrukAnd(x, y), VrukOr(VrukAnd(x, carry), VrukAnd(y, carry))));
  return sum;
}

// A + B, or A + (two's complement of B), over n = A'length elements; the carry out is dropped.
unsigned char* addOrSubtract(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                             const unsigned char* b, const ZelkConstraints* bBounds, bool subtract) {
  int32_t n = clampLength(aBounds->length());
  unsigned char* r = newVector(result, n);
  if (n == 0) return r;
  // Both operands must have A's length; anything else would read past B.
  COMPAREDIMSIZE(n, bBounds->length(), 0);
  if (a[0] == kX || b[0] == kX) {
    fillBytes(r, kX, n);
    return r;
  }
  const unsigned char* y = b;
  if (subtract) {
    auto* neg = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(n)));
    copyBytes(neg, b, n);
    VrukTwosComp(neg, n);
    y = neg;
  }
  unsigned char carry = k0;
  for (int32_t i = n - 1; i >= 0; --i) r[i] = fullAdd(a[i], y[i], carry);
  return r;
}

// Whether an operand holds an element that is not binary.
bool hasMetavalue(const unsigned char* v, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!isBinary(v[i])) return true;
  return false;
}

// The value of at most 32 binary elements.
uint64_t valueOf(const unsigned char* v, int32_t n) {
  uint64_t x = 0;
  for (int32_t i = 0; i < n; ++i) x = (x << 1) | (isOne(v[i]) ? 1u : 0u);
  return x;
}

// result(k) := bit n - 1 - k of the product.
void writeBits(unsigned char* r, int32_t n, uint64_t product) {
  for (int32_t k = n - 1; k >= 0; --k, product >>= 1) r[k] = (product & 1u) ? k1 : k0;
}

// Shift and add of the magnitudes A (multiplicand) and B (multiplier) into r, n = la + lb.
void shiftAndAdd(unsigned char* r, const unsigned char* a, int32_t la, const unsigned char* b, int32_t lb) {
  int32_t n = la + lb;
  unsigned char fixed[1024];
  std::unique_ptr<unsigned char[]> heap;
  unsigned char* acc = fixed;
  if (n > 1024) {
    heap.reset(new unsigned char[std::size_t(n)]);
    acc = heap.get();
  }
  fillBytes(acc, k0, n);
  for (int32_t i = lb - 1; i >= 0; --i) {
    if (!isOne(b[i])) continue;
    unsigned char carry = k0;
    for (int32_t j = la - 1; j >= 0; --j) acc[i + j + 1] = fullAdd(acc[i + j + 1], a[j], carry);
    acc[i] = static_cast<unsigned char>(VrukXor(acc[i], carry));
  }
  copyBytes(r, acc, n);
}

}  // namespace

unsigned char* Ieee_std_logic_arith::Plus_Unsigned(ZelkConstraints* result, const unsigned char* a,
                                                   const ZelkConstraints* aBounds, const unsigned char* b,
                                                   const ZelkConstraints* bBounds) {
  return addOrSubtract(result, a, aBounds, b, bBounds, false);
}

unsigned char* Ieee_std_logic_arith::Plus_Signed(ZelkConstraints* result, const unsigned char* a,
                                                 const ZelkConstraints* aBounds, const unsigned char* b,
                                                 const ZelkConstraints* bBounds) {
  return addOrSubtract(result, a, aBounds, b, bBounds, false);
}

unsigned char* Ieee_std_logic_arith::Minus_Unsigned(ZelkConstraints* result, const unsigned char* a,
                                                    const ZelkConstraints* aBounds, const unsigned char* b,
                                                    const ZelkConstraints* bBounds) {
  return addOrSubtract(result, a, aBounds, b, bBounds, true);
}

unsigned char* Ieee_std_logic_arith::Minus_Signed(ZelkConstraints* result, const unsigned char* a,
                                                  const ZelkConstraints* aBounds, const unsigned char* b,
                                                  const ZelkConstraints* bBounds) {
  return addOrSubtract(result, a, aBounds, b, bBounds, true);
}

unsigned char* Ieee_std_logic_arith::Mult_Unsigned(ZelkConstraints* result, const unsigned char* a,
                                                   const ZelkConstraints* aBounds, const unsigned char* b,
                                                   const ZelkConstraints* bBounds) {
  int32_t la = clampLength(aBounds->length()), lb = clampLength(bBounds->length());
  int32_t n = la + lb;
  unsigned char* r = newVector(result, n);
  if (hasMetavalue(a, la) || hasMetavalue(b, lb)) {
    reportMetavalueOnce();
    fillBytes(r, kX, n);
    return r;
  }
  if (n <= 32) {
    // Both values and their product fit in 32 bits.
    writeBits(r, n, (valueOf(a, la) * valueOf(b, lb)) & 0xFFFFFFFFu);
    return r;
  }
  shiftAndAdd(r, a, la, b, lb);
  return r;
}

unsigned char* Ieee_std_logic_arith::Mult_Signed(ZelkConstraints* result, const unsigned char* a,
                                                 const ZelkConstraints* aBounds, const unsigned char* b,
                                                 const ZelkConstraints* bBounds) {
  int32_t la = clampLength(aBounds->length()), lb = clampLength(bBounds->length());
  int32_t n = la + lb;
  unsigned char* r = newVector(result, n);
  if (hasMetavalue(a, la) || hasMetavalue(b, lb)) {
    reportMetavalueOnce();
    fillBytes(r, kX, n);
    return r;
  }
  // The sign of an operand is its left element; an empty operand is non-negative.
  bool aNegative = la > 0 && isOne(a[0]);
  bool bNegative = lb > 0 && isOne(b[0]);
  bool negative = aNegative != bNegative;
  // Magnitudes as unsigned numbers (1 followed by zeros keeps its pattern).
  auto* ma = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(la)));
  auto* mb = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(lb)));
  copyBytes(ma, a, la);
  copyBytes(mb, b, lb);
  if (aNegative) VrukTwosComp(ma, la);
  if (bNegative) VrukTwosComp(mb, lb);
  if (n <= 31)
    writeBits(r, n, valueOf(ma, la) * valueOf(mb, lb));
  else
    shiftAndAdd(r, ma, la, mb, lb);
  if (negative) VrukTwosComp(r, n);
  return r;
}

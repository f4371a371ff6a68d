// IEEE std_logic_arith: the comparison kernels and the relational operators "<", "<=", ">",
// ">=", "=" and "/=" on UNSIGNED, SIGNED and INTEGER operands. The generated operators bring
// both operands to one length with the conversions and call a kernel; ">" and "=" of two
// UNSIGNED operands compare operands of any lengths directly, and "=" and "/=" of two SIGNED
// operands without metavalues compare them without converting them.
#include <array>
#include <utility>

#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

namespace {

// The borrow of L - R over positions n - 1 down to `last`, starting from `borrow`.
bool borrowOf(const unsigned char* l, const unsigned char* r, int32_t n, int32_t last, bool borrow) {
  // Runs from the rightmost element to the left, as in long subtraction, because each position
  // needs the borrow of the one to its right. When n - 1 is below `last` the loop does not run and
  // the starting borrow is the answer, which gives the result for null operands.
  for (int32_t i = n - 1; i >= last; --i) {
    // Only a zero in L and only a one in R count here. An L element that is not a zero therefore
    // acts as a 1, and an R element that is not a one acts as a 0, so metavalues need no branch of
    // their own.
    bool a0 = isZero(l[i]);
    bool b1 = isOne(r[i]);
    // A borrow leaves the position when at least two of "L is 0", "R is 1" and "borrow came in"
    // hold. For L = "01" and R = "10", the right position gives no borrow, the left one has a 0
    // against a 1 and gives one, so 1 < 2 is TRUE. Equal elements pass the incoming borrow on
    // unchanged.
    borrow = (a0 && b1) || (a0 && borrow) || (b1 && borrow);
  }
  return borrow;
}

// The kernels take their length from L; R must have as many elements.
int32_t kernelLength(const ZelkConstraints* lBounds, const ZelkConstraints* rBounds) {
  int32_t n = clampLength(lBounds->length());
  // The lengths are compared only when L has elements; with a null L the kernels touch neither
  // array, so R's length is not looked at.
  if (n > 0) COMPAREDIMSIZE(n, rBounds->length(), 0);
  return n;
}

// Two's complement "<", or "<=" when orEqual is set, over n elements with the sign at position 0.
// The length must already have been checked, since both arrays are read up to n - 1.
bool signedLess(const unsigned char* l, const unsigned char* r, int32_t n, bool orEqual) {
  if (n == 0) return orEqual;  // two null operands are both 0
  // Signs that differ decide; the codes are compared as they are.
  if (l[0] != r[0]) return isOne(l[0]);
  // With equal signs the remaining positions order two's complement values as plain binary, so the
  // borrow stops at position 1. For "101" (-3) and "110" (-2), the last position gives no borrow
  // and the middle one, 0 against 1, gives a borrow: TRUE. With n = 1 there is nothing left to
  // compare and orEqual is returned.
  return borrowOf(l, r, n, 1, orEqual);
}

// An operand as the VHDL overload declares it.
struct Operand {
  // Selects which of the other fields count: data and bounds for the two array kinds, value for
  // Integer. It also selects the conversion in convert().
  enum Kind : uint8_t { Unsigned, Signed, Integer } kind;
  // Borrowed from the operator's caller, like bounds; an Operand lives only for the duration of
  // one relate() call and frees nothing.
  const unsigned char* data = nullptr;
  const ZelkConstraints* bounds = nullptr;
  int32_t value = 0;
};
// These three helpers fill Operand by position, so their initializers must follow the order in
// which the fields are declared.
Operand Uns(const unsigned char* d, const ZelkConstraints* b) { return {Operand::Unsigned, d, b, 0}; }
Operand Sgn(const unsigned char* d, const ZelkConstraints* b) { return {Operand::Signed, d, b, 0}; }
Operand Int(int32_t v) { return {Operand::Integer, nullptr, nullptr, v}; }

// The relation as written in VHDL. relate() uses it twice: for the order of the conversions and
// for the choice of kernel and of its argument order.
enum class Rel { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

// Brings one operand to n elements in the form the kernels expect. Both operands must be given the
// same unsignedPair flag, because a signed kernel reads position 0 as a sign while an unsigned one
// reads it as the highest digit.
const unsigned char* convert(Ieee_std_logic_arith* p, const Operand& o, bool unsignedPair, int32_t n,
                             ZelkConstraints* bounds) {
  switch (o.kind) {
    case Operand::Unsigned:
      // An UNSIGNED operand stays unsigned only beside another UNSIGNED. Beside a SIGNED or
      // INTEGER it becomes a SIGNED value by zero extension, so n must leave room for a leading 0;
      // the mixed operators add 1 to its length for that.
      return unsignedPair ? p->Conv_Unsigned_ZeroExt(bounds, o.data, o.bounds, n)
                          : p->Conv_Signed_ZeroExt(bounds, o.data, o.bounds, n);
    case Operand::Signed:
      return p->Conv_Signed_SignExt(bounds, o.data, o.bounds, n);
    case Operand::Integer:
      break;
  }
  // Placed after the switch so that every path returns a value; only the Integer kind arrives
  // here.
  return p->Conv_Signed_Integer(bounds, o.value, n);
}

// A generated relational operator: "length" := n; both operands converted to it (the right
// one first for ">" and ">="); then the kernel.
bool relate(Ieee_std_logic_arith* p, Zelk__s4& lengthVar, int32_t n, Rel rel, const Operand& l, const Operand& r) {
  // Stores n in the operator's own "length" variable; from here on the value handed back is used
  // for both conversions, not n itself.
  int32_t length = setInteger(lengthVar, n);
  // False as soon as one side is SIGNED or INTEGER, which moves the whole comparison to the signed
  // conversions and kernels.
  bool unsignedPair = l.kind == Operand::Unsigned && r.kind == Operand::Unsigned;
  // The kernels read the bounds of the converted arrays, not those of the original operands, so
  // both objects have to live until the kernel has returned.
  ZelkConstraints lb, rb;
  const unsigned char* lc;
  const unsigned char* rc;
  // Conversions of operands with metavalues can report, so the order of the two calls can show
  // outside. Keep them as separate statements: as arguments of one call their order would be
  // unspecified in C++.
  if (rel == Rel::Greater || rel == Rel::GreaterEqual) {
    rc = convert(p, r, unsignedPair, length, &rb);
    lc = convert(p, l, unsignedPair, length, &lb);
  } else {
    lc = convert(p, l, unsignedPair, length, &lb);
    rc = convert(p, r, unsignedPair, length, &rb);
  }
  // There are kernels for "less" and "less or equal" only. L > R is computed as R < L and L >= R
  // as R <= L, with each array's bounds swapped along with it.
  switch (rel) {
    case Rel::Less:
      return unsignedPair ? p->UnSigned_Is_Less(lc, &lb, rc, &rb) : p->Signed_Is_Less(lc, &lb, rc, &rb);
    case Rel::LessEqual:
      return unsignedPair ? p->UnSigned_Is_Less_Or_Equal(lc, &lb, rc, &rb)
                          : p->Signed_Is_Less_Or_Equal(lc, &lb, rc, &rb);
    case Rel::Greater:
      return unsignedPair ? p->UnSigned_Is_Less(rc, &rb, lc, &lb) : p->Signed_Is_Less(rc, &rb, lc, &lb);
    case Rel::GreaterEqual:
      return unsignedPair ? p->UnSigned_Is_Less_Or_Equal(rc, &rb, lc, &lb)
                          : p->Signed_Is_Less_Or_Equal(rc, &rb, lc, &lb);
    case Rel::Equal:
      // One equality kernel serves signed and unsigned operands alike, since after conversion
      // equal values have equal elements.
      return p->F16h(lc, &lb, rc, &rb);
    case Rel::NotEqual:
      break;
  }
  // Only NotEqual leaves the switch by its break.
  return p->F16G(lc, &lb, rc, &rb);
}

// ">" walk over n positions from the left: the first position with a 1 against a 0 decides;
// a metavalue reached before a decision answers FALSE.
bool greaterWalk(const unsigned char* l, const unsigned char* r, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    // Tested before the values are compared, so a metavalue on either side ends the walk even if
    // the other side holds a 1. For "1X" against "00" the first position has already answered TRUE
    // and the X is not reached; for "X1" against "00" the answer is FALSE.
    if (!isBinary(l[i]) || !isBinary(r[i])) return false;
    bool a = isOne(l[i]), b = isOne(r[i]);
    if (a && !b) return true;
    if (!a && b) return false;
  }
  // All positions read alike, or n is 0: equal values are not greater.
  return false;
}

// Stops at the first element that is neither a binary 0 nor a binary 1. A null array holds none.
bool hasMetavalue(const unsigned char* v, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!isBinary(v[i])) return true;
  return false;
}

// Binary elements that read alike ('0' and 'L', '1' and 'H').
bool sameValueWalk(const unsigned char* l, const unsigned char* r, int32_t n) {
  // Identical codes pass without a lookup and only differing ones are reduced by toX01. Two
  // identical metavalues would pass as well, so the caller has to rule metavalues out beforehand.
  for (int32_t i = 0; i < n; ++i)
    if (l[i] != r[i] && toX01(l[i]) != toX01(r[i])) return false;
  // Also the answer for n = 0, so a null operand equals one whose elements are all zeros once the
  // caller has checked the extra elements.
  return true;
}

// How each element code reads for "=" of SIGNED operands: bit 0 set for '1' and 'H', bit 1 for
// a metavalue ('U', 'X', 'Z', 'W', '-', and any code beyond 'H').
constexpr unsigned char kOne = 1, kMeta = 2;
// Built at compile time, which requires isBinary and isOne to remain usable in constant
// expressions. With 256 entries, any unsigned char is a valid index and the loops below need no
// range check. Codes that read as 0 have the entry 0.
constexpr auto kReading = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[std::size_t(c)] = !isBinary(static_cast<unsigned char>(c)) ? kMeta
                        : isOne(static_cast<unsigned char>(c))   ? kOne
                                                                 : 0;
  return t;
}();

// "=" of two SIGNED operands of nl and nr elements, decided at once when neither holds a
// metavalue: sign-extended to the longer length (a null operand reads 0), they are equal when
// their elements read alike. That is what the conversions and the kernel give for such
// operands, which report nothing. Returns 1 or 0, or -1 when an operand holds a metavalue and
// the conversions must decide.
int signedEqualBinary(const unsigned char* l, int32_t nl, const unsigned char* r, int32_t nr) {
  // Makes L the longer operand. Equality is symmetric, so the swap cannot change the answer and
  // one pair of loops covers both cases.
  if (nl < nr) {
    std::swap(l, r);
    std::swap(nl, nr);
  }
  const int32_t d = nl - nr;
  // The value that sign extension would repeat to the left of R. The nr test keeps a null R from
  // being read and makes it 0. If r[0] is a metavalue the bit is 0 here, but the second loop then
  // returns -1, so the differences counted against it are dropped.
  const unsigned sign = nr > 0 ? kReading[r[0]] & kOne : 0u;
  // Differences are collected rather than returned at once: a metavalue further right must still
  // give -1, even when an earlier position already differs.
  unsigned differ = 0;
  // L's extra leftmost elements must all match R's sign. For "1110" and "10", d is 2 and the sign
  // is 1; both extra elements are 1, and the last two match "10", so the result is 1 (both are
  // -2). With "0010" on the left the extra zeros differ from the sign and the result is 0.
  for (int32_t i = 0; i < d; ++i) {
    const unsigned a = kReading[l[i]];
    if (a & kMeta) return -1;
    differ |= a ^ sign;
  }
  for (int32_t i = 0; i < nr; ++i) {
    // The offset d lines up the rightmost elements of the two arrays.
    const unsigned a = kReading[l[d + i]], b = kReading[r[i]];
    // One test covers both operands, since the metavalue bit of either survives the OR. Past it, a
    // and b are 0 or 1 and their XOR is a plain difference.
    if ((a | b) & kMeta) return -1;
    differ |= a ^ b;
  }
  return differ ? 0 : 1;
}

// "=" of two SIGNED operands without the conversions, or -1 (see signedEqualBinary).
int signedEqualFast(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds) {
  // Elements are taken by position from the left, so the index ranges and directions of the two
  // operands play no part; only the lengths are needed.
  return signedEqualBinary(l, clampLength(lBounds->length()), r, clampLength(rBounds->length()));
}

}  // namespace

// ---- Comparison kernels -------------------------------------------------------------------------

bool Ieee_std_logic_arith::UnSigned_Is_Less(const unsigned char* l, const ZelkConstraints* lBounds,
                                            const unsigned char* r, const ZelkConstraints* rBounds) {
  int32_t n = kernelLength(lBounds, rBounds);
  // The leftmost position takes part as an ordinary digit, hence `last` is 0. Without an incoming
  // borrow, equal operands and null operands give FALSE.
  return borrowOf(l, r, n, 0, false);
}

// Computed by a borrow of its own and not as the negation of "<" with swapped operands. For a
// single L element that is neither zero nor one against a '0', both L <= R and R < L come out
// FALSE, so the two are not interchangeable.
bool Ieee_std_logic_arith::UnSigned_Is_Less_Or_Equal(const unsigned char* l, const ZelkConstraints* lBounds,
                                                     const unsigned char* r, const ZelkConstraints* rBounds) {
  int32_t n = kernelLength(lBounds, rBounds);
  // The starting borrow turns L - R into L - R - 1, which goes below zero exactly when L <= R for
  // binary operands. With 5 and 5 each position passes the borrow on and the answer is TRUE; null
  // operands give TRUE too.
  return borrowOf(l, r, n, 0, true);
}

bool Ieee_std_logic_arith::Signed_Is_Less(const unsigned char* l, const ZelkConstraints* lBounds,
                                          const unsigned char* r, const ZelkConstraints* rBounds) {
  // The flag is what two equal operands answer: FALSE here, TRUE in the "less or equal" kernel.
  return signedLess(l, r, kernelLength(lBounds, rBounds), false);
}

bool Ieee_std_logic_arith::Signed_Is_Less_Or_Equal(const unsigned char* l, const ZelkConstraints* lBounds,
                                                   const unsigned char* r, const ZelkConstraints* rBounds) {
  return signedLess(l, r, kernelLength(lBounds, rBounds), true);
}

// Equality by index value and exact element code. '0' and 'L' are different here, unlike in
// sameValueWalk, and two elements with the same metavalue code are equal.
bool Ieee_std_logic_arith::F16h(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                const ZelkConstraints* rBounds) {
  int32_t n = lBounds->length();
  // A null L answers TRUE without a look at R. relate() calls this with both operands converted to
  // one length.
  if (n <= 0) return true;
  for (int32_t k = 0; k < n; ++k) {
    // The partner in R is the element with the same index, not the one at the same position. If L
    // runs 3 downto 0 and R runs 0 to 3, l[0] has index 3 and is compared with r[3].
    int32_t c = lBounds->indexAt(k);
    // Must come before the offset is used, because an index of L need not exist in R's range.
    ZelkBaseArrayType::checkRangeOfIndexOp(rBounds->left(), rBounds->right(), rBounds->direction(), c);
    if (l[k] != r[rBounds->offsetOf(c)]) return false;
  }
  return true;
}

bool Ieee_std_logic_arith::F16G(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                const ZelkConstraints* rBounds) {
  // The exact negation of the equality kernel, so null operands give FALSE and a differing index
  // range is checked there as well.
  return !F16h(l, lBounds, r, rBounds);
}

// The operands are unnamed and have no influence; the answer is read from the Boolean variable z.
bool Ieee_std_logic_arith::FMM(const unsigned char*, const ZelkConstraints*, const unsigned char*,
                               const ZelkConstraints*) {
  // Created on the first call and kept for later ones. It is reset before it is read, so nothing
  // carries over from an earlier call.
  static Zelk__s4 z("z", ZelkStandardPkg::Boolean, nullptr, true);
  z.resetValue(ZelkSA::charToMem(0));
  return z.value()[0] != 0;
}

bool Ieee_std_logic_arith::FN0(const unsigned char*, const ZelkConstraints*, const unsigned char*,
                               const ZelkConstraints*) {
  // A separate variable from the z of FMM, although both are used in the same way.
  static Zelk__s4 z("z", ZelkStandardPkg::Boolean, nullptr, true);
  z.resetValue(ZelkSA::charToMem(0));
  return z.value()[0] != 0;
}

// ---- ">" and "=" of two UNSIGNED operands of any lengths ------------------------------------

bool Ieee_std_logic_arith::Greater_Unsigned_Unsigned(const unsigned char* l, const ZelkConstraints* lBounds,
                                                     const unsigned char* r, const ZelkConstraints* rBounds) {
  int32_t nl = clampLength(lBounds->length()), nr = clampLength(rBounds->length());
  // The shorter operand counts as extended with zeros on the left, without building an extended
  // copy. The extra elements of the longer one are settled first, then the common positions are
  // walked.
  if (nl > nr) {
    // L's extra leftmost elements: a 1 decides, a metavalue answers FALSE.
    int32_t d = nl - nr;
    // The order from left to right matters: "1X0" against "11" is TRUE at its first element, while
    // "X10" against "11" is FALSE.
    for (int32_t i = 0; i < d; ++i) {
      if (!isBinary(l[i])) return false;
      if (isOne(l[i])) return true;
    }
    // Only zeros were passed over, so the last nr elements of L decide. If R is null, nothing
    // remains and the answer is FALSE.
    return greaterWalk(l + d, r, nr);
  }
  if (nr > nl) {
    // R's extra leftmost elements: a 1 or a metavalue answers FALSE.
    int32_t d = nr - nl;
    // One test covers both cases: a 1 makes R the larger value, and a metavalue is not a zero
    // either. L has no element here that could make it greater.
    for (int32_t i = 0; i < d; ++i)
      if (!isZero(r[i])) return false;
    return greaterWalk(l, r + d, nl);
  }
  return greaterWalk(l, r, nl);
}

bool Ieee_std_logic_arith::Equal_Unsigned_Unsigned(const unsigned char* l, const ZelkConstraints* lBounds,
                                                   const unsigned char* r, const ZelkConstraints* rBounds) {
  int32_t nl = clampLength(lBounds->length()), nr = clampLength(rBounds->length());
  // Both arrays are scanned whole before any values are compared, because the answer for
  // metavalues depends on both operands and not on where the metavalues stand.
  bool xl = hasMetavalue(l, nl), xr = hasMetavalue(r, nr);
  // Two operands with metavalues are equal whatever else they hold: "1X" and "0X0" give TRUE. With
  // a metavalue on one side only, as in "X0" and "00", the answer is FALSE.
  if (xl || xr) return xl && xr;
  if (nl > nr) {
    int32_t d = nl - nr;
    // The extra leftmost elements must be zeros. Metavalues are excluded by now, so looking for a
    // 1 is enough: "0011" equals "11", "0111" does not.
    for (int32_t i = 0; i < d; ++i)
      if (isOne(l[i])) return false;
    return sameValueWalk(l + d, r, nr);
  }
  if (nr > nl) {
    int32_t d = nr - nl;
    for (int32_t i = 0; i < d; ++i)
      if (isOne(r[i])) return false;
    return sameValueWalk(l, r + d, nl);
  }
  return sameValueWalk(l, r, nl);
}

// ---- "<" --------------------------------------------------------------------------------

// "<" (UNSIGNED, UNSIGNED)
bool Ieee_std_logic_arith::Less529(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                   const ZelkConstraints* rBounds) {
  // Each operator keeps its own "length" object, created on its first call and shared by all later
  // calls. relate() overwrites it every time, so no value is carried from one call to the next.
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::Less, Uns(l, lBounds), Uns(r, rBounds));
}

// "<" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::Less537(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                   const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::Less, Sgn(l, lBounds), Sgn(r, rBounds));
}

// "<" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::Less545(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                   const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The UNSIGNED length goes in with one added, to leave room for a sign position of 0. UNSIGNED
  // "111" then reads as "0111" (7) and not as -1. The addition belongs to the UNSIGNED side only
  // and changes sides when the operand kinds do.
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::Less, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// "<" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::Less553(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                   const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::Less, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// "<" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::Less561(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // An INTEGER has no length of its own, so the array decides. Three UNSIGNED elements give 4
  // positions, which hold -8 to 7 in two's complement. With r = -1 the signs are 0 and 1, and "<"
  // is FALSE for any binary L.
  return relate(this, length, lBounds->length() + 1, Rel::Less, Uns(l, lBounds), Int(r));
}

// "<" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::Less569(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // A negative l has the sign 1 against the leading 0 of the converted UNSIGNED, so the sign test
  // alone answers TRUE.
  return relate(this, length, rBounds->length() + 1, Rel::Less, Int(l), Uns(r, rBounds));
}

// "<" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::Less577(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // No position is added, since a SIGNED operand already carries its sign. The integer gets just
  // as many positions as L has: with three elements only -4 to 3 can be represented.
  return relate(this, length, lBounds->length(), Rel::Less, Sgn(l, lBounds), Int(r));
}

// "<" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::Less585(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length(), Rel::Less, Int(l), Sgn(r, rBounds));
}

// ---- "<=" --------------------------------------------------------------------------------

// "<=" (UNSIGNED, UNSIGNED)
bool Ieee_std_logic_arith::LessEqual593(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Both operands are UNSIGNED, so neither needs a sign position and the unsigned kernel is used.
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::LessEqual, Uns(l, lBounds),
                Uns(r, rBounds));
}

// "<=" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::LessEqual601(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::LessEqual, Sgn(l, lBounds),
                Sgn(r, rBounds));
}

// "<=" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::LessEqual609(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::LessEqual, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// "<=" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::LessEqual617(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The added position goes with R here, as the UNSIGNED operand is on the right.
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::LessEqual, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// "<=" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::LessEqual625(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length() + 1, Rel::LessEqual, Uns(l, lBounds), Int(r));
}

// "<=" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::LessEqual633(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length() + 1, Rel::LessEqual, Int(l), Uns(r, rBounds));
}

// "<=" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::LessEqual641(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length(), Rel::LessEqual, Sgn(l, lBounds), Int(r));
}

// "<=" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::LessEqual649(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length(), Rel::LessEqual, Int(l), Sgn(r, rBounds));
}

// ---- ">" --------------------------------------------------------------------------------

// ">" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::Greater665(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                      const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Evaluated as R < L: for L = "110" (-2) and R = "101" (-3) the kernel gets "101" first and
  // answers TRUE. ">" of two UNSIGNED operands does not pass through here but through
  // Greater_Unsigned_Unsigned.
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::Greater, Sgn(l, lBounds), Sgn(r, rBounds));
}

// ">" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::Greater673(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                      const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::Greater, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// ">" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::Greater681(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                      const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::Greater, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// ">" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::Greater689(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // With L = "111" and r = -1 the kernel sees "1111" < "0111"; the signs differ, the first one is
  // 1, and the answer is TRUE.
  return relate(this, length, lBounds->length() + 1, Rel::Greater, Uns(l, lBounds), Int(r));
}

// ">" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::Greater697(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length() + 1, Rel::Greater, Int(l), Uns(r, rBounds));
}

// ">" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::Greater705(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length(), Rel::Greater, Sgn(l, lBounds), Int(r));
}

// ">" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::Greater713(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length(), Rel::Greater, Int(l), Sgn(r, rBounds));
}

// ---- ">=" --------------------------------------------------------------------------------

// ">=" (UNSIGNED, UNSIGNED)
bool Ieee_std_logic_arith::GreaterEqual721(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Unlike ">" of two UNSIGNED operands, this one goes through the conversions and the borrow
  // kernel, as R <= L. A change to greaterWalk therefore does not reach it.
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::GreaterEqual, Uns(l, lBounds),
                Uns(r, rBounds));
}

// ">=" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::GreaterEqual729(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::GreaterEqual, Sgn(l, lBounds),
                Sgn(r, rBounds));
}

// ">=" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::GreaterEqual737(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::GreaterEqual, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// ">=" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::GreaterEqual745(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::GreaterEqual, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// ">=" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::GreaterEqual753(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // R <= L on the signed kernel; equal values answer TRUE through the starting borrow.
  return relate(this, length, lBounds->length() + 1, Rel::GreaterEqual, Uns(l, lBounds), Int(r));
}

// ">=" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::GreaterEqual761(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length() + 1, Rel::GreaterEqual, Int(l), Uns(r, rBounds));
}

// ">=" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::GreaterEqual769(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length(), Rel::GreaterEqual, Sgn(l, lBounds), Int(r));
}

// ">=" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::GreaterEqual777(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length(), Rel::GreaterEqual, Int(l), Sgn(r, rBounds));
}

// ---- "=" --------------------------------------------------------------------------------

// "=" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::Equal793(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                    const ZelkConstraints* rBounds) {
  const int equal = signedEqualFast(l, lBounds, r, rBounds);
  // Any answer but -1 is final. On this path "length" is not written and nothing is converted;
  // only operands with a metavalue go on to relate().
  if (equal >= 0) return equal == 1;
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::Equal, Sgn(l, lBounds), Sgn(r, rBounds));
}

// "=" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::Equal801(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                    const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Equal element patterns do not mean equal values here: UNSIGNED "111" becomes "0111" and SIGNED
  // "111" becomes "1111" in four positions, so 7 and -1 differ.
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::Equal, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// "=" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::Equal809(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                    const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::Equal, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// "=" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::Equal817(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // A negative integer cannot equal a binary UNSIGNED operand, since its sign position is 1 and
  // the zero-extended one is 0.
  return relate(this, length, lBounds->length() + 1, Rel::Equal, Uns(l, lBounds), Int(r));
}

// "=" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::Equal825(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length() + 1, Rel::Equal, Int(l), Uns(r, rBounds));
}

// "=" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::Equal833(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length(), Rel::Equal, Sgn(l, lBounds), Int(r));
}

// "=" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::Equal841(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length(), Rel::Equal, Int(l), Sgn(r, rBounds));
}

// ---- "/=" --------------------------------------------------------------------------------

// "/=" (UNSIGNED, UNSIGNED)
bool Ieee_std_logic_arith::notEqual849(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                       const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // This is not tied to Equal_Unsigned_Unsigned: it converts both operands and negates the
  // equality kernel. A change to how one of them treats its operands has to be weighed for the
  // other.
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::NotEqual, Uns(l, lBounds),
                Uns(r, rBounds));
}

// "/=" (SIGNED, SIGNED)
bool Ieee_std_logic_arith::notEqual857(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                       const ZelkConstraints* rBounds) {
  const int equal = signedEqualFast(l, lBounds, r, rBounds);
  // The -1 has to be sorted out first; a plain negation of the result would turn "undecided" into
  // an answer. Here 0, meaning different values, is the TRUE case.
  if (equal >= 0) return equal == 0;
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length()), Rel::NotEqual, Sgn(l, lBounds),
                Sgn(r, rBounds));
}

// "/=" (UNSIGNED, SIGNED)
bool Ieee_std_logic_arith::notEqual865(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                       const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length() + 1, rBounds->length()), Rel::NotEqual, Uns(l, lBounds),
                Sgn(r, rBounds));
}

// "/=" (SIGNED, UNSIGNED)
bool Ieee_std_logic_arith::notEqual873(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                       const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, FP(lBounds->length(), rBounds->length() + 1), Rel::NotEqual, Sgn(l, lBounds),
                Uns(r, rBounds));
}

// "/=" (UNSIGNED, INTEGER)
bool Ieee_std_logic_arith::notEqual881(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The same length rule as for "=" with these operand kinds; "=" and "/=" must use equal lengths
  // to stay each other's negation.
  return relate(this, length, lBounds->length() + 1, Rel::NotEqual, Uns(l, lBounds), Int(r));
}

// "/=" (INTEGER, UNSIGNED)
bool Ieee_std_logic_arith::notEqual889(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, rBounds->length() + 1, Rel::NotEqual, Int(l), Uns(r, rBounds));
}

// "/=" (SIGNED, INTEGER)
bool Ieee_std_logic_arith::notEqual897(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return relate(this, length, lBounds->length(), Rel::NotEqual, Sgn(l, lBounds), Int(r));
}

// "/=" (INTEGER, SIGNED)
bool Ieee_std_logic_arith::notEqual905(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The length comes from the SIGNED operand on the right, and the integer on the left is
  // converted to it before the elements are compared.
  return relate(this, length, rBounds->length(), Rel::NotEqual, Int(l), Sgn(r, rBounds));
}

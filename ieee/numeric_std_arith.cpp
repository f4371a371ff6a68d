// IEEE numeric_std: the arithmetic operators "abs", unary "-", "+", "-", "*", "/", "rem" and
// "mod", and the division routine DIVMOD.
//
// Every vector operand is read through an alias (length-1 downto 0): element i, of weight 2**i
// (for a SIGNED the leftmost element is the sign), is the byte at offset length-1-i. Operands
// are mapped with TO_01 first; a result of 'X' elements stands for a metavalue in an operand.
#include <bit>
#include <cstring>

#include "ieee/numeric_std.h"

namespace {

// The array bound includes the terminating NUL, so N - 1 is the number of characters handed to the
// kernel together with the text.
template <std::size_t N>
constexpr int32_t len(const char (&)[N]) {
  return int32_t(N - 1);
}

// These texts go to the kernel as pointer and explicit length, so a changed wording also needs its
// count in the static_assert below changed; otherwise the build stops.
constexpr char kDivByZero[] = "DIV, MOD, or REM by zero";
constexpr char kDivInternal[] = "internal error in the division algorithm";
constexpr char kQuotientTruncated[] = "NUMERIC_STD.\"/\": Quotient Truncated";
constexpr char kRemainderTruncated[] = "NUMERIC_STD.\"rem\": Remainder Truncated";
constexpr char kModulusTruncated[] = "NUMERIC_STD.\"mod\": Modulus Truncated";
static_assert(len(kDivByZero) == 24 && len(kDivInternal) == 40 && len(kQuotientTruncated) == 35 &&
              len(kRemainderTruncated) == 38 && len(kModulusTruncated) == 36);

// Element codes used throughout: U fills a variable that has not been computed yet, X marks an
// operand or result with a metavalue, L0 and L1 are the two digits. The digits are consecutive, so
// L0 + bit turns a bit into its element.
constexpr unsigned char U = 0, X = 1, L0 = 2, L1 = 3;

// The literal "0": one element '0', bounds (0 to 0).
const unsigned char kZero[1] = {L0};
// The bounds must give exactly one element, matching kZero; the two-vector operators widen the
// literal to the other operand's length themselves.
const ZelkConstraints kZeroBounds(0, 0, Zelk::Ascending);

// ---- "+" and "-" on operands without metavalues -----------------------------------------------
// TO_01, RESIZE, TO_UNSIGNED/TO_SIGNED and ADD_UNSIGNED/ADD_SIGNED folded into one pass over
// the bits. On '0', '1', 'L' and 'H' the result is the one of the operators' general path,
// which handles everything else (null operands, metavalues, truncated integers).

// An element as a bit: '0' and 'L' are 0, '1' and 'H' are 1; a metavalue carries kMeta.
constexpr unsigned kMeta = 2;
//                                  U      X      0  1  Z      W      L  H  -
constexpr unsigned char kBitOf[9] = {kMeta, kMeta, 0, 1, kMeta, kMeta, 0, 1, kMeta};

// Eight elements at a time, on little-endian machines. Of the codes 0 to 8, exactly '0', '1',
// 'L' and 'H' (2, 3, 6, 7) have bit 1 set, and bit 0 is their value.
constexpr bool kEightAtATime = std::endian::native == std::endian::little;
// Multiplying a byte value by this copies it into all eight lanes. As a mask it selects bit 0 of
// each lane, and its double selects bit 1, which is also eight elements '0'.
constexpr uint64_t kEachByte = 0x0101010101010101;

// On a little-endian machine the leftmost element lands in the lowest byte of the word. The
// constants in gather8 and spread8 depend on that order, hence the kEightAtATime guard at their
// callers.
uint64_t load8(const unsigned char* p) { return zelkLoad<uint64_t>(p); }

// The eight elements at p as eight bits, the leftmost the most significant; false if one of
// them is a metavalue.
bool gather8(const unsigned char* p, unsigned& bits) {
  // The multiplier has bits at 9*j for j = 0 to 7, so the value bit of byte k, at position 8*k,
  // reaches 63-k for j = 7-k. The position sums are all different, so no carry disturbs the top
  // byte. Elements "10000001" give 0x81.
  const uint64_t w = load8(p);
  bits = unsigned(((w & kEachByte) * 0x8040201008040201) >> 56);
  // Bit 1 must be set in all eight codes. When one is missing, `bits` has been written but means
  // nothing, and the caller has to discard it.
  return (w & (2 * kEachByte)) == 2 * kEachByte;
}

// Eight bits as eight elements '0'/'1' at p, the most significant first.
void spread8(unsigned bits, unsigned char* p) {
  // Lane k keeps only bit 7-k of the copied value, so the leftmost element receives the most
  // significant bit. `bits` must not exceed 0xff, or the copies would overlap; unpackBits masks it
  // for that reason.
  const uint64_t t = (uint64_t(bits) * kEachByte) & 0x0102040810204080;
  // Adding 0x7f to a lane sets its top bit exactly when the lane is nonzero, and 0x80 + 0x7f =
  // 0xff never carries into the next lane. The shift leaves 0 or 1, and the added 2 makes it '0'
  // or '1'.
  zelkStore<uint64_t>(p, 2 * kEachByte + (((t + 0x7f * kEachByte) >> 7) & kEachByte));
}

// The m <= 64 elements at p as an m-bit number; false if one of them is a metavalue.
bool packBits(const unsigned char* p, int32_t m, uint64_t& w) {
  // Whole groups of eight are taken from the left, the rest one by one; with m = 10 that is one
  // group and two single elements. Each step shifts the earlier bits up, so the leftmost element
  // ends as bit m-1. Above 64 elements the leading bits would be shifted out.
  w = 0;
  bool ok = true;
  int32_t k = 0;
  if constexpr (kEightAtATime) {
    for (; k + 8 <= m; k += 8) {
      unsigned bits;
      // The failure is only collected, not acted on, which keeps the loop free of an early exit; w
      // is useless once ok is false.
      ok &= gather8(p + k, bits);
      w = (w << 8) | bits;
    }
  }
  // Collects the kMeta marks of the single elements, so that one test after the loop covers them
  // all. The value bit of a metavalue is 0 here and does not matter.
  unsigned seen = 0;
  for (; k < m; ++k) {
    const unsigned b = kBitOf[p[k]];
    seen |= b;
    w = (w << 1) | (b & 1u);
  }
  // Both the groups and the single elements must be free of metavalues. An m of 0 gives true and w
  // = 0.
  return ok && !(seen & kMeta);
}

// The low n <= 64 bits of s as n elements '0'/'1' at out, the most significant first.
void unpackBits(uint64_t s, int32_t n, unsigned char* out) {
  // Bits of s above the low n are ignored, which is how callers reduce a sum modulo 2**n. For n =
  // 12 the first store takes bits 11 to 4, and the last loop writes bits 3 to 0.
  int32_t k = 0;
  if constexpr (kEightAtATime) {
    for (; k + 8 <= n; k += 8) spread8(unsigned(s >> (n - 8 - k)) & 0xffu, out + k);
  }
  for (; k < n; ++k) out[k] = static_cast<unsigned char>(L0 + ((s >> (n - 1 - k)) & 1u));
}

// A vector operand RESIZEd to the working length: beyond its own elements, `fill` ('0' for
// UNSIGNED, the sign for SIGNED). Its length is at most the working length.
struct VectorBits {
  // Borrowed from the caller's operand: the record holds no copy, so it must not outlive the
  // operator call that builds it.
  const unsigned char* bytes;
  int32_t length;
  // Can hold kMeta when the sign element of a SIGNED is a metavalue. That element is also among
  // the bytes, so word() fails on it, and the bitwise form sees the mark in bit 1.
  unsigned fill;
  // Bit i (weight 2**i).
  unsigned operator()(int32_t i) const { return i < length ? kBitOf[bytes[length - 1 - i]] : fill; }
  // The low n <= 64 bits; false for a metavalue.
  bool word(int32_t n, uint64_t& w) const {
    // Packs only the vector's own elements; the extension to n follows. length must be at most 64
    // here, which holds because it is at most n.
    if (!packBits(bytes, length, w)) return false;
    // The test length < n also keeps the shift count below 64, where the shift would be undefined.
    // All bits above the vector are set, even those beyond n, since unpackBits drops them. "10"
    // with fill 1 becomes ...1110, that is -2.
    if ((fill & 1u) && length < n) w |= ~uint64_t(0) << length;
    return true;
  }
};

// TO_UNSIGNED or TO_SIGNED of an integer: its two's complement, sign-extended.
struct IntegerBits {
  // The integer sign-extended to 64 bits, so bit 63 is the sign and stands for all higher
  // positions.
  uint64_t twos;
  // Positions from 63 up read the sign bit, so the bitwise adder can ask for any i in a vector of
  // more than 64 elements.
  unsigned operator()(int32_t i) const { return unsigned(twos >> (i < 63 ? i : 63)) & 1u; }
  bool word(int32_t, uint64_t& w) const {
    // The length is not needed: the word already carries the sign through bit 63, and only the low
    // n bits of the sum are written out. An integer has no metavalues, so this cannot fail.
    w = twos;
    return true;
  }
};

// L + R, or L + (not R) + 1 for "-", over more than 64 elements: n elements, bounds (n-1
// downto 0), in transient memory. Null when an operand holds a metavalue.
template <typename A, typename B>
unsigned char* addLong(ZelkConstraints* result, int32_t n, A a, B b, bool subtract) {
  // Taken before the operands are known to be usable. If a metavalue turns up, the bytes are left
  // to the transient pool and `result` stays untouched, so the caller can start again on the
  // general path.
  unsigned char* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(n)));
  // One flag does both halves of the subtraction: it inverts each bit of R and is also the carry
  // into bit 0, since L - R = L + (not R) + 1 modulo 2**n.
  const unsigned invert = subtract ? 1u : 0u;
  unsigned carry = invert;
  unsigned seen = 0;
  // Ripple carry from the least significant element, which is the rightmost byte, toward the left.
  // The carry out of the last position is dropped.
  for (int32_t i = 0; i < n; ++i) {
    const unsigned x = a(i);
    // The inversion touches only bit 0, so a kMeta mark in bit 1 survives it and is still caught
    // in `seen`.
    const unsigned y = b(i) ^ invert;
    seen |= x | y;
    const unsigned half = x ^ y;
    // The mask removes any kMeta bit, so the byte stays '0' or '1' even in a result that is about
    // to be given up.
    out[n - 1 - i] = static_cast<unsigned char>(L0 + ((half ^ carry) & 1u));
    // Full-adder carry: both inputs are 1, or exactly one is and a carry came in. It must follow
    // the output line, which still needs the old carry.
    carry = (x & y) | (carry & half);
  }
  // Tested once at the end instead of per element. The null pointer tells the operator to run its
  // general path, which produces the 'X' result.
  if (seen & kMeta) return nullptr;
  result->setConstraints(n - 1, 0, Zelk::Descending);
  return out;
}

// The same, any length. Up to 64 elements the sum is taken in one machine word, modulo 2**64:
// its low n bits are the sum modulo 2**n. (Small enough to be inlined into each operator.)
template <typename A, typename B>
inline unsigned char* addBits(ZelkConstraints* result, int32_t n, A a, B b, bool subtract) {
  // packBits and unpackBits work on a single 64-bit word, so longer vectors go bit by bit.
  if (n > 64) return addLong(result, n, a, b, subtract);
  uint64_t x, y;
  // Nothing has been allocated or written to `result` yet, so a failure here leaves no trace for
  // the general path.
  if (!a.word(n, x) || !b.word(n, y)) return nullptr;
  unsigned char* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(n)));
  // Unsigned wraparound makes x + ~y + 1 equal to x - y modulo 2**64. For n = 4, 3 - 5 gives a
  // word ending in 1110, written as "1110": 14 as UNSIGNED, -2 as SIGNED.
  unpackBits(subtract ? x + ~y + 1 : x + y, n, out);
  result->setConstraints(n - 1, 0, Zelk::Descending);
  return out;
}

// "+" or "-" of a vector and an integer converted to the vector's length, the integer on the
// left or on the right. Null when the general path has to run: a null vector, a negative
// NATURAL, an integer that does not fit (the conversion reports it), or a metavalue.
template <bool isSigned, bool subtract, bool integerOnLeft>
unsigned char* addInteger(ZelkConstraints* result, const unsigned char* v, const ZelkConstraints* vbounds, int32_t x) {
  // The result has exactly the vector's length; the integer never widens it.
  const int32_t n = vbounds->length();
  if (n < 1) return nullptr;
  if constexpr (isSigned) {
    // The SIGNED range test: for n = 4 the values -8 to 7 pass, and 8 goes to the general path.
    // From 32 elements on each int32_t fits, and the test on n also keeps the shifts small.
    if (n < 32 && (int64_t(x) < -(int64_t(1) << (n - 1)) || int64_t(x) >= (int64_t(1) << (n - 1)))) return nullptr;
  } else if (x < 0 || (n < 31 && (int64_t(x) >> n) != 0)) {
    // The UNSIGNED case: for n = 3 the value 8 leaves 8 >> 3 = 1 and is refused, while 7 passes. A
    // nonnegative int32_t has at most 31 value bits, so longer vectors need no range test.
    return nullptr;
  }
  // The step through int64_t extends the sign. Converting the int32_t by way of uint32_t would put
  // zeros above bit 31 and spoil negative operands in vectors of more than 32 elements.
  const IntegerBits xb{uint64_t(int64_t(x))};
  const VectorBits vb{v, n, 0};  // as long as the result: never extended
  // The order matters only for "-", where the second argument is the one that gets inverted; "+"
  // gives the same sum either way.
  if constexpr (integerOnLeft)
    return addBits(result, n, xb, vb, subtract);
  else
    return addBits(result, n, vb, xb, subtract);
}

}  // namespace

// ---- UNSIGNED or SIGNED ---------------------------------------------------------------------

unsigned char* Ieee_numeric_std::to01X(bool isSigned, ZelkConstraints* result, const unsigned char* v,
                                       const ZelkConstraints* vb) {
  // X as the mapping value is what lets callers test just one element afterwards: the image is
  // either '0' and '1' throughout or 'X' throughout.
  return isSigned ? Ggb(result, v, vb, X) : Gg3(result, v, vb, X);
}

// Picks the RESIZE of the type, because the two differ in the elements they add (zeros or the
// sign) and, for SIGNED, in what they keep when shortening. With the wrong flag a negative value
// would be widened as a large positive one.
unsigned char* Ieee_numeric_std::resize(bool isSigned, ZelkConstraints* result, const unsigned char* v,
                                        const ZelkConstraints* vb, int32_t newSize) {
  return isSigned ? GcK(result, v, vb, newSize) : GcT(result, v, vb, newSize);
}

// The choice decides how a negative integer is treated, so `isSigned` has to match the type of the
// vector the integer will be combined with.
unsigned char* Ieee_numeric_std::toVector(bool isSigned, ZelkConstraints* result, int32_t arg, int32_t size) {
  return isSigned ? Gdm(result, arg, size) : Gdd(result, arg, size);
}

// ---- "abs" and unary "-" ----------------------------------------------------------------------

unsigned char* Ieee_numeric_std::Gx(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb) {
  // The working variables are static and shared by all calls, so each call must give them the
  // current bounds and contents before reading them. The returned bytes are a copy for the same
  // reason: the next call overwrites the variables.
  static Zelk__s4 Cei("arg_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Vev("result", &SIGNED, &nullRange, nullptr, true);
  const int32_t n = argb->length();
  setInt(Cei, n - 1);
  unsigned char* v = resetVector(Vev, &SIGNED, n, U);
  // The null test comes after the variables are set up, so they carry this call's bounds even when
  // there is nothing to compute. The division and multiplication bodies keep the same order.
  if (n < 1) return returnNull(result, nas);
  ZelkConstraints tb;
  const unsigned char* t = Ggb(&tb, arg, argb, X);
  // The image is copied into the variable because the negation below reads it there while it
  // builds new transient results.
  ZELKMEMARRAYCPY(v, Vev.size(), t, tb.length());
  // Testing the sign element is enough, since TO_01 makes every element 'X' as soon as one is a
  // metavalue. The variable then already holds the result.
  if (v[0] == X) return returnVector(result, Vev);
  if (v[0] == L1) {
    // RESULT := -RESULT; the most negative value stays as it is.
    const unsigned char* neg = Subtract37(&tb, v, Vev.constraints());
    // Subtract37 works in its own static variables and returns a separate copy, so writing back
    // into its argument is possible here. "1010" (-6) becomes "0110"; "1000" inverts to "0111" and
    // returns to "1000".
    ZELKMEMARRAYCPY(v, Vev.size(), neg, tb.length());
  }
  return returnVector(result, Vev);
}

unsigned char* Ieee_numeric_std::Subtract37(ZelkConstraints* result, const unsigned char* arg,
                                            const ZelkConstraints* argb) {
  static Zelk__s4 Cfb("arg_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Vfn("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vfq("xarg01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vfs("cbit", &IeeeStd_logic_1164->std_logic, nullptr, true);
  const int32_t n = argb->length();
  setInt(Cfb, n - 1);
  unsigned char* v = resetVector(Vfn, &SIGNED, n, U);
  unsigned char* x = resetVector(Vfq, &SIGNED, n, U);
  unsigned char& cbit = *Vfs.value();
  // Has to be set on every call: the variable is static and still holds the last carry of the
  // previous negation.
  cbit = L1;
  if (n < 1) return returnNull(result, nas);
  ZelkConstraints tb;
  const unsigned char* t = Ggb(&tb, arg, argb, X);
  ZELKMEMARRAYCPY(x, Vfq.size(), t, tb.length());
  // Returns the mapped operand, which is all 'X', because the result variable still holds its 'U'
  // fill at this point.
  if (x[0] == X) return returnVector(result, Vfq);
  // The two's complement: invert, then add the carry '1' from the least significant end.
  Ieee_std_logic_1164* const p = IeeeStd_logic_1164;
  // For "0110" (6) the inverted bits from the right are 1, 0, 0, 1. Adding the carry gives 0 with
  // carry 1, then 1 with carry 0, then 0 and 1, so the result is "1010", or -6.
  for (int32_t i = 0; i < n; ++i) {
    const int32_t at = n - 1 - i;
    // Written before cbit is updated, because the sum of this position needs the carry that came
    // into it.
    v[at] = p->G1y(p->G1M(x[at]), cbit);
    cbit = p->G10(cbit, p->G1M(x[at]));
  }
  return returnVector(result, Vfn);
}

// ---- "+" and "-" of two vectors ---------------------------------------------------------------

unsigned char* Ieee_numeric_std::addOrSubtract(bool isSigned, bool subtract, Zelk__s4& size, Zelk__s4& l01,
                                               Zelk__s4& r01, ZelkConstraints* result, const unsigned char* l,
                                               const ZelkConstraints* lb, const unsigned char* r,
                                               const ZelkConstraints* rb) {
  // Each operand keeps its own length here; the shorter one is widened to the common length, with
  // zeros or with its sign according to the type.
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  const int32_t n = FG(ln, rn);
  if (ln >= 1 && rn >= 1) {
    // Operands without metavalues: the whole operator in one pass.
    const VectorBits lbits{l, ln, isSigned ? kBitOf[l[0]] : 0u};
    // For SIGNED the fill is the bit of the leftmost element, so "101" widened to five elements
    // reads as "11101". The index is valid only because both lengths were tested above.
    const VectorBits rbits{r, rn, isSigned ? kBitOf[r[0]] : 0u};
    // A null pointer here means a metavalue. The static variables are touched only after this
    // point, so the ordinary case costs no setup.
    if (unsigned char* out = addBits(result, n, lbits, rbits, subtract)) return out;
  }
  ZelkType* const type = typeOf(isSigned);
  setInt(size, n);
  unsigned char* a = resetVector(l01, type, n, U);
  unsigned char* b = resetVector(r01, type, n, U);
  // One null operand is enough for the null result, even when the other has elements.
  if (ln < 1 || rn < 1) return returnNull(result, nullOf(isSigned));
  ZelkConstraints sb, tb;
  // L01 := TO_01(RESIZE(L, SIZE), 'X'); R is not looked at when L holds a metavalue.
  const unsigned char* s = resize(isSigned, &sb, l, lb, n);
  // The input bounds sb and output bounds tb are separate records, since TO_01 still reads the
  // first while it fills in the second.
  const unsigned char* t = to01X(isSigned, &tb, s, &sb);
  ZELKMEMARRAYCPY(a, l01.size(), t, tb.length());
  // a already has the common length and is 'X' throughout, so it serves directly as the result.
  if (a[0] == X) return returnVector(result, l01);
  s = resize(isSigned, &sb, r, rb, n);
  t = to01X(isSigned, &tb, s, &sb);
  ZELKMEMARRAYCPY(b, r01.size(), t, tb.length());
  // The same for R, reached when L was clean of metavalues.
  if (b[0] == X) return returnVector(result, r01);
  if (!subtract)
    return isSigned ? F3A(result, a, l01.constraints(), b, r01.constraints(), L0)
                    : F2k(result, a, l01.constraints(), b, r01.constraints(), L0);
  // L - R = L + (not R) + 1
  const unsigned char* notB = isSigned ? Gen(&tb, b, r01.constraints()) : Gdt(&tb, b, r01.constraints());
  return isSigned ? F3A(result, a, l01.constraints(), notB, &tb, L1) : F2k(result, a, l01.constraints(), notB, &tb, L1);
}

// Each operator owns its working variables and passes them to the shared body, so one operator
// calling another, as the division does with "-", does not overwrite the caller's values.
unsigned char* Ieee_numeric_std::Add46(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                       const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 Cgq("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VgB("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VgI("r01", &UNSIGNED, &nullRange, nullptr, true);
  return addOrSubtract(false, false, Cgq, VgB, VgI, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::Add54(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                       const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 ChJ("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VhV("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vi2("r01", &SIGNED, &nullRange, nullptr, true);
  return addOrSubtract(true, false, ChJ, VhV, Vi2, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::Subtract96(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                            const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 Ckk("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 Vkx("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VkE("r01", &UNSIGNED, &nullRange, nullptr, true);
  return addOrSubtract(false, true, Ckk, Vkx, VkE, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::Subtract104(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                             const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CmH("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VmT("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vn0("r01", &SIGNED, &nullRange, nullptr, true);
  return addOrSubtract(true, true, CmH, VmT, Vn0, result, l, lb, r, rb);
}

// ---- "+", "-" and "*" with an integer operand -------------------------------------------------
// The integer becomes a vector of the other operand's length (TO_UNSIGNED for a NATURAL,
// TO_SIGNED for an INTEGER, with their truncation warning); the two-vector operator does the
// rest, and its result is copied once more. FIRST is the one-pass form tried before ("+" and
// "-"; "*" has none).

#define ZELK_NSTD_VECTOR_INTEGER(NAME, OP, IS_SIGNED, FIRST)                                                        \
  unsigned char* Ieee_numeric_std::NAME(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, \
                                        int32_t r) {                                                                \
    if (unsigned char* out = FIRST) return out;                                                                     \
    ZelkConstraints xb, ob;                                                                                         \
    const unsigned char* x = toVector(IS_SIGNED, &xb, r, lb->length());                                             \
    const unsigned char* o = OP(&ob, l, lb, x, &xb);                                                                \
    return returnCopy(result, o, &ob);                                                                              \
  }
// The counterpart for the integer on the left keeps the operands in their written order, which "-"
// depends on. The uses put FIRST in parentheses because the commas of its template arguments would
// otherwise split it into several macro arguments. With nullptr as FIRST the early return is never
// taken.
#define ZELK_NSTD_INTEGER_VECTOR(NAME, OP, IS_SIGNED, FIRST)                                        \
  unsigned char* Ieee_numeric_std::NAME(ZelkConstraints* result, int32_t l, const unsigned char* r, \
                                        const ZelkConstraints* rb) {                                \
    if (unsigned char* out = FIRST) return out;                                                     \
    ZelkConstraints xb, ob;                                                                         \
    const unsigned char* x = toVector(IS_SIGNED, &xb, l, rb->length());                             \
    const unsigned char* o = OP(&ob, x, &xb, r, rb);                                                \
    return returnCopy(result, o, &ob);                                                              \
  }

// addInteger<isSigned, subtract, integerOnLeft>
ZELK_NSTD_VECTOR_INTEGER(Add63, Add46, false, (addInteger<false, false, false>(result, l, lb, r)))
ZELK_NSTD_INTEGER_VECTOR(Add71, Add46, false, (addInteger<false, false, true>(result, r, rb, l)))
ZELK_NSTD_INTEGER_VECTOR(Add80, Add54, true, (addInteger<true, false, true>(result, r, rb, l)))
ZELK_NSTD_VECTOR_INTEGER(Add88, Add54, true, (addInteger<true, false, false>(result, l, lb, r)))
ZELK_NSTD_VECTOR_INTEGER(Subtract112, Subtract96, false, (addInteger<false, true, false>(result, l, lb, r)))
ZELK_NSTD_INTEGER_VECTOR(Subtract120, Subtract96, false, (addInteger<false, true, true>(result, r, rb, l)))
ZELK_NSTD_VECTOR_INTEGER(Subtract128, Subtract104, true, (addInteger<true, true, false>(result, l, lb, r)))
ZELK_NSTD_INTEGER_VECTOR(Subtract136, Subtract104, true, (addInteger<true, true, true>(result, r, rb, l)))
ZELK_NSTD_VECTOR_INTEGER(Multiply160, Multiply144, false, nullptr)
ZELK_NSTD_INTEGER_VECTOR(Multiply168, Multiply144, false, nullptr)
ZELK_NSTD_VECTOR_INTEGER(Multiply176, Multiply152, true, nullptr)
ZELK_NSTD_INTEGER_VECTOR(Multiply184, Multiply152, true, nullptr)

#undef ZELK_NSTD_VECTOR_INTEGER
#undef ZELK_NSTD_INTEGER_VECTOR

// ---- "*" of two vectors -----------------------------------------------------------------------

unsigned char* Ieee_numeric_std::multiply(bool isSigned, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& xl, Zelk__s4& xr,
                                          Zelk__s4& resultVar, Zelk__s4& adval, ZelkConstraints* result,
                                          const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                          const ZelkConstraints* rb) {
  ZelkType* const type = typeOf(isSigned);
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  // The sum of the lengths holds every product: 15 * 15 = 225 fits in 8 elements for two UNSIGNED
  // of 4, and -8 * -8 = 64 fits in 8 for two SIGNED.
  const int32_t n = ln + rn;
  setInt(lLeft, ln - 1);
  setInt(rLeft, rn - 1);
  unsigned char* a = resetVector(xl, type, ln, U);
  unsigned char* b = resetVector(xr, type, rn, U);
  // The product variable starts as '0' because it is the running sum of the shift-and-add loop;
  // the others are filled with 'U' until assigned.
  unsigned char* v = resetVector(resultVar, type, n, L0);
  unsigned char* d = resetVector(adval, type, n, U);
  if (ln < 1 || rn < 1) return returnNull(result, nullOf(isSigned));
  ZelkConstraints tb;
  const unsigned char* t = to01X(isSigned, &tb, l, lb);
  ZELKMEMARRAYCPY(a, xl.size(), t, tb.length());
  t = to01X(isSigned, &tb, r, rb);
  ZELKMEMARRAYCPY(b, xr.size(), t, tb.length());
  // One metavalue in either operand spoils the whole product, so all n elements become 'X' and the
  // accumulator is reused as the result.
  if (a[0] == X || b[0] == X) {
    std::memset(v, X, std::size_t(n));
    return returnVector(result, resultVar);
  }
  // ADVAL := RESIZE(XR, RESULT'LENGTH): zero- or sign-extended
  t = resize(isSigned, &tb, b, xr.constraints(), n);
  // Widening to the full product length before the loop means the later left shifts drop only
  // copies of the sign or zeros, not value bits.
  ZELKMEMARRAYCPY(d, adval.size(), t, tb.length());
  // Shift and add over the magnitude bits of XL; a SIGNED's sign bit weighs -2**(L'LENGTH-1).
  const int32_t last = isSigned ? ln - 2 : ln - 1;
  // At the start of step i, ADVAL is XR * 2**i. SIGNED "110" (-2) times "11" (-1) has n = 5: step
  // 0 adds nothing, step 1 adds -2, and ADVAL ends as -4. The sign step then gives -2 - (-4) = 2,
  // or "00010".
  for (int32_t i = 0; i <= last; ++i) {
    if (a[ln - 1 - i] == L1) {
      t = isSigned ? Add54(&tb, v, resultVar.constraints(), d, adval.constraints())
                   : Add46(&tb, v, resultVar.constraints(), d, adval.constraints());
      ZELKMEMARRAYCPY(v, resultVar.size(), t, tb.length());
    }
    // Done even when the bit of XL was '0', because the weight has to advance with i. The shift
    // result is a separate copy, so it can be written back over its own operand.
    t = isSigned ? GaR(&tb, d, adval.constraints(), 1) : GaA(&tb, d, adval.constraints(), 1);
    ZELKMEMARRAYCPY(d, adval.size(), t, tb.length());
  }
  // After the ln - 1 steps of the loop ADVAL already has the weight of the sign bit, so it can be
  // subtracted as it stands. A one-element SIGNED skips the loop, and "1" (-1) gives 0 - XR.
  if (isSigned && a[0] == L1) {
    t = Subtract104(&tb, v, resultVar.constraints(), d, adval.constraints());
    ZELKMEMARRAYCPY(v, resultVar.size(), t, tb.length());
  }
  return returnVector(result, resultVar);
}

unsigned char* Ieee_numeric_std::Multiply144(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                             const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 Cqk("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Cqs("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VqI("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VqN("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vr3("result", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vrf("adval", &UNSIGNED, &nullRange, nullptr, true);
  return multiply(false, Cqk, Cqs, VqI, VqN, Vr3, Vrf, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::Multiply152(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                             const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 Csz("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CsF("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VsL("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VsR("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vt2("result", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vta("adval", &SIGNED, &nullRange, nullptr, true);
  return multiply(true, Csz, CsF, VsL, VsR, Vt2, Vta, result, l, lb, r, rb);
}

// ---- DIVMOD -----------------------------------------------------------------------------------

void Ieee_numeric_std::F4P(Zelk__s7*, const unsigned char* num, const ZelkConstraints* numb,
                           const unsigned char* xdenom, const ZelkConstraints* xdenomb, unsigned char* xquot,
                           const ZelkConstraints* xquotb, unsigned char* xremain, const ZelkConstraints* xremainb) {
  // The two vectors keep their contents between calls, so both are dimensioned and assigned again
  // below before the first comparison.
  static Zelk__s4 V4X("temp", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V5d("quot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V5q("topbit", ZelkStandardPkg::Integer, nullptr, true);
  const int32_t nn = numb->length();
  const int32_t dn = xdenomb->length();
  // TEMP (NUM'LENGTH downto 0): element k is the byte at offset NUM'LENGTH-k.
  unsigned char* temp = resetVector(V4X, &UNSIGNED, nn + 1, U);
  // Long enough for each index J that a nonzero divisor can produce, the largest being NUM'LENGTH
  // - 1.
  const int32_t qn = FG(nn, dn);
  unsigned char* quot = resetVector(V5d, &UNSIGNED, qn, U);
  V5q.setDefaultValue();

  // TEMP := "0" & NUM
  ZelkConstraints cb;
  // The operand list is tagged: 'c' comes before a single element, 'a' before an array with its
  // bounds, and 'e' ends the list. The extra leading '0' gives the first window a free top
  // position, so a window is always one element longer than the divisor's significant part.
  const void* cat = ZelkBaseArrayType::conCat(nullptr, &cb, &UNSIGNED, 'c', int(L0), 'a', num, numb, 'e');
  ZELKMEMARRAYCPY(temp, V4X.size(), cat, cb.length());
  // QUOT := (others => '0')
  auto* zeros = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(qn)));
  if (qn > 0) std::memset(zeros, L0, std::size_t(qn));
  ZELKMEMARRAYCPY(quot, V5d.size(), zeros, qn);

  // TOPBIT: the index of the divisor's most significant '1'.
  int32_t topbit = -1;
  // Searches from the left and stops at the first '1'. For a divisor "0011" it stops at j = 1, and
  // a divisor of zeros leaves -1.
  for (int32_t j = dn - 1; j >= 0; --j) {
    if (xdenom[dn - 1 - j] == L1) {
      topbit = j;
      break;
    }
  }
  setInt(V5q, topbit);
  if (topbit < 0) globalKernel.report(kDivByZero, len(kDivByZero), 2);

  // DENOM(TOPBIT downto 0), the divisor without its leading zeros (null when it is zero).
  const ZelkConstraints denomBounds(topbit, 0, Zelk::Descending);
  // The slice is checked against the divisor's own range before the pointer below is formed from
  // the same index.
  ZelkBaseArrayType::checkRangeOfSliceOp(dn - 1, 0, Zelk::Descending, topbit, 0, Zelk::Descending);
  // Skips the leading zeros without copying. For "0011", dn - 1 - topbit = 2 moves the pointer to
  // the first '1'. For a zero divisor it points just past the end, and denomBounds then describes
  // no elements.
  const unsigned char* denom = xdenom + (dn - 1 - topbit);

  // 13 / 3 with four elements: TEMP is "01101" and TOPBIT is 1, so J starts at 2. Window "011" is
  // at least "011", leaving "000" and setting QUOT(2). The windows for J = 1 and 0, "000" and
  // "001", are too small. QUOT is 4 and TEMP is 1. If the divisor has more significant bits than
  // NUM has elements, the loop does not run: quotient 0, remainder NUM.
  for (int32_t j = nn - (topbit + 1); j >= 0; --j) {
    // W := TEMP(TOPBIT+J+1 downto J)
    const int32_t hi = topbit + j + 1;
    ZelkBaseArrayType::checkRangeOfSliceOp(nn, 0, Zelk::Descending, hi, j, Zelk::Descending);
    const ZelkConstraints wb(hi, j, Zelk::Descending);
    // Points into TEMP itself, so storing the difference through w updates the partial remainder
    // that the next, lower window will read.
    unsigned char* w = temp + (nn - hi);
    // D := "0" & DENOM(TOPBIT downto 0)
    ZelkConstraints db;
    // The added '0' makes D as long as the window, TOPBIT + 2 elements. Each J builds it anew in
    // transient memory.
    const auto* dv = static_cast<const unsigned char*>(
        ZelkBaseArrayType::conCat(nullptr, &db, &UNSIGNED, 'c', int(L0), 'a', denom, &denomBounds, 'e'));
    // The only decision of the restoring method: a window smaller than D is left as it is and its
    // quotient bit stays '0', so no failed subtraction ever has to be undone.
    if (GreaterEqual480(w, &wb, dv, &db)) {
      // TEMP(TOPBIT+J+1 downto J) := W - D, D built again for the subtraction
      dv = static_cast<const unsigned char*>(
          ZelkBaseArrayType::conCat(nullptr, &db, &UNSIGNED, 'c', int(L0), 'a', denom, &denomBounds, 'e'));
      ZelkConstraints sb;
      // The difference is built in separate memory and then copied over the window it was computed
      // from. It cannot go below zero, because the comparison has just shown that W is at least D.
      const unsigned char* diff = Subtract96(&sb, w, &wb, dv, &db);
      ZELKMEMARRAYCPY(w, wb.length(), diff, sb.length());
      // QUOT(J) := '1'. With a zero divisor the first J is NUM'LENGTH, which lies outside QUOT
      // when NUM is at least as long as the divisor: reported, and nothing is written.
      if (ZelkBaseArrayType::isIndexInRange(qn - 1, 0, Zelk::Descending, j))
        quot[qn - 1 - j] = L1;
      else
        ZelkBaseArrayType::printErrorForIndexCheck(qn - 1, 0, Zelk::Descending, j);
    }
    // assert TEMP(TOPBIT+J+1) = '0'
    if (temp[nn - hi] != L0) globalKernel.report(kDivInternal, len(kDivInternal), 2);
  }

  // XQUOT := RESIZE(QUOT, XQUOT'LENGTH); XREMAIN := RESIZE(TEMP, XREMAIN'LENGTH)
  ZelkConstraints rb;
  // A quotient variable as long as NUM takes all the elements that count; when the divisor is
  // longer than NUM, the ones cut off are leading zeros for any nonzero divisor.
  const unsigned char* q = GcT(&rb, quot, V5d.constraints(), xquotb->length());
  ZELKMEMARRAYCPY(xquot, xquotb->length(), q, rb.length());
  // For a nonzero divisor what is left in TEMP is smaller than the divisor, so it fits a remainder
  // of the divisor's length and only leading zeros are dropped.
  const unsigned char* rem = GcT(&rb, temp, V4X.constraints(), xremainb->length());
  ZELKMEMARRAYCPY(xremain, xremainb->length(), rem, rb.length());
}

// ---- "/", "rem" and "mod" of two vectors ------------------------------------------------------

unsigned char* Ieee_numeric_std::divideUnsigned(DivOp op, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& xl, Zelk__s4& xr,
                                                Zelk__s4& fquot, Zelk__s4& fremain, ZelkConstraints* result,
                                                const unsigned char* l, const ZelkConstraints* lb,
                                                const unsigned char* r, const ZelkConstraints* rb) {
  // The two results have different lengths: the quotient takes that of L, the remainder that of R.
  // The metavalue branch below follows the same rule.
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  setInt(lLeft, ln - 1);
  setInt(rLeft, rn - 1);
  unsigned char* a = resetVector(xl, &UNSIGNED, ln, U);
  unsigned char* b = resetVector(xr, &UNSIGNED, rn, U);
  unsigned char* q = resetVector(fquot, &UNSIGNED, ln, U);
  unsigned char* m = resetVector(fremain, &UNSIGNED, rn, U);
  if (ln < 1 || rn < 1) return returnNull(result, nau);
  ZelkConstraints tb;
  const unsigned char* t = Gg3(&tb, l, lb, X);
  ZELKMEMARRAYCPY(a, xl.size(), t, tb.length());
  t = Gg3(&tb, r, rb, X);
  ZELKMEMARRAYCPY(b, xr.size(), t, tb.length());
  // Checked before the division because F4P compares elements directly with '1' and expects digits
  // only.
  if (a[0] == X || b[0] == X) {
    if (op == DivOp::Quotient) {
      std::memset(q, X, std::size_t(ln));
      return returnVector(result, fquot);
    }
    std::memset(m, X, std::size_t(rn));
    return returnVector(result, fremain);
  }
  // Both results are computed whichever operator asked, and F4P writes them straight into the two
  // variables, so their bounds must already be set. The process argument is unnamed in F4P and not
  // used, hence the null pointer.
  F4P(nullptr, a, xl.constraints(), b, xr.constraints(), q, fquot.constraints(), m, fremain.constraints());
  // "mod" of naturals is "rem".
  return op == DivOp::Quotient ? returnVector(result, fquot) : returnVector(result, fremain);
}

unsigned char* Ieee_numeric_std::Divide192(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                           const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CvN("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CvU("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 Vwa("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vwf("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vwq("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vwz("fremain", &UNSIGNED, &nullRange, nullptr, true);
  return divideUnsigned(DivOp::Quotient, CvN, CvU, Vwa, Vwf, Vwq, Vwz, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::G44(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CFt("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CFz("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VFQ("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VFV("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VG4("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VGd("fremain", &UNSIGNED, &nullRange, nullptr, true);
  return divideUnsigned(DivOp::Remainder, CFt, CFz, VFQ, VFV, VG4, VGd, result, l, lb, r, rb);
}

unsigned char* Ieee_numeric_std::G4T(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CQ8("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CQe("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VQw("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VQB("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VQK("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VQU("fremain", &UNSIGNED, &nullRange, nullptr, true);
  return divideUnsigned(DivOp::Modulus, CQ8, CQe, VQw, VQB, VQK, VQU, result, l, lb, r, rb);
}

namespace {

// V := -V for a vector variable holding a '0'/'1' value: the unary "-" of SIGNED on its bytes.
void negateInPlace(Ieee_numeric_std* p, Zelk__s4& v) {
  // SIGNED negation is applied to the bytes of an UNSIGNED variable to get a magnitude. For the
  // most negative value the pattern does not change, yet it is right when read as UNSIGNED: "1000"
  // is -8 before and 8 after.
  ZelkConstraints nb;
  const unsigned char* neg = p->Subtract37(&nb, v.value(), v.constraints());
  ZELKMEMARRAYCPY(v.value(), v.size(), neg, nb.length());
}

// V := "0" - V (UNSIGNED "-").
void subtractFromZero(Ieee_numeric_std* p, Zelk__s4& v) {
  // The one-element literal is widened by "-" to the length of V, so this is negation modulo 2**n:
  // "0101" (5) becomes "1011", which is -5 when the caller hands the bytes out as SIGNED.
  ZelkConstraints nb;
  const unsigned char* neg = p->Subtract96(&nb, kZero, &kZeroBounds, v.value(), v.constraints());
  ZELKMEMARRAYCPY(v.value(), v.size(), neg, nb.length());
}

// V := A - B (UNSIGNED "-").
void assignDifference(Ieee_numeric_std* p, Zelk__s4& v, const Zelk__s4& a, const Zelk__s4& b) {
  // V may be the same variable as A or B, as in the "mod" code, because the difference is complete
  // in separate memory before it is copied. All three need the same length there, that of the
  // divisor.
  ZelkConstraints nb;
  const unsigned char* d = p->Subtract96(&nb, a.value(), a.constraints(), b.value(), b.constraints());
  ZELKMEMARRAYCPY(v.value(), v.size(), d, nb.length());
}

// A copy of the TO_01 image T into the variable V.
void assignImage(Zelk__s4& v, const unsigned char* t, const ZelkConstraints* tb) {
  // Reads only the length from the bounds, so it also serves for copying one variable's bytes into
  // another of equal length, as for the magnitudes.
  ZELKMEMARRAYCPY(v.value(), v.size(), t, tb->length());
}

}  // namespace

// Divides magnitudes and puts the sign back afterwards, so the quotient is cut toward zero: -7 / 2
// divides 7 by 2, gets 3 and returns -3.
unsigned char* Ieee_numeric_std::Divide200(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                           const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 Cxx("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CxD("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VxU("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VxZ("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vy8("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vyh("fremain", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 Vys("xnum", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VyB("xdenom", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VyD("qneg", ZelkStandardPkg::Boolean, nullptr, true);
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  setInt(Cxx, ln - 1);
  setInt(CxD, rn - 1);
  unsigned char* xl = resetVector(VxU, &SIGNED, ln, U);
  unsigned char* xr = resetVector(VxZ, &SIGNED, rn, U);
  resetVector(Vy8, &UNSIGNED, ln, U);
  resetVector(Vyh, &UNSIGNED, rn, U);
  resetVector(Vys, &UNSIGNED, ln, U);
  resetVector(VyB, &UNSIGNED, rn, U);
  unsigned char& qneg = *VyD.value();
  // The variable is static, so a quotient sign left by the previous call has to be cleared before
  // the operands are examined.
  qneg = 0;
  if (ln < 1 || rn < 1) return returnNull(result, nas);
  ZelkConstraints tb;
  assignImage(VxU, Ggb(&tb, l, lb, X), &tb);
  assignImage(VxZ, Ggb(&tb, r, rb, X), &tb);
  // The 'X' result is built fresh with L'LENGTH elements; the quotient variable keeps its 'U'
  // fill.
  if (xl[0] == X || xr[0] == X) return returnAllX(result, ln);
  // The magnitudes, and the sign of the quotient.
  assignImage(Vys, xl, VxU.constraints());
  if (xl[0] == L1) {
    // The sign test reads xl while the negation changes the separate copy, so the mapped operand
    // keeps its sign.
    negateInPlace(this, Vys);
    qneg = 1;
  }
  assignImage(VyB, xr, VxZ.constraints());
  if (xr[0] == L1) {
    negateInPlace(this, VyB);
    // Toggles instead of setting: two negative operands cancel out and leave the quotient
    // positive.
    qneg = static_cast<unsigned char>(ZelkBitType::Not(qneg));
  }
  F4P(nullptr, Vys.value(), Vys.constraints(), VyB.value(), VyB.constraints(), Vy8.value(), Vy8.constraints(),
      Vyh.value(), Vyh.constraints());
  // Without a sign change the magnitude is returned as it is. In four elements -8 / -1 gives the
  // magnitude 8, "1000", which reads as -8 in the SIGNED result.
  if (qneg) subtractFromZero(this, Vy8);
  return returnVector(result, Vy8);
}

// The sign of R plays no part in the result: 7 rem -2 and 7 rem 2 both give 1, while -7 rem 2
// gives -1. The images are written directly into the magnitude variables, so rneg has to record
// the sign of L before the negation removes it.
unsigned char* Ieee_numeric_std::G4c(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CHb("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CHh("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VHD("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VHM("fremain", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VHW("xnum", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VI5("xdenom", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VI7("rneg", ZelkStandardPkg::Boolean, nullptr, true);
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  setInt(CHb, ln - 1);
  setInt(CHh, rn - 1);
  resetVector(VHD, &UNSIGNED, ln, U);
  resetVector(VHM, &UNSIGNED, rn, U);
  unsigned char* xnum = resetVector(VHW, &UNSIGNED, ln, U);
  unsigned char* xdenom = resetVector(VI5, &UNSIGNED, rn, U);
  unsigned char& rneg = *VI7.value();
  rneg = 0;
  if (ln < 1 || rn < 1) return returnNull(result, nas);
  ZelkConstraints tb;
  assignImage(VHW, Ggb(&tb, l, lb, X), &tb);
  assignImage(VI5, Ggb(&tb, r, rb, X), &tb);
  // The remainder operators give R'LENGTH elements, so the 'X' result has that length and not the
  // one of L.
  if (xnum[0] == X || xdenom[0] == X) return returnAllX(result, rn);
  if (xnum[0] == L1) {
    negateInPlace(this, VHW);
    rneg = 1;
  }
  // Only the magnitude is needed for the division, so the sign is dropped without being noted.
  if (xdenom[0] == L1) negateInPlace(this, VI5);
  F4P(nullptr, xnum, VHW.constraints(), xdenom, VI5.constraints(), VHD.value(), VHD.constraints(), VHM.value(),
      VHM.constraints());
  // The remainder takes the sign of L.
  if (rneg) subtractFromZero(this, VHM);
  return returnVector(result, VHM);
}

// Divides the magnitudes as "rem" does, then corrects the remainder so that it lies between 0 and
// R and has R's sign. The signed images xl and xr are kept apart from the magnitudes because the
// correction still needs the sign of L.
unsigned char* Ieee_numeric_std::G51(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 CRS("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 CRY("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 VSe("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSj("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSu("fquot", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSD("fremain", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSM("xnum", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSW("xdenom", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VSY("rneg", ZelkStandardPkg::Boolean, nullptr, true);
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  setInt(CRS, ln - 1);
  setInt(CRY, rn - 1);
  unsigned char* xl = resetVector(VSe, &SIGNED, ln, U);
  unsigned char* xr = resetVector(VSj, &SIGNED, rn, U);
  resetVector(VSu, &UNSIGNED, ln, U);
  resetVector(VSD, &UNSIGNED, rn, U);
  resetVector(VSM, &UNSIGNED, ln, U);
  resetVector(VSW, &UNSIGNED, rn, U);
  unsigned char& rneg = *VSY.value();
  rneg = 0;
  if (ln < 1 || rn < 1) return returnNull(result, nas);
  ZelkConstraints tb;
  assignImage(VSe, Ggb(&tb, l, lb, X), &tb);
  assignImage(VSj, Ggb(&tb, r, rb, X), &tb);
  if (xl[0] == X || xr[0] == X) return returnAllX(result, rn);
  assignImage(VSM, xl, VSe.constraints());
  if (xl[0] == L1) negateInPlace(this, VSM);
  assignImage(VSW, xr, VSj.constraints());
  if (xr[0] == L1) {
    negateInPlace(this, VSW);
    // Here the flag records the sign of R; in the "rem" code the variable of the same name records
    // that of L.
    rneg = 1;
  }
  F4P(nullptr, VSM.value(), VSM.constraints(), VSW.value(), VSW.constraints(), VSu.value(), VSu.constraints(),
      VSD.value(), VSD.constraints());
  // The result takes the sign of R. L counts as negative when its TO_01 image does, so that an
  // 'H' sign is read as for the magnitude above.
  const bool lneg = xl[0] == L1;
  // With both operands negative the remainder only changes its sign: -7 mod -3 has remainder 1 and
  // gives -1. The next two cases leave a zero remainder alone, since correcting it would give a
  // full R instead of 0.
  if (rneg && lneg) {
    subtractFromZero(this, VSD);
  } else if (rneg && notEqual576(VSD.value(), VSD.constraints(), kZero, &kZeroBounds)) {
    // 7 mod -3: the remainder 1 less the magnitude 3 gives -2, as a two's-complement pattern in
    // the UNSIGNED variable.
    assignDifference(this, VSD, VSD, VSW);
  } else if (lneg && notEqual576(VSD.value(), VSD.constraints(), kZero, &kZeroBounds)) {
    // -7 mod 3: the magnitude 3 less the remainder 1 gives 2. The operands are swapped against the
    // case above because the result must be positive.
    assignDifference(this, VSD, VSW, VSD);
  }
  return returnVector(result, VSD);
}

unsigned char* Ieee_numeric_std::divOp(bool isSigned, DivOp op, ZelkConstraints* result, const unsigned char* l,
                                       const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb) {
  // Modulus leaves the switch and is handled by the last return, so the function ends in a return
  // on every path.
  switch (op) {
    case DivOp::Quotient: return isSigned ? Divide200(result, l, lb, r, rb) : Divide192(result, l, lb, r, rb);
    case DivOp::Remainder: return isSigned ? G4c(result, l, lb, r, rb) : G44(result, l, lb, r, rb);
    case DivOp::Modulus: break;
  }
  return isSigned ? G51(result, l, lb, r, rb) : G4T(result, l, lb, r, rb);
}

// ---- "/", "rem" and "mod" with an integer operand ---------------------------------------------

namespace {

void reportTruncated(bool quotient, bool remainder) {
  // The quotient flag has priority, and with both flags false the text for "mod" is used. The
  // caller therefore never passes the operator itself, only these two tests.
  if (quotient)
    globalKernel.report(kQuotientTruncated, len(kQuotientTruncated), 1);
  else if (remainder)
    globalKernel.report(kRemainderTruncated, len(kRemainderTruncated), 1);
  else
    globalKernel.report(kModulusTruncated, len(kModulusTruncated), 1);
}

}  // namespace

bool Ieee_numeric_std::truncates(bool isSigned, const unsigned char* v, int32_t length, int32_t keep) {
  // V(LENGTH-1 downto KEEP) /= (others => '0'), or for SIGNED (others => V(KEEP-1))
  const int32_t top = length - keep;
  // Expects KEEP below LENGTH, which the callers ensure by testing n against the vector's length
  // first; at least one element is then compared.
  ZelkBaseArrayType::checkRangeOfSliceOp(length - 1, 0, Zelk::Descending, length - 1, keep, Zelk::Descending);
  const ZelkConstraints topBounds(length - 1, keep, Zelk::Descending);
  unsigned char fill = L0;
  if (isSigned) {
    ZelkBaseArrayType::checkRangeOfIndexOp(length - 1, 0, Zelk::Descending, keep - 1);
    // The byte at LENGTH - KEEP is element KEEP-1, the sign of the part that stays. With LENGTH 6
    // and KEEP 4, "111010" (-6) has top "11" equal to its extension and loses nothing, while
    // "001010" (10) has top "00" against "11" and is truncated.
    fill = v[length - keep];
  }
  auto* ext = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(top > 0 ? top : 0)));
  if (top > 0) std::memset(ext, fill, std::size_t(top));
  const ZelkConstraints extBounds(top - 1, 0, Zelk::Descending);
  // v is passed with the shorter bounds, so just its leading bytes, those above the kept part,
  // take part in the comparison.
  return isSigned ? notEqual584(v, &topBounds, ext, &extBounds) : notEqual576(v, &topBounds, ext, &extBounds);
}

unsigned char* Ieee_numeric_std::divideByInteger(bool isSigned, DivOp op, Zelk__s4& rLength, Zelk__s4& xr,
                                                 Zelk__s4& xrem, ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lb, int32_t r) {
  ZelkType* const type = typeOf(isSigned);
  const int32_t ln = lb->length();
  // The working length has to hold both L and the integer without loss, so that only the final
  // RESIZE can drop anything.
  const int32_t n = FG(ln, numBits(isSigned, r));
  setInt(rLength, n);
  resetVector(xr, type, n, U);
  unsigned char* v = resetVector(xrem, type, n, U);
  if (ln < 1) return returnNull(result, nullOf(isSigned));
  ZelkConstraints tb;
  // If R needs more than L'LENGTH elements, its magnitude is larger than any UNSIGNED L, and at
  // least 2**(L'LENGTH-1) for SIGNED. The division can be left out, apart from the one equal case
  // below. L is not mapped on this path, so a metavalue in it still gives 0.
  if (op == DivOp::Quotient && n > ln) {
    // The divisor needs more bits than L holds: the quotient is 0, whatever L holds.
    std::memset(v, L0, std::size_t(n));
    // One exception for SIGNED: the most negative L divided by 2**(L'LENGTH-1) is -1.
    if (isSigned && ln <= 31 && int64_t(r) == (int64_t(1) << (ln - 1))) {
      // Works on the unmapped elements, so 'H' (7) counts as '1' here and 'L' (6) as '0' in the
      // loop below. For four elements the pattern is "1000" and the divisor 8.
      bool mostNegative = l[0] == L1 || l[0] == 7;
      for (int32_t i = 1; i < ln && mostNegative; ++i) mostNegative = l[i] == L0 || l[i] == 6;
      // All elements '1' is -1 at any length, so the RESIZE to L'LENGTH that follows does not
      // change the value.
      if (mostNegative) std::memset(v, L1, std::size_t(n));
    }
    return resize(isSigned, result, v, xrem.constraints(), ln);
  }
  const unsigned char* x = toVector(isSigned, &tb, r, n);
  ZELKMEMARRAYCPY(xr.value(), xr.size(), x, tb.length());
  ZelkConstraints ob;
  // The divisor is n elements long, so "rem" and "mod" give n elements, while the quotient has
  // L'LENGTH. A quotient gets this far only when n is not larger than that.
  const unsigned char* o = divOp(isSigned, op, &ob, l, lb, xr.value(), xr.constraints());
  const unsigned char* s = resize(isSigned, &tb, o, &ob, n);
  // An 'X' result must not be taken for a truncated one, so the warning test below looks at one
  // element first; the whole result is either 'X' or digits.
  ZELKMEMARRAYCPY(v, xrem.size(), s, tb.length());
  // XREM(0) is the rightmost element.
  if (op != DivOp::Quotient && n > ln && v[n - 1] != X && truncates(isSigned, v, n, ln))
    reportTruncated(false, op == DivOp::Remainder);
  // SIGNED "1111" (-1) mod 100 at a working length of 8 gives 99, "01100011". Four elements cannot
  // hold it, so the warning is given and the sign with the low elements, "0011", is returned.
  return resize(isSigned, result, v, xrem.constraints(), ln);
}

unsigned char* Ieee_numeric_std::divideInteger(bool isSigned, DivOp op, bool nullTest, Zelk__s4& lLength, Zelk__s4& xl,
                                               Zelk__s4& xrem, ZelkConstraints* result, int32_t l,
                                               const unsigned char* r, const ZelkConstraints* rb) {
  ZelkType* const type = typeOf(isSigned);
  const int32_t rn = rb->length();
  const int32_t n = FG(numBits(isSigned, l), rn);
  setInt(lLength, n);
  resetVector(xl, type, n, U);
  unsigned char* v = resetVector(xrem, type, n, U);
  // The test can be switched off because one operator reaches its null result by another way. The
  // SIGNED forms all keep it, which also keeps truncates from looking for a sign at index -1.
  if (nullTest && rn < 1) return returnNull(result, nullOf(isSigned));
  ZelkConstraints tb;
  const unsigned char* x = toVector(isSigned, &tb, l, n);
  ZELKMEMARRAYCPY(xl.value(), xl.size(), x, tb.length());
  ZelkConstraints ob;
  // Here the quotient has n elements, as long as the converted integer, while "rem" and "mod" give
  // R'LENGTH. The RESIZE below brings both to n.
  const unsigned char* o = divOp(isSigned, op, &ob, xl.value(), xl.constraints(), r, rb);
  const unsigned char* s = resize(isSigned, &tb, o, &ob, n);
  ZELKMEMARRAYCPY(v, xrem.size(), s, tb.length());
  // The result keeps R'LENGTH elements: warn when the dropped ones carry part of the value.
  if (n > rn && v[n - 1] != X && truncates(isSigned, v, n, rn))
    reportTruncated(op == DivOp::Quotient, op == DivOp::Remainder);
  // UNSIGNED 100 / "0011" at a working length of 7 gives 33, "0100001". The dropped "010" is not
  // zero, so the warning is given and "0001" is returned.
  return resize(isSigned, result, v, xrem.constraints(), rn);
}

// This form gives no truncation warning: either the divisor fits the length of L and the quotient
// does too, or the quotient is 0 by the shortcut.
unsigned char* Ieee_numeric_std::Divide208(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                           int32_t r) {
  static Zelk__s4 CAe("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VAr("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VAt("quot", &UNSIGNED, &nullRange, nullptr, true);
  return divideByInteger(false, DivOp::Quotient, CAe, VAr, VAt, result, l, lb, r);
}

unsigned char* Ieee_numeric_std::Divide216(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                           const ZelkConstraints* rb) {
  static Zelk__s4 CBq("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VBB("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VBD("quot", &UNSIGNED, &nullRange, nullptr, true);
  return divideInteger(false, DivOp::Quotient, true, CBq, VBB, VBD, result, l, r, rb);
}

// The SIGNED form is the one that can reach the special case of the shortcut: "1000" (-8) divided
// by 8 returns "1111", although 8 does not fit four elements.
unsigned char* Ieee_numeric_std::Divide224(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                           int32_t r) {
  static Zelk__s4 CCQ("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VD1("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VD3("quot", &SIGNED, &nullRange, nullptr, true);
  return divideByInteger(true, DivOp::Quotient, CCQ, VD1, VD3, result, l, lb, r);
}

unsigned char* Ieee_numeric_std::Divide232(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                           const ZelkConstraints* rb) {
  static Zelk__s4 CE0("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VEb("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VEd("quot", &SIGNED, &nullRange, nullptr, true);
  return divideInteger(true, DivOp::Quotient, true, CE0, VEb, VEd, result, l, r, rb);
}

// No shortcut applies to remainders. "1010" rem 100 runs the division with a divisor longer than
// L; its loop makes no step, and the remainder 10 comes back shortened to "1010".
unsigned char* Ieee_numeric_std::G4k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     int32_t r) {
  static Zelk__s4 CJL("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VJX("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VJZ("xrem", &UNSIGNED, &nullRange, nullptr, true);
  return divideByInteger(false, DivOp::Remainder, CJL, VJX, VJZ, result, l, lb, r);
}

unsigned char* Ieee_numeric_std::G4u(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                     const ZelkConstraints* rb) {
  static Zelk__s4 CL3("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VLe("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VLg("xrem", &UNSIGNED, &nullRange, nullptr, true);
  // No null test of its own: a null R gives NAU through "rem" and the two RESIZEs.
  return divideInteger(false, DivOp::Remainder, false, CL3, VLe, VLg, result, l, r, rb);
}

unsigned char* Ieee_numeric_std::G4C(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     int32_t r) {
  static Zelk__s4 CMd("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VMq("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VMs("xrem", &SIGNED, &nullRange, nullptr, true);
  return divideByInteger(true, DivOp::Remainder, CMd, VMq, VMs, result, l, lb, r);
}

// -7 rem "011" at a working length of 4 divides 7 by 3, gets 1 and restores the sign of the
// integer: "111" is widened to "1111" and shortened again to "111", or -1.
unsigned char* Ieee_numeric_std::G4K(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                     const ZelkConstraints* rb) {
  static Zelk__s4 CNG("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VNS("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VNU("xrem", &SIGNED, &nullRange, nullptr, true);
  return divideInteger(true, DivOp::Remainder, true, CNG, VNS, VNU, result, l, r, rb);
}

// For UNSIGNED the result equals that of "rem"; the separate operator matters for the text of a
// truncation warning and for its own working variables.
unsigned char* Ieee_numeric_std::G59(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     int32_t r) {
  static Zelk__s4 CV2("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VVd("xr", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VVf("xrem", &UNSIGNED, &nullRange, nullptr, true);
  return divideByInteger(false, DivOp::Modulus, CV2, VVd, VVf, result, l, lb, r);
}

unsigned char* Ieee_numeric_std::G5h(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                     const ZelkConstraints* rb) {
  static Zelk__s4 CWq("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VWB("xl", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VWD("xrem", &UNSIGNED, &nullRange, nullptr, true);
  return divideInteger(false, DivOp::Modulus, true, CWq, VWB, VWD, result, l, r, rb);
}

// "1001" (-7) mod 4 at a working length of 4: the magnitudes leave remainder 3, and since only L
// is negative the result is 4 - 3 = 1, "0001".
unsigned char* Ieee_numeric_std::G5r(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     int32_t r) {
  static Zelk__s4 CXM("r_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VXY("xr", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VY0("xrem", &SIGNED, &nullRange, nullptr, true);
  return divideByInteger(true, DivOp::Modulus, CXM, VXY, VY0, result, l, lb, r);
}

// -1 mod "0101" at a working length of 4 converts the integer to "1111", takes the remainder 1 of
// the magnitudes and returns 5 - 1 = 4, "0100", with the sign of R.
unsigned char* Ieee_numeric_std::G5z(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                     const ZelkConstraints* rb) {
  static Zelk__s4 CZe("l_length", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 VZr("xl", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 VZt("xrem", &SIGNED, &nullRange, nullptr, true);
  return divideInteger(true, DivOp::Modulus, true, CZe, VZr, VZt, result, l, r, rb);
}

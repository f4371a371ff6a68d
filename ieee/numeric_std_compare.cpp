// IEEE numeric_std: the relational operators ">", "<", "<=", ">=", "=" and "/=" on UNSIGNED and
// SIGNED, and with a NATURAL or INTEGER on either side.
//
// They compare numeric values: the shorter operand is widened first ('0' fill for UNSIGNED,
// sign fill for SIGNED), 'L' and 'H' count as '0' and '1', and a null operand or any other
// metavalue gives a warning and the operator's fixed answer (FALSE, or TRUE for "/=").
#include <cstring>

#include "ieee/numeric_std.h"

namespace {

// Turns each operator overload into one call of compareVectors or compareWithInteger, passing the
// relation, the signedness and a set of static objects that the overload owns. compareVectors
// first tries to read both operands as 64-bit numbers with binaryNumber; failing that, it goes
// through the static objects: record the lengths, reject null operands, normalise with to01X,
// reject metavalues, resize, then call relate. compareWithInteger takes the same steps for its one
// vector, then either lets the integer's sign decide or converts the integer and calls relate. The
// warning texts and fixed answers come from kTexts, indexed by the relation, so the table's order
// must follow the enumeration's.
struct RelationTexts {
  const char* null;
  int32_t nullLength;
  const char* meta;
  int32_t metaLength;
  bool failure;  // the answer on a null operand or a metavalue
};

// OP and ANSWER must be string literals, because the texts are built by literal concatenation. The
// lengths are taken at compile time, and the - 1 drops the terminating NUL: the null text for ">"
// has 56 characters and a sizeof of 57. VALUE has to agree with ANSWER, since one is returned and
// the other is what the message announces.
#define ZELK_NSTD_TEXTS(OP, ANSWER, VALUE)                                                          \
  {                                                                                                 \
    "NUMERIC_STD.\"" OP "\": null argument detected, returning " ANSWER,                            \
        int32_t(sizeof("NUMERIC_STD.\"" OP "\": null argument detected, returning " ANSWER) - 1),   \
        "NUMERIC_STD.\"" OP "\": metavalue detected, returning " ANSWER,                            \
        int32_t(sizeof("NUMERIC_STD.\"" OP "\": metavalue detected, returning " ANSWER) - 1), VALUE \
  }

// Indexed by Relation: Greater, Less, LessEqual, GreaterEqual, Equal, NotEqual.
const RelationTexts kTexts[6] = {
    ZELK_NSTD_TEXTS(">", "FALSE", false),  ZELK_NSTD_TEXTS("<", "FALSE", false), ZELK_NSTD_TEXTS("<=", "FALSE", false),
    ZELK_NSTD_TEXTS(">=", "FALSE", false), ZELK_NSTD_TEXTS("=", "FALSE", false), ZELK_NSTD_TEXTS("/=", "TRUE", true),
};

#undef ZELK_NSTD_TEXTS

// The number that the n elements at p (1 <= n <= 63, the leftmost the most significant) stand
// for, as SIGNED or UNSIGNED; false when one of them is not '0', '1', 'L' or 'H' (the codes
// 2, 3, 6 and 7: exactly the bytes b with b & 0xFA == 2, their low bit the value).
bool binaryNumber(const unsigned char* p, int32_t n, bool isSigned, int64_t& number) {
  // Collected unsigned, so that shifting bits up to the top is well defined.
  uint64_t bits = 0;
  for (int32_t k = 0; k < n; ++k) {
    // number stays unset here, so a caller may read it only after a true result.
    if ((p[k] & 0xFAu) != 2u) return false;
    bits = bits << 1 | (p[k] & 1u);
  }
  // Sign extension: with the top bit set, the positions from n upwards are filled with ones. For
  // SIGNED "101" the loop leaves 5, bit 2 is set, and OR-ing in ~0 << 3 gives -3. The limits on n
  // matter here: n = 0 would shift by -1 and n = 64 by the full width, both undefined.
  if (isSigned && (bits >> (n - 1) & 1u)) bits |= ~uint64_t(0) << n;
  // An UNSIGNED number of at most 63 bits leaves the top bit clear, so the conversion cannot make
  // it negative.
  number = int64_t(bits);
  return true;
}

}  // namespace

// Answers the six relations with three comparisons per signedness: less-or-equal, less and equal,
// the others being their negations. Both callers hand in operands of one common length that have
// already passed the null and metavalue checks. Those checks have to come first: a fixed FALSE
// from an underlying comparison would come out of a negated relation as TRUE.
bool Ieee_numeric_std::relate(Relation op, bool isSigned, const unsigned char* a, const ZelkConstraints* ab,
                              const unsigned char* b, const ZelkConstraints* bb) {
  switch (op) {
    // a > b is computed as not (a <= b): for 5 and 3 the "<=" comparison gives false and the
    // negation true. The operands keep their places, so no swapped call is needed.
    case Relation::Greater: return ZelkBitType::Not(isSigned ? Fdr(a, ab, b, bb) : Fd8(a, ab, b, bb)) != 0;
    case Relation::Less: return isSigned ? Fcj(a, ab, b, bb) : Fc2(a, ab, b, bb);
    case Relation::LessEqual: return isSigned ? Fdr(a, ab, b, bb) : Fd8(a, ab, b, bb);
    // a >= b is not (a < b), so equal operands give true: 4 < 4 is false and its negation true.
    case Relation::GreaterEqual: return ZelkBitType::Not(isSigned ? Fcj(a, ab, b, bb) : Fc2(a, ab, b, bb)) != 0;
    case Relation::Equal: return isSigned ? FbN(a, ab, b, bb) : Fbw(a, ab, b, bb);
    // Leaves the switch for the return below it, which negates equality; this way control cannot
    // run off the end of the function.
    case Relation::NotEqual: break;
  }
  return ZelkBitType::Not(isSigned ? FbN(a, ab, b, bb) : Fbw(a, ab, b, bb)) != 0;
}

// Compares two vectors that may differ in length. The five Zelk__s4 references are the calling
// overload's static objects; they are written only when the short way through 64-bit numbers does
// not apply, so after a short comparison they still hold what an earlier call left there.
bool Ieee_numeric_std::compareVectors(Relation op, bool isSigned, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& size,
                                      Zelk__s4& l01, Zelk__s4& r01, const unsigned char* l, const ZelkConstraints* lb,
                                      const unsigned char* r, const ZelkConstraints* rb) {
  const RelationTexts& texts = kTexts[int(op)];
  ZelkType* const type = typeOf(isSigned);
  const int32_t ln = lb->length();
  const int32_t rn = rb->length();
  // Operands of '0', '1', 'L' and 'H' that fit a 64-bit number: the steps below compare the
  // numbers they stand for, and report nothing.
  int64_t a0, b0;
  // The length tests come first because binaryNumber requires 1 to 63 elements, and && keeps it
  // from being called otherwise. A metavalue in either operand makes the condition false, so the
  // steps below get to see it and give the warning.
  if (ln >= 1 && rn >= 1 && ln <= 63 && rn <= 63 && binaryNumber(l, ln, isSigned, a0) &&
      binaryNumber(r, rn, isSigned, b0)) {
    // Plain int64_t comparison replaces the widening, as both numbers already have 64 bits. SIGNED
    // "1" and "1111" both become -1 and compare equal; as UNSIGNED they are 1 and 15.
    switch (op) {
      case Relation::Greater: return a0 > b0;
      case Relation::Less: return a0 < b0;
      case Relation::LessEqual: return a0 <= b0;
      case Relation::GreaterEqual: return a0 >= b0;
      case Relation::Equal: return a0 == b0;
      case Relation::NotEqual: return a0 != b0;
    }
  }
  // Reached when an operand is null, is longer than 63 elements or holds a metavalue. The left
  // bounds are stored before the null test, so an operand of length 0 records -1, which an INTEGER
  // can hold.
  setInt(lLeft, ln - 1);
  setInt(rLeft, rn - 1);
  // n is the common length to which both operands are resized further down.
  const int32_t n = FG(ln, rn);
  setInt(size, n);
  unsigned char* a = resetVector(l01, type, ln, 0);
  unsigned char* b = resetVector(r01, type, rn, 0);
  // Has to precede the metavalue test, which reads element 0 of both operands. One null operand is
  // enough for the fixed answer, even when the other is not null.
  if (ln < 1 || rn < 1) {
    globalKernel.report(texts.null, texts.nullLength, 1);
    return texts.failure;
  }
  // tb and t serve both operands in turn, so the first result must be copied into a before the
  // second to01X call overwrites them.
  ZelkConstraints tb;
  const unsigned char* t = to01X(isSigned, &tb, l, lb);
  ZELKMEMARRAYCPY(a, l01.size(), t, tb.length());
  t = to01X(isSigned, &tb, r, rb);
  ZELKMEMARRAYCPY(b, r01.size(), t, tb.length());
  // Code 1 is 'X'. Only the leftmost element is looked at, so this test relies on to01X to show
  // there that the operand held a metavalue at any position.
  if (a[0] == 1 || b[0] == 1) {
    globalKernel.report(texts.meta, texts.metaLength, 1);
    return texts.failure;
  }
  // Both widened to SIZE, each into its own transient memory.
  ZelkConstraints ab, bb;
  const unsigned char* wa = resize(isSigned, &ab, a, l01.constraints(), n);
  const unsigned char* wb = resize(isSigned, &bb, b, r01.constraints(), n);
  return relate(op, isSigned, wa, &ab, wb, &bb);
}

// Compares a vector with an integer. The integer and the vector come in a fixed parameter order
// whichever side they stood on, and integerOnLeft restores the side; with a wrong flag "<" would
// answer as ">". vLeft and v01 are the calling overload's static objects and are rewritten on each
// call, as there is no short way here.
bool Ieee_numeric_std::compareWithInteger(Relation op, bool isSigned, bool integerOnLeft, Zelk__s4& vLeft,
                                          Zelk__s4& v01, int32_t integer, const unsigned char* v,
                                          const ZelkConstraints* vb) {
  const RelationTexts& texts = kTexts[int(op)];
  const int32_t n = vb->length();
  // Stored before the null test, so a null vector records -1.
  setInt(vLeft, n - 1);
  unsigned char* x = resetVector(v01, typeOf(isSigned), n, 0);
  // Must come before x[0] is read. The integer plays no part in this answer.
  if (n < 1) {
    globalKernel.report(texts.null, texts.nullLength, 1);
    return texts.failure;
  }
  ZelkConstraints tb;
  const unsigned char* t = to01X(isSigned, &tb, v, vb);
  ZELKMEMARRAYCPY(x, v01.size(), t, tb.length());
  // As in compareVectors, the leftmost element stands for the whole vector once to01X has run.
  if (x[0] == 1) {
    globalKernel.report(texts.meta, texts.metaLength, 1);
    return texts.failure;
  }
  // Without this test, converting to n elements could lose high bits: 16 cut to 4 bits would be 0
  // and would equal "0000". An integer that needs more than n bits lies outside the vector's
  // range, above it if positive and below it if negative.
  if (numBits(isSigned, integer) > n) {
    // The integer does not fit the vector's length: its sign decides, without a conversion.
    switch (op) {
      // For UNSIGNED the integer is a NATURAL, so one that does not fit is larger than any value
      // of the vector: 16 > "1111" is true and "1111" > 16 is false. For SIGNED the sign is
      // needed: "1000" > -9 is true because -9 lies below the 4-bit minimum of -8.
      case Relation::Greater:
        if (integerOnLeft) return isSigned ? integer > 0 : true;
        return isSigned ? integer < 0 : false;
      // "<" and "<=" share an answer, since an integer outside the range cannot equal the vector.
      // "1111" < 16 as UNSIGNED gives 16 > 0, true; -9 < "1000" as SIGNED gives -9 < 0, true.
      case Relation::Less:
      case Relation::LessEqual: return integerOnLeft ? integer < 0 : integer > 0;
      // Zero never arrives here as the integer: it fits in one bit, and n is at least 1 by now. So
      // testing for > 0 or < 0 leaves no third case.
      case Relation::GreaterEqual: return integerOnLeft ? integer > 0 : integer < 0;
      case Relation::Equal: return false;
      case Relation::NotEqual: return true;
    }
  }
  // The integer fits: converted at the vector's length, no truncation warning.
  ZelkConstraints cb;
  // Converted to exactly n elements, so relate gets two operands of equal length and no resize is
  // needed, unlike in compareVectors.
  const unsigned char* c = toVector(isSigned, &cb, integer, n);
  // The operands go back to the sides they had in the source expression, which matters for the
  // four ordering relations.
  return integerOnLeft ? relate(op, isSigned, c, &cb, x, v01.constraints())
                       : relate(op, isSigned, x, v01.constraints(), c, &cb);
}

// The two-vector overloads follow this pattern. The type given to the two vector objects and the
// isSigned argument must agree, because compareVectors resets those objects with typeOf(isSigned).
bool Ieee_numeric_std::Greater336(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                  const ZelkConstraints* rb) {
  // Function-local statics are constructed on the first call and live on, so later calls of this
  // overload reuse the same five objects. The vectors start with a null range because their length
  // is known only per call.
  static Zelk__s4 C10H("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C10N("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C114("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V11d("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V11i("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Greater, false, C10H, C10N, C114, V11d, V11i, l, lb, r, rb);
}

// The sign bit changes the result against the UNSIGNED overload: "1" > "0" is false here, as -1 >
// 0, but true there, as 1 > 0.
bool Ieee_numeric_std::Greater344(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                  const ZelkConstraints* rb) {
  static Zelk__s4 C12m("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C12s("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C12J("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V12S("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V12X("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Greater, true, C12m, C12s, C12J, V12S, V12X, l, lb, r, rb);
}

// With a single vector operand, two static objects are enough. The second flag, true, says that
// the integer is the left operand.
bool Ieee_numeric_std::Greater352(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C141("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V14c("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Greater, false, true, C141, V14c, l, r, rb);
}

bool Ieee_numeric_std::Greater360(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C159("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V15k("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Greater, true, true, C159, V15k, l, r, rb);
}

// The integer is the right operand here, yet it is still passed ahead of the vector; the false
// flag carries the side. Exchanging the arguments without the flag would turn v > i into i > v.
bool Ieee_numeric_std::Greater368(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C16h("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V16s("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Greater, false, false, C16h, V16s, r, l, lb);
}

bool Ieee_numeric_std::Greater376(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C17p("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V17A("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Greater, true, false, C17p, V17A, r, l, lb);
}

bool Ieee_numeric_std::Less384(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                               const ZelkConstraints* rb) {
  static Zelk__s4 C18x("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C18D("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C18U("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V193("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V198("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Less, false, C18x, C18D, C18U, V193, V198, l, lb, r, rb);
}

// Operands of unequal length compare by value: "1" < "01" is true, as -1 < 1.
bool Ieee_numeric_std::Less392(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                               const ZelkConstraints* rb) {
  static Zelk__s4 C1ac("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1ai("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1az("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1aI("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1aN("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Less, true, C1ac, C1ai, C1az, V1aI, V1aN, l, lb, r, rb);
}

bool Ieee_numeric_std::Less400(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1bR("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1c2("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Less, false, true, C1bR, V1c2, l, r, rb);
}

// An integer below the vector's range is handled by its sign: with a 4-bit vector, -9 < r is true
// for each r, as the smallest is -8.
bool Ieee_numeric_std::Less408(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1cZ("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1da("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Less, true, true, C1cZ, V1da, l, r, rb);
}

bool Ieee_numeric_std::Less416(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1e7("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1ei("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Less, false, false, C1e7, V1ei, r, l, lb);
}

// In a SIGNED vector the sign takes one bit, so 8 does not fit 4 elements: "0111" < 8 is settled
// as true because 8 > 0.
bool Ieee_numeric_std::Less424(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1ff("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1fq("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Less, true, false, C1ff, V1fq, r, l, lb);
}

bool Ieee_numeric_std::LessEqual432(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                    const ZelkConstraints* rb) {
  static Zelk__s4 C1gn("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1gt("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1gK("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1gT("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1gY("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::LessEqual, false, C1gn, C1gt, C1gK, V1gT, V1gY, l, lb, r, rb);
}

// Example: "10" <= "1" compares -2 with -1 and gives true.
bool Ieee_numeric_std::LessEqual440(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                    const ZelkConstraints* rb) {
  static Zelk__s4 C1i2("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1i8("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1ip("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1iy("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1iD("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::LessEqual, true, C1i2, C1i8, C1ip, V1iy, V1iD, l, lb, r, rb);
}

// When the integer fits, the real comparison runs: 15 <= "1111" converts 15 to four elements and
// finds them equal, so the answer is true.
bool Ieee_numeric_std::LessEqual448(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1jH("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1jS("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::LessEqual, false, true, C1jH, V1jS, l, r, rb);
}

bool Ieee_numeric_std::LessEqual456(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1kP("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1l0("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::LessEqual, true, true, C1kP, V1l0, l, r, rb);
}

bool Ieee_numeric_std::LessEqual464(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1lX("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1m8("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::LessEqual, false, false, C1lX, V1m8, r, l, lb);
}

bool Ieee_numeric_std::LessEqual472(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1n5("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1ng("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::LessEqual, true, false, C1n5, V1ng, r, l, lb);
}

// Null operands and metavalues give FALSE here as for "<", so on such input this is not the
// negation of Less384.
bool Ieee_numeric_std::GreaterEqual480(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                       const ZelkConstraints* rb) {
  static Zelk__s4 C1od("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1oj("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1oA("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1oJ("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1oO("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::GreaterEqual, false, C1od, C1oj, C1oA, V1oJ, V1oO, l, lb, r, rb);
}

bool Ieee_numeric_std::GreaterEqual488(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                       const ZelkConstraints* rb) {
  static Zelk__s4 C1pS("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1pY("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1qf("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1qo("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1qt("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::GreaterEqual, true, C1pS, C1pY, C1qf, V1qo, V1qt, l, lb, r, rb);
}

// For an integer that fits, the answer is the negated "<": 3 >= "0100" finds 3 < 4 true and
// returns false.
bool Ieee_numeric_std::GreaterEqual496(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1rx("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1rI("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::GreaterEqual, false, true, C1rx, V1rI, l, r, rb);
}

bool Ieee_numeric_std::GreaterEqual504(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1sF("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1sQ("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::GreaterEqual, true, true, C1sF, V1sQ, l, r, rb);
}

bool Ieee_numeric_std::GreaterEqual512(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1tN("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1tY("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::GreaterEqual, false, false, C1tN, V1tY, r, l, lb);
}

// Example of the sign deciding: "1000" >= -9 has an integer below the 4-bit range, so the answer
// is true without converting it.
bool Ieee_numeric_std::GreaterEqual520(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1uV("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1v6("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::GreaterEqual, true, false, C1uV, V1v6, r, l, lb);
}

// Length does not take part in equality: "0011" = "11" is true, as both are 3.
bool Ieee_numeric_std::Equal528(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                const ZelkConstraints* rb) {
  static Zelk__s4 C1w3("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1w9("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1wq("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1wz("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1wE("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Equal, false, C1w3, C1w9, C1wq, V1wz, V1wE, l, lb, r, rb);
}

// Leading copies of the sign bit do not matter: "1111" = "1" is true, as both are -1, whereas
// Equal528 sees 15 and 1.
bool Ieee_numeric_std::Equal536(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                const ZelkConstraints* rb) {
  static Zelk__s4 C1xI("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1xO("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1y5("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1ye("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1yj("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::Equal, true, C1xI, C1xO, C1y5, V1ye, V1yj, l, lb, r, rb);
}

// An integer too large for the vector gives false at once: 16 never equals a 4-bit vector,
// whatever its elements.
bool Ieee_numeric_std::Equal544(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1zn("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1zy("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Equal, false, true, C1zn, V1zy, l, r, rb);
}

bool Ieee_numeric_std::Equal552(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1Av("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1AG("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Equal, true, true, C1Av, V1AG, l, r, rb);
}

bool Ieee_numeric_std::Equal560(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1BD("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1BO("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Equal, false, false, C1BD, V1BO, r, l, lb);
}

bool Ieee_numeric_std::Equal568(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1CL("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1CW("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::Equal, true, false, C1CL, V1CW, r, l, lb);
}

// The fixed answer is TRUE for this relation, so "X" /= "X" is true while Equal528 gives false for
// the same operands. The two are therefore still opposites on null operands and metavalues, which
// does not hold for the ordering relations.
bool Ieee_numeric_std::notEqual576(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                   const ZelkConstraints* rb) {
  static Zelk__s4 C1DT("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1DZ("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1Eg("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1Ep("l01", &UNSIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1Eu("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::NotEqual, false, C1DT, C1DZ, C1Eg, V1Ep, V1Eu, l, lb, r, rb);
}

bool Ieee_numeric_std::notEqual584(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                                   const ZelkConstraints* rb) {
  static Zelk__s4 C1Fy("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1FE("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 C1FV("size", ZelkStandardPkg::Natural, nullptr, true);
  static Zelk__s4 V1G4("l01", &SIGNED, &nullRange, nullptr, true);
  static Zelk__s4 V1G9("r01", &SIGNED, &nullRange, nullptr, true);
  return compareVectors(Relation::NotEqual, true, C1Fy, C1FE, C1FV, V1G4, V1G9, l, lb, r, rb);
}

// TRUE can have three sources here: a null vector or a metavalue, with a warning; an integer that
// does not fit; or a real difference in value.
bool Ieee_numeric_std::notEqual592(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1Hd("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1Ho("r01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::NotEqual, false, true, C1Hd, V1Ho, l, r, rb);
}

bool Ieee_numeric_std::notEqual600(int32_t l, const unsigned char* r, const ZelkConstraints* rb) {
  static Zelk__s4 C1Il("r_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1Iw("r01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::NotEqual, true, true, C1Il, V1Iw, l, r, rb);
}

bool Ieee_numeric_std::notEqual608(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1Jt("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1JE("l01", &UNSIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::NotEqual, false, false, C1Jt, V1JE, r, l, lb);
}

// The signed range decides what fits: "1111" /= 15 is true, since 15 needs five bits as SIGNED,
// and "1111" /= -1 is false, since -1 fits and matches.
bool Ieee_numeric_std::notEqual616(const unsigned char* l, const ZelkConstraints* lb, int32_t r) {
  static Zelk__s4 C1KB("l_left", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V1KM("l01", &SIGNED, &nullRange, nullptr, true);
  return compareWithInteger(Relation::NotEqual, true, false, C1KB, V1KM, r, l, lb);
}

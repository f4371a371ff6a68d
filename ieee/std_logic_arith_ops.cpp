// IEEE std_logic_arith: binary "+", "-" and "*", unary "+" and "-", and ABS. Each operator
// brings its operands to the working length with the conversions, calls one kernel and
// returns the kernel's result, (n - 1 downto 0), in fresh transient memory. Every overload has
// a twin returning STD_LOGIC_VECTOR with the same body.
#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

namespace {

// An operand as the VHDL overload declares it.
struct Operand {
  // The kind decides which other fields mean anything: Unsigned and Signed use data and bounds,
  // Integer uses value, Ulogic uses code. It records the declared type only; whether the
  // arithmetic itself is signed is passed separately, because an UNSIGNED operand can take part in
  // SIGNED arithmetic.
  enum Kind : uint8_t { Unsigned, Signed, Integer, Ulogic } kind;
  // Borrowed from the caller together with bounds, never freed here. The number of elements comes
  // from bounds, so the two must describe the same array.
  const unsigned char* data = nullptr;
  const ZelkConstraints* bounds = nullptr;
  int32_t value = 0;       // INTEGER operand
  unsigned char code = 0;  // STD_ULOGIC operand

  // A scalar operand has null bounds and reports 0, which is not a usable working length. For this
  // reason the overloads with an INTEGER or STD_ULOGIC operand take the working length from the
  // vector on the other side.
  int32_t length() const { return bounds ? bounds->length() : 0; }
};
// These four helpers fill Operand by position, so their braces must follow the field order kind,
// data, bounds, value, code. Reordering the fields means changing all four.
Operand Uns(const unsigned char* d, const ZelkConstraints* b) { return {Operand::Unsigned, d, b, 0, 0}; }
Operand Sgn(const unsigned char* d, const ZelkConstraints* b) { return {Operand::Signed, d, b, 0, 0}; }
Operand Int(int32_t v) { return {Operand::Integer, nullptr, nullptr, v, 0}; }
Operand Code(unsigned char c) { return {Operand::Ulogic, nullptr, nullptr, 0, c}; }

// An operand brought to n elements for UNSIGNED or SIGNED arithmetic.
const unsigned char* convert(Ieee_std_logic_arith* p, const Operand& o, bool signedArith, int32_t n,
                             ZelkConstraints* bounds) {
  // Ulogic leaves the switch with break and is handled by the return at the end, so a path out of
  // the function always returns a pointer. A new Kind without its own case would also fall through
  // to that return and be treated as a STD_ULOGIC code.
  switch (o.kind) {
    // Both branches extend with zeros; they differ in the type of the result. In SIGNED arithmetic
    // the value survives only if n is greater than the operand's length: "1010" (10) brought to 5
    // elements is 01010, still 10, while at 4 elements it would read as -6. Callers add the extra
    // element for this.
    case Operand::Unsigned:
      return signedArith ? p->Conv_Signed_ZeroExt(bounds, o.data, o.bounds, n)
                         : p->Conv_Unsigned_ZeroExt(bounds, o.data, o.bounds, n);
    // signedArith is not looked at, so a SIGNED operand must come with SIGNED arithmetic, as it
    // does in the overloads below. Extension repeats the sign: "101" (-3) brought to 5 elements is
    // 11101, still -3.
    case Operand::Signed:
      return p->Conv_Signed_SignExt(bounds, o.data, o.bounds, n);
    // An INTEGER also ignores signedArith and is converted as SIGNED, since it may be negative: -1
    // at 5 elements is 11111. The overloads below therefore pair it with Signed or SignedNarrow,
    // never with Unsigned.
    case Operand::Integer:
      return p->Conv_Signed_Integer(bounds, o.value, n);
    case Operand::Ulogic:
      break;
  }
  // STD_ULOGIC is the one scalar kind that needs both forms: UNSIGNED "+" uses it in unsigned
  // arithmetic, the other overloads in signed. What is passed is the element's code, not a number.
  return signedArith ? p->Ghn(bounds, o.code, n) : p->GgQ(bounds, o.code, n);
}

// Picked by the overload together with the working length n, and the two must agree: SignedNarrow
// expects n to be the vector's length plus one, since it returns n - 1 elements. The other two
// return n elements.
enum class Arith {
  Unsigned,      // UNSIGNED arithmetic at the working length
  Signed,        // SIGNED arithmetic at the working length
  // Lets an UNSIGNED vector meet a value that may be negative without lengthening the result. For
  // "0011" + (-1), n is 5: 00011 + 11111 = 00010, and dropping the left element gives 0010, which
  // is 2.
  SignedNarrow,  // SIGNED arithmetic one element longer, the extra sign element dropped after
};

// Binary "+" and "-": "length" := n; convert L, then R; add or subtract; copy the result.
unsigned char* addOrSubtract(Ieee_std_logic_arith* p, Zelk__s4& lengthVar, ZelkConstraints* result, int32_t n,
                             Arith arith, bool subtract, const Operand& l, const Operand& r) {
  // n goes through the caller's "length" variable first, and everything below works with the value
  // setInteger hands back, not with n. The variable is static in the overload, so it has to be set
  // on every call before it is used.
  int32_t length = setInteger(lengthVar, n);
  bool signedArith = arith != Arith::Unsigned;
  // One set of bounds for each intermediate array: left, right and sum. A kernel reads an operand
  // through the bounds its conversion wrote, so data and bounds have to travel in matching pairs.
  ZelkConstraints lb, rb, sb;
  // Both operands are brought to the same length, so the kernel works on equally long arrays and
  // its sum has that length too. A carry beyond the left element has nowhere to go: at 4 elements
  // 1111 + 0001 gives 0000.
  const unsigned char* lc = convert(p, l, signedArith, length, &lb);
  const unsigned char* rc = convert(p, r, signedArith, length, &rb);
  const unsigned char* s;
  // SignedNarrow uses the signed kernels as well; only the step after them tells it apart from
  // Signed. For subtraction the order of lc and rc matters, so an overload must pass its operands
  // in source order.
  if (signedArith)
    s = subtract ? p->Minus_Signed(&sb, lc, &lb, rc, &rb) : p->Plus_Signed(&sb, lc, &lb, rc, &rb);
  else
    s = subtract ? p->Minus_Unsigned(&sb, lc, &lb, rc, &rb) : p->Plus_Unsigned(&sb, lc, &lb, rc, &rb);
  // Cuts the sum back to the length of the vector operand by keeping its rightmost elements, which
  // makes results wrap modulo 2 to that length. For "0000" - 1 the working length is 5: 00000 -
  // 00001 = 11111, and the 4 elements kept are 1111, or 15.
  if (arith == Arith::SignedNarrow) {
    ZelkConstraints nb;
    s = p->Conv_Unsigned_SignExt(&nb, s, &sb, length - 1);
    // The shorter array was written with its own bounds, nb, because sb was still being read as
    // the source. sb must now take them over, or copyOut would be given the longer range for the
    // shorter array.
    sb = nb;
  }
  return copyOut(result, s, sb);
}

// "*": each operand converted to its own length (an UNSIGNED operand of a SIGNED product one
// element longer), then multiplied.
unsigned char* multiply(Ieee_std_logic_arith* p, ZelkConstraints* result, bool signedArith, const Operand& l,
                        const Operand& r) {
  // The extra element keeps an UNSIGNED operand from being read as negative. For "1111" times the
  // SIGNED "1110", ln is 5 and rn is 4: 01111 is 15 and 1110 is -2. Without the added element the
  // left operand would be 1111, which is -1. With two operands of the same signedness nothing is
  // added.
  int32_t ln = l.length() + (signedArith && l.kind == Operand::Unsigned ? 1 : 0);
  int32_t rn = r.length() + (signedArith && r.kind == Operand::Unsigned ? 1 : 0);
  ZelkConstraints lb, rb, sb;
  // Unlike addition, the operands need not share a length, so each has its own. The conversion
  // runs even where the length stays the same, and the kernel then reads the bounds written to lb
  // and rb, not those of the caller.
  const unsigned char* lc = convert(p, l, signedArith, ln, &lb);
  const unsigned char* rc = convert(p, r, signedArith, rn, &rb);
  // The same flag has to steer both conversions and this choice: an array converted for one kind
  // of arithmetic would be misread by the kernel of the other.
  const unsigned char* s =
      signedArith ? p->Mult_Signed(&sb, lc, &lb, rc, &rb) : p->Mult_Unsigned(&sb, lc, &lb, rc, &rb);
  return copyOut(result, s, sb);
}

// ABS and unary "-" returning STD_LOGIC_VECTOR: "tmp" := 0 - L, (L'length - 1 downto 0).
unsigned char* negateIntoTmp(Ieee_std_logic_arith* p, Zelk__s4& tmp, ZelkConstraints* result, const unsigned char* l,
                             const ZelkConstraints* lBounds) {
  // The length sets the range of tmp: 4 elements give (3 downto 0), and 0 elements give (-1 downto
  // 0), a null range.
  int32_t n = clampLength(lBounds->length());
  // tmp is static in the calling function and still has the type, range and elements of the
  // previous call. It is therefore set up anew each time, type and range first, because the fill
  // below relies on tmp.size() being that of the new range.
  tmp.resetType(&p->SIGNED);
  tmp.resetConstr(n - 1, 0, Zelk::Descending);
  // Starts the variable at 'U' in every element, as a VHDL variable of this type without an
  // initial value does. Otherwise elements of an earlier call could remain visible.
  fillBytes(tmp.value(), kU, tmp.size());
  ZelkConstraints db;
  // Uses the overload returning SIGNED, with INTEGER 0 on the left and the length of L as the
  // working length. "101" (-3) becomes 000 - 101 = 011, which is 3. The most negative value has no
  // positive counterpart at its length and comes back unchanged: 000 - 100 = 100.
  const unsigned char* d = p->Subtract281(&db, 0, l, lBounds);
  // Both the target size and the source length are handed over. They agree here, since tmp was
  // sized from the length of L and Subtract281 works at that same length.
  ZELKMEMARRAYCPY(tmp.value(), tmp.size(), d, db.length());
  // The caller gets a copy because tmp is reused: the next call of the same operator would
  // otherwise overwrite a result still in use.
  return copyOut(result, tmp.value(), *tmp.constraints());
}

// Builds the variable with a null range, as the length of L differs from call to call;
// negateIntoTmp gives it the real range. As the callers keep it in a static, p matters here only
// on the first call, while negateIntoTmp sets the type from the current object each time.
Zelk__s4 makeTmp(Ieee_std_logic_arith* p) {
  ZelkConstraints b(-1, 0, Zelk::Descending);
  return Zelk__s4("tmp", &p->SIGNED, &b, nullptr, true);
}

// A SIGNED whose left element is '0' or 'L', or a null one.
bool nonNegative(const unsigned char* l, const ZelkConstraints* lBounds) {
  // The length test has to come first, as a null array has no element 0 to read. l[0] is the
  // leftmost element whatever the direction of the range. Any code that isZero rejects, not only
  // '1', counts as not non-negative and sends ABS to the subtraction.
  return lBounds->length() <= 0 || isZero(l[0]);
}

}  // namespace

// ---- "+" --------------------------------------------------------------------------------

// "+" (UNSIGNED, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Add30(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  // Constructed on the first call and kept, as in the other "+" and "-" overloads, each of which
  // owns a separate variable. No value is carried between calls, because addOrSubtract assigns it
  // before use.
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Neither operand gets an extra element, since both are UNSIGNED and no sign has to be kept. The
  // left element of the sum is an ordinary digit.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Unsigned, false,
                       Uns(l, lBounds), Uns(r, rBounds));
}

// "+" (UNSIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add129(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Same working length and arithmetic as Add30; only the declared return type differs. A change
  // to one of a pair of twins has to be made in the other.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Unsigned, false,
                       Uns(l, lBounds), Uns(r, rBounds));
}

// "+" (SIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add39(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Both operands already have a sign, so their lengths are used as they are and the shorter one
  // is sign-extended. At 5 elements "101" + "00101" is 11101 + 00101 = 00010, that is -3 + 5 = 2.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Signed, false,
                       Sgn(l, lBounds), Sgn(r, rBounds));
}

// "+" (SIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add137(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Signed, false,
                       Sgn(l, lBounds), Sgn(r, rBounds));
}

// "+" (UNSIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add47(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The 1 is added to the UNSIGNED side alone, to make room for a '0' as its sign. At 5 elements
  // "1111" + SIGNED "1111" is 01111 + 11111 = 01110, that is 15 - 1 = 14.
  return addOrSubtract(this, length, result, FP(lBounds->length() + 1, rBounds->length()), Arith::Signed, false,
                       Uns(l, lBounds), Sgn(r, rBounds));
}

// "+" (UNSIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add145(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length() + 1, rBounds->length()), Arith::Signed, false,
                       Uns(l, lBounds), Sgn(r, rBounds));
}

// "+" (SIGNED, UNSIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add55(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Mirror of Add47: the added element belongs to the UNSIGNED operand, now on the right. Moving
  // it to the left length would let a full-length R turn negative.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length() + 1), Arith::Signed, false,
                       Sgn(l, lBounds), Uns(r, rBounds));
}

// "+" (SIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add153(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length() + 1), Arith::Signed, false,
                       Sgn(l, lBounds), Uns(r, rBounds));
}

// "+" (UNSIGNED, INTEGER) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Add64(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // One element longer than L, so that L keeps a '0' sign while R may be negative; the result has
  // the length of L again. "1111" + 1 is 01111 + 00001 = 10000, and the 4 elements kept are 0000,
  // so the sum wraps modulo 16.
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, false, Uns(l, lBounds),
                       Int(r));
}

// "+" (UNSIGNED, INTEGER) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add161(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, false, Uns(l, lBounds),
                       Int(r));
}

// "+" (INTEGER, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Add72(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The length comes from R, the only operand that has one. An empty R gives a working length of 1
  // and a result of no elements.
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, false, Int(l),
                       Uns(r, rBounds));
}

// "+" (INTEGER, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add169(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, false, Int(l),
                       Uns(r, rBounds));
}

// "+" (SIGNED, INTEGER) return SIGNED
unsigned char* Ieee_std_logic_arith::Add80(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The INTEGER adapts to the length of L, and no element is added because L has its own sign. The
  // sum stays in that length and may change sign: "0111" + 1 is 1000, which reads as -8.
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, false, Sgn(l, lBounds), Int(r));
}

// "+" (SIGNED, INTEGER) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add177(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, false, Sgn(l, lBounds), Int(r));
}

// "+" (INTEGER, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add88(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                           const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The INTEGER on the left takes the length of R, so the result is as long as R however large L
  // is.
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, false, Int(l), Sgn(r, rBounds));
}

// "+" (INTEGER, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add185(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, false, Int(l), Sgn(r, rBounds));
}

// "+" (UNSIGNED, STD_ULOGIC) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Add97(ZelkConstraints* result, const unsigned char* l,
                                           const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Plain UNSIGNED arithmetic at the length of L is enough here, as neither operand can be
  // negative. The matching "-" takes the SignedNarrow way instead.
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Unsigned, false, Uns(l, lBounds), Code(r));
}

// "+" (UNSIGNED, STD_ULOGIC) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add193(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Unsigned, false, Uns(l, lBounds), Code(r));
}

// "+" (STD_ULOGIC, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Add105(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Same choice as Add97 with the sides exchanged: the length of R, UNSIGNED arithmetic, nothing
  // dropped afterwards.
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Unsigned, false, Code(l), Uns(r, rBounds));
}

// "+" (STD_ULOGIC, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add201(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Unsigned, false, Code(l), Uns(r, rBounds));
}

// "+" (SIGNED, STD_ULOGIC) return SIGNED
unsigned char* Ieee_std_logic_arith::Add113(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // L has a sign, so the code is converted for SIGNED arithmetic. The length is that of L, and a
  // sum past the largest value wraps into the negative range.
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, false, Sgn(l, lBounds), Code(r));
}

// "+" (SIGNED, STD_ULOGIC) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add209(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, false, Sgn(l, lBounds), Code(r));
}

// "+" (STD_ULOGIC, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add121(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The single element is on the left here, so R supplies the working length and the element is
  // brought to it.
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, false, Code(l), Sgn(r, rBounds));
}

// "+" (STD_ULOGIC, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add217(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, false, Code(l), Sgn(r, rBounds));
}

// ---- "-" --------------------------------------------------------------------------------

// "-" (UNSIGNED, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Subtract225(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // A difference below zero wraps, as an UNSIGNED result has no sign: at 4 elements 0010 - 0011 is
  // 1111, which reads as 15.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Unsigned, true,
                       Uns(l, lBounds), Uns(r, rBounds));
}

// "-" (UNSIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract321(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Unsigned, true,
                       Uns(l, lBounds), Uns(r, rBounds));
}

// "-" (SIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract233(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The shorter operand is sign-extended before the subtraction. At 4 elements "101" - "0001" is
  // 1101 - 0001 = 1100, that is -3 - 1 = -4.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Signed, true,
                       Sgn(l, lBounds), Sgn(r, rBounds));
}

// "-" (SIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract329(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length()), Arith::Signed, true,
                       Sgn(l, lBounds), Sgn(r, rBounds));
}

// "-" (UNSIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract241(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // L needs the additional element to stay positive under the signed kernel. At 5 elements "0011"
  // - SIGNED "1111" is 00011 - 11111 = 00100, that is 3 - (-1) = 4.
  return addOrSubtract(this, length, result, FP(lBounds->length() + 1, rBounds->length()), Arith::Signed, true,
                       Uns(l, lBounds), Sgn(r, rBounds));
}

// "-" (UNSIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract337(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length() + 1, rBounds->length()), Arith::Signed, true,
                       Uns(l, lBounds), Sgn(r, rBounds));
}

// "-" (SIGNED, UNSIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract249(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // R gets the additional element, so it is subtracted as a positive number. At 5 elements SIGNED
  // "1111" - "1111" is 11111 - 01111 = 10000, that is -1 - 15 = -16.
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length() + 1), Arith::Signed, true,
                       Sgn(l, lBounds), Uns(r, rBounds));
}

// "-" (SIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract345(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, FP(lBounds->length(), rBounds->length() + 1), Arith::Signed, true,
                       Sgn(l, lBounds), Uns(r, rBounds));
}

// "-" (UNSIGNED, INTEGER) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Subtract257(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // R may be negative, in which case the difference grows: "0011" - (-2) is 00011 - 11110 = 00101,
  // returned as 0101, or 5. A difference below zero wraps within the length of L.
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, true, Uns(l, lBounds), Int(r));
}

// "-" (UNSIGNED, INTEGER) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract353(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, true, Uns(l, lBounds), Int(r));
}

// "-" (INTEGER, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Subtract265(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The INTEGER stays on the left, as subtraction is not symmetric: 5 - "0011" is 00101 - 00011 =
  // 00010, returned as 0010.
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, true, Int(l), Uns(r, rBounds));
}

// "-" (INTEGER, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract361(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, true, Int(l), Uns(r, rBounds));
}

// "-" (SIGNED, INTEGER) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract273(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The INTEGER is brought to the length of L and the difference keeps that length, so it can
  // wrap: "1000" - 1 is 0111, that is -8 turning into 7.
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, true, Sgn(l, lBounds), Int(r));
}

// "-" (SIGNED, INTEGER) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract369(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, true, Sgn(l, lBounds), Int(r));
}

// "-" (INTEGER, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract281(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Besides the operator itself, unary "-" and ABS go through this overload with L = 0, directly
  // or by way of negateIntoTmp. A change to its length or arithmetic therefore changes negation as
  // well.
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, true, Int(l), Sgn(r, rBounds));
}

// "-" (INTEGER, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract377(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, true, Int(l), Sgn(r, rBounds));
}

// "-" (UNSIGNED, STD_ULOGIC) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Subtract289(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // Works one element longer in SIGNED arithmetic and drops the left element afterwards, where
  // Add97 stays UNSIGNED. The result is again as long as L, and a difference below zero wraps
  // within it.
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, true, Uns(l, lBounds),
                       Code(r));
}

// "-" (UNSIGNED, STD_ULOGIC) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract385(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length() + 1, Arith::SignedNarrow, true, Uns(l, lBounds),
                       Code(r));
}

// "-" (STD_ULOGIC, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Subtract297(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // As in Subtract289, but the length and the added element come from R. The single element is the
  // value subtracted from, so Code(l) has to stay first.
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, true, Code(l),
                       Uns(r, rBounds));
}

// "-" (STD_ULOGIC, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract393(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length() + 1, Arith::SignedNarrow, true, Code(l),
                       Uns(r, rBounds));
}

// "-" (SIGNED, STD_ULOGIC) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract305(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // No element is added or dropped: L already has a sign and sets the length of both the
  // arithmetic and the result.
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, true, Sgn(l, lBounds), Code(r));
}

// "-" (SIGNED, STD_ULOGIC) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract401(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, lBounds->length(), Arith::Signed, true, Sgn(l, lBounds), Code(r));
}

// "-" (STD_ULOGIC, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Subtract313(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  // The element on the left is brought to the length of R before R is subtracted from it, and the
  // result is as long as R.
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, true, Code(l), Sgn(r, rBounds));
}

// "-" (STD_ULOGIC, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract409(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  static Zelk__s4 length("length", ZelkStandardPkg::Integer, nullptr, true);
  return addOrSubtract(this, length, result, rBounds->length(), Arith::Signed, true, Code(l), Sgn(r, rBounds));
}

// ---- "*" --------------------------------------------------------------------------------

// "*" (UNSIGNED, UNSIGNED) return UNSIGNED
unsigned char* Ieee_std_logic_arith::Multiply465(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // Both operands keep their lengths. The product needs more room than either: "1111" times "1111"
  // is 225, or 11100001, which takes the 8 elements of both operands together.
  return multiply(this, result, false, Uns(l, lBounds), Uns(r, rBounds));
}

// "*" (UNSIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Multiply497(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  return multiply(this, result, false, Uns(l, lBounds), Uns(r, rBounds));
}

// "*" (SIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Multiply473(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // SIGNED operands keep their lengths too, as each carries its own sign. "100" times "100" is -4
  // times -4, or 16, which as a signed number is 010000, six elements.
  return multiply(this, result, true, Sgn(l, lBounds), Sgn(r, rBounds));
}

// "*" (SIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Multiply505(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  return multiply(this, result, true, Sgn(l, lBounds), Sgn(r, rBounds));
}

// "*" (SIGNED, UNSIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Multiply481(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // The signed flag is set although R is UNSIGNED; multiply sees the kind of R and lengthens R by
  // one element. Passing R with Sgn would skip that and read a leading '1' as a minus sign.
  return multiply(this, result, true, Sgn(l, lBounds), Uns(r, rBounds));
}

// "*" (SIGNED, UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Multiply513(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  return multiply(this, result, true, Sgn(l, lBounds), Uns(r, rBounds));
}

// "*" (UNSIGNED, SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Multiply489(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // Here multiply lengthens L instead. The kinds given to Uns and Sgn, not the position of the
  // operands, decide which side gets the added element.
  return multiply(this, result, true, Uns(l, lBounds), Sgn(r, rBounds));
}

// "*" (UNSIGNED, SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Multiply521(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  return multiply(this, result, true, Uns(l, lBounds), Sgn(r, rBounds));
}

// ---- Unary "+", "-" and ABS ---------------------------------------------------------------------

// "+" (UNSIGNED) return UNSIGNED: L unchanged, with its own bounds
unsigned char* Ieee_std_logic_arith::Add415(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  // No conversion and no kernel are involved, so the range stays that of L: an operand declared (0
  // to 3) is not renumbered to (3 downto 0), as the binary operators would do.
  return copyOut(result, l, *lBounds);
}

// "+" (SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::Add421(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  return copyOut(result, l, *lBounds);
}

// "-" (SIGNED) return SIGNED: 0 - L
unsigned char* Ieee_std_logic_arith::Subtract427(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds) {
  // The SIGNED result needs no "tmp" variable, so the call is passed straight on. The length stays
  // that of L, and the most negative value returns unchanged: 0000 - 1000 is 1000.
  return Subtract281(result, 0, l, lBounds);
}

// ABS (SIGNED) return SIGNED
unsigned char* Ieee_std_logic_arith::G7k(ZelkConstraints* result, const unsigned char* l,
                                         const ZelkConstraints* lBounds) {
  // On this path the result has the bounds of L itself, while the subtraction below returns (n - 1
  // downto 0). Code that indexes the result has to use the returned bounds and not assume one
  // fixed range. A null L also leaves here.
  if (nonNegative(l, lBounds)) return copyOut(result, l, *lBounds);
  // Reached for a negative L: "1101" (-3) gives 0000 - 1101 = 0011. For "1000" the result is again
  // 1000, so an ABS result can still have '1' as its left element.
  return Subtract281(result, 0, l, lBounds);
}

// "+" (UNSIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add439(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  // The elements are copied as they are, since UNSIGNED and STD_LOGIC_VECTOR are both arrays of
  // STD_LOGIC; the change of type needs no work on the data.
  return copyOut(result, l, *lBounds);
}

// "+" (SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Add445(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  return copyOut(result, l, *lBounds);
}

// "-" (SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::Subtract451(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds) {
  // Made once, on the first call, with a null range; negateIntoTmp gives it the length of the
  // current operand. It is separate from the variable in G7K, so the two operators do not disturb
  // each other.
  static Zelk__s4 tmp = makeTmp(this);
  return negateIntoTmp(this, tmp, result, l, lBounds);
}

// ABS (SIGNED) return STD_LOGIC_VECTOR
unsigned char* Ieee_std_logic_arith::G7K(ZelkConstraints* result, const unsigned char* l,
                                         const ZelkConstraints* lBounds) {
  static Zelk__s4 tmp = makeTmp(this);
  // A non-negative or null L never touches tmp and keeps its own bounds, as in G7k. Only the path
  // through negateIntoTmp resizes the variable and returns the range (n - 1 downto 0).
  if (nonNegative(l, lBounds)) return copyOut(result, l, *lBounds);
  return negateIntoTmp(this, tmp, result, l, lBounds);
}

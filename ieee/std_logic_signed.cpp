// IEEE STD_LOGIC_SIGNED: the package object and its operators, each forwarded to the SIGNED
// overload of std_logic_arith.
#include "ieee/std_logic_signed.h"

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_vector_result.h"

// Gives plain STD_LOGIC_VECTOR operands two's-complement meaning by passing their element arrays
// and bounds to the matching std_logic_arith methods. Operators that return a vector go through
// the slv_result templates, which take the arith method as a template argument and are told which
// length or range the result must have; the caller's `result` constraints describe the array
// returned. Comparisons yield a bool, need no such shaping and call through IeeeStd_logic_arith
// directly. No arithmetic is done here beyond choosing the longer length, and no operand state is
// kept between calls. This pointer starts null and has to be set before anything uses the package
// through it.
Ieee_std_logic_signed* IeeeStd_logic_signed = nullptr;

using namespace slv_result;

namespace {

// The unit's line-number table: empty.
const Zelk::LineNumberTable fileLineTable{};

}  // namespace

// Sets up the region base as a package block and adds nothing of its own: the body is empty
// because this package builds no types or constants. The base receives the address of
// fileLineTable, which has static storage and so outlives the constructor call.
Ieee_std_logic_signed::Ieee_std_logic_signed(const ZelkString& name)
    : Zelk__s6(false, name, "STD_LOGIC_SIGNED", nullptr, &fileLineTable, Zelk::PackageBlock, 0) {}

// Runs just the member and base destructors. The global IeeeStd_logic_signed is not reset, so it
// must not be used once the object it points to is gone.
Ieee_std_logic_signed::~Ieee_std_logic_signed() = default;

// Picks the length for results of two vector operands. Lengths 4 and 8 give 8, so Add17 and
// Subtract59 produce bounds 7 downto 0 whichever side is longer; equal lengths return that same
// length.
int32_t Ieee_std_logic_signed::Fg(int32_t a, int32_t b) { return a > b ? a : b; }

// ---- "+" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Add17(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  return ofLongerLength<&Ieee_std_logic_arith::Add137>(result, Fg(lBounds->length(), rBounds->length()), l, lBounds, r,
                                                       rBounds);
}

// An integer has no length, so the vector alone fixes the result's size and its index range: an L
// of (3 to 6) gives a result of (3 to 6), not (3 downto 0) as the two-vector form would. There is
// no extra element for a carry, so "0111" + 1 wraps to "1000", which reads as -8.
unsigned char* Ieee_std_logic_signed::Add26(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add177>(result, lBounds, l, lBounds, r);
}

// rBounds is passed twice on purpose: first as the range the result takes, then as the bounds that
// belong to operand r in the arith call.
unsigned char* Ieee_std_logic_signed::Add34(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add185>(result, rBounds, l, r, rBounds);
}

// Here r is one std_ulogic element held as its position code, not a number. '1' has position 3,
// while a byte of value 1 would mean 'X'; a numeric addend belongs in Add26.
unsigned char* Ieee_std_logic_signed::Add43(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add209>(result, lBounds, l, lBounds, r);
}

// The single element is the left operand and has no bounds, so the range can come only from R.
unsigned char* Ieee_std_logic_signed::Add51(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add217>(result, rBounds, l, r, rBounds);
}

// ---- "-" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Subtract59(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  return ofLongerLength<&Ieee_std_logic_arith::Subtract329>(result, Fg(lBounds->length(), rBounds->length()), l,
                                                            lBounds, r, rBounds);
}

// The integer may be negative. The result stays within L'RANGE, so with four elements "0011" - 5
// gives "1110", which is -2, and "1000" - 1 wraps to "0111".
unsigned char* Ieee_std_logic_signed::Subtract67(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract369>(result, lBounds, l, lBounds, r);
}

// Computes l - r, so the integer must stay on the left: 1 - "0011" is -2, whereas swapping the
// operands would give 2.
unsigned char* Ieee_std_logic_signed::Subtract75(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract377>(result, rBounds, l, r, rBounds);
}

// As in Add43, r is an element code; it is subtracted from the vector and adds nothing to the
// result's length.
unsigned char* Ieee_std_logic_signed::Subtract83(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract401>(result, lBounds, l, lBounds, r);
}

// The element is what the vector is subtracted from, yet the result still takes the vector's
// range, because l has no bounds to offer.
unsigned char* Ieee_std_logic_signed::Subtract91(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract409>(result, rBounds, l, r, rBounds);
}

// ---- Unary operators -----------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Add97(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add445>(result, lBounds, l, lBounds);
}

// The result is no longer than the operand. Four elements hold -8 to 7, so the negation of "1000"
// (-8) has no four-element representation as +8.
unsigned char* Ieee_std_logic_signed::Subtract103(ZelkConstraints* result, const unsigned char* l,
                                                  const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract451>(result, lBounds, l, lBounds);
}

// With a single operand, lBounds serves both as the result's range and as the operand's own
// bounds.
unsigned char* Ieee_std_logic_signed::G1R(ZelkConstraints* result, const unsigned char* l,
                                          const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::G7K>(result, lBounds, l, lBounds);
}

// ---- "*" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Multiply117(ZelkConstraints* result, const unsigned char* l,
                                                  const ZelkConstraints* lBounds, const unsigned char* r,
                                                  const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(L'LENGTH + R'LENGTH - 1 downto 0)
  return ofSumOfLengths<&Ieee_std_logic_arith::Multiply505>(result, l, lBounds, r, rBounds);
}

// ---- Relational operators ------------------------------------------------------------------

bool Ieee_std_logic_signed::Less125(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                    const ZelkConstraints* rBounds) {
  // The arith package object must already exist, since every comparison here is a member call
  // through its pointer. The signed reading matters: "1111" is less than "0001" because it stands
  // for -1, not 15.
  return IeeeStd_logic_arith->Less537(l, lBounds, r, rBounds);
}

// A negative r is meaningful: "1110" is -2 and so less than -1.
bool Ieee_std_logic_signed::Less133(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Less577(l, lBounds, r);
}

// The integer is the left operand: 3 and "0101" ask whether 3 < 5. Swapping the arguments would
// ask the opposite question.
bool Ieee_std_logic_signed::Less141(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Less585(l, r, rBounds);
}

bool Ieee_std_logic_signed::LessEqual149(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                         const ZelkConstraints* rBounds) {
  // The two operands keep separate bounds, because their lengths and index directions need not
  // match.
  return IeeeStd_logic_arith->LessEqual601(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::LessEqual157(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->LessEqual641(l, lBounds, r);
}

bool Ieee_std_logic_signed::LessEqual165(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->LessEqual649(l, r, rBounds);
}

// The leading element carries the sign, so "0111" (7) is greater than "1000" (-8), the reverse of
// an unsigned comparison.
bool Ieee_std_logic_signed::Greater173(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                       const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Greater665(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::Greater181(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Greater705(l, lBounds, r);
}

bool Ieee_std_logic_signed::Greater189(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Greater713(l, r, rBounds);
}

bool Ieee_std_logic_signed::GreaterEqual197(const unsigned char* l, const ZelkConstraints* lBounds,
                                            const unsigned char* r, const ZelkConstraints* rBounds) {
  // "0000" against "1000" gives true, as 0 >= -8.
  return IeeeStd_logic_arith->GreaterEqual729(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::GreaterEqual205(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->GreaterEqual769(l, lBounds, r);
}

bool Ieee_std_logic_signed::GreaterEqual213(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->GreaterEqual777(l, r, rBounds);
}

// Compares values, not element strings: "11" and "1111" are both -1 once the shorter one is
// sign-extended, so they are equal despite their different lengths.
bool Ieee_std_logic_signed::Equal221(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                     const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Equal793(l, lBounds, r, rBounds);
}

// "1111" equals the integer -1 here, since the vector is read as signed.
bool Ieee_std_logic_signed::Equal229(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Equal833(l, lBounds, r);
}

bool Ieee_std_logic_signed::Equal237(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Equal841(l, r, rBounds);
}

// Differing lengths alone do not make operands unequal: "01" and "0001" both stand for 1, so this
// gives false.
bool Ieee_std_logic_signed::notEqual245(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->notEqual857(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::notEqual253(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->notEqual897(l, lBounds, r);
}

// Inequality is symmetric, but the integer-first form still goes to its own arith overload, whose
// parameters come in this order.
bool Ieee_std_logic_signed::notEqual261(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->notEqual905(l, r, rBounds);
}

// ---- Shifts ----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::G4z(ZelkConstraints* result, const unsigned char* arg,
                                          const ZelkConstraints* argBounds, const unsigned char* count,
                                          const ZelkConstraints* countBounds) {
  // SHL(SIGNED(ARG), UNSIGNED(COUNT))
  return shifted<&Ieee_std_logic_arith::GfC>(result, arg, argBounds, count, countBounds);
}

// GfT fills the vacated places with ARG's leftmost element, so the sign survives: "1001" (-7)
// shifted by "01" gives "1100" (-4). The count is unsigned even though ARG is signed, so "11"
// means 3 places, not -1. A count of ARG's length or more leaves nothing but sign copies, "1111"
// in this example, and a metavalue in the count turns the whole result into 'X'.
unsigned char* Ieee_std_logic_signed::G4H(ZelkConstraints* result, const unsigned char* arg,
                                          const ZelkConstraints* argBounds, const unsigned char* count,
                                          const ZelkConstraints* countBounds) {
  // SHR(SIGNED(ARG), UNSIGNED(COUNT))
  return shifted<&Ieee_std_logic_arith::GfT>(result, arg, argBounds, count, countBounds);
}

// ---- CONV_INTEGER ----------------------------------------------------------------------------

int32_t Ieee_std_logic_signed::G4N(const unsigned char* arg, const ZelkConstraints* argBounds) {
  // variable result : SIGNED(ARG'RANGE); result := SIGNED(ARG); return CONV_INTEGER(result)
  return convInteger<&Ieee_std_logic_arith::SIGNED, &Ieee_std_logic_arith::Conv_Integer_Signed>(arg, argBounds);
}

// IEEE STD_LOGIC_UNSIGNED: the package object and its operators, each forwarded to the
// UNSIGNED overload of std_logic_arith.
#include "ieee/std_logic_unsigned.h"

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_vector_result.h"

// Lets VHDL code compute with STD_LOGIC_VECTOR operands as unsigned numbers by passing the calls
// on to the std_logic_arith object. That object is reached through IeeeStd_logic_arith, which must
// be set before an operator runs. The arithmetic operators go through the slv_result templates,
// which shape a function-local "result", call the chosen routine, check the length of its value
// and return the elements in transient memory. Comparisons skip that path and hand back the
// BOOLEAN directly. The static "result" belongs to a template instance chosen by the target
// member, so two operators must not name the same target.
Ieee_std_logic_unsigned* IeeeStd_logic_unsigned = nullptr;

using namespace slv_result;

namespace {

// The unit's line-number table: empty.
const Zelk::LineNumberTable fileLineTable{};

}  // namespace

// Passes the base the address of fileLineTable, which has static storage and so outlives the
// package object. IeeeStd_logic_arith is not read here, so this object can be built before
// std_logic_arith; the order matters only from the first operator call.
Ieee_std_logic_unsigned::Ieee_std_logic_unsigned(const ZelkString& name)
    : Zelk__s6(false, name, "STD_LOGIC_UNSIGNED", nullptr, &fileLineTable, Zelk::PackageBlock, 0) {}

// The class declares no data members of its own, so destruction is the work of the base class.
Ieee_std_logic_unsigned::~Ieee_std_logic_unsigned() = default;

// Sizes the result of the two-vector "+" and "-". Lengths 4 and 8 give 8, hence a result of (7
// downto 0). Two null vectors give 0, hence the null range (-1 downto 0), for which the fill with
// 'U' is skipped.
int32_t Ieee_std_logic_unsigned::Fg(int32_t a, int32_t b) { return a > b ? a : b; }

// ---- "+" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Add17(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  return ofLongerLength<&Ieee_std_logic_arith::Add129>(result, Fg(lBounds->length(), rBounds->length()), l, lBounds, r,
                                                       rBounds);
}

// lBounds is passed twice: first as the range the result takes, then as part of the operand pair.
// An L of (0 to 3) gives a result of (0 to 3), whatever bounds std_logic_arith chose for its
// value. The integer never widens the result.
unsigned char* Ieee_std_logic_unsigned::Add26(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add161>(result, lBounds, l, lBounds, r);
}

// The range comes from the right operand here, since an INTEGER has none. The value returned by
// Add169 must have as many elements as R, because it is assigned to a "result" of that range.
unsigned char* Ieee_std_logic_unsigned::Add34(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add169>(result, rBounds, l, r, rBounds);
}

// r is a STD_LOGIC position byte, not a number: '1' arrives as 3 and '0' as 2. It is forwarded
// unconverted, so the target must be the overload taking a STD_LOGIC; the INTEGER one would read
// '1' as three.
unsigned char* Ieee_std_logic_unsigned::Add43(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add193>(result, lBounds, l, lBounds, r);
}

// Kept apart from Add43 rather than swapping the operands and calling it, so this overload has its
// own target and its own static "result".
unsigned char* Ieee_std_logic_unsigned::Add51(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add201>(result, rBounds, l, r, rBounds);
}

// ---- "-" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Subtract59(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  return ofLongerLength<&Ieee_std_logic_arith::Subtract321>(result, Fg(lBounds->length(), rBounds->length()), l,
                                                            lBounds, r, rBounds);
}

// A null L gives a null result: the range is copied from lBounds and the fill is skipped when the
// size is 0.
unsigned char* Ieee_std_logic_unsigned::Subtract67(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract353>(result, lBounds, l, lBounds, r);
}

// The operand order carries meaning here: l is the minuend and must stay in front of r. Taking the
// range from rBounds affects the shape of the result, not which value is subtracted.
unsigned char* Ieee_std_logic_unsigned::Subtract75(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract361>(result, rBounds, l, r, rBounds);
}

// The subtrahend is one STD_LOGIC element, so the result keeps L's range, for example (7 downto 0)
// for an eight-element L declared that way.
unsigned char* Ieee_std_logic_unsigned::Subtract83(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract385>(result, lBounds, l, lBounds, r);
}

// A single element minus a vector: the result is as long as R, although the minuend is one
// element.
unsigned char* Ieee_std_logic_unsigned::Subtract91(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Subtract393>(result, rBounds, l, r, rBounds);
}

// ---- Unary "+" -------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Add97(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  return withRangeOf<&Ieee_std_logic_arith::Add439>(result, lBounds, l, lBounds);
}

// ---- "*" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Multiply105(ZelkConstraints* result, const unsigned char* l,
                                                    const ZelkConstraints* lBounds, const unsigned char* r,
                                                    const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(L'LENGTH + R'LENGTH - 1 downto 0)
  return ofSumOfLengths<&Ieee_std_logic_arith::Multiply497>(result, l, lBounds, r, rBounds);
}

// ---- Relational operators ------------------------------------------------------------------

bool Ieee_std_logic_unsigned::Less113(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                      const ZelkConstraints* rBounds) {
  // No bounds record is needed for a BOOLEAN, so the call bypasses slv_result and touches no
  // static storage. With "11" against "0100" the shorter operand counts as "0011", so 3 < 4 gives
  // TRUE.
  return IeeeStd_logic_arith->Less529(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::Less121(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  // r goes on as a signed 32-bit value, so a negative integer reaches Less561 unchanged.
  return IeeeStd_logic_arith->Less561(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::Less129(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  // Not rewritten as a "greater than" with swapped operands; the INTEGER stays on the left and has
  // its own overload.
  return IeeeStd_logic_arith->Less569(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::LessEqual137(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
  // Both bounds records travel with their data because the element pointers carry no length.
  // "0100" and "00000100" both read as 4, so "<=" gives TRUE.
  return IeeeStd_logic_arith->LessEqual593(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::LessEqual145(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->LessEqual625(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::LessEqual153(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->LessEqual633(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::Greater_StdV_StdV(const unsigned char* l, const ZelkConstraints* lBounds,
                                                const unsigned char* r, const ZelkConstraints* rBounds) {
  // A different routine from the numbered ones behind the INTEGER forms, so the two kinds of ">"
  // need not treat metavalues alike.
  return IeeeStd_logic_arith->Greater_Unsigned_Unsigned(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::Greater169(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Greater689(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::Greater177(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Greater697(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::GreaterEqual185(const unsigned char* l, const ZelkConstraints* lBounds,
                                              const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->GreaterEqual721(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::GreaterEqual193(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->GreaterEqual753(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::GreaterEqual201(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->GreaterEqual761(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::Equal_StdV_StdV(const unsigned char* l, const ZelkConstraints* lBounds,
                                              const unsigned char* r, const ZelkConstraints* rBounds) {
  // Like ">", this goes to a dedicated vector routine. Sending it through the INTEGER form instead
  // would change what metavalues give and would limit the operands to the INTEGER range.
  return IeeeStd_logic_arith->Equal_Unsigned_Unsigned(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::Equal217(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Equal817(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::Equal225(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Equal825(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::notEqual233(const unsigned char* l, const ZelkConstraints* lBounds,
                                          const unsigned char* r, const ZelkConstraints* rBounds) {
  // Not computed as the negation of Equal_StdV_StdV. The two targets treat metavalues differently,
  // one silently and one with a warning, so replacing this call by a negated "=" would change
  // behaviour.
  return IeeeStd_logic_arith->notEqual849(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::notEqual241(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->notEqual881(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::notEqual249(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->notEqual889(l, r, rBounds);
}

// ---- Shifts ----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::G4m(ZelkConstraints* result, const unsigned char* arg,
                                            const ZelkConstraints* argBounds, const unsigned char* count,
                                            const ZelkConstraints* countBounds) {
  // SHL(UNSIGNED(ARG), UNSIGNED(COUNT))
  return shifted<&Ieee_std_logic_arith::Gfu>(result, arg, argBounds, count, countBounds);
}

// Unlike the arithmetic operators, a shift has no static "result" and no length check: the value
// is returned with the bounds GfK reports. An ARG of (0 to 7) therefore comes back as (7 downto
// 0), and callers must not expect ARG's own range.
unsigned char* Ieee_std_logic_unsigned::G4v(ZelkConstraints* result, const unsigned char* arg,
                                            const ZelkConstraints* argBounds, const unsigned char* count,
                                            const ZelkConstraints* countBounds) {
  // SHR(UNSIGNED(ARG), UNSIGNED(COUNT))
  return shifted<&Ieee_std_logic_arith::GfK>(result, arg, argBounds, count, countBounds);
}

// ---- CONV_INTEGER ----------------------------------------------------------------------------

int32_t Ieee_std_logic_unsigned::G4B(const unsigned char* arg, const ZelkConstraints* argBounds) {
  // variable result : UNSIGNED(ARG'RANGE); result := UNSIGNED(ARG); return CONV_INTEGER(result)
  return convInteger<&Ieee_std_logic_arith::UNSIGNED, &Ieee_std_logic_arith::Conv_Integer_Unsigned>(arg, argBounds);
}

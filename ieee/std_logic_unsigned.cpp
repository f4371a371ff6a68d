// IEEE STD_LOGIC_UNSIGNED: the package object and its operators, each forwarded to the
// UNSIGNED overload of std_logic_arith.
#include "ieee/std_logic_unsigned.h"

#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_vector_result.h"

Ieee_std_logic_unsigned* IeeeStd_logic_unsigned = nullptr;

using namespace slv_result;

namespace {

// The unit's line-number table: empty.
const Zelk::LineNumberTable fileLineTable{};

}  // namespace

Ieee_std_logic_unsigned::Ieee_std_logic_unsigned(const ZelkString& name)
    : Zelk__s6(false, name, "STD_LOGIC_UNSIGNED", nullptr, &fileLineTable, Zelk::PackageBlock, 0) {}

Ieee_std_logic_unsigned::~Ieee_std_logic_unsigned() = default;

int32_t Ieee_std_logic_unsigned::Fg(int32_t a, int32_t b) { return a > b ? a : b; }

// ---- "+" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Add17(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  static Zelk__s4 Vk("length", ZelkStandardPkg::Integer, nullptr, true);
  Vk.resetValue(ZelkSA::intToMem(Fg(lBounds->length(), rBounds->length())));
  const int32_t length = zelkLoad<int32_t>(Vk.value());
  static Zelk__s4 Vl("result", slvType(), MKConstr(length - 1, 0, Zelk::Descending), nullptr, true);
  shapeResult(Vl, length - 1, 0, Zelk::Descending);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add129(&sum, l, lBounds, r, rBounds);
  return returnResult(result, Vl, s, sum);
}

unsigned char* Ieee_std_logic_unsigned::Add26(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 Vt("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(Vt, lBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add161(&sum, l, lBounds, r);
  return returnResult(result, Vt, s, sum);
}

unsigned char* Ieee_std_logic_unsigned::Add34(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 VB("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(VB, rBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add169(&sum, l, r, rBounds);
  return returnResult(result, VB, s, sum);
}

unsigned char* Ieee_std_logic_unsigned::Add43(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 VK("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(VK, lBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add193(&sum, l, lBounds, r);
  return returnResult(result, VK, s, sum);
}

unsigned char* Ieee_std_logic_unsigned::Add51(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                              const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 VS("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(VS, rBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add201(&sum, l, r, rBounds);
  return returnResult(result, VS, s, sum);
}

// ---- "-" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Subtract59(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  static Zelk__s4 V10("length", ZelkStandardPkg::Integer, nullptr, true);
  V10.resetValue(ZelkSA::intToMem(Fg(lBounds->length(), rBounds->length())));
  const int32_t length = zelkLoad<int32_t>(V10.value());
  static Zelk__s4 V11("result", slvType(), MKConstr(length - 1, 0, Zelk::Descending), nullptr, true);
  shapeResult(V11, length - 1, 0, Zelk::Descending);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract321(&difference, l, lBounds, r, rBounds);
  return returnResult(result, V11, d, difference);
}

unsigned char* Ieee_std_logic_unsigned::Subtract67(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V18("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V18, lBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract353(&difference, l, lBounds, r);
  return returnResult(result, V18, d, difference);
}

unsigned char* Ieee_std_logic_unsigned::Subtract75(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 V1g("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(V1g, rBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract361(&difference, l, r, rBounds);
  return returnResult(result, V1g, d, difference);
}

unsigned char* Ieee_std_logic_unsigned::Subtract83(ZelkConstraints* result, const unsigned char* l,
                                                   const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1o("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1o, lBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract385(&difference, l, lBounds, r);
  return returnResult(result, V1o, d, difference);
}

unsigned char* Ieee_std_logic_unsigned::Subtract91(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                   const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 V1w("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(V1w, rBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract393(&difference, l, r, rBounds);
  return returnResult(result, V1w, d, difference);
}

// ---- Unary "+" -------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Add97(ZelkConstraints* result, const unsigned char* l,
                                              const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1B("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1B, lBounds);
  ZelkConstraints value;
  const unsigned char* v = IeeeStd_logic_arith->Add439(&value, l, lBounds);
  return returnResult(result, V1B, v, value);
}

// ---- "*" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_unsigned::Multiply105(ZelkConstraints* result, const unsigned char* l,
                                                    const ZelkConstraints* lBounds, const unsigned char* r,
                                                    const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(L'LENGTH + R'LENGTH - 1 downto 0)
  const int32_t left = lBounds->length() + rBounds->length() - 1;
  static Zelk__s4 V1K("result", slvType(), MKConstr(left, 0, Zelk::Descending), nullptr, true);
  shapeResult(V1K, left, 0, Zelk::Descending);
  ZelkConstraints product;
  const unsigned char* p = IeeeStd_logic_arith->Multiply497(&product, l, lBounds, r, rBounds);
  return returnResult(result, V1K, p, product);
}

// ---- Relational operators ------------------------------------------------------------------

bool Ieee_std_logic_unsigned::Less113(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                      const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Less529(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_unsigned::Less121(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Less561(l, lBounds, r);
}

bool Ieee_std_logic_unsigned::Less129(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Less569(l, r, rBounds);
}

bool Ieee_std_logic_unsigned::LessEqual137(const unsigned char* l, const ZelkConstraints* lBounds,
                                           const unsigned char* r, const ZelkConstraints* rBounds) {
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
  ZelkConstraints shifted;
  const unsigned char* s = IeeeStd_logic_arith->Gfu(&shifted, arg, argBounds, count, countBounds);
  return ZelkMemPool::returnArray(result, s, shifted);
}

unsigned char* Ieee_std_logic_unsigned::G4v(ZelkConstraints* result, const unsigned char* arg,
                                            const ZelkConstraints* argBounds, const unsigned char* count,
                                            const ZelkConstraints* countBounds) {
  // SHR(UNSIGNED(ARG), UNSIGNED(COUNT))
  ZelkConstraints shifted;
  const unsigned char* s = IeeeStd_logic_arith->GfK(&shifted, arg, argBounds, count, countBounds);
  return ZelkMemPool::returnArray(result, s, shifted);
}

// ---- CONV_INTEGER ----------------------------------------------------------------------------

int32_t Ieee_std_logic_unsigned::G4B(const unsigned char* arg, const ZelkConstraints* argBounds) {
  // variable result : UNSIGNED(ARG'RANGE); result := UNSIGNED(ARG); return CONV_INTEGER(result)
  ZelkType* unsignedType = &IeeeStd_logic_arith->UNSIGNED;
  static Zelk__s4 V4D("result", unsignedType, rangeOf(argBounds), nullptr, true);
  V4D.resetType(unsignedType);
  V4D.resetConstr(argBounds->left(), argBounds->right(), argBounds->direction());
  if (V4D.size() > 0) std::memset(V4D.value(), 0, std::size_t(V4D.size()));
  ZELKMEMARRAYCPY(V4D.value(), V4D.size(), arg, argBounds->length());
  return IeeeStd_logic_arith->Conv_Integer_Unsigned(V4D.value(), V4D.constraints());
}

// IEEE STD_LOGIC_SIGNED: the package object and its operators, each forwarded to the SIGNED
// overload of std_logic_arith.
#include "ieee/std_logic_signed.h"

#include <cstring>

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_vector_result.h"

Ieee_std_logic_signed* IeeeStd_logic_signed = nullptr;

using namespace slv_result;

namespace {

// The unit's line-number table: empty.
const Zelk::LineNumberTable fileLineTable{};

}  // namespace

Ieee_std_logic_signed::Ieee_std_logic_signed(const ZelkString& name)
    : Zelk__s6(false, name, "STD_LOGIC_SIGNED", nullptr, &fileLineTable, Zelk::PackageBlock, 0) {}

Ieee_std_logic_signed::~Ieee_std_logic_signed() = default;

int32_t Ieee_std_logic_signed::Fg(int32_t a, int32_t b) { return a > b ? a : b; }

// ---- "+" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Add17(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  static Zelk__s4 Vk("length", ZelkStandardPkg::Integer, nullptr, true);
  Vk.resetValue(ZelkSA::intToMem(Fg(lBounds->length(), rBounds->length())));
  const int32_t length = zelkLoad<int32_t>(Vk.value());
  static Zelk__s4 Vl("result", slvType(), MKConstr(length - 1, 0, Zelk::Descending), nullptr, true);
  shapeResult(Vl, length - 1, 0, Zelk::Descending);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add137(&sum, l, lBounds, r, rBounds);
  return returnResult(result, Vl, s, sum);
}

unsigned char* Ieee_std_logic_signed::Add26(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 Vt("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(Vt, lBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add177(&sum, l, lBounds, r);
  return returnResult(result, Vt, s, sum);
}

unsigned char* Ieee_std_logic_signed::Add34(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 VB("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(VB, rBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add185(&sum, l, r, rBounds);
  return returnResult(result, VB, s, sum);
}

unsigned char* Ieee_std_logic_signed::Add43(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 VK("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(VK, lBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add209(&sum, l, lBounds, r);
  return returnResult(result, VK, s, sum);
}

unsigned char* Ieee_std_logic_signed::Add51(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                            const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 VS("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(VS, rBounds);
  ZelkConstraints sum;
  const unsigned char* s = IeeeStd_logic_arith->Add217(&sum, l, r, rBounds);
  return returnResult(result, VS, s, sum);
}

// ---- "-" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Subtract59(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // length := max(L'LENGTH, R'LENGTH); result : STD_LOGIC_VECTOR(length - 1 downto 0)
  static Zelk__s4 V10("length", ZelkStandardPkg::Integer, nullptr, true);
  V10.resetValue(ZelkSA::intToMem(Fg(lBounds->length(), rBounds->length())));
  const int32_t length = zelkLoad<int32_t>(V10.value());
  static Zelk__s4 V11("result", slvType(), MKConstr(length - 1, 0, Zelk::Descending), nullptr, true);
  shapeResult(V11, length - 1, 0, Zelk::Descending);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract329(&difference, l, lBounds, r, rBounds);
  return returnResult(result, V11, d, difference);
}

unsigned char* Ieee_std_logic_signed::Subtract67(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, int32_t r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V18("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V18, lBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract369(&difference, l, lBounds, r);
  return returnResult(result, V18, d, difference);
}

unsigned char* Ieee_std_logic_signed::Subtract75(ZelkConstraints* result, int32_t l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 V1g("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(V1g, rBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract377(&difference, l, r, rBounds);
  return returnResult(result, V1g, d, difference);
}

unsigned char* Ieee_std_logic_signed::Subtract83(ZelkConstraints* result, const unsigned char* l,
                                                 const ZelkConstraints* lBounds, unsigned char r) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1o("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1o, lBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract401(&difference, l, lBounds, r);
  return returnResult(result, V1o, d, difference);
}

unsigned char* Ieee_std_logic_signed::Subtract91(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                                                 const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(R'RANGE)
  static Zelk__s4 V1w("result", slvType(), rangeOf(rBounds), nullptr, true);
  shapeResult(V1w, rBounds);
  ZelkConstraints difference;
  const unsigned char* d = IeeeStd_logic_arith->Subtract409(&difference, l, r, rBounds);
  return returnResult(result, V1w, d, difference);
}

// ---- Unary operators -----------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Add97(ZelkConstraints* result, const unsigned char* l,
                                            const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1B("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1B, lBounds);
  ZelkConstraints value;
  const unsigned char* v = IeeeStd_logic_arith->Add445(&value, l, lBounds);
  return returnResult(result, V1B, v, value);
}

unsigned char* Ieee_std_logic_signed::Subtract103(ZelkConstraints* result, const unsigned char* l,
                                                  const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1H("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1H, lBounds);
  ZelkConstraints value;
  const unsigned char* v = IeeeStd_logic_arith->Subtract451(&value, l, lBounds);
  return returnResult(result, V1H, v, value);
}

unsigned char* Ieee_std_logic_signed::G1R(ZelkConstraints* result, const unsigned char* l,
                                          const ZelkConstraints* lBounds) {
  // result : STD_LOGIC_VECTOR(L'RANGE)
  static Zelk__s4 V1S("result", slvType(), rangeOf(lBounds), nullptr, true);
  shapeResult(V1S, lBounds);
  ZelkConstraints value;
  const unsigned char* v = IeeeStd_logic_arith->G7K(&value, l, lBounds);
  return returnResult(result, V1S, v, value);
}

// ---- "*" -----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::Multiply117(ZelkConstraints* result, const unsigned char* l,
                                                  const ZelkConstraints* lBounds, const unsigned char* r,
                                                  const ZelkConstraints* rBounds) {
  // result : STD_LOGIC_VECTOR(L'LENGTH + R'LENGTH - 1 downto 0)
  const int32_t left = lBounds->length() + rBounds->length() - 1;
  static Zelk__s4 V1W("result", slvType(), MKConstr(left, 0, Zelk::Descending), nullptr, true);
  shapeResult(V1W, left, 0, Zelk::Descending);
  ZelkConstraints product;
  const unsigned char* p = IeeeStd_logic_arith->Multiply505(&product, l, lBounds, r, rBounds);
  return returnResult(result, V1W, p, product);
}

// ---- Relational operators ------------------------------------------------------------------

bool Ieee_std_logic_signed::Less125(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                    const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Less537(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::Less133(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Less577(l, lBounds, r);
}

bool Ieee_std_logic_signed::Less141(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Less585(l, r, rBounds);
}

bool Ieee_std_logic_signed::LessEqual149(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                         const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->LessEqual601(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::LessEqual157(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->LessEqual641(l, lBounds, r);
}

bool Ieee_std_logic_signed::LessEqual165(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->LessEqual649(l, r, rBounds);
}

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
  return IeeeStd_logic_arith->GreaterEqual729(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::GreaterEqual205(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->GreaterEqual769(l, lBounds, r);
}

bool Ieee_std_logic_signed::GreaterEqual213(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->GreaterEqual777(l, r, rBounds);
}

bool Ieee_std_logic_signed::Equal221(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                     const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Equal793(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::Equal229(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->Equal833(l, lBounds, r);
}

bool Ieee_std_logic_signed::Equal237(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->Equal841(l, r, rBounds);
}

bool Ieee_std_logic_signed::notEqual245(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                        const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->notEqual857(l, lBounds, r, rBounds);
}

bool Ieee_std_logic_signed::notEqual253(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r) {
  return IeeeStd_logic_arith->notEqual897(l, lBounds, r);
}

bool Ieee_std_logic_signed::notEqual261(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds) {
  return IeeeStd_logic_arith->notEqual905(l, r, rBounds);
}

// ---- Shifts ----------------------------------------------------------------------------------

unsigned char* Ieee_std_logic_signed::G4z(ZelkConstraints* result, const unsigned char* arg,
                                          const ZelkConstraints* argBounds, const unsigned char* count,
                                          const ZelkConstraints* countBounds) {
  // SHL(SIGNED(ARG), UNSIGNED(COUNT))
  ZelkConstraints shifted;
  const unsigned char* s = IeeeStd_logic_arith->GfC(&shifted, arg, argBounds, count, countBounds);
  return ZelkMemPool::returnArray(result, s, shifted);
}

unsigned char* Ieee_std_logic_signed::G4H(ZelkConstraints* result, const unsigned char* arg,
                                          const ZelkConstraints* argBounds, const unsigned char* count,
                                          const ZelkConstraints* countBounds) {
  // SHR(SIGNED(ARG), UNSIGNED(COUNT))
  ZelkConstraints shifted;
  const unsigned char* s = IeeeStd_logic_arith->GfT(&shifted, arg, argBounds, count, countBounds);
  return ZelkMemPool::returnArray(result, s, shifted);
}

// ---- CONV_INTEGER ----------------------------------------------------------------------------

int32_t Ieee_std_logic_signed::G4N(const unsigned char* arg, const ZelkConstraints* argBounds) {
  // variable result : SIGNED(ARG'RANGE); result := SIGNED(ARG); return CONV_INTEGER(result)
  ZelkType* signedType = &IeeeStd_logic_arith->SIGNED;
  static Zelk__s4 V4P("result", signedType, rangeOf(argBounds), nullptr, true);
  V4P.resetType(signedType);
  V4P.resetConstr(argBounds->left(), argBounds->right(), argBounds->direction());
  if (V4P.size() > 0) std::memset(V4P.value(), 0, std::size_t(V4P.size()));
  ZELKMEMARRAYCPY(V4P.value(), V4P.size(), arg, argBounds->length());
  return IeeeStd_logic_arith->Conv_Integer_Signed(V4P.value(), V4P.constraints());
}

// IEEE numeric_std: the package object with its types and constants, and the helpers that its
// subprograms share (variables given their bounds again, array results in transient memory).
#include "ieee/numeric_std.h"

#include <cstring>
#include <new>

Ieee_numeric_std* IeeeNumeric_std = nullptr;

namespace {

constexpr unsigned char F = 0, T = 1;  // BOOLEAN FALSE, TRUE

// clang-format off
// MATCH_TABLE: STD_MATCH of two std_ulogic values, row = left operand.
constexpr unsigned char kMatchTable[81] = {
//  U  X  0  1  Z  W  L  H  -
    F, F, F, F, F, F, F, F, T,   // U
    F, F, F, F, F, F, F, F, T,   // X
    F, F, T, F, F, F, T, F, T,   // 0
    F, F, F, T, F, F, F, T, T,   // 1
    F, F, F, F, F, F, F, F, T,   // Z
    F, F, F, F, F, F, F, F, T,   // W
    F, F, T, F, F, F, T, F, T,   // L
    F, F, F, T, F, F, F, T, T,   // H
    T, T, T, T, T, T, T, T, T};  // -
// clang-format on

constexpr char kCopyrightNotice[] = "Copyright 1995 IEEE. All rights reserved.";
static_assert(sizeof kCopyrightNotice - 1 == 41);

// The value of a null array.
constexpr unsigned char kNoElements[1] = {0};

// A package carries no source line table.
const Zelk::LineNumberTable kNoLines{};

}  // namespace

const ZelkConstraints Ieee_numeric_std::nullRange(0, 1, Zelk::Descending);

Ieee_numeric_std::Ieee_numeric_std(const ZelkString& name)
    : Zelk__s6(false, name, "NUMERIC_STD", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  ZelkEnumType* const stdUlogic = ZelkStdLogic::Std_ulogic;
  ZelkType* const boolean = ZelkStandardPkg::Boolean;
  ZelkType* const stdLogic = &IeeeStd_logic_1164->std_logic;

  new (&copyrightnotice) ZelkStringVar("copyrightnotice", ZelkStandardPkg::String, MKConstr(1, 41, Zelk::Ascending),
                                       kCopyrightNotice, false);
  new (&UNSIGNED) ZelkArrayType("UNSIGNED", "", stdLogic, ZelkStandardPkg::Natural);
  new (&SIGNED) ZelkArrayType("SIGNED", "", stdLogic, ZelkStandardPkg::Natural);
  new (&nau) Zelk__s4("nau", &UNSIGNED, MKConstr(0, 1, Zelk::Descending), nullptr, false);
  ZELKMEMARRAYCPY(nau.value(), nau.size(), kNoElements, 0);
  new (&nas) Zelk__s4("nas", &SIGNED, MKConstr(0, 1, Zelk::Descending), nullptr, false);
  ZELKMEMARRAYCPY(nas.value(), nas.size(), kNoElements, 0);
  new (&no_warning) Zelk__s4("no_warning", boolean, ZelkSA::charToMem(0), false);
  new (&BOOLEAN_TABLEBase) ZelkArrayType("BOOLEAN_TABLEBase", "", boolean, 2, false, static_cast<ZelkType*>(stdUlogic),
                                         static_cast<ZelkType*>(stdUlogic));
  new (&BOOLEAN_TABLE) ZelkArrayType("BOOLEAN_TABLE", "", true, &BOOLEAN_TABLEBase, 2, 0, 8, int32_t(Zelk::Ascending),
                                     0, 8, int32_t(Zelk::Ascending));
  new (&BOOLEAN_TABLESub1) ZelkBitVectorType("BOOLEAN_TABLESub1", "", boolean, stdUlogic);
  new (&match_table) Zelk__s4("match_table", &BOOLEAN_TABLE, nullptr, false);
  ZELKMEMARRAYCPY(match_table.value(), match_table.size(), kMatchTable, int32_t(sizeof kMatchTable));
}

// The members are destroyed in reverse order of declaration, then the region base.
Ieee_numeric_std::~Ieee_numeric_std() = default;

// ---- Helpers shared by the subprograms --------------------------------------------------------

namespace {

// The variable given its type and bounds again; a variable that has them already keeps them
// (type objects and bounds do not change between calls, so the state is the same).
void rebound(Zelk__s4& v, ZelkType* type, int32_t left, int32_t right, int32_t direction) {
  if (v.type() != type) v.resetType(type);
  const ZelkConstraints* c = v.constraints();
  if (!c || c->left() != left || c->right() != right || c->direction() != direction)
    v.resetConstr(left, right, direction);
}

}  // namespace

unsigned char* Ieee_numeric_std::resetVector(Zelk__s4& v, ZelkType* type, int32_t length, unsigned char fill) {
  rebound(v, type, length > 0 ? length - 1 : -1, 0, Zelk::Descending);
  if (v.size() > 0) std::memset(v.value(), fill, std::size_t(v.size()));
  return v.value();
}

unsigned char* Ieee_numeric_std::resetAscending(Zelk__s4& v, ZelkType* type, int32_t length, unsigned char fill) {
  rebound(v, type, 0, length > 0 ? length - 1 : -1, Zelk::Ascending);
  if (v.size() > 0) std::memset(v.value(), fill, std::size_t(v.size()));
  return v.value();
}

void Ieee_numeric_std::setInt(Zelk__s4& v, int32_t x) { zelkStore(v.value(), x); }

unsigned char* Ieee_numeric_std::returnCopy(ZelkConstraints* result, const unsigned char* data,
                                            const ZelkConstraints* bounds) {
  return ZelkMemPool::returnArray(result, data, *bounds);
}

unsigned char* Ieee_numeric_std::returnVector(ZelkConstraints* result, const Zelk__s4& v) {
  return returnCopy(result, v.value(), v.constraints());
}

unsigned char* Ieee_numeric_std::returnNull(ZelkConstraints* result, const Zelk__s4& nullArray) {
  return returnCopy(result, nullArray.value(), nullArray.constraints());
}

unsigned char* Ieee_numeric_std::returnAllX(ZelkConstraints* result, int32_t length) {
  const int32_t n = length > 0 ? length : 0;
  auto* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(n)));
  if (n > 0) std::memset(out, 1, std::size_t(n));
  result->setConstraints(length - 1, 0, Zelk::Descending);
  return out;
}

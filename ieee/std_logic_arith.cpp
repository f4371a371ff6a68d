// IEEE std_logic_arith: the package object, the bit helpers on raw std_ulogic codes, the
// package body's small subprograms (maximum, minimum, metavalue test, binary normalisation,
// result shapes) and the metavalue warning.
#include "ieee/std_logic_arith.h"

#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith_internal.h"

using namespace slarith;

// Builds the package object with its types and two nine-entry lookup tables, and supplies small
// helpers around them. F24 and the vector normalisers consult is_x before reading tbl_binary, and
// answer a metavalue with a warning and 'X'. Normalisers and result-shape functions work in a
// function-local static whose type and range are set again on each call, then pass it to the
// caller through copyOut. The result-shape functions read bounds only, never elements.
Ieee_std_logic_arith* IeeeStd_logic_arith = nullptr;

// reportMetavalueOnce tests and clears this flag; reportMetavalue ignores it.
unsigned char warning1 = 1;

namespace {

// Source path of the unit and its line-number table (empty).
[[maybe_unused]] const char* const filename = "vhdl/src/ieee/std_logic_arith";
const Zelk::LineNumberTable fileLineTable{nullptr, nullptr};

// Bytes of the constant tables, indexed by std_ulogic code.
// clang-format off
//                                       'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'
constexpr unsigned char kTblBinary[9] = {1,  1,  2,  3,  1,  1,  2,  3,  1};  // 'X' 'X' '0' '1' 'X' 'X' '0' '1' 'X'
// Must stay in step with kTblBinary: an entry is 1 here exactly where that table holds 'X'.
constexpr unsigned char kIsX[9] =       {1,  1,  0,  0,  1,  1,  0,  0,  1};  // TRUE for the metavalues
// clang-format on

}  // namespace

namespace slarith {

const char kMetavalueWarning[] =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
// reportMetavalue passes the length as a separate number, so changing the text without its
// constant must stop the build. The 1 taken off is the terminating zero.
static_assert(sizeof(kMetavalueWarning) - 1 == kMetavalueWarningLength);

// Sets the bounds but leaves filling the elements to the caller. A clamped length of 8 gives 7
// downto 0, and 0 gives the null range -1 downto 0.
unsigned char* newVector(ZelkConstraints* result, int64_t n) {
  int32_t len = clampLength(n);
  auto* p = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(std::size_t(len)));
  result->setConstraints(len - 1, 0, Zelk::Descending);
  return p;
}

unsigned char* copyOut(ZelkConstraints* result, const unsigned char* src, const ZelkConstraints& bounds) {
  return ZelkMemPool::returnArray(result, src, bounds);
}

void reportMetavalueOnce() {
  if (warning1) {
    globalKernel.report(kMetavalueWarning, 1);
    warning1 = 0;
  }
}

// Reports on each call: it neither tests nor clears warning1, so it still speaks after
// reportMetavalueOnce has fallen silent.
void reportMetavalue() { globalKernel.report(kMetavalueWarning, kMetavalueWarningLength, 1); }

int32_t setInteger(Zelk__s4& variable, int32_t value) {
  variable.resetValue(ZelkSA::intToMem(value));
  return zelkLoad<int32_t>(variable.value());
}

}  // namespace slarith

// ---- Bit helpers on raw codes ------------------------------------------------------------------

int VrukXor(int a, int b) {
  // The result is a std_ulogic code, not a C truth value: '0' is 2 and so nonzero. The same holds
  // for VrukAnd and VrukOr.
  auto ca = static_cast<unsigned char>(a), cb = static_cast<unsigned char>(b);
  if ((isZero(ca) && isOne(cb)) || (isOne(ca) && isZero(cb))) return k1;
  return k0;
}

int VrukAnd(int a, int b) {
  if (isZero(static_cast<unsigned char>(a)) || isZero(static_cast<unsigned char>(b))) return k0;
  return k1;
}

int VrukOr(int a, int b) {
  if (isOne(static_cast<unsigned char>(a)) || isOne(static_cast<unsigned char>(b))) return k1;
  return k0;
}

// Multiplies in uint32_t because signed overflow is undefined in C++. With a = 2, n = 31 gives
// -2147483648 and n = 32 gives 0.
int VrukExpo(int a, int n) {
  uint32_t r = 1;  // INTEGER arithmetic wraps around
  for (int i = 0; i < n; ++i) r *= static_cast<uint32_t>(a);
  return static_cast<int32_t>(r);
}

// Negation without a carry: keep the right end up to the lowest one and invert the rest. 0110 (6)
// becomes 1010 (-6 in four bits), and 1000 stays 1000. Kept elements retain their codes, so an 'L'
// there stays 'L'.
void VrukTwosComp(unsigned char* buf, int len) {
  int i = len - 1;
  // Up to and including the lowest '1' or 'H', the elements stay.
  while (i >= 0 && !isOne(buf[i])) --i;
  // The first --i steps over the lowest one. If none was found, i is already -1 and nothing
  // changes, as for zero or an empty buffer.
  for (--i; i >= 0; --i) buf[i] = isZero(buf[i]) ? k1 : k0;
}

// ---- Package object ----------------------------------------------------------------------------

Ieee_std_logic_arith::Ieee_std_logic_arith(const ZelkString& name)
    : Zelk__s6(false, name, "std_logic_arith", nullptr, &fileLineTable, Zelk::PackageBlock, 0) {
  // Members are built in dependency order, since later ones take the address of earlier ones:
  // tbl_typeBase, tbl_type, tbl_binary. IeeeStd_logic_1164 is dereferenced here, so that object
  // must exist first.
  new (&UNSIGNED) ZelkArrayType("UNSIGNED", "", &IeeeStd_logic_1164->std_logic, ZelkStandardPkg::Natural);
  new (&SIGNED) ZelkArrayType("SIGNED", "", &IeeeStd_logic_1164->std_logic, ZelkStandardPkg::Natural);
  new (&SMALL_INT) ZelkIntegerType("SMALL_INT", "", 0, 1, Zelk::Ascending, ZelkStandardPkg::Integer);
  new (&tbl_typeBase) ZelkArrayType("tbl_typeBase", "", ZelkStdLogic::Std_ulogic, ZelkStdLogic::Std_ulogic);
  new (&tbl_type) ZelkArrayType("tbl_type", "", &tbl_typeBase, 0, 8, Zelk::Ascending);
  new (&tbl_binary) Zelk__s4("tbl_binary", &tbl_type, nullptr, false);
  copyBytes(tbl_binary.value(), kTblBinary, tbl_binary.size() < 9 ? tbl_binary.size() : 9);
  new (&tbl_mvl9_booleanBase)
      ZelkBitVectorType("tbl_mvl9_booleanBase", "", ZelkStandardPkg::Boolean, ZelkStdLogic::Std_ulogic);
  new (&tbl_mvl9_boolean) ZelkBitVectorType("tbl_mvl9_boolean", "", &tbl_mvl9_booleanBase, 0, 8, Zelk::Ascending);
  new (&is_x) Zelk__s4("is_x", &tbl_mvl9_boolean, nullptr, false);
  copyBytes(is_x.value(), kIsX, is_x.size() < 9 ? is_x.size() : 9);
}

Ieee_std_logic_arith::~Ieee_std_logic_arith() = default;

// ---- Small subprograms of the package body -----------------------------------------------------

int32_t Ieee_std_logic_arith::FP(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t Ieee_std_logic_arith::F15(int32_t a, int32_t b) { return a < b ? a : b; }

// The static len is set from the bounds on each call. An empty vector gives false.
bool Ieee_std_logic_arith::Fd(const unsigned char* v, const ZelkConstraints* vBounds) {
  static Zelk__s4 len("len", ZelkStandardPkg::Integer, nullptr, true);
  int32_t n = setInteger(len, vBounds->length());
  for (int32_t i = 0; i < n; ++i)
    if (!isBinary(v[i])) return true;
  return false;
}

unsigned char Ieee_std_logic_arith::F24(unsigned char a) {
  // The range test comes first because is_x has only nine entries. 'H' (7) gives code 3, while 'Z'
  // (4) warns and gives 'X'.
  if (a > 8 || is_x.value()[a]) {
    reportMetavalue();
    return kX;
  }
  return tbl_binary.value()[a];
}

namespace {

// Binary normalisation of a vector into the static "result" of the given type, with the
// argument's range.
unsigned char* normalise(Ieee_std_logic_arith* pkg, Zelk__s4& result, ZelkType* type, ZelkConstraints* out,
                         const unsigned char* a, const ZelkConstraints* aBounds) {
  // The static still has the shape of the previous call, so type and range are set before its
  // address and size are read.
  result.resetType(type);
  result.resetConstr(aBounds->left(), aBounds->right(), aBounds->direction());
  unsigned char* r = result.value();
  int32_t n = result.size();
  fillBytes(r, kU, n);
  const unsigned char* isx = pkg->is_x.value();
  const unsigned char* binary = pkg->tbl_binary.value();
  for (int32_t i = 0; i < n; ++i) {
    unsigned char c = a[i];
    // One metavalue spoils the whole vector: for '1' 'Z' '0' the '1' already written is replaced
    // and the result is 'X' 'X' 'X'. The break limits this to one warning per vector.
    if (c > 8 || isx[c]) {
      reportMetavalue();
      fillBytes(r, kX, n);
      break;
    }
    r[i] = binary[c];
  }
  return copyOut(out, r, *result.constraints());
}

// Builds a function-local static array variable on the first call.
Zelk__s4 makeStatic(const char* name, ZelkType* type, const ZelkConstraints* bounds) {
  // Without bounds the variable starts with a null range; shapeOfU gives it the real one.
  ZelkConstraints b = bounds ? *bounds : ZelkConstraints(-1, 0, Zelk::Descending);
  return Zelk__s4(name, type, &b, nullptr, true);
}

}  // namespace

// clang-format off
#define SLARITH_NORMALISER(NAME, TYPE)                                                                   \
  unsigned char* Ieee_std_logic_arith::NAME(ZelkConstraints* result, const unsigned char* a,           \
                                            const ZelkConstraints* aBounds) {                         \
    static Zelk__s4 var = makeStatic("result", TYPE, aBounds);                                         \
    return normalise(this, var, TYPE, result, a, aBounds);                                             \
  }

SLARITH_NORMALISER(F2k, &UNSIGNED)
SLARITH_NORMALISER(F2X, &SIGNED)
SLARITH_NORMALISER(F3A, &UNSIGNED)
SLARITH_NORMALISER(F4b, &SIGNED)
SLARITH_NORMALISER(F4P, &IeeeStd_logic_1164->std_logic_vector)
SLARITH_NORMALISER(F5r, &IeeeStd_logic_1164->std_logic_vector)
SLARITH_NORMALISER(F62, &IeeeStd_logic_1164->std_logic_vector)

#undef SLARITH_NORMALISER
// clang-format on

namespace {

// A static "z" of the given type and range, all 'U'.
unsigned char* shapeOfU(Zelk__s4& z, ZelkType* type, ZelkConstraints* out, int32_t left) {
  z.resetType(type);
  z.resetConstr(left, 0, Zelk::Descending);
  fillBytes(z.value(), kU, z.size());
  return copyOut(out, z.value(), *z.constraints());
}

}  // namespace

// Only A'left is used, not A's direction or length; the unnamed parameters are not read. A'left =
// 7 gives eight elements.
unsigned char* Ieee_std_logic_arith::F6G(ZelkConstraints* result, const unsigned char*, const ZelkConstraints* aBounds,
                                         const unsigned char*, const ZelkConstraints*) {
  static Zelk__s4 z = makeStatic("z", &SIGNED, nullptr);
  return shapeOfU(z, &SIGNED, result, aBounds->left());
}

unsigned char* Ieee_std_logic_arith::F6Z(ZelkConstraints* result, const unsigned char*, const ZelkConstraints* aBounds,
                                         const unsigned char*, const ZelkConstraints*) {
  static Zelk__s4 z = makeStatic("z", &UNSIGNED, nullptr);
  return shapeOfU(z, &UNSIGNED, result, aBounds->left());
}

// The sum of the lengths is the width of a full product: 4 and 3 give 6 downto 0, seven elements.
unsigned char* Ieee_std_logic_arith::F7h(ZelkConstraints* result, const unsigned char*, const ZelkConstraints* aBounds,
                                         const unsigned char*, const ZelkConstraints* bBounds) {
  static Zelk__s4 z = makeStatic("z", &SIGNED, nullptr);
  return shapeOfU(z, &SIGNED, result, aBounds->length() + bBounds->length() - 1);
}

unsigned char* Ieee_std_logic_arith::F7G(ZelkConstraints* result, const unsigned char*, const ZelkConstraints* aBounds,
                                         const unsigned char*, const ZelkConstraints* bBounds) {
  static Zelk__s4 z = makeStatic("z", &UNSIGNED, nullptr);
  return shapeOfU(z, &UNSIGNED, result, aBounds->length() + bBounds->length() - 1);
}

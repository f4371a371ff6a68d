// IEEE std_logic_1164: the package object with its types and tables, the resolution function
// and the logical operators on vectors (those on std_ulogic are inline in the header).
#include "ieee/std_logic_1164.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <new>

// Carries out nine-valued logic as byte-table lookups: a two-operand table is a flat run of 81
// codes, and the entry for left code l and right code r sits at 9 * l + r. The tables are parsed
// from text at compile time, and the package constructor copies them into its constants, so it
// must run before an operator or the resolution function is called. Each vector operator picks a
// table, a message and its own static result object, then hands over to vectorOp or vectorNot.
// These reset that object, fill it and return a copy, so the statics carry no value from one call
// to the next.
Ieee_std_logic_1164* IeeeStd_logic_1164 = nullptr;

namespace {

// A table written as the package body writes it, one std_ulogic literal per entry; blanks
// between the entries are skipped.
constexpr unsigned char logicCode(char c) {
  // Gives the position of a literal in std_ulogic's declaration order, which is also the row or
  // column it selects in the tables. The cases must keep that order, since the table layouts and
  // the bare codes used elsewhere (such as 4 for 'Z') depend on it.
  switch (c) {
    case 'U': return 0;
    case 'X': return 1;
    case '0': return 2;
    case '1': return 3;
    case 'Z': return 4;
    case 'W': return 5;
    case 'L': return 6;
    case 'H': return 7;
    case '-': return 8;
    // Reaching a throw during constant evaluation is a compile error, so a mistyped character in
    // one of the constexpr tables stops the build instead of becoming a wrong code.
    default: throw "not a std_ulogic literal";
  }
}

// N is the number of entries wanted and is given by the caller; M is deduced from the literal and
// counts its characters plus the terminating null. The rows of a table are adjacent literals
// joined without a separator, which works because each entry is exactly one character and blanks
// carry no meaning.
template <std::size_t N, std::size_t M>
constexpr std::array<unsigned char, N> logicTable(const char (&text)[M]) {
  std::array<unsigned char, N> t{};
  std::size_t n = 0;
  // The bound i + 1 < M leaves out the terminating null, which logicCode would reject.
  for (std::size_t i = 0; i + 1 < M; ++i) {
    if (text[i] == ' ') continue;
    // Tested before the write, so a surplus entry is reported without indexing past the end of t.
    if (n == N) throw "too many entries";
    t[n++] = logicCode(text[i]);
  }
  // Catches a dropped entry, which would otherwise leave zeros, that is 'U', at the end of the
  // table.
  if (n != N) throw "too few entries";
  return t;
}

// clang-format off
constexpr auto kResolutionTable = logicTable<81>(
//   U X 0 1 Z W L H -
    "U U U U U U U U U"   // U
    "U X X X X X X X X"   // X
    "U X 0 X 0 0 0 0 X"   // 0
    "U X X 1 1 1 1 1 X"   // 1
    "U X 0 1 Z W L H X"   // Z
    "U X 0 1 W W W W X"   // W
    "U X 0 1 L W L W X"   // L
    "U X 0 1 H W W H X"   // H
    "U X X X X X X X X"); // -

// '0' and 'L' force '0' even against 'U'; failing that, 'U' wins over 'X'. Example: '1' and 'H'
// are codes 3 and 7, so the entry is 9 * 3 + 7 = 34, which holds '1'.
constexpr auto kAndTable = logicTable<81>(
//   U X 0 1 Z W L H -
    "U U 0 U U U 0 U U"   // U
    "U X 0 X X X 0 X X"   // X
    "0 0 0 0 0 0 0 0 0"   // 0
    "U X 0 1 X X 0 1 X"   // 1
    "U X 0 X X X 0 X X"   // Z
    "U X 0 X X X 0 X X"   // W
    "0 0 0 0 0 0 0 0 0"   // L
    "U X 0 1 X X 0 1 X"   // H
    "U X 0 X X X 0 X X"); // -

// The mirror image of the "and" table: '1' and 'H' force '1' even against 'U', and 'U' otherwise
// wins over 'X'. '0' or 'L' is entry 9 * 2 + 6 = 24, which holds '0'.
constexpr auto kOrTable = logicTable<81>(
//   U X 0 1 Z W L H -
    "U U U 1 U U U 1 U"   // U
    "U X X 1 X X X 1 X"   // X
    "U X 0 1 X X 0 1 X"   // 0
    "1 1 1 1 1 1 1 1 1"   // 1
    "U X X 1 X X X 1 X"   // Z
    "U X X 1 X X X 1 X"   // W
    "U X 0 1 X X 0 1 X"   // L
    "1 1 1 1 1 1 1 1 1"   // H
    "U X X 1 X X X 1 X"); // -

// No operand value decides the result alone here: a 'U' on either side gives 'U', and otherwise a
// value outside '0', '1', 'L', 'H' gives 'X'. '1' xor 'H' is entry 34, which holds '0'.
constexpr auto kXorTable = logicTable<81>(
//   U X 0 1 Z W L H -
    "U U U U U U U U U"   // U
    "U X X X X X X X X"   // X
    "U X 0 1 X X 0 1 X"   // 0
    "U X 1 0 X X 1 0 X"   // 1
    "U X X X X X X X X"   // Z
    "U X X X X X X X X"   // W
    "U X 0 1 X X 0 1 X"   // L
    "U X 1 0 X X 1 0 X"   // H
    "U X X X X X X X X"); // -

//                                           U X 0 1 Z W L H -
constexpr auto kNotTable   = logicTable<9>("U X 1 0 X X 1 0 X");
// The three conversions treat 'L' as '0' and 'H' as '1' and differ only in what survives: this one
// turns both 'U' and 'Z' into 'X'.
constexpr auto kCvtToX01   = logicTable<9>("X X 0 1 X X 0 1 X");
// Keeps 'Z' but still turns 'U' into 'X'.
constexpr auto kCvtToX01Z  = logicTable<9>("X X 0 1 Z X 0 1 X");
// Keeps 'U' but turns 'Z' into 'X'.
constexpr auto kCvtToUX01  = logicTable<9>("U X 0 1 X X 0 1 X");
// clang-format on

// Builds a table constant: no initial value, then its bytes written into its value buffer
// (with the length test of an array assignment).
template <std::size_t N>
void fillConstant(Zelk__s4& constant, const char* name, ZelkType* type, const std::array<unsigned char, N>& image) {
  // The member was already default-initialised before the constructor body ran; this constructs it
  // again in place with its name and type. The type must be complete by now, because the buffer
  // filled next has to match it in size.
  new (&constant) Zelk__s4(name, type, nullptr, false);
  ZELKMEMARRAYCPY(constant.value(), constant.size(), image.data(), int32_t(N));
}

// The conversion from ZelkEnumType* to ZelkType* happens at this call, so the receiving
// constructor is handed the base pointer type whatever its parameter list looks like.
ZelkType* asType(ZelkType* t) { return t; }

// The mismatch messages of the two-operand vector operators.
constexpr char kAndMessage[] = "arguments of overloaded 'and' operator are not of the same length";
constexpr char kNandMessage[] = "arguments of overloaded 'nand' operator are not of the same length";
constexpr char kOrMessage[] = "arguments of overloaded 'or' operator are not of the same length";
constexpr char kNorMessage[] = "arguments of overloaded 'nor' operator are not of the same length";
constexpr char kXorMessage[] = "arguments of overloaded 'xor' operator are not of the same length";
constexpr char kXnorMessage[] = "arguments of overloaded 'xnor' operator are not of the same length";
// Pins the text lengths, with the null that sizeof counts taken off. Rewording a message means
// changing its number here too.
static_assert(sizeof kAndMessage - 1 == 65 && sizeof kNandMessage - 1 == 66 && sizeof kOrMessage - 1 == 64 &&
              sizeof kNorMessage - 1 == 65 && sizeof kXorMessage - 1 == 65 && sizeof kXnorMessage - 1 == 66);
// Takes the length from the array type, so it accepts a literal or a char array but not a plain
// pointer, and leaves out the terminating null.
template <std::size_t N>
constexpr int32_t len(const char (&)[N]) {
  return int32_t(N - 1);
}

// A package carries no source line table.
const Zelk::LineNumberTable kNoLines{};

}  // namespace

// Constructs the types and constants in dependency order: element types before the arrays that use
// them, and array types before the tables filled through them. Moving a line up past something
// whose address it takes would hand a constructor an object not yet set up.
Ieee_std_logic_1164::Ieee_std_logic_1164(const ZelkString& name)
    : Zelk__s6(false, name, "std_logic_1164", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  // Wherever the types below need std_ulogic they take this shared type object, not the member of
  // that name built a few lines down. The pointer is read once, so it must be set before the
  // package is constructed.
  ZelkEnumType* const stdUlogic = ZelkStdLogic::Std_ulogic;
  ZelkType* const natural = ZelkStandardPkg::Natural;
  // A pointer to a member function needs an object to be called on, which is why each resolved
  // subtype receives this pointer together with `this`.
  const ZelkResolutionFn resolved = static_cast<ZelkResolutionFn>(&Ieee_std_logic_1164::Gx);

  new (&std_ulogic) ZelkEnumType("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");
  new (&std_ulogic_vector) ZelkArrayType("std_ulogic_vector", "", stdUlogic, natural);
  new (&std_logic) ZelkEnumType("std_logic", "", 0, 8, Zelk::Ascending, stdUlogic, &std_ulogic_vector, resolved, this);
  new (&std_logic_vector) ZelkArrayType("std_logic_vector", "", &std_logic, natural);
  // The bounds of the subtypes are literal positions: 1 to 3 is 'X' to '1', an upper bound of 4
  // adds 'Z', and a lower bound of 0 adds 'U'.
  new (&X01) ZelkEnumType("X01", "", 1, 3, Zelk::Ascending, stdUlogic, &std_ulogic_vector, resolved, this);
  new (&X01Z) ZelkEnumType("X01Z", "", 1, 4, Zelk::Ascending, stdUlogic, &std_ulogic_vector, resolved, this);
  new (&UX01) ZelkEnumType("UX01", "", 0, 3, Zelk::Ascending, stdUlogic, &std_ulogic_vector, resolved, this);
  new (&UX01Z) ZelkEnumType("UX01Z", "", 0, 4, Zelk::Ascending, stdUlogic, &std_ulogic_vector, resolved, this);
  new (&stdlogic_1dBase) ZelkArrayType("stdlogic_1dBase", "", stdUlogic, stdUlogic);
  new (&stdlogic_1d) ZelkArrayType("stdlogic_1d", "", &stdlogic_1dBase, 0, 8, Zelk::Ascending);
  new (&stdlogic_tableBase)
      ZelkArrayType("stdlogic_tableBase", "", stdUlogic, 2, false, asType(stdUlogic), asType(stdUlogic));
  // Two dimensions of 0 to 8 give 9 * 9 = 81 elements, the size of the images copied in below.
  new (&stdlogic_table) ZelkArrayType("stdlogic_table", "", false, &stdlogic_tableBase, 2, 0, 8,
                                      int32_t(Zelk::Ascending), 0, 8, int32_t(Zelk::Ascending));
  new (&stdlogic_tableSub1) ZelkArrayType("stdlogic_tableSub1", "", stdUlogic, stdUlogic);
  fillConstant(resolution_table, "resolution_table", &stdlogic_table, kResolutionTable);
  fillConstant(and_table, "and_table", &stdlogic_table, kAndTable);
  fillConstant(or_table, "or_table", &stdlogic_table, kOrTable);
  fillConstant(xor_table, "xor_table", &stdlogic_table, kXorTable);
  fillConstant(not_table, "not_table", &stdlogic_1d, kNotTable);
  new (&logic_x01_tableBase) ZelkArrayType("logic_x01_tableBase", "", &X01, stdUlogic);
  new (&logic_x01_table) ZelkArrayType("logic_x01_table", "", &logic_x01_tableBase, 0, 8, Zelk::Ascending);
  new (&logic_x01z_tableBase) ZelkArrayType("logic_x01z_tableBase", "", &X01Z, stdUlogic);
  new (&logic_x01z_table) ZelkArrayType("logic_x01z_table", "", &logic_x01z_tableBase, 0, 8, Zelk::Ascending);
  new (&logic_ux01_tableBase) ZelkArrayType("logic_ux01_tableBase", "", &UX01, stdUlogic);
  new (&logic_ux01_table) ZelkArrayType("logic_ux01_table", "", &logic_ux01_tableBase, 0, 8, Zelk::Ascending);
  // The entries of each conversion table lie within its element subtype: codes 1 to 3 for X01, 1
  // to 4 for X01Z and 0 to 3 for UX01.
  fillConstant(cvt_to_x01, "cvt_to_x01", &logic_x01_table, kCvtToX01);
  fillConstant(cvt_to_x01z, "cvt_to_x01z", &logic_x01z_table, kCvtToX01Z);
  fillConstant(cvt_to_ux01, "cvt_to_ux01", &logic_ux01_table, kCvtToUX01);
}

// The members are destroyed in reverse order of declaration, then the region base.
Ieee_std_logic_1164::~Ieee_std_logic_1164() = default;

// ---- Resolution ------------------------------------------------------------------------------

unsigned char Ieee_std_logic_1164::Gx(const unsigned char* values, const ZelkConstraints* bounds) {
  // Constructed once, on the first call, and used as the accumulator from then on. Since it keeps
  // the last call's value, it has to be set again before folding.
  static Zelk__s4 Vz("result", ZelkStdLogic::Std_ulogic, nullptr, true);
  unsigned char* result = Vz.value();
  const int32_t n = bounds->length();
  *result = 4;  // 'Z': no driver
  // A single driver keeps its value, '-' included.
  if (n == 1) return values[0];
  // Starting from 'Z' lets the first driver through unchanged, except that '-' becomes 'X'; that
  // is why a lone driver is returned before the loop. With no drivers the loop does not run and
  // 'Z' is returned.
  const unsigned char* table = resolution_table.value();
  // Example with drivers 'L' and 'H': entry 9 * 4 + 6 = 42 gives 'L' (6), then entry 9 * 6 + 7 =
  // 61 gives 'W'.
  for (int32_t k = 0; k < n; ++k) *result = table[9 * *result + values[k]];
  return *result;
}

// ---- Logical operators on vectors ------------------------------------------------------------

unsigned char* Ieee_std_logic_1164::resetResult(Zelk__s4& result, ZelkType* type, int32_t left, int32_t right,
                                                int32_t direction) {
  // The static object still has the bounds of the previous call, perhaps of another width, so type
  // and bounds are set before its size is used.
  result.resetType(type);
  result.resetConstr(left, right, direction);
  // On a length mismatch nothing else writes the elements, so this clearing is what makes that
  // result all 'U'. A null range such as 1 to 0 has no bytes to clear.
  if (result.size() > 0) std::memset(result.value(), 0, std::size_t(result.size()));
  return result.value();
}

// The copy is what lets calls nest: in (a and b) and c the same function runs twice, and the
// second run clears the static object before reading its left operand. Returning the static buffer
// itself would wipe out that operand.
unsigned char* Ieee_std_logic_1164::returnResult(ZelkConstraints* bounds, Zelk__s4& result) {
  return ZelkMemPool::returnArray(bounds, result.value(), *result.constraints());
}

// Serves the six two-operand operators in both vector types. The inverted ones pass not_table as
// `negate`, so "nand" is computed as "and" followed by "not"; the others pass null.
unsigned char* Ieee_std_logic_1164::vectorOp(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds,
                                             const unsigned char* l, const ZelkConstraints* lBounds,
                                             const unsigned char* r, const ZelkConstraints* rBounds,
                                             const unsigned char* table, const unsigned char* negate,
                                             const char* message, int32_t messageLength) {
  const int32_t n = lBounds->length();
  // Sized from the left operand before the lengths are compared, so a mismatch still yields a
  // vector of l'LENGTH elements.
  unsigned char* v = resetResult(result, type, 1, n, Zelk::Ascending);
  // Two empty operands count as equal: the loop is skipped and an empty result is returned.
  if (n == rBounds->length()) {
    // Operands are paired by position from the left, whatever their ranges.
    for (int32_t i = 1; i <= n; ++i) {
      // i is the index in a 1 to LENGTH view of the right operand, while the byte arrays start at
      // 0, hence the i - 1 below.
      ZelkBaseArrayType::checkRangeOfIndexOp(1, rBounds->length(), Zelk::Ascending, i);
      // Both bytes must be codes 0 to 8, as nothing here checks them. For '1' nand 'H', entry 9 *
      // 3 + 7 = 34 gives e = 3 ('1'), and negate[3] gives '0'.
      const unsigned char e = table[9 * l[i - 1] + r[i - 1]];
      v[i - 1] = negate ? negate[e] : e;
    }
  } else {
    // When report returns, control carries on to the common return below.
    globalKernel.report(message, messageLength, 3);
  }
  return returnResult(resultBounds, result);
}

// One lookup per element, with no second operand and so no length test or message. 'L' (6) gives
// '1', while 'Z' (4) gives 'X'.
unsigned char* Ieee_std_logic_1164::vectorNot(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds,
                                              const unsigned char* l, const ZelkConstraints* lBounds) {
  const int32_t n = lBounds->length();
  unsigned char* v = resetResult(result, type, 1, n, Zelk::Ascending);
  const unsigned char* table = not_table.value();
  for (int32_t i = 0; i < n; ++i) v[i] = table[l[i]];
  return returnResult(resultBounds, result);
}

// The static "result" of a vector operator, built on its first call with the bounds
// 1 to l'LENGTH.
#define ZELK_1164_RESULT(V, TYPE) \
  static Zelk__s4 V("result", &TYPE, MKConstr(1, lb->length(), Zelk::Ascending), nullptr, true)

// The pattern the other two-operand functions follow: only the static object, the result type, the
// table, the optional inversion and the message change.
unsigned char* Ieee_std_logic_1164::G1W(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  // The macro reads lb from the enclosing function, so that parameter must keep its name. The
  // bounds given here count only at construction; vectorOp sets them again on each call.
  ZELK_1164_RESULT(V1Z, std_logic_vector);
  return vectorOp(V1Z, &std_logic_vector, result, l, lb, r, rb, and_table.value(), nullptr, kAndMessage,
                  len(kAndMessage));
}
// Uses the same table and message as the std_logic_vector form, but has its own static object with
// its own element type.
unsigned char* Ieee_std_logic_1164::G24(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V27, std_ulogic_vector);
  return vectorOp(V27, &std_ulogic_vector, result, l, lb, r, rb, and_table.value(), nullptr, kAndMessage,
                  len(kAndMessage));
}
// Inverting after the lookup keeps the forcing rule: '0' nand 'U' is '0' from the "and" table,
// then '1'.
unsigned char* Ieee_std_logic_1164::G2c(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2f, std_logic_vector);
  return vectorOp(V2f, &std_logic_vector, result, l, lb, r, rb, and_table.value(), not_table.value(), kNandMessage,
                  len(kNandMessage));
}
unsigned char* Ieee_std_logic_1164::G2k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2n, std_ulogic_vector);
  return vectorOp(V2n, &std_ulogic_vector, result, l, lb, r, rb, and_table.value(), not_table.value(),
                  kNandMessage, len(kNandMessage));
}
// Elements combine independently: "01" or "HZ" gives "11", since '0' or 'H' and '1' or 'Z' are
// both '1'.
unsigned char* Ieee_std_logic_1164::G2u(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2x, std_logic_vector);
  return vectorOp(V2x, &std_logic_vector, result, l, lb, r, rb, or_table.value(), nullptr, kOrMessage,
                  len(kOrMessage));
}
unsigned char* Ieee_std_logic_1164::G2C(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2F, std_ulogic_vector);
  return vectorOp(V2F, &std_ulogic_vector, result, l, lb, r, rb, or_table.value(), nullptr, kOrMessage,
                  len(kOrMessage));
}
// 'U' nor '1' is '0': the "or" table already yields '1', so the unknown operand has no effect.
unsigned char* Ieee_std_logic_1164::G2K(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2N, std_logic_vector);
  return vectorOp(V2N, &std_logic_vector, result, l, lb, r, rb, or_table.value(), not_table.value(), kNorMessage,
                  len(kNorMessage));
}
unsigned char* Ieee_std_logic_1164::G2T(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V2W, std_ulogic_vector);
  return vectorOp(V2W, &std_ulogic_vector, result, l, lb, r, rb, or_table.value(), not_table.value(), kNorMessage,
                  len(kNorMessage));
}
// 'Z' xor 'Z' is 'X', not '0': equal operands cancel only when both carry a '0' or '1' level.
unsigned char* Ieee_std_logic_1164::G31(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V34, std_logic_vector);
  return vectorOp(V34, &std_logic_vector, result, l, lb, r, rb, xor_table.value(), nullptr, kXorMessage,
                  len(kXorMessage));
}
unsigned char* Ieee_std_logic_1164::G39(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V3c, std_ulogic_vector);
  return vectorOp(V3c, &std_ulogic_vector, result, l, lb, r, rb, xor_table.value(), nullptr, kXorMessage,
                  len(kXorMessage));
}
// '1' xnor 'H' goes through '0' to '1'. 'U' and 'X' pass through the inversion unchanged.
unsigned char* Ieee_std_logic_1164::G3h(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V3k, std_logic_vector);
  return vectorOp(V3k, &std_logic_vector, result, l, lb, r, rb, xor_table.value(), not_table.value(), kXnorMessage,
                  len(kXnorMessage));
}
unsigned char* Ieee_std_logic_1164::G3r(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                        const unsigned char* r, const ZelkConstraints* rb) {
  ZELK_1164_RESULT(V3u, std_ulogic_vector);
  return vectorOp(V3u, &std_ulogic_vector, result, l, lb, r, rb, xor_table.value(), not_table.value(),
                  kXnorMessage, len(kXnorMessage));
}
// The unary operators go through vectorNot, which fetches not_table itself, so only the static
// object and the type are chosen here.
unsigned char* Ieee_std_logic_1164::G3x(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb) {
  ZELK_1164_RESULT(V3z, std_logic_vector);
  return vectorNot(V3z, &std_logic_vector, result, l, lb);
}
unsigned char* Ieee_std_logic_1164::G3D(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb) {
  ZELK_1164_RESULT(V3F, std_ulogic_vector);
  return vectorNot(V3F, &std_ulogic_vector, result, l, lb);
}

#undef ZELK_1164_RESULT

// IEEE std_logic_textio: the package object with its character tables, and READ and WRITE of
// STD_ULOGIC, STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR values.
#include "ieee/std_logic_textio.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <new>

#include "ieee/std_logic_1164.h"
#include "std/textio.h"

Ieee_std_logic_textio* IeeeStd_logic_textio = nullptr;

namespace {

// std_ulogic positions, and the tenth literal of MVL9plus.
constexpr unsigned char U = 0, X = 1, L0 = 2, L1 = 3, Z = 4, W = 5, L = 6, H = 7, DC = 8;
constexpr unsigned char ERROR_LIT = 9;
constexpr int32_t ERROR = 2;

// The characters READ recognises, with what char_to_mvl9 and char_to_mvl9plus give for them.
struct CharEntry {
  char c;
  unsigned char mvl9;
  unsigned char mvl9plus;
};
// clang-format off
constexpr CharEntry kRecognised[] = {
//   character  char_to_mvl9  char_to_mvl9plus
    {'U',       U,            U},
    {'X',       X,            X},
    {'0',       L0,           L0},
    {'1',       L1,           L1},
    {'Z',       Z,            Z},
    {'W',       W,            W},
    {'L',       L,            L},
    {'H',       H,            H},
    {'-',       DC,           DC},
};
// any other character
constexpr unsigned char kOtherMvl9 = U;
constexpr unsigned char kOtherMvl9plus = ERROR_LIT;
// clang-format on

// A 256-entry table indexed by the character's position, from the entries above.
constexpr std::array<unsigned char, 256> charTable(unsigned char CharEntry::*column, unsigned char other) {
  std::array<unsigned char, 256> t{};
  for (auto& e : t) e = other;
  for (const CharEntry& e : kRecognised) t[static_cast<unsigned char>(e.c)] = e.*column;
  return t;
}
constexpr auto kCharToMvl9 = charTable(&CharEntry::mvl9, kOtherMvl9);
constexpr auto kCharToMvl9plus = charTable(&CharEntry::mvl9plus, kOtherMvl9plus);

// mvl9_to_char: std_ulogic position p gives the p-th character.
constexpr char kMvl9ToChar[] = "UX01ZWLH-";
static_assert(sizeof kMvl9ToChar - 1 == 9);

// A package carries no source line table.
const Zelk::LineNumberTable kNoLines{};

}  // namespace

Ieee_std_logic_textio::Ieee_std_logic_textio(const ZelkString& name)
    : Zelk__s6(false, name, "STD_LOGIC_TEXTIO", nullptr, &kNoLines, Zelk::PackageBlock, 0) {
  ZelkEnumType* const stdUlogic = ZelkStdLogic::Std_ulogic;
  ZelkEnumType* const character = ZelkStandardPkg::Character;

  new (&MVL9plus) ZelkEnumType("MVL9plus", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-' error");
  new (&char_indexed_by_MVL9Base) ZelkArrayType("char_indexed_by_MVL9Base", "", character, stdUlogic);
  new (&char_indexed_by_MVL9)
      ZelkArrayType("char_indexed_by_MVL9", "", &char_indexed_by_MVL9Base, 0, 8, Zelk::Ascending);
  new (&MVL9_indexed_by_charBase) ZelkArrayType("MVL9_indexed_by_charBase", "", stdUlogic, character);
  new (&MVL9_indexed_by_char)
      ZelkArrayType("MVL9_indexed_by_char", "", &MVL9_indexed_by_charBase, 0, 255, Zelk::Ascending);
  new (&MVL9plus_indexed_by_charBase) ZelkArrayType("MVL9plus_indexed_by_charBase", "", &MVL9plus, character);
  new (&MVL9plus_indexed_by_char)
      ZelkArrayType("MVL9plus_indexed_by_char", "", &MVL9plus_indexed_by_charBase, 0, 255, Zelk::Ascending);
  new (&mvl9_to_char) Zelk__s4("mvl9_to_char", &char_indexed_by_MVL9, kMvl9ToChar, false);
  new (&char_to_mvl9) Zelk__s4("char_to_mvl9", &MVL9_indexed_by_char, nullptr, false);
  ZELKMEMARRAYCPY(char_to_mvl9.value(), char_to_mvl9.size(), kCharToMvl9.data(), int32_t(kCharToMvl9.size()));
  new (&char_to_mvl9plus) Zelk__s4("char_to_mvl9plus", &MVL9plus_indexed_by_char, nullptr, false);
  ZELKMEMARRAYCPY(char_to_mvl9plus.value(), char_to_mvl9plus.size(), kCharToMvl9plus.data(),
                  int32_t(kCharToMvl9plus.size()));
}

// The constants, the array types and MVL9plus go in the reverse order of their construction,
// then the region base.
Ieee_std_logic_textio::~Ieee_std_logic_textio() = default;

// ---- Helpers shared by the operations --------------------------------------------------------

void Ieee_std_logic_textio::reportError(const char* head, const char* tail) {
  const ZelkConstraints headBounds(1, int32_t(std::strlen(head)), Zelk::Ascending);
  const ZelkConstraints tailBounds(1, int32_t(std::strlen(tail)), Zelk::Ascending);
  ZelkConstraints bounds;
  const void* text = ZelkBaseArrayType::conCat(nullptr, &bounds, ZelkStandardPkg::String, 'a',
                                               static_cast<const void*>(head), &headBounds, 'a',
                                               static_cast<const void*>(tail), &tailBounds, 'e');
  globalKernel.report(static_cast<const char*>(text), bounds.length(), ERROR);
}

void Ieee_std_logic_textio::reportError(const char* head, unsigned char c, const char* tail) {
  const ZelkConstraints headBounds(1, int32_t(std::strlen(head)), Zelk::Ascending);
  const ZelkConstraints tailBounds(1, int32_t(std::strlen(tail)), Zelk::Ascending);
  ZelkConstraints bounds;
  const void* text = ZelkBaseArrayType::conCat(nullptr, &bounds, ZelkStandardPkg::String, 'a',
                                               static_cast<const void*>(head), &headBounds, 'c', int(c), 'a',
                                               static_cast<const void*>(tail), &tailBounds, 'e');
  globalKernel.report(static_cast<const char*>(text), bounds.length(), ERROR);
}

void Ieee_std_logic_textio::resetVar(Zelk__s4& var, ZelkType* type, int32_t left, int32_t right,
                                     int32_t direction) {
  var.resetType(type);
  var.resetConstr(left, right, direction);
  var.setDefaultValue();
}

void Ieee_std_logic_textio::resetVar(Zelk__s4& var, ZelkType* type) {
  var.resetType(type);
  var.setDefaultValue();
}

bool Ieee_std_logic_textio::isLiteral(unsigned char c) const { return char_to_mvl9plus.value()[c] != ERROR_LIT; }

// ---- READ of STD_ULOGIC ----------------------------------------------------------------------

// READ (L, VALUE : out STD_ULOGIC)
void Ieee_std_logic_textio::Gh(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE) {
  static Zelk__s4 Vi("c", ZelkStandardPkg::Character, nullptr, true);
  resetVar(Vi, ZelkStandardPkg::Character);
  unsigned char& c = *Vi.value();
  // A null line leaves c at NUL and an exhausted one gives '?': both end the loop.
  do StdTextio->Read8(process, L, c);
  while (isBlank(c));
  if (!isLiteral(c)) {
    VALUE = U;
    reportError("READ(STD_ULOGIC) Error: Character '", c, "' read, expected STD_ULOGIC literal.");
    return;
  }
  VALUE = char_to_mvl9.value()[c];
}

// READ (L, VALUE : out STD_ULOGIC; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::Gt(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD) {
  static Zelk__s4 Vu("c", ZelkStandardPkg::Character, nullptr, true);
  static Zelk__s4 Vv("readok", ZelkStandardPkg::Boolean, nullptr, true);
  resetVar(Vu, ZelkStandardPkg::Character);
  resetVar(Vv, ZelkStandardPkg::Boolean);
  unsigned char& c = *Vu.value();
  unsigned char& readok = *Vv.value();
  do StdTextio->Read7(process, L, c, readok);
  while (readok && isBlank(c));
  if (!readok) {
    GOOD = 0;  // nothing to read: VALUE is left as it was
    return;
  }
  if (!isLiteral(c)) {
    VALUE = U;
    GOOD = 0;
    return;
  }
  VALUE = char_to_mvl9.value()[c];
  GOOD = 1;
}

// ---- READ of STD_ULOGIC_VECTOR ---------------------------------------------------------------

struct Ieee_std_logic_textio::VectorReadVars {
  Zelk__s4& c;  // variable c : character
  ZelkStringVar& s;  // variable s : string (1 to VALUE'length-1)
  Zelk__s4& mv;  // variable mv : std_ulogic_vector (0 to VALUE'length-1)
  Zelk__s4& allu;  // constant allu : std_ulogic_vector (0 to VALUE'length-1) := (others => 'U')
  Zelk__s4* readok;  // variable readok : boolean (the form with GOOD)
};

void Ieee_std_logic_textio::readVector(VectorReadVars& v, Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                       const ZelkConstraints* VALUEbounds, unsigned char* GOOD) {
  const int32_t n = VALUEbounds->length();
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  resetVar(v.c, ZelkStandardPkg::Character);
  resetVar(v.s, ZelkStandardPkg::String, 1, n - 1, Zelk::Ascending);
  resetVar(v.mv, ulogicVector, 0, n - 1, Zelk::Ascending);
  resetVar(v.allu, ulogicVector, 0, n - 1, Zelk::Ascending);
  unsigned char& c = *v.c.value();

  // VALUE := allu, and the report of the form without GOOD.
  auto fail = [&](unsigned char bad) {
    ZELKMEMARRAYCPY(VALUE, n, v.allu.value(), v.allu.size());
    if (GOOD)
      *GOOD = 0;
    else
      reportError("READ(STD_ULOGIC_VECTOR) Error: Character '", bad, "' read, expected STD_ULOGIC literal.");
  };

  if (GOOD) {
    resetVar(*v.readok, ZelkStandardPkg::Boolean);
    unsigned char& readok = *v.readok->value();
    do StdTextio->Read7(process, L, c, readok);
    while (readok && isBlank(c));
    if (!readok) {
      *GOOD = 0;  // nothing to read: VALUE is left as it was
      return;
    }
    if (!isLiteral(c)) return fail(c);  // the rest of the line is not read
    // A null s (one element) reads nothing and leaves readok TRUE.
    StdTextio->Read13(process, L, v.s.getRawData(), v.s.constraints(), readok);
    if (!readok) {
      *GOOD = 0;  // too few characters: VALUE is left as it was
      return;
    }
  } else {
    // A null line leaves c at NUL and an exhausted one gives '?': both fail as invalid.
    do StdTextio->Read8(process, L, c);
    while (isBlank(c));
    if (!isLiteral(c)) return fail(c);
    // Too few characters leave s all NUL, which fails below.
    StdTextio->Read14(process, L, v.s.getRawData(), v.s.constraints());
  }
  const auto* s = reinterpret_cast<const unsigned char*>(v.s.getRawData());
  for (int32_t i = 1; i <= n - 1; ++i)
    if (!isLiteral(s[i - 1])) return fail(s[i - 1]);

  // mv(0) of a null VALUE: no element to fill; the failed index check is reported and VALUE,
  // which has no element, is left alone.
  if (!ZelkBaseArrayType::isIndexInRange(0, n - 1, Zelk::Ascending, 0)) {
    ZelkBaseArrayType::printErrorForIndexCheck(0, n - 1, Zelk::Ascending, 0);
    if (GOOD) *GOOD = 0;
    return;
  }
  unsigned char* mv = v.mv.value();
  const unsigned char* toMvl9 = char_to_mvl9.value();
  mv[0] = toMvl9[c];
  for (int32_t i = 1; i <= n - 1; ++i) mv[i] = toMvl9[s[i - 1]];
  ZELKMEMARRAYCPY(VALUE, n, mv, v.mv.size());
  if (GOOD) *GOOD = 1;
}

// READ (L, VALUE : out STD_ULOGIC_VECTOR)
void Ieee_std_logic_textio::GB(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                               const ZelkConstraints* VALUEbounds) {
  const int32_t n = VALUEbounds->length();
  const ZelkConstraints sBounds(1, n - 1, Zelk::Ascending), mvBounds(0, n - 1, Zelk::Ascending);
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  static Zelk__s4 VC("c", ZelkStandardPkg::Character, nullptr, true);
  static ZelkStringVar VD("s", ZelkStandardPkg::String, &sBounds, nullptr, true);
  static Zelk__s4 VE("mv", ulogicVector, &mvBounds, nullptr, true);
  static Zelk__s4 VF("allu", ulogicVector, &mvBounds, nullptr, true);
  VectorReadVars v{VC, VD, VE, VF, nullptr};
  readVector(v, process, L, VALUE, VALUEbounds, nullptr);
}

// READ (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::GK(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                               const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  const int32_t n = VALUEbounds->length();
  const ZelkConstraints sBounds(1, n - 1, Zelk::Ascending), mvBounds(0, n - 1, Zelk::Ascending);
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  static Zelk__s4 VL("c", ZelkStandardPkg::Character, nullptr, true);
  static ZelkStringVar VM("s", ZelkStandardPkg::String, &sBounds, nullptr, true);
  static Zelk__s4 VN("mv", ulogicVector, &mvBounds, nullptr, true);
  static Zelk__s4 VO("allu", ulogicVector, &mvBounds, nullptr, true);
  static Zelk__s4 VP("readok", ZelkStandardPkg::Boolean, nullptr, true);
  VectorReadVars v{VL, VM, VN, VO, &VP};
  readVector(v, process, L, VALUE, VALUEbounds, &GOOD);
}

// ---- WRITE -----------------------------------------------------------------------------------

// WRITE (L, VALUE : in STD_ULOGIC; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::GZ(Zelk__s7* process, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED,
                               int32_t FIELD) {
  StdTextio->Write4(process, L, mvl9_to_char.value()[VALUE], JUSTIFIED, FIELD);
}

// WRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD): one character per element, left
// element first, no separators.
void Ieee_std_logic_textio::G1b(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  const int32_t n = VALUEbounds->length();
  const ZelkConstraints bounds(1, n, Zelk::Ascending);
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  static ZelkStringVar V1c("s", ZelkStandardPkg::String, &bounds, nullptr, true);
  static Zelk__s4 V1d("m", ulogicVector, &bounds, nullptr, true);
  resetVar(V1c, ZelkStandardPkg::String, 1, n, Zelk::Ascending);
  resetVar(V1d, ulogicVector, 1, n, Zelk::Ascending);
  V1d.resetValue(VALUE);  // alias m : std_ulogic_vector (1 to VALUE'length) is VALUE
  char* s = V1c.getRawData();
  const unsigned char* m = V1d.value();
  const unsigned char* toChar = mvl9_to_char.value();
  for (int32_t i = 1; i <= n; ++i) s[i - 1] = static_cast<char>(toChar[m[i - 1]]);
  StdTextio->Write7(process, L, s, V1c.constraints(), JUSTIFIED, FIELD);
}

// ---- STD_LOGIC_VECTOR ------------------------------------------------------------------------

// READ (L, VALUE : out STD_LOGIC_VECTOR): read into tmp, then VALUE := tmp whatever happened,
// so a read that leaves tmp alone gives all 'U'.
void Ieee_std_logic_textio::G1j(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds) {
  const int32_t n = VALUEbounds->length();
  const ZelkConstraints bounds(n - 1, 0, Zelk::Descending);
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  static Zelk__s4 V1k("tmp", ulogicVector, &bounds, nullptr, true);
  resetVar(V1k, ulogicVector, n - 1, 0, Zelk::Descending);
  GB(process, L, V1k.value(), V1k.constraints());
  ZELKMEMARRAYCPY(VALUE, n, V1k.value(), V1k.size());
}

// READ (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
void Ieee_std_logic_textio::G1u(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char& GOOD) {
  const int32_t n = VALUEbounds->length();
  const ZelkConstraints bounds(n - 1, 0, Zelk::Descending);
  ZelkType* const ulogicVector = &IeeeStd_logic_1164->std_ulogic_vector;
  static Zelk__s4 V1v("tmp", ulogicVector, &bounds, nullptr, true);
  resetVar(V1v, ulogicVector, n - 1, 0, Zelk::Descending);
  GK(process, L, V1v.value(), V1v.constraints(), GOOD);
  ZELKMEMARRAYCPY(VALUE, n, V1v.value(), V1v.size());
}

// WRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
void Ieee_std_logic_textio::G1G(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE,
                                const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED, int32_t FIELD) {
  G1b(process, L, VALUE, VALUEbounds, JUSTIFIED, FIELD);
}

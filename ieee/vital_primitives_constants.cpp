// IEEE VITAL_Primitives: the values of the logic and table constants, written into the package
// object's constants when it is built. Each table is laid out as the package declares it, the
// first index outermost.
#include "ieee/vital_primitives.h"

#include <array>

namespace {

// std_ulogic ('L' and 'H', positions 6 and 7, stand in none of the tables)
constexpr unsigned char U = 0, X = 1, L0 = 2, L1 = 3, Z = 4, W = 5, D = 8;
// EdgeType: '\' falling, '/' rising, 'F' / 'R' from an unknown value to a level, 'f' / 'r' from a
// level to an unknown value, 'x' between unknown values.
constexpr unsigned char eU = 0, eX = 1, e0 = 2, e1 = 3, eFall = 4, eRise = 5, eF = 6, eR = 7, ef = 8, er = 9, ex = 10;
// BOOLEAN
constexpr unsigned char F = 0, T = 1;

// A row of a table indexed by (Enable, Data), for Data U X 0 1 Z W L H -.
using Row = std::array<unsigned char, 9>;
constexpr Row Pass = {U, X, L0, L1, X, X, L0, L1, X};  // the pass-through row
constexpr Row Inv = {U, X, L1, L0, X, X, L1, L0, X};   // the inverting row
constexpr Row AllU = {U, U, U, U, U, U, U, U, U};
constexpr Row AllX = {X, X, X, X, X, X, X, X, X};
constexpr Row AllZ = {Z, Z, Z, Z, Z, Z, Z, Z, Z};

// A 9 x 9 table from its rows, by Enable U X 0 1 Z W L H -.
constexpr std::array<unsigned char, 81> byEnable(const std::array<Row, 9>& rows) {
  std::array<unsigned char, 81> t{};
  for (std::size_t e = 0; e < 9; ++e)
    for (std::size_t d = 0; d < 9; ++d) t[9 * e + d] = rows[e][d];
  return t;
}

}  // namespace

// clang-format off

// InitialEdge: the first edge of an input, from its first value.
const unsigned char Ieee_vital_primitives::kInitialEdge[9] = {
//  U   X   0   1   Z   W   L   H   -
    ex, ex, eF, eR, ex, ex, eF, eR, ex};

// LogicToEdge (previous value, present value).
const unsigned char Ieee_vital_primitives::kLogicToEdge[81] = {
//  U      X      0      1      Z      W      L      H      -
    eU,    ex,    eF,    eR,    ex,    ex,    eF,    eR,    ex,     // U
    ex,    eX,    eF,    eR,    ex,    eX,    eF,    eR,    eX,     // X
    er,    er,    e0,    eRise, er,    er,    e0,    eRise, er,     // 0
    ef,    ef,    eFall, e1,    ef,    ef,    eFall, e1,    ef,     // 1
    ex,    eX,    eF,    eR,    eX,    ex,    eF,    eR,    ex,     // Z
    ex,    eX,    eF,    eR,    ex,    eX,    eF,    eR,    eX,     // W
    er,    er,    e0,    eRise, er,    er,    e0,    eRise, er,     // L
    ef,    ef,    eFall, e1,    ef,    ef,    eFall, e1,    ef,     // H
    ex,    eX,    eF,    eR,    ex,    eX,    eF,    eR,    eX};    // -

// LogicToLevel: the level of a value.
const unsigned char Ieee_vital_primitives::kLogicToLevel[9] = {
//  U   X   0   1   Z   W   L   H   -
    eU, eX, e0, e1, eX, eX, e0, e1, eX};

// The tri-state tables (Enable, Data), a row per Enable value:
//                                                                             U     X     0     1     Z     W     L     H     -
const std::array<unsigned char, 81> Ieee_vital_primitives::kBufif0 = byEnable({AllU, AllX, Pass, AllZ, AllX, AllX, Pass, AllZ, AllX});
const std::array<unsigned char, 81> Ieee_vital_primitives::kBufif1 = byEnable({AllU, AllX, AllZ, Pass, AllX, AllX, AllZ, Pass, AllX});
const std::array<unsigned char, 81> Ieee_vital_primitives::kInvif0 = byEnable({AllU, AllX, Inv,  AllZ, AllX, AllX, Inv,  AllZ, AllX});
const std::array<unsigned char, 81> Ieee_vital_primitives::kInvif1 = byEnable({AllU, AllX, AllZ, Inv,  AllX, AllX, AllZ, Inv,  AllX});

// To_StateChar and To_TruthChar: each symbol's own character, in position order.
const unsigned char Ieee_vital_primitives::kToStateChar[23] = {
    '/', '\\', 'P', 'N', 'r', 'f', 'p', 'n', 'R', 'F', '^', 'v', 'E', 'A', 'D', '*',
    'X', '0', '1', '-', 'B', 'Z', 'S'};
const unsigned char Ieee_vital_primitives::kToTruthChar[6] = {
//  'X'  '0'  '1'  '-'  'B'  'Z'
    'X', '0', '1', '-', 'B', 'Z'};

// TruthTableOutMap, ValidTruthTableInput: by truth symbol.
const unsigned char Ieee_vital_primitives::kTruthTableOutMap[6] = {
//  'X' '0' '1' '-' 'B' 'Z'
    X,  L0, L1, X,  D,  Z};
const unsigned char Ieee_vital_primitives::kValidTruthTableInput[6] = {
//  'X' '0' '1' '-' 'B' 'Z'
    T,  T,  T,  T,  T,  F};

// TruthTableMatch (input value of X01, truth symbol).
const unsigned char Ieee_vital_primitives::kTruthTableMatch[18] = {
//  'X' '0' '1' '-' 'B' 'Z'
    T,  F,  F,  T,  F,  F,    // X
    F,  T,  F,  T,  T,  F,    // 0
    F,  F,  T,  T,  T,  F};   // 1

// StateTableOutMap, ValidStateTableInput, ValidStateTableState: by state symbol.
const unsigned char Ieee_vital_primitives::kStateTableOutMap[23] = {
//  '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'
    D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  D,  X,  L0, L1, X,  D,  Z,  W};
const unsigned char Ieee_vital_primitives::kValidStateTableInput[23] = {
//  '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'
    T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  T,  F,  T};
const unsigned char Ieee_vital_primitives::kValidStateTableState[23] = {
//  '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'
    F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  T,  T,  T,  T,  T,  F,  F};

// StateTableMatch (previous value, present value, state symbol), both values of X01.
const unsigned char Ieee_vital_primitives::kStateTableMatch[207] = {
//  '/' '\' 'P' 'N' 'r' 'f' 'p' 'n' 'R' 'F' '^' 'v' 'E' 'A' 'D' '*' 'X' '0' '1' '-' 'B' 'Z' 'S'
    F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  T,  F,  F,  T,  F,  F,  F,   // X X
    F,  F,  F,  T,  F,  F,  F,  F,  F,  T,  F,  T,  T,  F,  T,  T,  F,  T,  F,  T,  T,  F,  F,   // X 0
    F,  F,  T,  F,  F,  F,  F,  F,  T,  F,  T,  F,  T,  T,  F,  T,  F,  F,  T,  T,  T,  F,  F,   // X 1
    F,  F,  F,  F,  T,  F,  T,  F,  T,  F,  F,  F,  F,  T,  F,  T,  T,  F,  F,  T,  F,  F,  F,   // 0 X
    F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  T,  F,  T,  T,  F,  T,   // 0 0
    T,  F,  T,  F,  F,  F,  T,  F,  T,  F,  F,  F,  F,  F,  F,  T,  F,  F,  T,  T,  T,  F,  F,   // 0 1
    F,  F,  F,  F,  F,  T,  F,  T,  F,  T,  F,  F,  F,  F,  T,  T,  T,  F,  F,  T,  F,  F,  F,   // 1 X
    F,  T,  F,  T,  F,  F,  F,  T,  F,  T,  F,  F,  F,  F,  F,  T,  F,  T,  F,  T,  T,  F,  F,   // 1 0
    F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  F,  T,  T,  T,  F,  T};  // 1 1

// cvt_to_UX01Z and LogicCvtTable: by std_ulogic.
const unsigned char Ieee_vital_primitives::kCvtToUX01Z[9] = {
//  U  X  0   1   Z  W  L   H   -
    U, X, L0, L1, Z, X, L0, L1, X};
const unsigned char Ieee_vital_primitives::kLogicCvtTable[9] = {
    'U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-'};

// clang-format on

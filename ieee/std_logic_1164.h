// IEEE std_logic_1164: the nine-valued logic types, the resolution function of std_logic, the
// logic tables, the logical operators, the conversions, the strength strippers and the edge
// detectors.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// BIT is '0' 0, '1' 1. An array argument is its element bytes (left to right) and its bounds;
// an array result is written into transient memory, its bounds into the record passed first.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Ieee_std_logic_1164 : public Zelk__s6 {
 public:
  explicit Ieee_std_logic_1164(const ZelkString& name);
  ~Ieee_std_logic_1164() override;

  // ---- Types and subtypes -------------------------------------------------------------------
  ZelkEnumType std_ulogic;          // type std_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-')
  ZelkArrayType std_ulogic_vector;  // array (NATURAL range <>) of std_ulogic
  ZelkEnumType std_logic;           // subtype std_logic is resolved std_ulogic
  ZelkArrayType std_logic_vector;   // array (NATURAL range <>) of std_logic
  ZelkEnumType X01;                 // resolved std_ulogic range 'X' to '1'
  ZelkEnumType X01Z;                // resolved std_ulogic range 'X' to 'Z'
  ZelkEnumType UX01;                // resolved std_ulogic range 'U' to '1'
  ZelkEnumType UX01Z;               // resolved std_ulogic range 'U' to 'Z'
  ZelkArrayType stdlogic_1dBase;    // array (std_ulogic range <>) of std_ulogic
  ZelkArrayType stdlogic_1d;        // array (std_ulogic) of std_ulogic
  ZelkArrayType stdlogic_tableBase;  // array (std_ulogic range <>, std_ulogic range <>) of std_ulogic
  ZelkArrayType stdlogic_table;      // array (std_ulogic, std_ulogic) of std_ulogic
  ZelkArrayType stdlogic_tableSub1;
  Zelk__s4 resolution_table;  // stdlogic_table: (value folded so far, next driver)
  Zelk__s4 and_table;         // stdlogic_table: (l, r)
  Zelk__s4 or_table;          // stdlogic_table: (l, r)
  Zelk__s4 xor_table;         // stdlogic_table: (l, r)
  Zelk__s4 not_table;         // stdlogic_1d
  ZelkArrayType logic_x01_tableBase;
  ZelkArrayType logic_x01_table;  // array (std_ulogic) of X01
  ZelkArrayType logic_x01z_tableBase;
  ZelkArrayType logic_x01z_table;  // array (std_ulogic) of X01Z
  ZelkArrayType logic_ux01_tableBase;
  ZelkArrayType logic_ux01_table;  // array (std_ulogic) of UX01
  Zelk__s4 cvt_to_x01;   // logic_x01_table
  Zelk__s4 cvt_to_x01z;  // logic_x01z_table
  Zelk__s4 cvt_to_ux01;  // logic_ux01_table

  // ---- Resolution ---------------------------------------------------------------------------
  // FUNCTION resolved (s : std_ulogic_vector) RETURN std_ulogic
  unsigned char Gx(const unsigned char* values, const ZelkConstraints* bounds);

  // ---- Logical operators on std_ulogic (results in UX01) -------------------------------------
  // One lookup in the package's tables, row = left operand; inline, since clocked and
  // combinational code calls them on every evaluation.
  unsigned char G10(unsigned char l, unsigned char r) { return and_table.value()[9 * l + r]; }  // "and"
  unsigned char G18(unsigned char l, unsigned char r) {                                          // "nand"
    return not_table.value()[and_table.value()[9 * l + r]];
  }
  unsigned char G1g(unsigned char l, unsigned char r) { return or_table.value()[9 * l + r]; }  // "or"
  unsigned char G1q(unsigned char l, unsigned char r) {                                         // "nor"
    return not_table.value()[or_table.value()[9 * l + r]];
  }
  unsigned char G1y(unsigned char l, unsigned char r) { return xor_table.value()[9 * l + r]; }  // "xor"
  unsigned char G1G(unsigned char l, unsigned char r) {                                          // "xnor"
    return not_table.value()[xor_table.value()[9 * l + r]];
  }
  unsigned char G1M(unsigned char l) { return not_table.value()[l]; }  // "not"

  // ---- Logical operators on vectors: result indexed 1 to l'LENGTH ---------------------------
  // std_logic_vector "and"
  unsigned char* G1W(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "and"
  unsigned char* G24(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "nand"
  unsigned char* G2c(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "nand"
  unsigned char* G2k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "or"
  unsigned char* G2u(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "or"
  unsigned char* G2C(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "nor"
  unsigned char* G2K(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "nor"
  unsigned char* G2T(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "xor"
  unsigned char* G31(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "xor"
  unsigned char* G39(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "xnor"
  unsigned char* G3h(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_ulogic_vector "xnor"
  unsigned char* G3r(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                     const unsigned char* r, const ZelkConstraints* rBounds);
  // std_logic_vector "not"
  unsigned char* G3x(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);
  // std_ulogic_vector "not"
  unsigned char* G3D(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);

  // ---- Conversions ---------------------------------------------------------------------------
  // To_bit (s : std_ulogic; xmap : BIT) RETURN BIT
  unsigned char G3M(unsigned char s, unsigned char xmap);
  // To_bitvector (s : std_logic_vector; xmap : BIT) RETURN BIT_VECTOR (s'LENGTH-1 downto 0)
  unsigned char* G3V(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds,
                     unsigned char xmap);
  // To_bitvector (s : std_ulogic_vector; xmap : BIT) RETURN BIT_VECTOR
  unsigned char* G43(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds,
                     unsigned char xmap);
  // To_StdULogic (b : BIT) RETURN std_ulogic
  unsigned char G49(unsigned char b);
  // To_StdLogicVector (b : BIT_VECTOR) RETURN std_logic_vector (b'LENGTH-1 downto 0)
  unsigned char* G4g(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_StdLogicVector (s : std_ulogic_vector) RETURN std_logic_vector
  unsigned char* G4n(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_StdULogicVector (b : BIT_VECTOR) RETURN std_ulogic_vector
  unsigned char* G4u(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_StdULogicVector (s : std_logic_vector) RETURN std_ulogic_vector
  unsigned char* G4A(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);

  // ---- Strength strippers: vector results indexed 1 to the argument's length ---------------
  // To_X01 (s : std_logic_vector) RETURN std_logic_vector
  unsigned char* G4G(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_X01 (s : std_ulogic_vector) RETURN std_ulogic_vector
  unsigned char* G4M(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_X01 (s : std_ulogic) RETURN X01
  unsigned char G4T(unsigned char s) { return cvt_to_x01.value()[s]; }
  // To_X01 (b : BIT_VECTOR) RETURN std_logic_vector
  unsigned char* G4Z(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_X01 (b : BIT_VECTOR) RETURN std_ulogic_vector
  unsigned char* G55(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_X01 (b : BIT) RETURN X01
  unsigned char G5b(unsigned char b);
  // To_X01Z (s : std_logic_vector) RETURN std_logic_vector
  unsigned char* G5h(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_X01Z (s : std_ulogic_vector) RETURN std_ulogic_vector
  unsigned char* G5p(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_X01Z (s : std_ulogic) RETURN X01Z
  unsigned char G5v(unsigned char s) { return cvt_to_x01z.value()[s]; }
  // To_X01Z (b : BIT_VECTOR) RETURN std_logic_vector
  unsigned char* G5B(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_X01Z (b : BIT_VECTOR) RETURN std_ulogic_vector
  unsigned char* G5H(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_X01Z (b : BIT) RETURN X01Z
  unsigned char G5N(unsigned char b);
  // To_UX01 (s : std_logic_vector) RETURN std_logic_vector
  unsigned char* G5U(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_UX01 (s : std_ulogic_vector) RETURN std_ulogic_vector
  unsigned char* G60(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sBounds);
  // To_UX01 (s : std_ulogic) RETURN UX01
  unsigned char G66(unsigned char s) { return cvt_to_ux01.value()[s]; }
  // To_UX01 (b : BIT_VECTOR) RETURN std_logic_vector
  unsigned char* G6c(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_UX01 (b : BIT_VECTOR) RETURN std_ulogic_vector
  unsigned char* G6i(ZelkConstraints* result, const unsigned char* b, const ZelkConstraints* bBounds);
  // To_UX01 (b : BIT) RETURN UX01
  unsigned char G6q(unsigned char b);

  // ---- Edge detection: (signal s : std_ulogic) --------------------------------------------
  // `first` is not read; `offset` is the byte offset of the element in the signal's value.
  // Inline: every clocked process evaluates one on each activation.
  // rising_edge: s'EVENT AND To_X01(s) = '1' AND To_X01(s'LAST_VALUE) = '0'
  // To_X01(c) = '1' holds for '1' and 'H' (codes 3 and 7) alone, To_X01(c) = '0' for '0' and
  // 'L' (2 and 6): what cvt_to_x01 gives, tested without the table.
  bool G6w(Zelk__s1* signal, int32_t, int32_t offset) {
    if (!signal->__f2()) return false;
    if ((signal->value()[offset] | 4) != 7) return false;  // '1'
    return (signal->lastValueAtEvent()[offset] | 4) == 6;  // '0'
  }
  // falling_edge: s'EVENT AND To_X01(s) = '0' AND To_X01(s'LAST_VALUE) = '1'
  bool G6C(Zelk__s1* signal, int32_t, int32_t offset) {
    if (!signal->__f2()) return false;
    if ((signal->value()[offset] | 4) != 6) return false;  // '0'
    return (signal->lastValueAtEvent()[offset] | 4) == 7;  // '1'
  }

  // ---- Is_X ----------------------------------------------------------------------------------
  bool G6I(const unsigned char* s, const ZelkConstraints* sBounds);  // (s : std_ulogic_vector)
  bool G6P(const unsigned char* s, const ZelkConstraints* sBounds);  // (s : std_logic_vector)
  bool G6V(unsigned char s);                                         // (s : std_ulogic)

 private:
  // A vector function's static "result" given its type and bounds again, all bytes zero
  // (every element 'U', or '0' for BIT_VECTOR).
  static unsigned char* resetResult(Zelk__s4& result, ZelkType* type, int32_t left, int32_t right,
                                    int32_t direction);
  // The result copied into transient memory, its bounds written into `bounds`.
  static unsigned char* returnResult(ZelkConstraints* bounds, Zelk__s4& result);
  // The two-operand vector operators: `table` applied by position, then `negate` when given;
  // a length mismatch reports `message` as a FAILURE and leaves the result all 'U'.
  unsigned char* vectorOp(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds, const unsigned char* l,
                          const ZelkConstraints* lBounds, const unsigned char* r, const ZelkConstraints* rBounds,
                          const unsigned char* table, const unsigned char* negate, const char* message,
                          int32_t messageLength);
  // "not" of a vector.
  unsigned char* vectorNot(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds, const unsigned char* l,
                           const ZelkConstraints* lBounds);
  // The conversions with a (L-1 downto 0) result: `map` applied to each element by position.
  // A null map copies; an element beyond the map gives `other`.
  static unsigned char* convertDownto(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds,
                                      const unsigned char* s, const ZelkConstraints* sBounds, const unsigned char* map,
                                      int32_t mapSize, unsigned char other);
  // The strippers with a (1 to L) result: `map` applied to each element by position; an
  // element beyond the map leaves 'U'.
  static unsigned char* convertAscending(Zelk__s4& result, ZelkType* type, ZelkConstraints* resultBounds,
                                         const unsigned char* s, const ZelkConstraints* sBounds,
                                         const unsigned char* map, int32_t mapSize);
};

extern Ieee_std_logic_1164* IeeeStd_logic_1164;

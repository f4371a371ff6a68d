// IEEE STD_LOGIC_UNSIGNED: STD_LOGIC_VECTOR values read as unsigned binary numbers. Every
// operator hands its operands, unchanged and in the VHDL order, to the UNSIGNED overload of
// the same operator in std_logic_arith ("=" and ">" of two vectors to its hand-written
// unsigned routines); the package adds no arithmetic of its own.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// An array argument is its element bytes (left to right) and its bounds; an array result is
// written into transient memory, its bounds into the record passed first. Relational operators
// return the BOOLEAN (false FALSE, true TRUE). Results, metavalue warnings and the handling of
// unequal lengths are std_logic_arith's.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Ieee_std_logic_unsigned : public Zelk__s6 {
 public:
  explicit Ieee_std_logic_unsigned(const ZelkString& name);
  ~Ieee_std_logic_unsigned() override;

  // ---- "+" and "-": SLV stands for STD_LOGIC_VECTOR, SL for STD_LOGIC ----------------------
  // The result of two SLV operands is (max(L'LENGTH, R'LENGTH) - 1 downto 0); with an INTEGER
  // or SL operand it has the range of the SLV operand, bounds and direction unchanged.
  // "+" (SLV, SLV)
  unsigned char* Add17(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       const unsigned char* r, const ZelkConstraints* rBounds);
  // "+" (SLV, INTEGER)
  unsigned char* Add26(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  // "+" (INTEGER, SLV)
  unsigned char* Add34(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "+" (SLV, SL)
  unsigned char* Add43(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       unsigned char r);
  // "+" (SL, SLV)
  unsigned char* Add51(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  // "-" (SLV, SLV)
  unsigned char* Subtract59(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                            const unsigned char* r, const ZelkConstraints* rBounds);
  // "-" (SLV, INTEGER)
  unsigned char* Subtract67(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  // "-" (INTEGER, SLV)
  unsigned char* Subtract75(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "-" (SLV, SL)
  unsigned char* Subtract83(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                            unsigned char r);
  // "-" (SL, SLV)
  unsigned char* Subtract91(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                            const ZelkConstraints* rBounds);

  // ---- Unary "+": the result has the range of the operand ----------------------------------
  unsigned char* Add97(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);

  // ---- "*" (SLV, SLV): result (L'LENGTH + R'LENGTH - 1 downto 0) ----------------------------
  unsigned char* Multiply105(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);

  // ---- Relational operators ------------------------------------------------------------------
  // Vectors of unequal lengths compare as if the shorter were extended on the left with '0'.
  // "<"
  bool Less113(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
               const ZelkConstraints* rBounds);
  bool Less121(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Less129(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "<="
  bool LessEqual137(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds);
  bool LessEqual145(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool LessEqual153(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // ">": of two vectors, a metavalue met before the deciding element gives FALSE, silently.
  bool Greater_StdV_StdV(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                         const ZelkConstraints* rBounds);
  bool Greater169(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Greater177(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // ">="
  bool GreaterEqual185(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool GreaterEqual193(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool GreaterEqual201(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "=": of two vectors, a metavalue in both gives TRUE, in one FALSE, silently.
  bool Equal_StdV_StdV(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool Equal217(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Equal225(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "/=": an operand with a metavalue becomes all 'X', with the once-per-run metavalue warning.
  bool notEqual233(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                   const ZelkConstraints* rBounds);
  bool notEqual241(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool notEqual249(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);

  // ---- Shifts (ARG : SLV; COUNT : SLV), the count read as unsigned ---------------------------
  // The result has the bounds that std_logic_arith gives it: (ARG'LENGTH - 1 downto 0).
  // SHL: '0' fills on the right.
  unsigned char* G4m(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);
  // SHR: '0' fills on the left.
  unsigned char* G4v(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);

  // ---- CONV_INTEGER (ARG : SLV) RETURN INTEGER ------------------------------------------------
  int32_t G4B(const unsigned char* arg, const ZelkConstraints* argBounds);

  // ---- Package body ------------------------------------------------------------------------
  // The larger of two INTEGERs.
  int32_t Fg(int32_t a, int32_t b);
};

extern Ieee_std_logic_unsigned* IeeeStd_logic_unsigned;

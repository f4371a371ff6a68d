// IEEE numeric_std: the array types UNSIGNED and SIGNED of std_logic and their arithmetic,
// relational, shift, rotate, logical and conversion operators.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// A vector is a binary number whose left element is the most significant (for SIGNED, the
// two's-complement sign), whatever the direction of its range; '0' and 'L' read as 0, '1' and
// 'H' as 1, any other element is a metavalue. An array argument is its element bytes (left to
// right) and its bounds; an array result is written into transient memory, its bounds into
// the record passed first. NATURAL and INTEGER operands are 32-bit values; BOOLEAN results
// are false (FALSE) or true (TRUE).
//
// Operators map their operands with TO_01 first: a metavalue anywhere gives a result of 'X'
// elements (arithmetic) or a warning and a fixed answer (relational). A null operand gives
// the null vector NAU or NAS, range (0 downto 1). Every warning is reported each time its
// condition holds.
#pragma once

#include <cstdint>

#include "ieee/std_logic_1164.h"
#include "kernel/zelk.h"

class Ieee_numeric_std : public Zelk__s6 {
 public:
  explicit Ieee_numeric_std(const ZelkString& name);
  ~Ieee_numeric_std() override;

  // ---- Types and constants --------------------------------------------------------------
  ZelkStringVar copyrightnotice;        // STRING(1 to 41): the publisher's rights notice
  ZelkArrayType UNSIGNED;               // array (NATURAL range <>) of std_logic
  ZelkArrayType SIGNED;                 // array (NATURAL range <>) of std_logic
  Zelk__s4 nau;                         // NAU: UNSIGNED (0 downto 1), no elements
  Zelk__s4 nas;                         // NAS: SIGNED (0 downto 1), no elements
  Zelk__s4 no_warning;                  // NO_WARNING: BOOLEAN FALSE (read by nobody)
  ZelkArrayType BOOLEAN_TABLEBase;      // array (std_ulogic range <>, std_ulogic range <>) of BOOLEAN
  ZelkArrayType BOOLEAN_TABLE;          // array (std_ulogic, std_ulogic) of BOOLEAN
  ZelkBitVectorType BOOLEAN_TABLESub1;  // its row type
  Zelk__s4 match_table;                 // MATCH_TABLE: entry (l, r) at byte 9 * l + r

  // ---- Local subprograms of the package body ---------------------------------------------
  int32_t FG(int32_t left, int32_t right);  // MAX
  int32_t FX(int32_t left, int32_t right);  // MIN
  int32_t F1b(int32_t arg);                 // SIGNED_NUM_BITS: length of the shortest SIGNED holding arg
  int32_t F1N(int32_t arg);                 // UNSIGNED_NUM_BITS: length of the shortest UNSIGNED holding arg
  // ADD_UNSIGNED and ADD_SIGNED (L, R; C: carry in): (L'LENGTH-1 downto 0), the carry out dropped.
  unsigned char* F2k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb, unsigned char c);
  unsigned char* F3A(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb, unsigned char c);
  // The shift and rotate kernels on STD_LOGIC_VECTOR (ARG; COUNT: NATURAL).
  unsigned char* F7e(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // XSLL
  unsigned char* F7V(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // XSRL
  unsigned char* F8B(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // XSRA
  unsigned char* F9E(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // XROL
  unsigned char* FaA(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // XROR
  // Comparisons of equal-length '0'/'1' vectors.
  bool Fbw(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // UNSIGNED_EQUAL
  bool FbN(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // SIGNED_EQUAL
  bool Fc2(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // UNSIGNED_LESS
  bool Fcj(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // SIGNED_LESS
  bool Fd8(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // UNSIGNED_LESS_OR_EQUAL
  bool Fdr(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // SIGNED_LESS_OR_EQUAL
  // procedure DIVMOD (NUM, XDENOM: UNSIGNED; XQUOT, XREMAIN: out UNSIGNED): restoring division
  // of two '0'/'1' vectors; the quotient and remainder are resized into the out parameters.
  void F4P(Zelk__s7* process, const unsigned char* num, const ZelkConstraints* numb, const unsigned char* xdenom,
           const ZelkConstraints* xdenomb, unsigned char* xquot, const ZelkConstraints* xquotb, unsigned char* xremain,
           const ZelkConstraints* xremainb);

  // ---- Arithmetic operators: (result bounds, operands in VHDL order) ------------------------
  // "abs" and unary "-" of a SIGNED.
  unsigned char* Gx(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb);
  unsigned char* Subtract37(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb);
  // "+": UNSIGNED, UNSIGNED and SIGNED, SIGNED give MAX(L'LENGTH, R'LENGTH) elements; with an
  // integer operand, the vector's length.
  unsigned char* Add46(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                       const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Add54(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                       const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Add63(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Add71(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Add80(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Add88(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  // "-"
  unsigned char* Subtract96(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                            const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Subtract104(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                             const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Subtract112(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Subtract120(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Subtract128(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Subtract136(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  // "*": L'LENGTH + R'LENGTH elements; with an integer operand, twice the vector's length.
  unsigned char* Multiply144(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                             const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Multiply152(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                             const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Multiply160(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Multiply168(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Multiply176(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Multiply184(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  // "/": the left vector's length (with an integer left operand, the right vector's).
  unsigned char* Divide192(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                           const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Divide200(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                           const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Divide208(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Divide216(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* Divide224(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* Divide232(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  // "rem": the right vector's length (with an integer right operand, the left vector's).
  unsigned char* G44(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb);
  unsigned char* G4c(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb);
  unsigned char* G4k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* G4u(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* G4C(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* G4K(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  // "mod": as "rem"; the result takes the sign of the right operand.
  unsigned char* G4T(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb);
  unsigned char* G51(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                     const ZelkConstraints* rb);
  unsigned char* G59(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* G5h(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* G5r(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  unsigned char* G5z(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);

  // ---- Relational operators ----------------------------------------------------------------
  // Mixes in declaration order: (UNSIGNED, UNSIGNED), (SIGNED, SIGNED), (NATURAL, UNSIGNED),
  // (INTEGER, SIGNED), (UNSIGNED, NATURAL), (SIGNED, INTEGER).
#define ZELK_NSTD_RELATIONAL(OP, A, B, C, D, E, F)                                                                  \
  bool OP##A(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb); \
  bool OP##B(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb); \
  bool OP##C(int32_t l, const unsigned char* r, const ZelkConstraints* rb);                                         \
  bool OP##D(int32_t l, const unsigned char* r, const ZelkConstraints* rb);                                         \
  bool OP##E(const unsigned char* l, const ZelkConstraints* lb, int32_t r);                                         \
  bool OP##F(const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  ZELK_NSTD_RELATIONAL(Greater, 336, 344, 352, 360, 368, 376)
  ZELK_NSTD_RELATIONAL(Less, 384, 392, 400, 408, 416, 424)
  ZELK_NSTD_RELATIONAL(LessEqual, 432, 440, 448, 456, 464, 472)
  ZELK_NSTD_RELATIONAL(GreaterEqual, 480, 488, 496, 504, 512, 520)
  ZELK_NSTD_RELATIONAL(Equal, 528, 536, 544, 552, 560, 568)
  ZELK_NSTD_RELATIONAL(notEqual, 576, 584, 592, 600, 608, 616)
#undef ZELK_NSTD_RELATIONAL

  // ---- Shifts and rotations: (result bounds, ARG, COUNT), ARG'LENGTH elements ----------------
  unsigned char* GaA(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // SHIFT_LEFT (UNSIGNED; NATURAL)
  unsigned char* GaI(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // SHIFT_RIGHT (UNSIGNED; NATURAL)
  unsigned char* GaR(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // SHIFT_LEFT (SIGNED; NATURAL)
  // SHIFT_RIGHT (SIGNED; NATURAL): arithmetic; a count of 0 or an ARG of one element gives ARG
  // with its own bounds.
  unsigned char* GaZ(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb, int32_t count);
  unsigned char* Gb7(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ROTATE_LEFT (UNSIGNED; NATURAL)
  unsigned char* Gbf(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ROTATE_RIGHT (UNSIGNED; NATURAL)
  unsigned char* Gbp(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ROTATE_LEFT (SIGNED; NATURAL)
  unsigned char* Gbx(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ROTATE_RIGHT (SIGNED; NATURAL)
  // sll, srl, rol, ror with an INTEGER count: a negative count goes the other way. sll and srl
  // of a SIGNED are logical shifts.
  unsigned char* GbF(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // sll (UNSIGNED)
  unsigned char* GbN(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // sll (SIGNED)
  unsigned char* GbW(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // srl (UNSIGNED)
  unsigned char* Gc4(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // srl (SIGNED)
  unsigned char* Gcc(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // rol (UNSIGNED)
  unsigned char* Gck(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // rol (SIGNED)
  unsigned char* Gcu(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ror (UNSIGNED)
  unsigned char* GcC(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb,
                     int32_t count);  // ror (SIGNED)

  // ---- Conversions ---------------------------------------------------------------------------
  // RESIZE (ARG: SIGNED; NEW_SIZE): sign extension, or the sign and the low-order elements.
  unsigned char* GcK(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb, int32_t newSize);
  // RESIZE (ARG: UNSIGNED; NEW_SIZE): zero extension, or the low-order elements.
  unsigned char* GcT(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argb, int32_t newSize);
  int32_t GcZ(const unsigned char* arg, const ZelkConstraints* argb);      // TO_INTEGER (UNSIGNED)
  int32_t Gd5(const unsigned char* arg, const ZelkConstraints* argb);      // TO_INTEGER (SIGNED)
  unsigned char* Gdd(ZelkConstraints* result, int32_t arg, int32_t size);  // TO_UNSIGNED (ARG, SIZE: NATURAL)
  unsigned char* Gdm(ZelkConstraints* result, int32_t arg, int32_t size);  // TO_SIGNED (ARG: INTEGER; SIZE)

  // ---- Logical operators: (L'LENGTH-1 downto 0), through the std_logic_vector operators ------
  unsigned char* Gdt(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb);  // "not" UNSIGNED
#define ZELK_NSTD_LOGICAL(NAME)                                                                   \
  unsigned char* NAME(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, \
                      const unsigned char* r, const ZelkConstraints* rb);
  ZELK_NSTD_LOGICAL(GdB)                                                                           // "and" UNSIGNED
  ZELK_NSTD_LOGICAL(GdJ)                                                                           // "or" UNSIGNED
  ZELK_NSTD_LOGICAL(GdS)                                                                           // "nand" UNSIGNED
  ZELK_NSTD_LOGICAL(Ge0)                                                                           // "nor" UNSIGNED
  ZELK_NSTD_LOGICAL(Ge8)                                                                           // "xor" UNSIGNED
  ZELK_NSTD_LOGICAL(Geg)                                                                           // "xnor" UNSIGNED
  unsigned char* Gen(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb);  // "not" SIGNED
  ZELK_NSTD_LOGICAL(Gew)                                                                           // "and" SIGNED
  ZELK_NSTD_LOGICAL(GeE)                                                                           // "or" SIGNED
  ZELK_NSTD_LOGICAL(GeM)                                                                           // "nand" SIGNED
  ZELK_NSTD_LOGICAL(GeV)                                                                           // "nor" SIGNED
  ZELK_NSTD_LOGICAL(Gf3)                                                                           // "xor" SIGNED
  ZELK_NSTD_LOGICAL(Gfb)                                                                           // "xnor" SIGNED
#undef ZELK_NSTD_LOGICAL

  // ---- STD_MATCH: '-' matches anything; '0'/'L' and '1'/'H' match each other -----------------
  bool Gfk(unsigned char l, unsigned char r);  // (STD_ULOGIC, STD_ULOGIC)
  bool Gfu(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // UNSIGNED
  bool GfC(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // SIGNED
  bool GfL(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // STD_LOGIC_VECTOR
  bool GfV(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
           const ZelkConstraints* rb);  // STD_ULOGIC_VECTOR

  // ---- TO_01 (S; XMAP): 'L' as '0', 'H' as '1'; any other metavalue makes every element XMAP --
  unsigned char* Gg3(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                     unsigned char xmap);  // UNSIGNED
  unsigned char* Ggb(ZelkConstraints* result, const unsigned char* s, const ZelkConstraints* sb,
                     unsigned char xmap);  // SIGNED

 private:
  enum class Relation { Greater, Less, LessEqual, GreaterEqual, Equal, NotEqual };
  enum class DivOp { Quotient, Remainder, Modulus };

  // The range (0 downto 1) with which vector variables are first built.
  static const ZelkConstraints nullRange;

  // A vector variable given its type and the bounds (length-1 downto 0) again, every element
  // `fill`; returns its value bytes. A length below 1 gives the null range (-1 downto 0).
  static unsigned char* resetVector(Zelk__s4& v, ZelkType* type, int32_t length, unsigned char fill);
  // The same with the bounds (0 to length-1), or (0 to -1).
  static unsigned char* resetAscending(Zelk__s4& v, ZelkType* type, int32_t length, unsigned char fill);
  static void setInt(Zelk__s4& v, int32_t x);
  // A copy of the variable in transient memory, with its bounds.
  static unsigned char* returnVector(ZelkConstraints* result, const Zelk__s4& v);
  // A copy of the bytes in transient memory with the given bounds.
  static unsigned char* returnCopy(ZelkConstraints* result, const unsigned char* data, const ZelkConstraints* bounds);
  // NAU or NAS: no elements, bounds (0 downto 1).
  static unsigned char* returnNull(ZelkConstraints* result, const Zelk__s4& nullArray);
  // `length` elements 'X', bounds (length-1 downto 0).
  static unsigned char* returnAllX(ZelkConstraints* result, int32_t length);

  // What the operator families do differently for UNSIGNED and SIGNED.
  ZelkType* typeOf(bool isSigned) { return isSigned ? static_cast<ZelkType*>(&SIGNED) : &UNSIGNED; }
  const Zelk__s4& nullOf(bool isSigned) const { return isSigned ? nas : nau; }
  // TO_01 (V, 'X').
  unsigned char* to01X(bool isSigned, ZelkConstraints* result, const unsigned char* v, const ZelkConstraints* vb);
  unsigned char* resize(bool isSigned, ZelkConstraints* result, const unsigned char* v, const ZelkConstraints* vb,
                        int32_t newSize);
  // TO_UNSIGNED or TO_SIGNED.
  unsigned char* toVector(bool isSigned, ZelkConstraints* result, int32_t arg, int32_t size);
  // UNSIGNED_NUM_BITS or SIGNED_NUM_BITS.
  int32_t numBits(bool isSigned, int32_t arg) { return isSigned ? F1b(arg) : F1N(arg); }

  // Shared bodies of the operator families; each member passes its own static objects.
  unsigned char* to01(Zelk__s4& resultVar, Zelk__s4& badElement, ZelkType* type, const Zelk__s4& nullArray,
                      const char* nullMessage, int32_t nullMessageLength, ZelkConstraints* result,
                      const unsigned char* s, const ZelkConstraints* sb, unsigned char xmap);
  unsigned char* addUnsignedOrSigned(Zelk__s4& lLeft, Zelk__s4& resultVar, Zelk__s4& cbit, ZelkType* type,
                                     ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                                     const unsigned char* r, const ZelkConstraints* rb, unsigned char c);
  unsigned char* addOrSubtract(bool isSigned, bool subtract, Zelk__s4& size, Zelk__s4& l01, Zelk__s4& r01,
                               ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb,
                               const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* multiply(bool isSigned, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& xl, Zelk__s4& xr,
                          Zelk__s4& resultVar, Zelk__s4& adval, ZelkConstraints* result, const unsigned char* l,
                          const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb);
  unsigned char* divideUnsigned(DivOp op, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& xl, Zelk__s4& xr, Zelk__s4& fquot,
                                Zelk__s4& fremain, ZelkConstraints* result, const unsigned char* l,
                                const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb);
  // "/", "rem" and "mod" with an integer right operand (the vector on the left).
  unsigned char* divideByInteger(bool isSigned, DivOp op, Zelk__s4& rLength, Zelk__s4& xr, Zelk__s4& xrem,
                                 ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lb, int32_t r);
  // "/", "rem" and "mod" with an integer left operand (the vector on the right).
  unsigned char* divideInteger(bool isSigned, DivOp op, bool nullTest, Zelk__s4& lLength, Zelk__s4& xl, Zelk__s4& xrem,
                               ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rb);
  // The two-vector "/", "rem" or "mod" of the type.
  unsigned char* divOp(bool isSigned, DivOp op, ZelkConstraints* result, const unsigned char* l,
                       const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb);
  // Whether the elements of v above its low `keep` elements differ from the extension of the
  // kept part (all '0' for UNSIGNED, copies of the kept sign for SIGNED): the truncation test
  // of the integer forms of "/", "rem" and "mod". v has the bounds (length-1 downto 0).
  bool truncates(bool isSigned, const unsigned char* v, int32_t length, int32_t keep);

  bool compareVectors(Relation op, bool isSigned, Zelk__s4& lLeft, Zelk__s4& rLeft, Zelk__s4& size, Zelk__s4& l01,
                      Zelk__s4& r01, const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r,
                      const ZelkConstraints* rb);
  bool compareWithInteger(Relation op, bool isSigned, bool integerOnLeft, Zelk__s4& vLeft, Zelk__s4& v01,
                          int32_t integer, const unsigned char* v, const ZelkConstraints* vb);
  // The operator on two vectors of equal length holding '0' and '1' only.
  bool relate(Relation op, bool isSigned, const unsigned char* a, const ZelkConstraints* ab, const unsigned char* b,
              const ZelkConstraints* bb);

  // A two-operand std_logic_vector operator of std_logic_1164.
  using VectorOp = unsigned char* (Ieee_std_logic_1164::*)(ZelkConstraints*, const unsigned char*,
                                                           const ZelkConstraints*, const unsigned char*,
                                                           const ZelkConstraints*);
  unsigned char* logical(Zelk__s4& resultVar, ZelkType* type, ZelkConstraints* result, const unsigned char* l,
                         const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb, VectorOp op);
  unsigned char* logicalNot(Zelk__s4& resultVar, ZelkType* type, ZelkConstraints* result, const unsigned char* l,
                            const ZelkConstraints* lb);
  bool stdMatch(const unsigned char* l, const ZelkConstraints* lb, const unsigned char* r, const ZelkConstraints* rb);

  // A named shift or rotate function: the null vector for a null ARG, else the kernel's result
  // copied once more.
  using ShiftKernel = unsigned char* (Ieee_numeric_std::*)(ZelkConstraints*, const unsigned char*,
                                                           const ZelkConstraints*, int32_t);
  unsigned char* shiftNamed(ShiftKernel kernel, const Zelk__s4& nullArray, ZelkConstraints* result,
                            const unsigned char* arg, const ZelkConstraints* argb, int32_t count);
  // A shift or rotate operator: `positive` for COUNT >= 0, `negative` with -COUNT otherwise.
  using ShiftFunction = ShiftKernel;
  unsigned char* shiftOperator(ShiftFunction positive, ShiftFunction negative, bool rotate, ZelkConstraints* result,
                               const unsigned char* arg, const ZelkConstraints* argb, int32_t count);
  // The rotate kernels: byte k of the result is byte (k + shift) mod n of ARG.
  unsigned char* rotate(bool left, Zelk__s4& argL, Zelk__s4& resultVar, Zelk__s4& countm, ZelkConstraints* result,
                        const unsigned char* arg, const ZelkConstraints* argb, int32_t count);
};

extern Ieee_numeric_std* IeeeNumeric_std;

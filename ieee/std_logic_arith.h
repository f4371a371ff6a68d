// IEEE std_logic_arith: the array types UNSIGNED and SIGNED with their arithmetic ("+", "-",
// "*", unary "+" and "-", ABS), relational, shift and conversion operators.
//
// std_ulogic values are one byte holding the literal's position:
//   'U' 0, 'X' 1, '0' 2, '1' 3, 'Z' 4, 'W' 5, 'L' 6, 'H' 7, '-' 8.
// A vector is read as a number whose left element is the most significant, whatever the
// direction of its range; '0' and 'L' read as 0, '1' and 'H' as 1, every other code is a
// metavalue. An array argument is its element bytes (left to right) and its bounds; an array
// result is written into transient memory, its bounds into the record passed first.
// Relational operators return the BOOLEAN (false FALSE, true TRUE).
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

// Once-per-run flag of the metavalue warning: set when the program starts; the hand-written
// routines (Mult_Signed, Mult_Unsigned, the conversions to INTEGER and the four resizing
// conversions) report the warning only while it is set, and clear it when they do.
extern unsigned char warning1;

// Free helpers on raw std_ulogic codes, used by the hand-written arithmetic routines.
// XOR on binary readings: '1' when exactly one of a, b reads 1 and the other 0, else '0'
// (a metavalue in either gives '0').
int VrukXor(int a, int b);
// AND: '0' when a or b reads 0, else '1' (a metavalue counts as 1).
int VrukAnd(int a, int b);
// OR: '1' when a or b reads 1, else '0' (a metavalue counts as 0).
int VrukOr(int a, int b);
// INTEGER a ** n in wrap-around arithmetic; 1 for n <= 0.
int VrukExpo(int a, int n);
// Negates in place the len codes at buf as a two's-complement number (left element most
// significant); a metavalue left of the lowest '1'/'H' becomes '0'.
void VrukTwosComp(unsigned char* buf, int len);

class Ieee_std_logic_arith : public Zelk__s6 {
 public:
  explicit Ieee_std_logic_arith(const ZelkString& name);
  ~Ieee_std_logic_arith() override;

  // ---- Types and constants --------------------------------------------------------------
  ZelkArrayType UNSIGNED;                  // array (NATURAL range <>) of std_logic
  ZelkArrayType SIGNED;                    // array (NATURAL range <>) of std_logic
  ZelkIntegerType SMALL_INT;               // integer range 0 to 1
  ZelkArrayType tbl_typeBase;              // array (std_ulogic range <>) of std_ulogic
  ZelkArrayType tbl_type;                  // array (std_ulogic) of std_ulogic
  Zelk__s4 tbl_binary;                     // tbl_type: binary reading of each code, else 'X'
  ZelkBitVectorType tbl_mvl9_booleanBase;  // array (std_ulogic range <>) of BOOLEAN
  ZelkBitVectorType tbl_mvl9_boolean;      // array (std_ulogic) of BOOLEAN
  Zelk__s4 is_x;                           // tbl_mvl9_boolean: TRUE for the metavalues

  // ---- Local subprograms of the package body ---------------------------------------------
  int32_t FP(int32_t a, int32_t b);   // max
  int32_t F15(int32_t a, int32_t b);  // min
  // TRUE when the vector holds a metavalue.
  bool Fd(const unsigned char* v, const ZelkConstraints* vBounds);
  // Binary normalisation of one element: '0', '1', or 'X' with the metavalue warning.
  unsigned char F24(unsigned char a);
  // Binary normalisation of a vector, keeping its range: '0'/'1' elements, or all 'X' with
  // the metavalue warning. The seven differ in their result type only.
  unsigned char* F2k(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // UNSIGNED
  unsigned char* F2X(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // SIGNED
  unsigned char* F3A(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // UNSIGNED
  unsigned char* F4b(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // SIGNED
  unsigned char* F4P(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // SLV
  unsigned char* F5r(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // SLV
  unsigned char* F62(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds);  // SLV
  // Result-shape functions: a vector of 'U'.
  // SIGNED (A'left downto 0)
  unsigned char* F6G(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                     const unsigned char* b, const ZelkConstraints* bBounds);
  // UNSIGNED (A'left downto 0)
  unsigned char* F6Z(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                     const unsigned char* b, const ZelkConstraints* bBounds);
  // SIGNED (A'length + B'length - 1 downto 0)
  unsigned char* F7h(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                     const unsigned char* b, const ZelkConstraints* bBounds);
  // UNSIGNED (A'length + B'length - 1 downto 0)
  unsigned char* F7G(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                     const unsigned char* b, const ZelkConstraints* bBounds);

  // ---- Arithmetic kernels: result (n - 1 downto 0) ----------------------------------------
  // A + B and A - B with n = A'length (A and B of equal length, each all binary or all 'X');
  // the carry out is dropped.
  unsigned char* Plus_Unsigned(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                               const unsigned char* b, const ZelkConstraints* bBounds);
  unsigned char* Plus_Signed(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                             const unsigned char* b, const ZelkConstraints* bBounds);
  unsigned char* Minus_Unsigned(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                                const unsigned char* b, const ZelkConstraints* bBounds);
  unsigned char* Minus_Signed(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                              const unsigned char* b, const ZelkConstraints* bBounds);
  // A * B with n = A'length + B'length.
  unsigned char* Mult_Unsigned(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                               const unsigned char* b, const ZelkConstraints* bBounds);
  unsigned char* Mult_Signed(ZelkConstraints* result, const unsigned char* a, const ZelkConstraints* aBounds,
                             const unsigned char* b, const ZelkConstraints* bBounds);

  // ---- "+" --------------------------------------------------------------------------------
  // Operand types (L, R) -> result; the second name of each pair returns STD_LOGIC_VECTOR.
  // (UNSIGNED, UNSIGNED) -> UNSIGNED
  unsigned char* Add30(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add129(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, SIGNED) -> SIGNED
  unsigned char* Add39(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add137(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, SIGNED) -> SIGNED
  unsigned char* Add47(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add145(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, UNSIGNED) -> SIGNED
  unsigned char* Add55(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add153(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, INTEGER) -> UNSIGNED
  unsigned char* Add64(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  unsigned char* Add161(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  // (INTEGER, UNSIGNED) -> UNSIGNED
  unsigned char* Add72(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add169(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, INTEGER) -> SIGNED
  unsigned char* Add80(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  unsigned char* Add177(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  // (INTEGER, SIGNED) -> SIGNED
  unsigned char* Add88(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Add185(ZelkConstraints* result, int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, STD_ULOGIC) -> UNSIGNED
  unsigned char* Add97(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                       unsigned char r);
  unsigned char* Add193(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        unsigned char r);
  // (STD_ULOGIC, UNSIGNED) -> UNSIGNED
  unsigned char* Add105(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                        const ZelkConstraints* rBounds);
  unsigned char* Add201(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                        const ZelkConstraints* rBounds);
  // (SIGNED, STD_ULOGIC) -> SIGNED
  unsigned char* Add113(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        unsigned char r);
  unsigned char* Add209(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                        unsigned char r);
  // (STD_ULOGIC, SIGNED) -> SIGNED
  unsigned char* Add121(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                        const ZelkConstraints* rBounds);
  unsigned char* Add217(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                        const ZelkConstraints* rBounds);

  // ---- "-" (L - R) ------------------------------------------------------------------------
  // (UNSIGNED, UNSIGNED) -> UNSIGNED
  unsigned char* Subtract225(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Subtract321(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, SIGNED) -> SIGNED
  unsigned char* Subtract233(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Subtract329(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, SIGNED) -> SIGNED
  unsigned char* Subtract241(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Subtract337(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, UNSIGNED) -> SIGNED
  unsigned char* Subtract249(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Subtract345(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, INTEGER) -> UNSIGNED
  unsigned char* Subtract257(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             int32_t r);
  unsigned char* Subtract353(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             int32_t r);
  // (INTEGER, UNSIGNED) -> UNSIGNED
  unsigned char* Subtract265(ZelkConstraints* result, int32_t l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  unsigned char* Subtract361(ZelkConstraints* result, int32_t l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  // (SIGNED, INTEGER) -> SIGNED
  unsigned char* Subtract273(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             int32_t r);
  unsigned char* Subtract369(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             int32_t r);
  // (INTEGER, SIGNED) -> SIGNED
  unsigned char* Subtract281(ZelkConstraints* result, int32_t l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  unsigned char* Subtract377(ZelkConstraints* result, int32_t l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  // (UNSIGNED, STD_ULOGIC) -> UNSIGNED
  unsigned char* Subtract289(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             unsigned char r);
  unsigned char* Subtract385(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             unsigned char r);
  // (STD_ULOGIC, UNSIGNED) -> UNSIGNED
  unsigned char* Subtract297(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  unsigned char* Subtract393(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  // (SIGNED, STD_ULOGIC) -> SIGNED
  unsigned char* Subtract305(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             unsigned char r);
  unsigned char* Subtract401(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             unsigned char r);
  // (STD_ULOGIC, SIGNED) -> SIGNED
  unsigned char* Subtract313(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                             const ZelkConstraints* rBounds);
  unsigned char* Subtract409(ZelkConstraints* result, unsigned char l, const unsigned char* r,
                             const ZelkConstraints* rBounds);

  // ---- Unary "+", "-" and ABS -----------------------------------------------------------
  unsigned char* Add415(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);  // +UNSIGNED
  unsigned char* Add421(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);  // +SIGNED
  unsigned char* Subtract427(ZelkConstraints* result, const unsigned char* l,
                             const ZelkConstraints* lBounds);                                           // -SIGNED
  unsigned char* G7k(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds);  // ABS SIGNED
  unsigned char* Add439(ZelkConstraints* result, const unsigned char* l,
                        const ZelkConstraints* lBounds);  // +UNSIGNED return STD_LOGIC_VECTOR
  unsigned char* Add445(ZelkConstraints* result, const unsigned char* l,
                        const ZelkConstraints* lBounds);  // +SIGNED return STD_LOGIC_VECTOR
  unsigned char* Subtract451(ZelkConstraints* result, const unsigned char* l,
                             const ZelkConstraints* lBounds);  // -SIGNED return STD_LOGIC_VECTOR
  unsigned char* G7K(ZelkConstraints* result, const unsigned char* l,
                     const ZelkConstraints* lBounds);  // ABS SIGNED return STD_LOGIC_VECTOR

  // ---- "*" --------------------------------------------------------------------------------
  // (UNSIGNED, UNSIGNED) -> UNSIGNED
  unsigned char* Multiply465(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Multiply497(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, SIGNED) -> SIGNED
  unsigned char* Multiply473(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Multiply505(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (SIGNED, UNSIGNED) -> SIGNED
  unsigned char* Multiply481(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Multiply513(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  // (UNSIGNED, SIGNED) -> SIGNED
  unsigned char* Multiply489(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);
  unsigned char* Multiply521(ZelkConstraints* result, const unsigned char* l, const ZelkConstraints* lBounds,
                             const unsigned char* r, const ZelkConstraints* rBounds);

  // ---- Comparison kernels: operands of one length, taken from L ---------------------------
  bool UnSigned_Is_Less(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                        const ZelkConstraints* rBounds);
  bool UnSigned_Is_Less_Or_Equal(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                 const ZelkConstraints* rBounds);
  bool Signed_Is_Less(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                      const ZelkConstraints* rBounds);
  bool Signed_Is_Less_Or_Equal(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                               const ZelkConstraints* rBounds);
  // Element-by-element equality by index, and its negation.
  bool F16h(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
            const ZelkConstraints* rBounds);
  bool F16G(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
            const ZelkConstraints* rBounds);
  // Always FALSE.
  bool FMM(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
           const ZelkConstraints* rBounds);
  bool FN0(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
           const ZelkConstraints* rBounds);

  // ---- Relational operators ---------------------------------------------------------------
  // Pairs in order UU, SS, US, SU, UI, IU, SI, IS (U UNSIGNED, S SIGNED, I INTEGER).
  // "<"
  bool Less529(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
               const ZelkConstraints* rBounds);
  bool Less537(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
               const ZelkConstraints* rBounds);
  bool Less545(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
               const ZelkConstraints* rBounds);
  bool Less553(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
               const ZelkConstraints* rBounds);
  bool Less561(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Less569(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool Less577(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Less585(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "<="
  bool LessEqual593(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds);
  bool LessEqual601(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds);
  bool LessEqual609(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds);
  bool LessEqual617(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                    const ZelkConstraints* rBounds);
  bool LessEqual625(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool LessEqual633(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool LessEqual641(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool LessEqual649(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // ">"
  bool Greater_Unsigned_Unsigned(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                                 const ZelkConstraints* rBounds);
  bool Greater665(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                  const ZelkConstraints* rBounds);
  bool Greater673(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                  const ZelkConstraints* rBounds);
  bool Greater681(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                  const ZelkConstraints* rBounds);
  bool Greater689(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Greater697(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool Greater705(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Greater713(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // ">="
  bool GreaterEqual721(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool GreaterEqual729(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool GreaterEqual737(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool GreaterEqual745(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                       const ZelkConstraints* rBounds);
  bool GreaterEqual753(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool GreaterEqual761(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool GreaterEqual769(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool GreaterEqual777(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "="
  bool Equal_Unsigned_Unsigned(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                               const ZelkConstraints* rBounds);
  bool Equal793(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                const ZelkConstraints* rBounds);
  bool Equal801(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                const ZelkConstraints* rBounds);
  bool Equal809(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                const ZelkConstraints* rBounds);
  bool Equal817(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Equal825(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool Equal833(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool Equal841(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  // "/="
  bool notEqual849(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                   const ZelkConstraints* rBounds);
  bool notEqual857(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                   const ZelkConstraints* rBounds);
  bool notEqual865(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                   const ZelkConstraints* rBounds);
  bool notEqual873(const unsigned char* l, const ZelkConstraints* lBounds, const unsigned char* r,
                   const ZelkConstraints* rBounds);
  bool notEqual881(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool notEqual889(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);
  bool notEqual897(const unsigned char* l, const ZelkConstraints* lBounds, int32_t r);
  bool notEqual905(int32_t l, const unsigned char* r, const ZelkConstraints* rBounds);

  // ---- Shifts: (ARG, COUNT : UNSIGNED), result (ARG'length - 1 downto 0) -------------------
  // SHL (ARG : UNSIGNED; COUNT : UNSIGNED) RETURN UNSIGNED
  unsigned char* Gfu(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);
  // SHL (ARG : SIGNED; COUNT : UNSIGNED) RETURN SIGNED
  unsigned char* GfC(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);
  // SHR (ARG : UNSIGNED; COUNT : UNSIGNED) RETURN UNSIGNED
  unsigned char* GfK(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);
  // SHR (ARG : SIGNED; COUNT : UNSIGNED) RETURN SIGNED
  unsigned char* GfT(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     const unsigned char* count, const ZelkConstraints* countBounds);

  // ---- Conversions: array results (size - 1 downto 0) ---------------------------------------
  int32_t GfZ(int32_t arg);                                                                   // CONV_INTEGER (INTEGER)
  int32_t Conv_Integer_Unsigned(const unsigned char* arg, const ZelkConstraints* argBounds);  // CONV_INTEGER (UNSIGNED)
  int32_t Conv_Integer_Signed(const unsigned char* arg, const ZelkConstraints* argBounds);    // CONV_INTEGER (SIGNED)
  int32_t Conv_Integer_Ulogic(unsigned char arg);  // CONV_INTEGER (STD_ULOGIC)
  // CONV_UNSIGNED
  unsigned char* Conv_Unsigned_Integer(ZelkConstraints* result, int32_t arg, int32_t size);
  unsigned char* Conv_Unsigned_ZeroExt(ZelkConstraints* result, const unsigned char* arg,
                                       const ZelkConstraints* argBounds, int32_t size);  // from UNSIGNED
  unsigned char* Conv_Unsigned_SignExt(ZelkConstraints* result, const unsigned char* arg,
                                       const ZelkConstraints* argBounds, int32_t size);  // from SIGNED
  unsigned char* GgQ(ZelkConstraints* result, unsigned char arg, int32_t size);          // from STD_ULOGIC
  // CONV_SIGNED
  unsigned char* Conv_Signed_Integer(ZelkConstraints* result, int32_t arg, int32_t size);
  unsigned char* Conv_Signed_ZeroExt(ZelkConstraints* result, const unsigned char* arg,
                                     const ZelkConstraints* argBounds, int32_t size);  // from UNSIGNED
  unsigned char* Conv_Signed_SignExt(ZelkConstraints* result, const unsigned char* arg,
                                     const ZelkConstraints* argBounds, int32_t size);  // from SIGNED
  unsigned char* Ghn(ZelkConstraints* result, unsigned char arg, int32_t size);        // from STD_ULOGIC
  // CONV_STD_LOGIC_VECTOR
  unsigned char* Ghw(ZelkConstraints* result, int32_t arg, int32_t size);  // from INTEGER
  unsigned char* GhE(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     int32_t size);  // from UNSIGNED
  unsigned char* GhM(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds,
                     int32_t size);                                              // from SIGNED
  unsigned char* GhV(ZelkConstraints* result, unsigned char arg, int32_t size);  // from STD_ULOGIC
  // EXT and SXT (ARG : STD_LOGIC_VECTOR; SIZE : INTEGER) RETURN STD_LOGIC_VECTOR
  unsigned char* Gi4(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds, int32_t size);
  unsigned char* Gic(ZelkConstraints* result, const unsigned char* arg, const ZelkConstraints* argBounds, int32_t size);
};

extern Ieee_std_logic_arith* IeeeStd_logic_arith;

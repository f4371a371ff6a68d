// IEEE std_logic_textio: READ and WRITE of STD_ULOGIC, STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR
// values as characters of a LINE, and HREAD, HWRITE, OREAD and OWRITE of vectors as
// hexadecimal and octal digits. All text goes through the STD.TEXTIO operations on the
// caller's LINE; the package owns no file and no line of its own.
//
// Every procedure takes the calling process first (null when called from a function) and the
// LINE (in and out). A STD_ULOGIC VALUE is one byte ('U' 0 .. '-' 8), a BIT one byte (0, 1);
// an array VALUE is its element bytes from the left plus its bounds, written in place by READ
// (by position from the left element, whatever the direction) and never re-bounded. GOOD is a
// BOOLEAN byte; JUSTIFIED (SIDE: RIGHT 0, LEFT 1) and FIELD (WIDTH) go on to TEXTIO WRITE.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Ieee_std_logic_textio : public Zelk__s6 {
 public:
  explicit Ieee_std_logic_textio(const ZelkString& name);
  ~Ieee_std_logic_textio() override;

  // ---- Types and tables ----------------------------------------------------------------------
  // type MVL9plus is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-', error)
  ZelkEnumType MVL9plus;
  // type char_indexed_by_MVL9 is array (std_ulogic) of character
  ZelkArrayType char_indexed_by_MVL9Base;
  ZelkArrayType char_indexed_by_MVL9;
  // type MVL9_indexed_by_char is array (character) of std_ulogic
  ZelkArrayType MVL9_indexed_by_charBase;
  ZelkArrayType MVL9_indexed_by_char;
  // type MVL9plus_indexed_by_char is array (character) of MVL9plus
  ZelkArrayType MVL9plus_indexed_by_charBase;
  ZelkArrayType MVL9plus_indexed_by_char;
  // constant mvl9_to_char : char_indexed_by_MVL9 := "UX01ZWLH-"
  Zelk__s4 mvl9_to_char;
  // constant char_to_mvl9 : MVL9_indexed_by_char (every other character gives 'U')
  Zelk__s4 char_to_mvl9;
  // constant char_to_mvl9plus : MVL9plus_indexed_by_char (every other character gives error)
  Zelk__s4 char_to_mvl9plus;

  // ---- READ and WRITE of logic values --------------------------------------------------------
  // READ (L, VALUE : out STD_ULOGIC)
  void Gh(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE);
  // READ (L, VALUE : out STD_ULOGIC; GOOD : out BOOLEAN)
  void Gt(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD);
  // READ (L, VALUE : out STD_ULOGIC_VECTOR)
  void GB(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // READ (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
  void GK(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
          unsigned char& GOOD);
  // WRITE (L, VALUE : in STD_ULOGIC; JUSTIFIED; FIELD)
  void GZ(Zelk__s7* process, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD);
  // WRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD)
  void G1b(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);
  // READ (L, VALUE : out STD_LOGIC_VECTOR)
  void G1j(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // READ (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
  void G1u(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // WRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
  void G1G(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);

  // ---- Hexadecimal and octal digits (package body) -------------------------------------------
  // Char2QuadBits (C; RESULT : out BIT_VECTOR (four bits); GOOD : out BOOLEAN; ISSUE_ERROR)
  void F9I(Zelk__s7* process, unsigned char C, unsigned char* RESULT, const ZelkConstraints* RESULTbounds,
           unsigned char& GOOD, unsigned char ISSUE_ERROR);
  // Char2TriBits (C; RESULT : out BIT_VECTOR (three bits); GOOD : out BOOLEAN; ISSUE_ERROR)
  void Fj0(Zelk__s7* process, unsigned char C, unsigned char* RESULT, const ZelkConstraints* RESULTbounds,
           unsigned char& GOOD, unsigned char ISSUE_ERROR);

  // ---- HREAD, HWRITE, OREAD, OWRITE of BIT_VECTOR (package body) -----------------------------
  // HREAD (L, VALUE : out BIT_VECTOR)
  void FbX(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // HREAD (L, VALUE : out BIT_VECTOR; GOOD : out BOOLEAN)
  void FdR(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // HWRITE (L, VALUE : in BIT_VECTOR; JUSTIFIED; FIELD)
  void FfL(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);
  // OREAD (L, VALUE : out BIT_VECTOR)
  void Fk2(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // OREAD (L, VALUE : out BIT_VECTOR; GOOD : out BOOLEAN)
  void FmV(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // OWRITE (L, VALUE : in BIT_VECTOR; JUSTIFIED; FIELD)
  void FpQ(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);

  // ---- HREAD, HWRITE, OREAD, OWRITE of STD_ULOGIC_VECTOR and STD_LOGIC_VECTOR ----------------
  // HREAD (L, VALUE : out STD_ULOGIC_VECTOR)
  void G1N(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // HREAD (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
  void G1X(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // HWRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD)
  void G29(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);
  // HREAD (L, VALUE : out STD_LOGIC_VECTOR)
  void G2g(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // HREAD (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
  void G2r(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // HWRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
  void G2D(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);
  // OREAD (L, VALUE : out STD_ULOGIC_VECTOR)
  void G2K(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // OREAD (L, VALUE : out STD_ULOGIC_VECTOR; GOOD : out BOOLEAN)
  void G2U(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // OWRITE (L, VALUE : in STD_ULOGIC_VECTOR; JUSTIFIED; FIELD)
  void G36(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);
  // OREAD (L, VALUE : out STD_LOGIC_VECTOR)
  void G3d(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // OREAD (L, VALUE : out STD_LOGIC_VECTOR; GOOD : out BOOLEAN)
  void G3n(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char& GOOD);
  // OWRITE (L, VALUE : in STD_LOGIC_VECTOR; JUSTIFIED; FIELD)
  void G3A(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
           unsigned char JUSTIFIED, int32_t FIELD);

 private:
  // The function-local statics of the READ of STD_ULOGIC_VECTOR forms.
  struct VectorReadVars;
  // The function-local statics of HREAD and OREAD of BIT_VECTOR.
  struct DigitsReadVars;
  // The function-local statics of HWRITE and OWRITE of BIT_VECTOR.
  struct DigitsWriteVars;
  // What tells HREAD from OREAD and HWRITE from OWRITE.
  struct Radix;
  static const Radix kHex;
  static const Radix kOct;

  // The blanks that READ skips: ' ', CR and HT.
  static bool isBlank(unsigned char c) { return c == ' ' || c == 13 || c == 9; }
  // Reports `head` & `c` & `tail` (or `head` & `tail` without a character) at severity ERROR.
  static void reportError(const char* head, const char* tail);
  static void reportError(const char* head, unsigned char c, const char* tail);
  // A function-local static given its type, bounds and default value again at a new call.
  static void resetVar(Zelk__s4& var, ZelkType* type, int32_t left, int32_t right, int32_t direction);
  static void resetVar(Zelk__s4& var, ZelkType* type);

  bool isLiteral(unsigned char c) const;
  // READ of STD_ULOGIC_VECTOR; `GOOD` null for the form that reports.
  void readVector(VectorReadVars& v, Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                  const ZelkConstraints* VALUEbounds, unsigned char* GOOD);
  // HREAD or OREAD of BIT_VECTOR; `GOOD` null for the form that reports.
  void readDigits(const Radix& radix, DigitsReadVars& v, Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE,
                  const ZelkConstraints* VALUEbounds, unsigned char* GOOD);
  // HWRITE or OWRITE of BIT_VECTOR.
  void writeDigits(const Radix& radix, DigitsWriteVars& v, Zelk__s7* process, ZelkAccessVar& L,
                   const unsigned char* VALUE, const ZelkConstraints* VALUEbounds, unsigned char JUSTIFIED,
                   int32_t FIELD);
  // A digit procedure: the bits of one digit character.
  void digitBits(const Radix& radix, unsigned char C, unsigned char* RESULT, const ZelkConstraints* RESULTbounds,
                 unsigned char& GOOD, unsigned char ISSUE_ERROR);
  // VALUE := To_X01(bits), the BIT_VECTOR read by a STD_ULOGIC_VECTOR form.
  static void assignX01(unsigned char* VALUE, const ZelkConstraints* VALUEbounds, const Zelk__s4& bits);
};

extern Ieee_std_logic_textio* IeeeStd_logic_textio;

// Package STD.TEXTIO: the types LINE, TEXT, SIDE and WIDTH, the files INPUT and OUTPUT, and
// READLINE, READ, WRITELINE and WRITE.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Std_textio : public Zelk__s6 {
 public:
  explicit Std_textio(const ZelkString& name);
  ~Std_textio() override;

  // type LINE is access STRING
  ZelkAccessType Line;
  // type TEXT is file of STRING
  ZelkFileType Text;
  // type SIDE is (RIGHT, LEFT): RIGHT = 0, LEFT = 1
  ZelkEnumType Side;
  // subtype WIDTH is NATURAL
  ZelkIntegerType Width;
  // file INPUT : TEXT open READ_MODE is "STD_INPUT"
  ZelkFileVar INPUT;
  // file OUTPUT : TEXT open WRITE_MODE is "STD_OUTPUT"
  ZelkFileVar OUTPUT;

  // Every procedure takes the calling process first (null when called from a function); L is
  // the LINE (in and out). BIT, BOOLEAN and CHARACTER values are one byte, GOOD a BOOLEAN
  // byte; array values are their element bytes from the left plus their bounds.

  // READLINE(F, L)
  void Readline(Zelk__s7* process, ZelkFileVar& F, ZelkAccessVar& L);
  // READ(L, VALUE : BIT, GOOD) and READ(L, VALUE : BIT)
  void Read1(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD);
  void Read2(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE);
  // READ(L, VALUE : BIT_VECTOR, GOOD) and READ(L, VALUE : BIT_VECTOR)
  void Read3(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
             unsigned char& GOOD);
  void Read4(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds);
  // READ(L, VALUE : BOOLEAN, GOOD) and READ(L, VALUE : BOOLEAN)
  void Read5(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD);
  void Read6(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE);
  // READ(L, VALUE : CHARACTER, GOOD) and READ(L, VALUE : CHARACTER)
  void Read7(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD);
  void Read8(Zelk__s7* process, ZelkAccessVar& L, unsigned char& VALUE);
  // READ(L, VALUE : INTEGER, GOOD) and READ(L, VALUE : INTEGER)
  void Read9(Zelk__s7* process, ZelkAccessVar& L, int32_t& VALUE, unsigned char& GOOD);
  void Read10(Zelk__s7* process, ZelkAccessVar& L, int32_t& VALUE);
  // READ(L, VALUE : REAL, GOOD) and READ(L, VALUE : REAL)
  void Read11(Zelk__s7* process, ZelkAccessVar& L, double& VALUE, unsigned char& GOOD);
  void Read12(Zelk__s7* process, ZelkAccessVar& L, double& VALUE);
  // READ(L, VALUE : STRING, GOOD) and READ(L, VALUE : STRING)
  void Read13(Zelk__s7* process, ZelkAccessVar& L, char* VALUE, const ZelkConstraints* VALUEbounds,
              unsigned char& GOOD);
  void Read14(Zelk__s7* process, ZelkAccessVar& L, char* VALUE, const ZelkConstraints* VALUEbounds);
  void Read13(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
              unsigned char& GOOD) {
    Read13(process, L, reinterpret_cast<char*>(VALUE), VALUEbounds, GOOD);
  }
  void Read14(Zelk__s7* process, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds) {
    Read14(process, L, reinterpret_cast<char*>(VALUE), VALUEbounds);
  }
  // READ(L, VALUE : TIME, GOOD) and READ(L, VALUE : TIME): VALUE in femtoseconds
  void Read15(Zelk__s7* process, ZelkAccessVar& L, int64_t& VALUE, unsigned char& GOOD);
  void Read16(Zelk__s7* process, ZelkAccessVar& L, int64_t& VALUE);

  // WRITELINE(F, L)
  void Writeline(Zelk__s7* process, ZelkFileVar& F, ZelkAccessVar& L);
  // WRITE(L, VALUE, JUSTIFIED, FIELD): JUSTIFIED is a SIDE (0 RIGHT pads on the left, 1 LEFT
  // pads on the right), FIELD a WIDTH.
  void Write1(Zelk__s7* process, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD);
  void Write2(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
              unsigned char JUSTIFIED, int32_t FIELD);
  void Write3(Zelk__s7* process, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD);
  void Write4(Zelk__s7* process, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD);
  void Write5(Zelk__s7* process, ZelkAccessVar& L, int32_t VALUE, unsigned char JUSTIFIED, int32_t FIELD);
  // WRITE(L, VALUE : REAL, JUSTIFIED, FIELD, DIGITS): DIGITS 0 gives the shortest image,
  // DIGITS > 0 fixed-point notation with that many decimals.
  void Write6(Zelk__s7* process, ZelkAccessVar& L, double VALUE, unsigned char JUSTIFIED, int32_t FIELD,
              int32_t DIGITS);
  void Write7(Zelk__s7* process, ZelkAccessVar& L, const char* VALUE, const ZelkConstraints* VALUEbounds,
              unsigned char JUSTIFIED, int32_t FIELD);
  void Write7(Zelk__s7* process, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
              unsigned char JUSTIFIED, int32_t FIELD) {
    Write7(process, L, reinterpret_cast<const char*>(VALUE), VALUEbounds, JUSTIFIED, FIELD);
  }
  // WRITE(L, VALUE : TIME, JUSTIFIED, FIELD, UNIT): VALUE and UNIT in femtoseconds.
  void Write8(Zelk__s7* process, ZelkAccessVar& L, int64_t VALUE, unsigned char JUSTIFIED, int32_t FIELD,
              int64_t UNIT);

 private:
  // A new line object ("tline", bounds 1 to count) holding `count` characters of `text`.
  static ZelkStringVar* newLine(const char* text, int32_t count);
  // Appends `count` characters to L's line, or makes L designate a new line holding them.
  static void appendToLine(ZelkAccessVar& L, const char* text, int32_t count);
  // Appends the image (`count` characters) padded with blanks to max(FIELD, count)
  // characters as JUSTIFIED says; the field is formatted in the scratch buffer of `buffer`.
  static void appendField(ZelkAccessVar& L, const char* image, int32_t count, unsigned char JUSTIFIED,
                          int32_t FIELD, char* (*buffer)(int));
};

extern Std_textio* StdTextio;

// Scratch buffers shared by the READ and WRITE operations: each returns a buffer of at least
// n bytes, grown (contents dropped) to 2 * n when n exceeds its capacity (1024 at first).
// A pointer returned earlier is invalid after a call that grows that buffer.
char* getBuffer1(int n);
char* getBuffer2(int n);

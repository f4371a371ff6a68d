// STD.TEXTIO line output: WRITELINE and the WRITE procedures of the predefined types.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "std/textio.h"

namespace {
constexpr unsigned char LEFT = 1;  // SIDE'POS(LEFT); RIGHT is 0
constexpr int32_t ERROR = 2;

// The decimal image of `value`, as "%lld" writes it, ending at `end` (20 bytes before it hold
// any int64_t); returns where it starts.
char* decimalImage(int64_t value, char* end) {
  uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
  char* p = end;
  do {
    *--p = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  return p;
}
}  // namespace

void Std_textio::appendField(ZelkAccessVar& L, const char* image, int32_t count, unsigned char JUSTIFIED,
                             int32_t FIELD, char* (*buffer)(int)) {
  // The image is never cut: a FIELD smaller than it gives the image alone.
  if (count < 0) count = 0;
  if (FIELD > INT32_MAX - 8) FIELD = INT32_MAX - 8;  // no field can be that wide
  int32_t width = FIELD > count ? FIELD : count;
  char* field = buffer(width + 5);
  int32_t pad = width - count;
  int32_t at = JUSTIFIED == LEFT ? 0 : pad;
  std::memset(field, ' ', std::size_t(width));
  if (count > 0) std::memcpy(field + at, image, std::size_t(count));
  appendToLine(L, field, width);
}

void Std_textio::Writeline(Zelk__s7*, ZelkFileVar& F, ZelkAccessVar& L) {
  if (F.fileMode() != Zelk::FileWrite && F.fileMode() != Zelk::FileAppend) {
    std::string text = "This file is not open in write mode";
    if (F.fileType()) text += F.fileType()->declName();
    globalKernel.report(text.c_str(), ERROR);
  }
  if (L.isPointerNull()) {
    F.WriteLine("", 0);
    return;
  }
  ZelkStringVar* line = L.all();
  F.WriteLine(line->getRawData(), line->length());
  // The line has been written out: its object goes, and L is null.
  L.deallocate();
}

// WRITE(L, VALUE : BIT, JUSTIFIED, FIELD): the character of the literal '0' or '1'.
void Std_textio::Write1(Zelk__s7*, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkString literal = ZelkStandardPkg::Bit->toString(VALUE);
  char c = literal.length() >= 2 ? literal.str()[1] : '?';
  appendField(L, &c, 1, JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : BIT_VECTOR, JUSTIFIED, FIELD)
void Std_textio::Write2(Zelk__s7*, ZelkAccessVar& L, const unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
                        unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkString image = ZelkStandardPkg::Bit_vector->textIoString(VALUE, VALUEbounds);
  appendField(L, image, int32_t(image.length()), JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : BOOLEAN, JUSTIFIED, FIELD)
void Std_textio::Write3(Zelk__s7*, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD) {
  ZelkString image = ZelkStandardPkg::Boolean->toString(VALUE);
  appendField(L, image, int32_t(image.length()), JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : CHARACTER, JUSTIFIED, FIELD)
void Std_textio::Write4(Zelk__s7*, ZelkAccessVar& L, unsigned char VALUE, unsigned char JUSTIFIED, int32_t FIELD) {
  char c = static_cast<char>(VALUE);
  appendField(L, &c, 1, JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : INTEGER, JUSTIFIED, FIELD): the decimal image.
// The image is the one of ZelkIntegerType::toString, made here without a string object.
void Std_textio::Write5(Zelk__s7*, ZelkAccessVar& L, int32_t VALUE, unsigned char JUSTIFIED, int32_t FIELD) {
  char digits[24];
  char* const end = digits + sizeof digits;
  const char* image = decimalImage(VALUE, end);
  appendField(L, image, int32_t(end - image), JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : REAL, JUSTIFIED, FIELD, DIGITS)
void Std_textio::Write6(Zelk__s7*, ZelkAccessVar& L, double VALUE, unsigned char JUSTIFIED, int32_t FIELD,
                        int32_t DIGITS) {
  if (DIGITS > 0) {
    // Fixed-point notation with DIGITS decimals.
    int length = std::snprintf(nullptr, 0, "%.*f", int(DIGITS), VALUE);
    if (length >= 0) {
      char* image = getBuffer1(length + 1);
      std::snprintf(image, std::size_t(length) + 1, "%.*f", int(DIGITS), VALUE);
      appendField(L, image, length, JUSTIFIED, FIELD, getBuffer2);
      return;
    }
  }
  // A whole number from 1 up to 1e15 in magnitude: the shortest image that reads back as the
  // same REAL has no fraction and no exponent, so ZelkFloatType::toString gives its decimal
  // digits; they are made here without the trials of that search.
  const double magnitude = std::fabs(VALUE);
  if (magnitude >= 1.0 && magnitude < 1e15 && VALUE == std::trunc(VALUE)) {
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* image = decimalImage(int64_t(VALUE), end);
    appendField(L, image, int32_t(end - image), JUSTIFIED, FIELD, getBuffer2);
    return;
  }
  ZelkString image = ZelkStandardPkg::Real->toString(VALUE);
  appendField(L, image, int32_t(image.length()), JUSTIFIED, FIELD, getBuffer2);
}

// WRITE(L, VALUE : STRING, JUSTIFIED, FIELD)
void Std_textio::Write7(Zelk__s7*, ZelkAccessVar& L, const char* VALUE, const ZelkConstraints* VALUEbounds,
                        unsigned char JUSTIFIED, int32_t FIELD) {
  appendField(L, VALUE, VALUEbounds->length(), JUSTIFIED, FIELD, getBuffer1);
}

// WRITE(L, VALUE : TIME, JUSTIFIED, FIELD, UNIT): VALUE / UNIT as a real number justified in
// FIELD, then a blank and the unit's name.
void Std_textio::Write8(Zelk__s7*, ZelkAccessVar& L, int64_t VALUE, unsigned char JUSTIFIED, int32_t FIELD,
                        int64_t UNIT) {
  double x = double(VALUE) / double(UNIT);
  ZelkString number = ZelkString::dtoa(x);
  const char* name = ZelkStandardPkg::Time->getEquivalentUnitLiteralName(UNIT);
  if (!name) {
    globalKernel.report("invalid UNIT", ERROR);
    name = "";
  }
  appendField(L, number, int32_t(number.length()), JUSTIFIED, FIELD, getBuffer2);
  ZelkStringVar* line = L.all();
  line->append(" ", 1);
  line->append(name);
}

// STD.TEXTIO line input: READLINE and the READ procedures of the predefined types.
#include <cmath>
#include <cstring>
#include <string>

#include "std/textio.h"

namespace {

constexpr const char* kEmptyLine = "Textio read:: called on empty string or line";
constexpr const char* kNullLine = "TEXTIO function READ: Line Type of parameter is NULL";
constexpr const char* kBadBit = "Invalid data, only \"0\" and \"1\" are allowed";
constexpr const char* kBadBoolean = "Invalid data, only \"true\" and \"false\" are allowed";
constexpr const char* kBadReal = "Read a non-real, a real is expected";

constexpr int32_t ERROR = 2;
constexpr int32_t FAILURE = 3;

void report(const char* text, int32_t severity = ERROR) { globalKernel.report(text, severity); }

// READLINE's line buffer: 1024 bytes from the start of the program, grown to the longest line
// read so far, so that a line of any length reads whole.
std::string buffer = [] {
  std::string b;
  b.reserve(1024);
  return b;
}();

// The units of TIME that READ accepts, searched in this order, and their value in fs.
struct TimeUnit {
  const char* name;
  double factor;
};
constexpr TimeUnit kTimeUnits[] = {
    {"fs", 1.0},
    {"ps", 1e3},
    {"ns", 1e6},
    {"us", 1e9},
    {"ms", 1e12},
    {"sec", 1e15},
    {"min", 60 * 1e15},
    {"hr", 3600 * 1e15},
};

// x units of `factor` fs, rounded to the nearest femtosecond (TIME'HIGH or TIME'LOW beyond
// the range of TIME).
int64_t toFemtoseconds(double x, double factor) {
  double fs = x * factor;
  if (!(fs < 9223372036854775807.0)) return ZelkStandardPkg::MaxLongLong;
  if (!(fs > -9223372036854775807.0)) return -ZelkStandardPkg::MaxLongLong;
  return std::llround(fs);
}

// Takes the next token of the line (after its leading space) into a scratch buffer, NUL-
// terminated, with its length. Returns null when there is none.
char* takeToken(ZelkStringVar* line, int32_t& tokenLength) {
  line->removeLeadingSpace();
  int32_t before = line->length();
  char* token = getBuffer1(before + 1);
  if (!line->getToken(token, before + 1)) return nullptr;
  tokenLength = before - line->length();
  return token;
}

// A token holding a NUL byte is no number: as a C text it would end at the NUL.
bool isWholeText(const char* token, int32_t tokenLength) {
  return int32_t(std::strlen(token)) == tokenLength;
}

// BOOLEAN match at the front of the line: "false" or "true" without regard to case; what
// follows the word is not looked at. Returns 0 or 1, or -1 when neither word is there.
int matchBoolean(ZelkStringVar* line) {
  char* letters = getBuffer1(6);
  int32_t n = line->copyRawData(letters, 0, 5);
  letters[n] = '\0';
  if (n >= 5 && ZelkUtils::strncasecmp(letters, "false", 5) == 0) {
    line->removeHead(5);
    return 0;
  }
  if (n >= 4 && ZelkUtils::strncasecmp(letters, "true", 4) == 0) {
    line->removeHead(4);
    return 1;
  }
  return -1;
}

// The INTEGER or REAL token at the front of the line (after its leading space), removed only
// when it is a number: a failed read leaves the characters after the leading space as they
// were, so that the caller can try another type on them. `number` is what the conversion left.
template <typename T, typename Convert>
bool readNumber(ZelkStringVar* line, T& number, Convert convert) {
  number = T(0);
  int32_t tokenLength = 0;
  char* token = takeToken(line, tokenLength);
  if (!token) return false;  // nothing but blanks: the line is empty now
  if (isWholeText(token, tokenLength) && convert(token, number)) return true;
  // Put the token back: the scratch buffer holds line length + 1 bytes from before the token
  // was taken, room for the token followed by the rest of the line.
  const int32_t rest = line->length();
  line->copyRawData(token + tokenLength, 0, rest);
  line->expandIfNeededAndAssign(token, tokenLength + rest);
  return false;
}

}  // namespace

void Std_textio::Readline(Zelk__s7*, ZelkFileVar& F, ZelkAccessVar& L) {
  if (F.fileMode() != Zelk::FileRead) {
    std::string text = "This file is not open in read mode";
    if (F.fileType()) text += F.fileType()->declName();
    report(text.c_str());
  }
  if (F.Endfile()) {
    report("already at the end of file, nothing to read");
    return;
  }
  F.ReadLine(buffer);
  int32_t n = buffer.size() > std::size_t(INT32_MAX) ? INT32_MAX : int32_t(buffer.size());
  if (!L.isPointerNull())
    L.all()->expandIfNeededAndAssign(buffer.data(), n);
  else
    L.setValue(newLine(buffer.data(), n));
}

// READ(L, VALUE : BIT, GOOD)
void Std_textio::Read1(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  line->removeLeadingSpace();
  if (line->length() == 0) return;
  char c = line->getRawData()[0];
  if (c != '0' && c != '1') return;
  VALUE = static_cast<unsigned char>(c - '0');
  GOOD = 1;
  line->removeHead(1);
}

// READ(L, VALUE : BIT)
void Std_textio::Read2(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE) {
  if (L.isPointerNull()) {
    report(kBadBit);
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  line->removeLeadingSpace();
  if (line->length() == 0) return;
  char c = line->getRawData()[0];
  if (c != '0' && c != '1') {
    report(kBadBit);
    return;
  }
  VALUE = static_cast<unsigned char>(c - '0');
  line->removeHead(1);
}

// READ(L, VALUE : BIT_VECTOR, GOOD)
void Std_textio::Read3(Zelk__s7*, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds,
                       unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  int32_t n = VALUEbounds->length();
  line->removeLeadingSpace();
  if (line->length() < n) return;
  // Each valid character is stored at once; a bad one ends the read with the line untouched.
  const char* text = line->getRawData();
  for (int32_t i = 0; i < n; ++i) {
    if (text[i] != '0' && text[i] != '1') return;
    VALUE[i] = static_cast<unsigned char>(text[i] - '0');
  }
  line->removeHead(n);
  GOOD = 1;
}

// READ(L, VALUE : BIT_VECTOR)
void Std_textio::Read4(Zelk__s7*, ZelkAccessVar& L, unsigned char* VALUE, const ZelkConstraints* VALUEbounds) {
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  int32_t n = VALUEbounds->length();
  line->removeLeadingSpace();
  if (line->length() < n) {
    std::string text = "read(Line,Bit_Vector) -- line has too few characters, ";
    text += ZelkString::itoa(line->length()).str();
    text += ", for bit_vector of ";
    text += ZelkString::itoa(n).str();
    text += " bits";
    report(text.c_str(), FAILURE);
    return;
  }
  const char* text = line->getRawData();
  for (int32_t i = 0; i < n; ++i) {
    if (text[i] != '0' && text[i] != '1') {
      report("read(Line,Bit_Vector) -- Invalid data, only \"0\" and \"1\" are allowed", FAILURE);
      return;
    }
    VALUE[i] = static_cast<unsigned char>(text[i] - '0');
  }
  line->removeHead(n);
}

// READ(L, VALUE : BOOLEAN, GOOD)
void Std_textio::Read5(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  line->removeLeadingSpace();
  int v = matchBoolean(line);
  if (v < 0) return;
  VALUE = static_cast<unsigned char>(v);
  GOOD = 1;
}

// READ(L, VALUE : BOOLEAN)
void Std_textio::Read6(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE) {
  if (L.isPointerNull()) {
    report(kBadBoolean);
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  line->removeLeadingSpace();
  int v = matchBoolean(line);
  if (v < 0) {
    report(kBadBoolean);
    return;
  }
  VALUE = static_cast<unsigned char>(v);
}

// READ(L, VALUE : CHARACTER, GOOD): the first character after the leading space.
void Std_textio::Read7(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) return;
  line->removeLeadingSpace();
  if (line->length() == 0) return;
  VALUE = static_cast<unsigned char>(line->getRawData()[0]);
  GOOD = 1;
  line->removeHead(1);
}

// READ(L, VALUE : CHARACTER): the first character, a blank included.
void Std_textio::Read8(Zelk__s7*, ZelkAccessVar& L, unsigned char& VALUE) {
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    VALUE = '?';
    return;
  }
  VALUE = static_cast<unsigned char>(line->getRawData()[0]);
  line->removeHead(1);
}

// READ(L, VALUE : INTEGER, GOOD)
void Std_textio::Read9(Zelk__s7*, ZelkAccessVar& L, int32_t& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  int32_t number = 0;
  if (!readNumber(line, number, ZelkUtils::getInt)) return;
  VALUE = number;
  GOOD = 1;
}

// READ(L, VALUE : INTEGER)
void Std_textio::Read10(Zelk__s7*, ZelkAccessVar& L, int32_t& VALUE) {
  if (L.isPointerNull()) {
    report(kNullLine);
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  int32_t number = 0;
  if (!readNumber(line, number, ZelkUtils::getInt)) {
    // A number the conversion could not hold leaves a non-zero result.
    report(number != 0 ? "integer value is out of range" : "Read a non-integer, a integer is expected");
    return;
  }
  VALUE = number;
}

// READ(L, VALUE : REAL, GOOD)
void Std_textio::Read11(Zelk__s7*, ZelkAccessVar& L, double& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  double number = 0.0;
  if (!readNumber(line, number, ZelkUtils::getReal)) return;
  VALUE = number;
  GOOD = 1;
}

// READ(L, VALUE : REAL)
void Std_textio::Read12(Zelk__s7*, ZelkAccessVar& L, double& VALUE) {
  if (L.isPointerNull()) {
    report(kBadReal);
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  double number = 0.0;
  if (!readNumber(line, number, ZelkUtils::getReal)) {
    report(kBadReal);
    return;
  }
  VALUE = number;
}

// READ(L, VALUE : STRING, GOOD): VALUE'LENGTH characters after the leading space.
void Std_textio::Read13(Zelk__s7*, ZelkAccessVar& L, char* VALUE, const ZelkConstraints* VALUEbounds,
                        unsigned char& GOOD) {
  int32_t n = VALUEbounds->length();
  if (n == 0) return;  // a null string reads nothing, and GOOD stays as it was
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) return;
  line->removeLeadingSpace();
  if (line->length() < n) return;
  line->copyRawData(VALUE, 0, n);
  line->removeHead(n);
  GOOD = 1;
}

// READ(L, VALUE : STRING)
void Std_textio::Read14(Zelk__s7*, ZelkAccessVar& L, char* VALUE, const ZelkConstraints* VALUEbounds) {
  int32_t n = VALUEbounds->length();
  if (n == 0) return;
  if (L.isPointerNull()) {
    report(kNullLine);
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  line->removeLeadingSpace();
  if (line->length() < n) {
    report("length of string read is less than the string size");
    return;
  }
  line->copyRawData(VALUE, 0, n);
  line->removeHead(n);
}

namespace {

enum class TimeRead { Ok, NoValue, NoUnit, BadUnit };

// A TIME at the front of a non-empty line: a REAL number, then a unit name. The tokens taken
// stay removed even when the read fails; `unit` then holds the unit token when it is no unit.
TimeRead readTime(ZelkStringVar* line, int64_t& fs, std::string& unit) {
  int32_t tokenLength = 0;
  const char* token = takeToken(line, tokenLength);
  double x = 0.0;
  if (!token || !isWholeText(token, tokenLength) || !ZelkUtils::getReal(token, x)) return TimeRead::NoValue;
  token = takeToken(line, tokenLength);
  if (!token) return TimeRead::NoUnit;
  for (const TimeUnit& u : kTimeUnits) {
    if (ZelkUtils::strcasecmp(token, u.name) == 0) {
      fs = toFemtoseconds(x, u.factor);
      return TimeRead::Ok;
    }
  }
  unit.assign(token, std::size_t(tokenLength));
  return TimeRead::BadUnit;
}

}  // namespace

// READ(L, VALUE : TIME, GOOD)
void Std_textio::Read15(Zelk__s7*, ZelkAccessVar& L, int64_t& VALUE, unsigned char& GOOD) {
  GOOD = 0;
  if (L.isPointerNull()) return;
  ZelkStringVar* line = L.all();
  if (line->length() == 0) return;
  int64_t fs = 0;
  std::string unit;
  if (readTime(line, fs, unit) != TimeRead::Ok) return;
  VALUE = fs;
  GOOD = 1;
}

// READ(L, VALUE : TIME)
void Std_textio::Read16(Zelk__s7*, ZelkAccessVar& L, int64_t& VALUE) {
  if (L.isPointerNull()) {
    report("TEXTIO read: empty line is read");
    return;
  }
  ZelkStringVar* line = L.all();
  if (line->length() == 0) {
    report(kEmptyLine);
    return;
  }
  int64_t fs = 0;
  std::string unit;
  switch (readTime(line, fs, unit)) {
    case TimeRead::Ok:
      VALUE = fs;
      return;
    case TimeRead::NoValue:
      report("value is missing");
      return;
    case TimeRead::NoUnit:
      report("unit is missing");
      return;
    case TimeRead::BadUnit: {
      std::string text = "read " + unit + " a unit is expected";
      globalKernel.report(text.data(), int32_t(text.size()), ERROR);
      return;
    }
  }
}

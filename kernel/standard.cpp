// The predefined types of package STANDARD and the kernel's std_ulogic.
#include <cfloat>
#include <string>

#include "kernel/kernel.h"
#include "kernel/types.h"

namespace {

// Defines the kernel's one object for each predefined type and publishes it through constant
// pointers. The objects stay private to an unnamed namespace, so other code reaches them by the
// ZelkStandardPkg and ZelkStdLogic members at the end. The objects are constructed in the order
// they are written, and a type built on another takes its address, so the base or element type
// stands first. CHARACTER's literal list is built at start-up, one literal per code from 0 to 255
// in code order.
std::string characterLiterals() {
  static const char* const control[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                        "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                        "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FSP", "GSP", "RSP", "USP"};
  std::string s;
  for (int c = 0; c < 256; ++c) {
    if (c < 32) s += control[c];
    else if (c == 127) s += "DEL";
    else if (c >= 128 && c < 160) s += "C" + std::to_string(c);
    else {
      // Graphic characters are quoted: code 65 gives 'A', and code 32 gives a quoted blank, so not
      // every blank in the list is a separator. Codes from 160 up go in as single Latin-1 bytes,
      // not UTF-8.
      s += '\'';
      s += char(c);
      s += '\'';
    }
    s += ' ';
  }
  return s;
}

ZelkBitType booleanType("boolean", "", "FALSE TRUE");
ZelkBitType bitType("bit", "", "'0' '1'");
// The temporary string behind c_str() is gone once this definition completes.
ZelkEnumType characterType("character", "", characterLiterals().c_str());
// Positions count from 0, so the simulator's initial stop level of 3 is FAILURE.
ZelkEnumType severityType("severity_level", "", "NOTE WARNING ERROR FAILURE");
ZelkEnumType fileOpenKindType("file_open_kind", "", "READ_MODE WRITE_MODE APPEND_MODE");
ZelkEnumType fileOpenStatusType("file_open_status", "", "OPEN_OK STATUS_ERROR NAME_ERROR MODE_ERROR");
ZelkIntegerType integerType("integer", "", INT32_MIN, INT32_MAX, Zelk::Ascending, nullptr);
ZelkIntegerType naturalType("natural", "", 0, INT32_MAX, Zelk::Ascending, &integerType);
ZelkIntegerType positiveType("positive", "", 1, INT32_MAX, Zelk::Ascending, &integerType);
// The lower bound is -DBL_MAX because DBL_MIN is the smallest positive normalised value.
ZelkFloatType realType("real", "", -DBL_MAX, DBL_MAX, Zelk::Ascending, nullptr);
// TIME's units: the kernel's one table of them.
std::vector<ZelkPhysicalType::Unit> timeUnits() {
  std::vector<ZelkPhysicalType::Unit> units;
  for (const ZelkTimeUnit& u : ZelkTimeUnits) units.push_back({u.name, u.fs});
  return units;
}

// The symmetric range lets every value in it be negated without leaving it.
ZelkPhysicalType timeType("time", "", -ZelkStandardPkg::MaxLongLong, ZelkStandardPkg::MaxLongLong, Zelk::Ascending,
                          timeUnits());
ZelkStringType stringType("string", "", &characterType, &positiveType);
ZelkBitVectorType bitVectorType("bit_vector", "", &bitType, &naturalType);
// The order fixes the positions: 'U' is 0, '0' is 2 and '1' is 3.
ZelkEnumType stdUlogicType("std_ulogic", "", "'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'");

}  // namespace

ZelkBitType* const ZelkStandardPkg::Boolean = &booleanType;
ZelkBitType* const ZelkStandardPkg::Bit = &bitType;
ZelkEnumType* const ZelkStandardPkg::Character = &characterType;
ZelkEnumType* const ZelkStandardPkg::Severity_level = &severityType;
ZelkEnumType* const ZelkStandardPkg::File_open_kind = &fileOpenKindType;
ZelkEnumType* const ZelkStandardPkg::File_open_status = &fileOpenStatusType;
ZelkIntegerType* const ZelkStandardPkg::Integer = &integerType;
ZelkIntegerType* const ZelkStandardPkg::Natural = &naturalType;
ZelkIntegerType* const ZelkStandardPkg::Positive = &positiveType;
ZelkFloatType* const ZelkStandardPkg::Real = &realType;
ZelkPhysicalType* const ZelkStandardPkg::Time = &timeType;
ZelkStringType* const ZelkStandardPkg::String = &stringType;
ZelkBitVectorType* const ZelkStandardPkg::Bit_vector = &bitVectorType;
ZelkEnumType* const ZelkStdLogic::Std_ulogic = &stdUlogicType;

// Type objects: every VHDL type and subtype of the design is one of these. A type knows the
// byte size and default of its values, its range or literals, and the image of a value (used
// by TEXTIO, the console's `value` and the value trace).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/base.h"

class Zelk__s6;
class ZelkType;
class ZelkBaseArrayType;

// Resolution function of a resolved subtype: a member function of the package object that
// declares it, taking the drivers' values as the elements and bounds of an array of the base
// type, and returning the resolved value (an enumeration position).
using ZelkResolutionFn = unsigned char (Zelk__s6::*)(const unsigned char* values, const ZelkConstraints* bounds);

enum class ZelkTypeKind : uint8_t { None, Enum, Integer, Float, Physical, Array, Record, Access, File };

// One scalar element of a value: where its bytes lie and what type it has. Signals are cut
// into such elements; drivers and events work on them.
struct ZelkScalarSlot {
  int32_t offset;
  int32_t size;
  const ZelkType* type;
};

class ZelkType : public ZelkDeclaration {
 public:
  ZelkType() = default;
  ZelkType(const char* name, const char* unused, ZelkTypeKind kind);

  ZelkTypeKind typeKind() const { return m_kind; }
  bool isScalar() const {
    return m_kind == ZelkTypeKind::Enum || m_kind == ZelkTypeKind::Integer || m_kind == ZelkTypeKind::Float ||
           m_kind == ZelkTypeKind::Physical;
  }

  // Byte size of a value; for an unconstrained array type, of a value with the given bounds.
  virtual int32_t valueSize(const ZelkConstraints* bounds = nullptr) const;
  virtual int32_t alignment() const { return 1; }
  // Writes the default value (T'LEFT of a scalar, every element's default for a composite).
  virtual void writeDefault(void* dst, const ZelkConstraints* bounds = nullptr) const;
  // The image of a value as the console shows it.
  virtual std::string image(const void* value, const ZelkConstraints* bounds = nullptr) const;
  // Cuts a value into its scalar elements, left to right, appending them to `out`.
  virtual void appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset,
                             const ZelkConstraints* bounds = nullptr) const;
  // The resolved subtype whose resolution function applies to values of this type, if any.
  virtual const ZelkType* resolvedSubtype() const { return nullptr; }

  virtual const char* addQuotetoString(const char* s) { return s; }

  // VHDL "mod" and "rem" on INTEGER; a zero divisor is reported as an error and gives 0.
  static int32_t Mod(int32_t a, int32_t b);
  static int32_t Rem(int32_t a, int32_t b);
  // VHDL "**": INTEGER and REAL to an INTEGER power.
  static int32_t Pow(int32_t a, int32_t b);
  static double Pow(double a, int32_t b);
  static int32_t Abs(int32_t a);
  static int64_t Abs(int64_t a);
  static double Abs(double a);

 private:
  ZelkTypeKind m_kind = ZelkTypeKind::None;
};

// A discrete type: enumeration or integer, with a range of positions or values.
class ZelkDiscreteType : public ZelkType {
 public:
  ZelkDiscreteType() = default;
  ZelkDiscreteType(const char* name, const char* unused, ZelkTypeKind kind, int64_t left, int64_t right,
                   int32_t direction);

  int64_t leftValue() const { return m_left; }
  int64_t rightValue() const { return m_right; }
  int32_t direction() const { return m_dir; }
  int64_t lowValue() const { return m_dir == Zelk::Descending ? m_right : m_left; }
  int64_t highValue() const { return m_dir == Zelk::Descending ? m_left : m_right; }
  bool inRange(int64_t v) const { return v >= lowValue() && v <= highValue(); }
  virtual void printWithoutQuote() {}

 protected:
  int64_t m_left = 0;
  int64_t m_right = 0;
  int32_t m_dir = 0;
};

// An enumeration type or subtype; a value is one byte holding the literal's position.
class ZelkEnumType : public ZelkDiscreteType {
 public:
  ZelkEnumType() = default;
  // A type from its literals separated by blanks: "'U' 'X' '0'" or "Right Left".
  ZelkEnumType(const char* name, const char* unused, const char* literals);
  // A subtype of positions left to right.
  ZelkEnumType(const char* name, const char* unused, int32_t left, int32_t right, int32_t direction,
               ZelkEnumType* base);
  // A resolved subtype: `fn` called on `object` resolves values of the base type, which the
  // kernel passes as an array of type `arrayType`.
  ZelkEnumType(const char* name, const char* unused, int32_t left, int32_t right, int32_t direction,
               ZelkEnumType* base, ZelkBaseArrayType* arrayType, ZelkResolutionFn fn, Zelk__s6* object);

  int32_t valueSize(const ZelkConstraints* = nullptr) const override { return 1; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;
  const ZelkType* resolvedSubtype() const override { return m_resolution ? this : nullptr; }

  const ZelkEnumType* baseType() const { return m_base ? m_base : this; }
  int32_t literalCount() const;
  // Literal text of a position as declared ("'1'", "TRUE"); "?" outside the type.
  const std::string& literal(int32_t position) const;
  // Position of a literal, matched exactly for character literals and without regard to case
  // for identifiers; -1 when there is none.
  int32_t position(const std::string& text) const;
  // Whether every literal is a character literal (the console shows such values unquoted).
  bool isCharacterType() const;

  bool isResolved() const { return m_resolution != nullptr; }
  // Resolves `count` values of the base type by calling the resolution function.
  unsigned char resolve(const unsigned char* values, int32_t count) const;
  // For a resolution function that folds pairwise: the table of resolve(a, b) for every pair,
  // literalCount() squared entries; null when the type has more than 16 literals.
  const unsigned char* pairTable() const;

 private:
  std::shared_ptr<std::vector<std::string>> m_literals;  // shared with subtypes
  ZelkEnumType* m_base = nullptr;
  ZelkBaseArrayType* m_arrayType = nullptr;
  ZelkResolutionFn m_resolution = nullptr;
  Zelk__s6* m_resolutionObject = nullptr;
  mutable std::vector<unsigned char> m_pairTable;
};

// BIT and BOOLEAN: two-valued enumerations.
class ZelkBitType : public ZelkEnumType {
 public:
  ZelkBitType() = default;
  ZelkBitType(const char* name, const char* unused, const char* literals) : ZelkEnumType(name, unused, literals) {}
  // Logical "not".
  static int32_t Not(int32_t v) { return v ? 0 : 1; }
  // Image of a value: the literal as declared ("'0'" for BIT, "TRUE" for BOOLEAN).
  ZelkString toString(int32_t v) const;
};

class ZelkIntegerType : public ZelkDiscreteType {
 public:
  ZelkIntegerType() = default;
  ZelkIntegerType(const char* name, const char* unused, int32_t left, int32_t right, int32_t direction,
                  ZelkIntegerType* base);

  int32_t valueSize(const ZelkConstraints* = nullptr) const override { return 4; }
  int32_t alignment() const override { return 4; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;

  const ZelkIntegerType* baseType() const { return m_base ? m_base : this; }
  int32_t high() const { return int32_t(highValue()); }
  int32_t low() const { return int32_t(lowValue()); }
  ZelkString toString(int32_t v) const { return ZelkString::itoa(v); }

 private:
  ZelkIntegerType* m_base = nullptr;
};

class ZelkFloatType : public ZelkType {
 public:
  ZelkFloatType() = default;
  ZelkFloatType(const char* name, const char* unused, double left, double right, int32_t direction,
                ZelkFloatType* base);

  int32_t valueSize(const ZelkConstraints* = nullptr) const override { return 8; }
  int32_t alignment() const override { return 8; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;

  const ZelkFloatType* baseType() const { return m_base ? m_base : this; }
  double low() const { return m_dir == Zelk::Descending ? m_right : m_left; }
  double high() const { return m_dir == Zelk::Descending ? m_left : m_right; }
  ZelkString toString(double v) const { return ZelkString::dtoa(v); }

 private:
  double m_left = 0, m_right = 0;
  int32_t m_dir = 0;
  ZelkFloatType* m_base = nullptr;
};

// A physical type (TIME): a 64-bit count of the base unit, with its secondary units.
class ZelkPhysicalType : public ZelkType {
 public:
  struct Unit {
    std::string name;
    int64_t value;
  };
  ZelkPhysicalType() = default;
  ZelkPhysicalType(const char* name, const char* unused, int64_t left, int64_t right, int32_t direction,
                   std::vector<Unit> units);

  int32_t valueSize(const ZelkConstraints* = nullptr) const override { return 8; }
  int32_t alignment() const override { return 8; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  // "<n> <unit>" in the largest unit that keeps the value whole.
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;

  // Name of the unit whose value is exactly `value` ("ns" for 1000000 in TIME), else null.
  const char* getEquivalentUnitLiteralName(int64_t value) const;
  const std::vector<Unit>& units() const { return m_units; }
  int64_t low() const { return m_dir == Zelk::Descending ? m_right : m_left; }
  int64_t high() const { return m_dir == Zelk::Descending ? m_left : m_right; }

 private:
  int64_t m_left = 0, m_right = 0;
  int32_t m_dir = 0;
  std::vector<Unit> m_units;
};

// Arrays of any number of dimensions. A value holds its elements left to right (row-major for
// several dimensions), with no header; the bounds travel beside it as ZelkConstraints.
class ZelkBaseArrayType : public ZelkType {
 public:
  ZelkBaseArrayType() = default;
  ~ZelkBaseArrayType() override = default;

  int32_t valueSize(const ZelkConstraints* bounds = nullptr) const override;
  int32_t alignment() const override { return m_element ? m_element->alignment() : 1; }
  void writeDefault(void* dst, const ZelkConstraints* bounds = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* bounds = nullptr) const override;
  void appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset,
                     const ZelkConstraints* bounds = nullptr) const override;
  const ZelkType* resolvedSubtype() const override { return m_element ? m_element->resolvedSubtype() : nullptr; }

  ZelkType* elementType() const { return m_element; }
  ZelkType* indexType(int32_t dim = 1) const;
  int32_t dimensions() const { return m_dims; }
  bool isConstrained() const { return m_constrained; }
  // Bounds of dimension `dim` (from 1) of a constrained type; null for an unconstrained one.
  ZelkConstraints* constraints(int32_t dim = 1);
  const ZelkConstraints* constraints(int32_t dim = 1) const;
  const ZelkBaseArrayType* baseArrayType() const { return m_base ? m_base : this; }
  int32_t elementSize() const { return m_elementSize; }
  // Element count of a value: every dimension's length multiplied; `bounds` holds one record
  // per dimension, or is null for a constrained type's own bounds.
  int32_t elementCount(const ZelkConstraints* bounds = nullptr) const;

  // Concatenation: items 'a' (const void* data, const ZelkConstraints* bounds) and 'c' (one
  // element passed as an int), closed by 'e'. Writes into `buffer`, or into transient memory
  // when it is null; fills `result` and returns the value.
  static void* conCat(void* buffer, ZelkConstraints* result, ZelkBaseArrayType* type, ...);
  // Array "=" on bytes: true exactly when the lengths and bytes agree.
  static bool Equal(const void* a, int32_t aLength, const void* b, int32_t bLength);
  // Array "<" and "<=": lexicographic on the element bytes, a prefix being the smaller.
  static bool lessthan(const void* a, int32_t aLength, const void* b, int32_t bLength);
  static bool lessthanEqual(const void* a, int32_t aLength, const void* b, int32_t bLength);

  // Range checks of run-time indices and slices. A failure is reported through
  // printErrorForIndexCheck and then ends the run (ZelkError), since an out-of-range access
  // would follow.
  static void checkRangeOfIndexOp(int32_t left, int32_t right, int32_t direction, int32_t index);
  static void checkRangeOfSliceOp(int32_t left, int32_t right, int32_t direction, int32_t sliceLeft,
                                  int32_t sliceRight, int32_t sliceDirection);
  // Reports "index <i> out of range <l> to|downto <r>" as an Error and returns.
  static void printErrorForIndexCheck(int32_t left, int32_t right, int32_t direction, int32_t index);
  // The test of checkRangeOfIndexOp without any report, for units that go on after a failed
  // check with a documented result: true when the index lies in the range (or the direction
  // is neither 1 nor -1).
  static bool isIndexInRange(int32_t left, int32_t right, int32_t direction, int32_t index);
  // The test of checkRangeOfSliceOp without any report: true for a null slice, otherwise when
  // both bounds of the slice lie in the range.
  static bool isSliceInRange(int32_t left, int32_t right, int32_t direction, int32_t sliceLeft, int32_t sliceRight,
                             int32_t sliceDirection);

 protected:
  ZelkBaseArrayType(const char* name, const char* unused) : ZelkType(name, unused, ZelkTypeKind::Array) {}
  void initUnconstrained(ZelkType* element, std::vector<ZelkType*> indices);
  void initConstrained(const ZelkBaseArrayType* base, std::vector<ZelkConstraints> bounds);

  ZelkType* m_element = nullptr;
  int32_t m_elementSize = 1;  // byte size of one element
  std::vector<ZelkType*> m_indices;
  std::vector<ZelkConstraints> m_bounds;  // one per dimension when constrained
  const ZelkBaseArrayType* m_base = nullptr;
  int32_t m_dims = 0;
  bool m_constrained = false;
};

class ZelkArrayType : public ZelkBaseArrayType {
 public:
  ZelkArrayType() = default;
  // An unconstrained one-dimensional array type.
  ZelkArrayType(const char* name, const char* unused, ZelkType* element, ZelkType* index);
  // An unconstrained array type of `dims` dimensions; the index types follow as ZelkType*.
  ZelkArrayType(const char* name, const char* unused, ZelkType* element, int32_t dims, int32_t flag, ...);
  // A constrained subtype of a one-dimensional array type.
  ZelkArrayType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left, int32_t right,
                int32_t direction);
  // A constrained subtype of an array type of `dims` dimensions; (left, right, direction)
  // follow per dimension as int32_t.
  ZelkArrayType(const char* name, const char* unused, bool, ZelkBaseArrayType* base, int32_t dims, ...);
};

// Arrays of BIT or BOOLEAN.
class ZelkBitVectorType : public ZelkBaseArrayType {
 public:
  ZelkBitVectorType() = default;
  ZelkBitVectorType(const char* name, const char* unused, ZelkType* element, ZelkType* index);
  ZelkBitVectorType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left, int32_t right,
                    int32_t direction);
  // The value as '0' and '1' characters, left element first.
  ZelkString textIoString(const void* value, const ZelkConstraints* bounds) const;
};

// STRING and its subtypes: arrays of CHARACTER.
class ZelkStringType : public ZelkBaseArrayType {
 public:
  ZelkStringType() = default;
  ZelkStringType(const char* name, const char* unused, ZelkType* element, ZelkType* index);
  ZelkStringType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left, int32_t right,
                 int32_t direction);
};

// A record: fields in declaration order, each at the next multiple of its alignment; the
// size is rounded up to a multiple of 8.
class ZelkRecordType : public ZelkType {
 public:
  ZelkRecordType() = default;
  // `count` pairs (const char* field name, ZelkType* field type) follow.
  ZelkRecordType(const char* name, const char* unused, int32_t count, ...);
  ~ZelkRecordType() override = default;

  int32_t valueSize(const ZelkConstraints* = nullptr) const override { return m_size; }
  int32_t alignment() const override { return 8; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;
  void appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset,
                     const ZelkConstraints* = nullptr) const override;

  struct Field {
    std::string name;
    ZelkType* type;
    int32_t offset;
  };
  const std::vector<Field>& fields() const { return m_fields; }
  int32_t fieldOffset(int32_t i) const { return m_fields[std::size_t(i)].offset; }

 private:
  std::vector<Field> m_fields;
  int32_t m_size = 0;
};

// An access type; a value of it held in place (a field of a record, an element of an array)
// is a ZelkAccessValue.
class ZelkAccessType : public ZelkType {
 public:
  ZelkAccessType() = default;
  ZelkAccessType(const char* name, const char* unused, ZelkType* designated);

  int32_t valueSize(const ZelkConstraints* = nullptr) const override;
  int32_t alignment() const override { return 8; }
  void writeDefault(void* dst, const ZelkConstraints* = nullptr) const override;
  std::string image(const void* value, const ZelkConstraints* = nullptr) const override;
  ZelkType* designatedType() const { return m_designated; }

 private:
  ZelkType* m_designated = nullptr;
};

class ZelkFileType : public ZelkType {
 public:
  ZelkFileType() = default;
  ZelkFileType(const char* name, const char* unused, ZelkType* element, bool isText);
  ZelkType* elementType() const { return m_element; }
  bool isText() const { return m_text; }

 private:
  ZelkType* m_element = nullptr;
  bool m_text = false;
};

// The predefined types of package STANDARD.
struct ZelkStandardPkg {
  static ZelkBitType* const Boolean;
  static ZelkBitType* const Bit;
  static ZelkEnumType* const Character;
  static ZelkEnumType* const Severity_level;
  static ZelkEnumType* const File_open_kind;
  static ZelkEnumType* const File_open_status;
  static ZelkIntegerType* const Integer;
  static ZelkIntegerType* const Natural;
  static ZelkIntegerType* const Positive;
  static ZelkFloatType* const Real;
  static ZelkPhysicalType* const Time;
  static ZelkStringType* const String;
  static ZelkBitVectorType* const Bit_vector;
  // TIME'HIGH.
  static constexpr int64_t MaxLongLong = INT64_MAX;

  // TIME "+" and "-" that saturate instead of wrapping: a result beyond TIME'HIGH is TIME'HIGH,
  // one below -TIME'HIGH is -TIME'HIGH (NOW + TIME'HIGH stays TIME'HIGH, "never").
  static constexpr int64_t timeAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MaxLongLong : -MaxLongLong;
    return r < -MaxLongLong ? -MaxLongLong : r;
  }
  static constexpr int64_t timeSub(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? MaxLongLong : -MaxLongLong;
    return r < -MaxLongLong ? -MaxLongLong : r;
  }
};

// The kernel's predefined std_ulogic: 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-' at positions 0 to 8.
struct ZelkStdLogic {
  static ZelkEnumType* const Std_ulogic;
};

// Basic kernel vocabulary: enumerations, bounds records, the declaration root, strings and
// the kernel's exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string>

namespace Zelk {

// Direction of a range: 1 for "to", -1 for "downto".
enum Range : int32_t { Ascending = 1, Descending = -1 };

// Kind of region: 1 for an architecture (and the top region), 2 for a package.
enum BlkType : int32_t { ArchitectureBlock = 1, PackageBlock = 2 };

// Kind of signal: a port's mode, an internal signal, or a constant driver standing for an
// expression tied to an input port.
enum ZelkSigType : int32_t {
  PortIn = 1,
  PortOut = 2,
  PortInOut = 4,
  PortBuffer = 8,
  Internal = 32,
  ConstDriver = 64,
};

// Source path of a unit and its line list: lines[0] is the count, followed by that many lines.
struct LineNumberTable {
  const char* path = nullptr;
  const int32_t* lines = nullptr;
};

// Placeholder for the hardware-description-language variable type that some unused
// region slots take.
struct VlogVarType;

}  // namespace Zelk

class ZelkVlogParam;

// Bounds of one array dimension: left bound, right bound, direction and element count.
struct ZelkConstraints {
  int32_t leftBound = 0;
  int32_t rightBound = 0;
  int32_t dir = 0;  // Zelk::Range: 1 ascending, -1 descending
  int32_t len = 0;  // element count, 0 for a null range

  ZelkConstraints() = default;
  ZelkConstraints(int32_t left, int32_t right, int32_t direction) { setConstraints(left, right, direction); }

  // Sets the bounds and computes the length (0 for a null range).
  void setConstraints(int32_t left, int32_t right, int32_t direction) {
    leftBound = left;
    rightBound = right;
    dir = direction;
    int64_t n = 0;
    if (direction == Zelk::Ascending) n = int64_t(right) - left + 1;
    else if (direction == Zelk::Descending) n = int64_t(left) - right + 1;
    len = n < 0 ? 0 : (n > INT32_MAX ? INT32_MAX : int32_t(n));
  }
  int32_t length() const { return len; }
  int32_t left() const { return leftBound; }
  int32_t right() const { return rightBound; }
  int32_t direction() const { return dir; }
  int32_t low() const { return dir == Zelk::Descending ? rightBound : leftBound; }
  int32_t high() const { return dir == Zelk::Descending ? leftBound : rightBound; }
  // Position of an index counted from the left element (0 for the left bound).
  int64_t offsetOf(int32_t index) const {
    return dir == Zelk::Descending ? int64_t(leftBound) - index : int64_t(index) - leftBound;
  }
  // Index of the element at a position counted from the left.
  int32_t indexAt(int32_t offset) const {
    return dir == Zelk::Descending ? leftBound - offset : leftBound + offset;
  }
  bool contains(int32_t index) const {
    if (dir == Zelk::Ascending) return index >= leftBound && index <= rightBound;
    if (dir == Zelk::Descending) return index <= leftBound && index >= rightBound;
    return false;
  }
};
static_assert(sizeof(ZelkConstraints) == 16);

// A new bounds record. Records made outside a process run live for the whole program;
// those made while a process runs live until it returns to the kernel.
ZelkConstraints* MKConstr(int32_t left, int32_t right, int32_t direction);
// `dims` consecutive records, the arguments being (left, right, direction) per dimension; null
// for fewer than one dimension.
ZelkConstraints* MKConstrArr(int32_t dims, ...);

// A text value handed to and from the kernel.
class ZelkString {
 public:
  ZelkString() = default;
  ZelkString(const char* s) : m_text(s ? s : "") {}
  ZelkString(std::string s) : m_text(std::move(s)) {}
  operator const char*() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  std::size_t length() const { return m_text.size(); }

  // Decimal image of an integer.
  static ZelkString itoa(int64_t value);
  // Shortest text that reads back as the same double: plain notation from 1e-4 up to 1e15
  // ("1.5", "9.99999", "3"), exponent notation outside it ("1e-05").
  static ZelkString dtoa(double value);

 private:
  std::string m_text;
};

// The kernel's exception: a failure that ends the run or the elaboration.
class ZelkError : public std::exception, public ZelkString {
 public:
  explicit ZelkError(const char* text) : ZelkString(text) {}
  explicit ZelkError(std::string text) : ZelkString(std::move(text)) {}
  const char* what() const noexcept override { return str().c_str(); }
};

// Root of every named kernel object: packages, regions, processes, types, variables.
// Objects are built in two phases: default-constructed first, later constructed again in
// place with their real constructor, so the default state holds no resources.
class ZelkDeclaration {
 public:
  ZelkDeclaration() = default;
  explicit ZelkDeclaration(const char* name) : m_name(name ? name : "") {}
  virtual ~ZelkDeclaration() = default;

  const char* declName() const { return m_name.c_str(); }
  void setDeclName(const char* name) { m_name = name ? name : ""; }

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void* operator new(std::size_t, void* p) noexcept { return p; }
  static void operator delete(void* p) noexcept { ::operator delete(p); }
  static void operator delete(void*, void*) noexcept {}

 private:
  std::string m_name;
};

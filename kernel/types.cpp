/*
 * Carries out, on raw bytes, what a simulation needs from a value of a given type: its size, its
 * default value, its printed text and the list of scalars inside it. Scalar types answer directly,
 * while arrays and records go through their elements or fields and pass each one's type the right
 * address or offset. Where an array is asked about a value, bounds passed in take precedence over
 * the bounds held by the type, and an unconstrained type has no elements without them. Sizes and
 * offsets are fixed when a type is constructed, so element and field types must be built before
 * the types that contain them.
 */
#include "kernel/types.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "kernel/kernel.h"  // ZelkFormatTime
#include "kernel/memory.h"
#include "kernel/region.h"
#include "kernel/report.h"
#include "kernel/variables.h"

// ---------------------------------------------------------------------------------------------
// ZelkType

ZelkType::ZelkType(const char* name, const char*, ZelkTypeKind kind) : ZelkDeclaration(name), m_kind(kind) {}

// A type that keeps this answer occupies no bytes, and the inherited writeDefault then leaves the
// destination untouched.
int32_t ZelkType::valueSize(const ZelkConstraints*) const { return 0; }

void ZelkType::writeDefault(void* dst, const ZelkConstraints* bounds) const {
  int32_t n = valueSize(bounds);
  if (n > 0) std::memset(dst, 0, std::size_t(n));
}

std::string ZelkType::image(const void*, const ZelkConstraints*) const { return "?"; }

// A type that does not override this counts as one scalar covering its whole value. Arrays and
// records replace it with a recursion that ends here.
void ZelkType::appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset, const ZelkConstraints*) const {
  out.push_back({baseOffset, valueSize(), this});
}

// The result takes the sign of b, unlike C++'s %. Mod(-7, 3): r starts as -1, its sign differs
// from b's, so b is added and the result is 2. Mod(7, -3) goes from 1 to -2 in the same way. A
// zero divisor is reported and gives 0, so that the run can go on if the report lets it.
int32_t ZelkType::Mod(int32_t a, int32_t b) {
  if (b == 0) {
    zelkReport(ZelkSeverity::Error, "modulus by zero");
    return 0;
  }
  // INT32_MIN % -1 overflows in C++ and can trap in the processor. Any number divides evenly by
  // -1, so 0 is the answer without dividing.
  if (b == -1) return 0;
  int32_t r = a % b;
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}

// The result takes the sign of a, as C++'s % already does: Rem(-7, 3) is -1 where Mod gives 2.
int32_t ZelkType::Rem(int32_t a, int32_t b) {
  if (b == 0) {
    zelkReport(ZelkSeverity::Error, "remainder by zero");
    return 0;
  }
  if (b == -1) return 0;
  return a % b;
}

// With a negative exponent only 1 and -1 have an integer result, the sign of the latter depending
// on whether b is even. Every other base, 0 included, is reported and gives 0. An exponent of 0
// skips the loop and gives 1, even for base 0. The loop does b multiplications, so the time grows
// with the exponent.
int32_t ZelkType::Pow(int32_t a, int32_t b) {
  if (b < 0) {
    if (a == 1) return 1;
    if (a == -1) return (b % 2 == 0) ? 1 : -1;
    zelkReport(ZelkSeverity::Error, "negative exponent for an INTEGER power");
    return 0;
  }
  // Unsigned arithmetic is needed for the wrap, since signed overflow is undefined in C++. The low
  // 32 bits are the same either way: Pow(2, 31) comes out as INT32_MIN.
  uint32_t result = 1;  // wraps around like the 32-bit hardware does
  uint32_t base = uint32_t(a);
  for (int32_t i = 0; i < b; ++i) result *= base;
  return int32_t(result);
}

double ZelkType::Pow(double a, int32_t b) { return std::pow(a, double(b)); }
// Negating as unsigned keeps INT32_MIN defined: it has no positive counterpart in 32 bits and is
// returned unchanged. The 64-bit form below does the same for INT64_MIN.
int32_t ZelkType::Abs(int32_t a) { return a < 0 ? int32_t(0u - uint32_t(a)) : a; }
int64_t ZelkType::Abs(int64_t a) { return a < 0 ? int64_t(0ull - uint64_t(a)) : a; }
double ZelkType::Abs(double a) { return std::fabs(a); }

// ---------------------------------------------------------------------------------------------
// Discrete and enumeration types

ZelkDiscreteType::ZelkDiscreteType(const char* name, const char* unused, ZelkTypeKind kind, int64_t left,
                                   int64_t right, int32_t direction)
    : ZelkType(name, unused, kind), m_left(left), m_right(right), m_dir(direction) {}

namespace {
// Cuts a list of enumeration literals at white space and keeps the quotes of character literals,
// which position() and image() later use to tell them from names. The text `'0' ' ' idle` gives
// three entries. A null text gives an empty list.
std::vector<std::string> splitLiterals(const char* text) {
  std::vector<std::string> out;
  if (!text) return out;
  std::size_t n = std::strlen(text);
  std::size_t i = 0;
  while (i < n) {
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= n) break;
    // This test must come before the search for white space, or the literal of the space character
    // would be cut into two lone quotes. Looking at the third character rather than for the next
    // quote also lets the literal of the quote itself, ''', through whole.
    if (text[i] == '\'' && i + 2 < n && text[i + 2] == '\'') {
      out.emplace_back(text + i, 3);
      i += 3;
      continue;
    }
    std::size_t j = i;
    while (j < n && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    out.emplace_back(text + i, j - i);
    i = j;
  }
  return out;
}

bool equalNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

ZelkEnumType::ZelkEnumType(const char* name, const char* unused, const char* literals)
    : ZelkDiscreteType(name, unused, ZelkTypeKind::Enum, 0, 0, Zelk::Ascending),
      m_literals(std::make_shared<std::vector<std::string>>(splitLiterals(literals))) {
  // The base class was given 0 as the right bound because the literals are counted only once the
  // list is built. Nine literals give the range 0 to 8; an empty list gives 0 to -1, a null range.
  m_right = int64_t(m_literals->size()) - 1;
}

// A subtype shares the literal list of its base instead of holding a shortened one. Positions
// therefore keep their meaning across subtypes: a subtype with left bound 2 still stores 2 for its
// first value, not 0.
ZelkEnumType::ZelkEnumType(const char* name, const char* unused, int32_t left, int32_t right, int32_t direction,
                           ZelkEnumType* base)
    : ZelkDiscreteType(name, unused, ZelkTypeKind::Enum, left, right, direction),
      m_literals(base ? base->m_literals : nullptr),
      m_base(base ? const_cast<ZelkEnumType*>(base->baseType()) : nullptr) {}

// A resolved subtype. resolve() calls fn as a member of object, so both must be given; with either
// one null the type behaves as unresolved there.
ZelkEnumType::ZelkEnumType(const char* name, const char* unused, int32_t left, int32_t right, int32_t direction,
                           ZelkEnumType* base, ZelkBaseArrayType* arrayType, ZelkResolutionFn fn, Zelk__s6* object)
    : ZelkEnumType(name, unused, left, right, direction, base) {
  m_arrayType = arrayType;
  m_resolution = fn;
  m_resolutionObject = object;
}

// The default is the left bound of the subtype, which need not be position 0. An enumeration value
// is one byte wide, whatever the number of literals.
void ZelkEnumType::writeDefault(void* dst, const ZelkConstraints*) const {
  *static_cast<unsigned char*>(dst) = static_cast<unsigned char>(m_left);
}

int32_t ZelkEnumType::literalCount() const { return m_literals ? int32_t(m_literals->size()) : 0; }

// Gives "?" for a position outside the list, so a value byte taken from memory can be printed
// without checking it first. The reference stays valid in that case too, as it names a static
// string.
const std::string& ZelkEnumType::literal(int32_t position) const {
  static const std::string unknown = "?";
  if (!m_literals || position < 0 || position >= int32_t(m_literals->size())) return unknown;
  return (*m_literals)[std::size_t(position)];
}

// Character literals are compared exactly, because 'x' and 'X' are different literals, and names
// without regard to case. The text must carry the quotes: '1' is found with them, a bare 1 is not.
// Returns -1 when nothing matches.
int32_t ZelkEnumType::position(const std::string& text) const {
  if (!m_literals) return -1;
  for (std::size_t i = 0; i < m_literals->size(); ++i) {
    const std::string& lit = (*m_literals)[i];
    if (lit.size() == 3 && lit[0] == '\'') {
      if (lit == text) return int32_t(i);
    } else if (equalNoCase(lit, text)) {
      return int32_t(i);
    }
  }
  return -1;
}

// One literal that is a name is enough for false, and so is an empty list. The array image()
// relies on this to decide between running text and a parenthesised list.
bool ZelkEnumType::isCharacterType() const {
  if (!m_literals || m_literals->empty()) return false;
  for (auto& l : *m_literals)
    if (!(l.size() == 3 && l[0] == '\'')) return false;
  return true;
}

// The quotes of a character literal are dropped, so that the elements of a vector can be joined
// into text such as 1101.
std::string ZelkEnumType::image(const void* value, const ZelkConstraints*) const {
  const std::string& lit = literal(*static_cast<const unsigned char*>(value));
  if (lit.size() == 3 && lit[0] == '\'') return std::string(1, lit[1]);
  return lit;
}

// Combines the values of several drivers, one byte each, into one. Without a resolution function
// the last value wins, and no values give 0. The function sees them as an array indexed 0 to count
// - 1, so a count of 0 reaches it as the null range 0 to -1.
unsigned char ZelkEnumType::resolve(const unsigned char* values, int32_t count) const {
  if (!m_resolution || !m_resolutionObject) return count > 0 ? values[count - 1] : 0;
  ZelkConstraints bounds(0, count - 1, Zelk::Ascending);
  return (m_resolutionObject->*m_resolution)(values, &bounds);
}

// Resolution of two values by lookup: the result for a and b is at a * n + b, so with nine
// literals the pair (2, 3) is at 21. Null means there is no table, and the caller has to use
// resolve(). The limit of 16 literals keeps the table within 256 bytes.
const unsigned char* ZelkEnumType::pairTable() const {
  int32_t n = literalCount();
  if (!m_resolution || n == 0 || n > 16) return nullptr;
  // Built at the first request, by running the resolution function once for each ordered pair, and
  // kept from then on. A non-empty table is the sign that this has been done.
  if (m_pairTable.empty()) {
    m_pairTable.resize(std::size_t(n * n));
    for (int32_t a = 0; a < n; ++a)
      for (int32_t b = 0; b < n; ++b) {
        unsigned char pair[2] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
        m_pairTable[std::size_t(a * n + b)] = resolve(pair, 2);
      }
  }
  return m_pairTable.data();
}

ZelkString ZelkBitType::toString(int32_t v) const { return ZelkString(literal(v).c_str()); }

// ---------------------------------------------------------------------------------------------
// Integer, floating-point and physical types

ZelkIntegerType::ZelkIntegerType(const char* name, const char* unused, int32_t left, int32_t right,
                                 int32_t direction, ZelkIntegerType* base)
    : ZelkDiscreteType(name, unused, ZelkTypeKind::Integer, left, right, direction), m_base(base) {}

// The bounds are held in 64 bits; the cast brings the left one to the four bytes that image()
// reads back.
void ZelkIntegerType::writeDefault(void* dst, const ZelkConstraints*) const { zelkStore(dst, int32_t(m_left)); }

std::string ZelkIntegerType::image(const void* value, const ZelkConstraints*) const {
  return ZelkString::itoa(zelkLoad<int32_t>(value)).str();
}

ZelkFloatType::ZelkFloatType(const char* name, const char* unused, double left, double right, int32_t direction,
                             ZelkFloatType* base)
    : ZelkType(name, unused, ZelkTypeKind::Float), m_left(left), m_right(right), m_dir(direction), m_base(base) {}

// The default is the left bound, as for the other scalar types, and not 0.0 unless the range
// starts there.
void ZelkFloatType::writeDefault(void* dst, const ZelkConstraints*) const { zelkStore(dst, m_left); }

std::string ZelkFloatType::image(const void* value, const ZelkConstraints*) const {
  return ZelkString::dtoa(zelkLoad<double>(value)).str();
}

ZelkPhysicalType::ZelkPhysicalType(const char* name, const char* unused, int64_t left, int64_t right,
                                   int32_t direction, std::vector<Unit> units)
    : ZelkType(name, unused, ZelkTypeKind::Physical),
      m_left(left),
      m_right(right),
      m_dir(direction),
      m_units(std::move(units)) {}

void ZelkPhysicalType::writeDefault(void* dst, const ZelkConstraints*) const { zelkStore(dst, m_left); }

// Prints the value in the last listed unit that divides it evenly, which is the largest one when
// the units are listed in growing order. With units of 1, 1000 and 1000000, a value of 5000 is
// printed as 5 of the second and 1500 as 1500 of the first. Zero divides evenly by all of them and
// takes the last. TIME has its own format.
std::string ZelkPhysicalType::image(const void* value, const ZelkConstraints*) const {
  int64_t v = zelkLoad<int64_t>(value);
  if (this == ZelkStandardPkg::Time) return ZelkFormatTime(v);
  const Unit* best = m_units.empty() ? nullptr : &m_units.front();
  for (const Unit& u : m_units)
    if (u.value > 0 && v % u.value == 0) best = &u;
  if (!best) return ZelkString::itoa(v).str();
  return ZelkString::itoa(v / best->value).str() + " " + best->name;
}

// Matches a value equal to exactly one of a unit, not a multiple of it; null when there is none.
const char* ZelkPhysicalType::getEquivalentUnitLiteralName(int64_t value) const {
  for (const Unit& u : m_units)
    if (u.value == value) return u.name.c_str();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Array types

void ZelkBaseArrayType::initUnconstrained(ZelkType* element, std::vector<ZelkType*> indices) {
  m_element = element;
  // The size is read once, without bounds, and kept. The element type must therefore be complete
  // and constrained: an unconstrained array as element would give 0 here.
  m_elementSize = element ? element->valueSize() : 1;
  m_indices = std::move(indices);
  m_dims = int32_t(m_indices.size());
  m_constrained = false;
  m_base = nullptr;
}

void ZelkBaseArrayType::initConstrained(const ZelkBaseArrayType* base, std::vector<ZelkConstraints> bounds) {
  // Going to the base array type means a subtype of a subtype refers straight to it, with no chain
  // to follow. Element and index types are copied from there, but the number of dimensions comes
  // from the bounds given.
  const ZelkBaseArrayType* root = base ? base->baseArrayType() : nullptr;
  m_base = root;
  m_element = root ? root->m_element : nullptr;
  m_elementSize = root ? root->m_elementSize : 1;
  m_indices = root ? root->m_indices : std::vector<ZelkType*>{};
  m_bounds = std::move(bounds);
  m_dims = int32_t(m_bounds.size());
  m_constrained = true;
}

// Dimensions count from 1, as in VHDL's array attributes, hence the - 1 on access. A dimension
// outside the range gives null, which conCat relies on for a type without index types.
ZelkType* ZelkBaseArrayType::indexType(int32_t dim) const {
  if (dim < 1 || dim > int32_t(m_indices.size())) return nullptr;
  return m_indices[std::size_t(dim - 1)];
}

// Null for an unconstrained type as well as for a bad dimension: the bounds of such a value have
// to come from elsewhere. The pointer leads into the type itself, so a change made through it
// affects the type's every later use.
ZelkConstraints* ZelkBaseArrayType::constraints(int32_t dim) {
  if (!m_constrained || dim < 1 || dim > int32_t(m_bounds.size())) return nullptr;
  return &m_bounds[std::size_t(dim - 1)];
}

const ZelkConstraints* ZelkBaseArrayType::constraints(int32_t dim) const {
  return const_cast<ZelkBaseArrayType*>(this)->constraints(dim);
}

// The product of the lengths of all dimensions: bounds of 0 to 3 and 7 downto 0 give 32. A result
// too large for 32 bits is held at INT32_MAX instead of wrapping to a small or negative count.
int32_t ZelkBaseArrayType::elementCount(const ZelkConstraints* bounds) const {
  const ZelkConstraints* b = bounds ? bounds : (m_constrained ? m_bounds.data() : nullptr);
  if (!b) return 0;
  if (m_dims <= 1) return b->length();
  int64_t n = 1;
  int32_t dims = std::max(1, m_dims);
  // Bounds passed in for a multi-dimensional array must be m_dims entries in a row, as only the
  // first is pointed to.
  for (int32_t d = 0; d < dims; ++d) n *= b[d].length();
  return n > INT32_MAX ? INT32_MAX : int32_t(n);
}

int32_t ZelkBaseArrayType::valueSize(const ZelkConstraints* bounds) const {
  // Multiplied in 64 bits so the limit below can work: 2^30 elements of eight bytes would wrap to
  // 0 in 32 bits.
  int64_t n = int64_t(elementCount(bounds)) * elementSize();
  return n > INT32_MAX ? INT32_MAX : int32_t(n);
}

void ZelkBaseArrayType::writeDefault(void* dst, const ZelkConstraints* bounds) const {
  int32_t n = elementCount(bounds);
  int32_t es = elementSize();
  auto* d = static_cast<unsigned char*>(dst);
  if (!m_element) return;
  // A null array has no room for even one element, so the first one must not be written.
  if (n == 0 || es == 0) return;
  m_element->writeDefault(d, nullptr);
  // The default is worked out for the first element only and its bytes are then repeated, which
  // spares a recursion per element for arrays of arrays or records.
  for (int32_t i = 1; i < n; ++i) std::memcpy(d + std::size_t(i) * std::size_t(es), d, std::size_t(es));
}

std::string ZelkBaseArrayType::image(const void* value, const ZelkConstraints* bounds) const {
  int32_t n = elementCount(bounds);
  int32_t es = elementSize();
  auto* v = static_cast<const unsigned char*>(value);
  const auto* en = dynamic_cast<const ZelkEnumType*>(m_element);
  if (en && en->isCharacterType()) {
    // Characters left to right: "1101010101", or the text of a STRING.
    std::string chars;
    // Indexing by i without the element size is right here because enumeration values are one byte
    // each.
    for (int32_t i = 0; i < n; ++i) chars += en->image(v + i, nullptr);
    return chars;
  }
  std::string list(1, '(');
  for (int32_t i = 0; i < n; ++i) {
    if (i) list += ", ";
    // Arrays nested as elements get their own parentheses, such as ((1, 2), (3, 4)), while a
    // multi-dimensional array is printed as one flat list in storage order.
    list += m_element ? m_element->image(v + std::size_t(i) * std::size_t(es), nullptr) : "?";
  }
  list += ')';
  return list;
}

void ZelkBaseArrayType::appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset,
                                      const ZelkConstraints* bounds) const {
  int32_t n = elementCount(bounds);
  int32_t es = elementSize();
  if (!m_element) return;
  // Slots come out in storage order. An array at offset 16 with eight-byte elements passes 16, 24,
  // 32 and so on to its elements, which add their own inner offsets.
  for (int32_t i = 0; i < n; ++i) m_element->appendScalars(out, baseOffset + i * es, nullptr);
}

// Concatenates operands given as a tagged list: 'a' is followed by a data pointer and a bounds
// pointer, 'c' by one element passed as int, and any other tag, such as 0, ends the list. Without
// that end tag the reading would run past the arguments. The bounds of the result go to `result`
// when it is given, and the return value is the buffer or, when that is null, transient memory.
void* ZelkBaseArrayType::conCat(void* buffer, ZelkConstraints* result, ZelkBaseArrayType* type, ...) {
  int32_t es = type ? type->elementSize() : 1;
  // Keeps the division by es further down defined.
  if (es <= 0) es = 1;
  va_list ap;
  va_start(ap, type);
  va_list scan;
  // An argument list can be walked once, and the operands are needed twice: the total length must
  // be known before the memory is obtained and the bytes are copied.
  va_copy(scan, ap);
  // First pass: the total length and the bounds of the first non-null array operand.
  int64_t total = 0;
  bool haveLeft = false;
  bool leftIsElement = false;
  int32_t left = 0, direction = Zelk::Ascending;
  for (;;) {
    int tag = va_arg(scan, int);
    if (tag == 'a') {
      va_arg(scan, const void*);
      const ZelkConstraints* b = va_arg(scan, const ZelkConstraints*);
      int32_t len = b ? b->length() : 0;
      // The array's own bounds are used only if no single element came before it. Joining 7 downto
      // 4 with 3 downto 0 gives 7 downto 0, whereas an element followed by 7 downto 4, with an
      // index subtype starting at 0 and ascending, gives 0 to 4. Null arrays are passed over.
      if (!haveLeft && !leftIsElement && len > 0) {
        haveLeft = true;
        left = b->left();
        direction = b->direction();
      }
      total += len;
    } else if (tag == 'c') {
      va_arg(scan, int);
      if (!haveLeft) leftIsElement = true;
      total += 1;
    } else {
      break;
    }
  }
  va_end(scan);
  if (!haveLeft) {
    // The left bound of the index subtype, ascending.
    const ZelkType* it = type ? type->indexType(1) : nullptr;
    // The kind is checked first because the static_cast is valid only for the discrete types; with
    // no such index type the result counts from 0.
    const auto* index = it && (it->typeKind() == ZelkTypeKind::Enum || it->typeKind() == ZelkTypeKind::Integer)
                            ? static_cast<const ZelkDiscreteType*>(it)
                            : nullptr;
    left = index ? int32_t(index->leftValue()) : 0;
    // A descending index subtype gives a descending result.
    direction = index && index->direction() == Zelk::Descending ? Zelk::Descending : Zelk::Ascending;
  }
  // Limits the length so that total * es fits in 32 bits. The second pass is held to the same
  // total, so operands beyond it are cut off rather than written past the end.
  if (total > INT32_MAX / es) total = INT32_MAX / es;
  // A total of 0 puts the right bound one step before the left, for example 0 to -1, which is how
  // a null range is expressed. The 64-bit sum cannot overflow before it is clamped.
  int64_t right64 = direction == Zelk::Descending ? int64_t(left) - (total - 1) : int64_t(left) + (total - 1);
  right64 = std::clamp<int64_t>(right64, INT32_MIN, INT32_MAX);
  if (result) result->setConstraints(left, int32_t(right64), direction);
  auto* out = static_cast<unsigned char*>(buffer ? buffer : ZelkMemPool::getTransientMemory(std::size_t(total * es)));
  // Second pass: the bytes.
  int64_t at = 0;
  for (;;) {
    int tag = va_arg(ap, int);
    if (tag == 'a') {
      const auto* data = va_arg(ap, const unsigned char*);
      const ZelkConstraints* b = va_arg(ap, const ZelkConstraints*);
      int64_t len = b ? b->length() : 0;
      // Once elements have passed the total, this can turn negative; the test for len > 0 then
      // prevents the copy.
      if (at + len > total) len = total - at;
      if (len > 0 && data) std::memcpy(out + at * es, data, std::size_t(len * es));
      at += len;
    } else if (tag == 'c') {
      int v = va_arg(ap, int);
      if (at < total) {
        // The element's es bytes: the integer's own, as wide as the element allows (an
        // enumeration's one byte, an INTEGER's four, a 64-bit value's eight), zeros beyond.
        unsigned char* element = out + at * es;
        if (es == 1) {
          *element = static_cast<unsigned char>(v);
        } else {
          // Widening extends the sign, so -1 fills an eight-byte element with ones. Copying the
          // first bytes of `wide` into a narrower element takes its low part on a little-endian
          // machine, which this depends on.
          const int64_t wide = v;
          std::memset(element, 0, std::size_t(es));
          std::memcpy(element, &wide, std::min(std::size_t(es), sizeof wide));
        }
      }
      at += 1;
    } else {
      break;
    }
  }
  va_end(ap);
  return out;
}

// The lengths are counted in bytes, as memcmp takes them. Two empty arrays are equal and their
// pointers are not looked at.
bool ZelkBaseArrayType::Equal(const void* a, int32_t aLength, const void* b, int32_t bLength) {
  if (aLength != bLength) return false;
  if (aLength <= 0) return true;
  return std::memcmp(a, b, std::size_t(aLength)) == 0;
}

// Dictionary order: the first differing byte decides, and if the shorter one is a prefix of the
// other it is the lesser, so "01" comes before "011". Bytes compare as unsigned, which for
// one-byte enumeration elements is the order of their positions.
bool ZelkBaseArrayType::lessthan(const void* a, int32_t aLength, const void* b, int32_t bLength) {
  int32_t n = std::max(0, std::min(aLength, bLength));
  int c = n ? std::memcmp(a, b, std::size_t(n)) : 0;
  if (c != 0) return c < 0;
  return aLength < bLength;
}

bool ZelkBaseArrayType::lessthanEqual(const void* a, int32_t aLength, const void* b, int32_t bLength) {
  // In a total order, a <= b is the same as not b < a, hence the swapped operands.
  return !lessthan(b, bLength, a, aLength);
}

bool ZelkBaseArrayType::isIndexInRange(int32_t left, int32_t right, int32_t direction, int32_t index) {
  if (direction == Zelk::Ascending) return !(index < left || index > right);
  if (direction == Zelk::Descending) return !(index > left || index < right);
  return true;
}

// A null slice is accepted whatever its bounds, since it selects nothing: 9 to 8 passes on an
// array of 0 to 3. Otherwise both ends must lie within the array.
bool ZelkBaseArrayType::isSliceInRange(int32_t left, int32_t right, int32_t direction, int32_t sliceLeft,
                                       int32_t sliceRight, int32_t sliceDirection) {
  if (sliceDirection == Zelk::Ascending && sliceLeft > sliceRight) return true;
  if (sliceDirection == Zelk::Descending && sliceLeft < sliceRight) return true;
  return isIndexInRange(left, right, direction, sliceLeft) && isIndexInRange(left, right, direction, sliceRight);
}

void ZelkBaseArrayType::printErrorForIndexCheck(int32_t left, int32_t right, int32_t direction, int32_t index) {
  std::string text = "index " + ZelkString::itoa(index).str() + " out of range " + ZelkString::itoa(left).str() +
                     (direction == Zelk::Descending ? " downto " : " to ") + ZelkString::itoa(right).str();
  zelkReport(ZelkSeverity::Error, text);
}

void ZelkBaseArrayType::checkRangeOfIndexOp(int32_t left, int32_t right, int32_t direction, int32_t index) {
  if (isIndexInRange(left, right, direction, index)) return;
  printErrorForIndexCheck(left, right, direction, index);
  zelkFatal("simulation ended after an index check failed");
}

void ZelkBaseArrayType::checkRangeOfSliceOp(int32_t left, int32_t right, int32_t direction, int32_t sliceLeft,
                                            int32_t sliceRight, int32_t sliceDirection) {
  if (sliceDirection == Zelk::Ascending && sliceLeft > sliceRight) return;
  if (sliceDirection == Zelk::Descending && sliceLeft < sliceRight) return;
  // Both ends are checked before the simulation is ended, so that a slice wrong at each end has
  // both reported.
  bool failed = false;
  if (!isIndexInRange(left, right, direction, sliceLeft)) {
    printErrorForIndexCheck(left, right, direction, sliceLeft);
    failed = true;
  }
  if (!isIndexInRange(left, right, direction, sliceRight)) {
    printErrorForIndexCheck(left, right, direction, sliceRight);
    failed = true;
  }
  if (failed) zelkFatal("simulation ended after a slice check failed");
}

ZelkArrayType::ZelkArrayType(const char* name, const char* unused, ZelkType* element, ZelkType* index)
    : ZelkBaseArrayType(name, unused) {
  initUnconstrained(element, {index});
}

ZelkArrayType::ZelkArrayType(const char* name, const char* unused, ZelkType* element, int32_t dims, int32_t flag,
                             ...)
    : ZelkBaseArrayType(name, unused) {
  std::vector<ZelkType*> idx;
  va_list ap;
  // The index types follow as `dims` pointers, read as ZelkType*. The flag is used only as the
  // last named parameter that va_start requires.
  va_start(ap, flag);
  for (int32_t d = 0; d < dims; ++d) idx.push_back(va_arg(ap, ZelkType*));
  va_end(ap);
  initUnconstrained(element, std::move(idx));
}

ZelkArrayType::ZelkArrayType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left,
                             int32_t right, int32_t direction)
    : ZelkBaseArrayType(name, unused) {
  initConstrained(base, {ZelkConstraints(left, right, direction)});
}

ZelkArrayType::ZelkArrayType(const char* name, const char* unused, bool, ZelkBaseArrayType* base, int32_t dims,
                             ...)
    : ZelkBaseArrayType(name, unused) {
  std::vector<ZelkConstraints> b;
  va_list ap;
  va_start(ap, dims);
  for (int32_t d = 0; d < dims; ++d) {
    // Three integers per dimension: left, right, direction. They are read in separate statements
    // because the order in which function arguments are evaluated is unspecified, and reading them
    // inside the call could swap them.
    int32_t l = va_arg(ap, int32_t);
    int32_t r = va_arg(ap, int32_t);
    int32_t dir = va_arg(ap, int32_t);
    b.emplace_back(l, r, dir);
  }
  va_end(ap);
  initConstrained(base, std::move(b));
}

ZelkBitVectorType::ZelkBitVectorType(const char* name, const char* unused, ZelkType* element, ZelkType* index)
    : ZelkBaseArrayType(name, unused) {
  initUnconstrained(element, {index});
}

ZelkBitVectorType::ZelkBitVectorType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left,
                                     int32_t right, int32_t direction)
    : ZelkBaseArrayType(name, unused) {
  initConstrained(base, {ZelkConstraints(left, right, direction)});
}

ZelkString ZelkBitVectorType::textIoString(const void* value, const ZelkConstraints* bounds) const {
  int32_t n = bounds ? bounds->length() : elementCount(nullptr);
  auto* v = static_cast<const unsigned char*>(value);
  std::string s;
  s.reserve(std::size_t(n));
  // Any non-zero byte counts as '1', so this does not depend on the literals of the element type.
  for (int32_t i = 0; i < n; ++i) s += v[i] ? '1' : '0';
  return ZelkString(std::move(s));
}

ZelkStringType::ZelkStringType(const char* name, const char* unused, ZelkType* element, ZelkType* index)
    : ZelkBaseArrayType(name, unused) {
  initUnconstrained(element, {index});
}

ZelkStringType::ZelkStringType(const char* name, const char* unused, ZelkBaseArrayType* base, int32_t left,
                               int32_t right, int32_t direction)
    : ZelkBaseArrayType(name, unused) {
  initConstrained(base, {ZelkConstraints(left, right, direction)});
}

// ---------------------------------------------------------------------------------------------
// Records, access and file types

ZelkRecordType::ZelkRecordType(const char* name, const char* unused, int32_t count, ...)
    : ZelkType(name, unused, ZelkTypeKind::Record) {
  va_list ap;
  va_start(ap, count);
  int32_t offset = 0;
  for (int32_t i = 0; i < count; ++i) {
    const char* fieldName = va_arg(ap, const char*);
    ZelkType* fieldType = va_arg(ap, ZelkType*);
    int32_t align = fieldType ? std::max(1, fieldType->alignment()) : 1;
    // Rounds the offset up to the field's alignment: after five bytes, a field aligned to 4 starts
    // at 8.
    offset = (offset + align - 1) / align * align;
    m_fields.push_back({fieldName ? fieldName : "", fieldType, offset});
    offset += fieldType ? fieldType->valueSize() : 0;
  }
  va_end(ap);
  // Rounding the size up to a multiple of 8, 13 to 16 for instance, keeps fields of up to
  // eight-byte alignment aligned in each element when records are stored one after another in an
  // array.
  m_size = (offset + 7) / 8 * 8;
}

void ZelkRecordType::writeDefault(void* dst, const ZelkConstraints*) const {
  auto* d = static_cast<unsigned char*>(dst);
  // Clears the padding between fields as well, which the loop does not reach. Left undefined, it
  // could make equal records differ in a comparison by bytes such as Equal.
  std::memset(d, 0, std::size_t(m_size));
  for (const Field& f : m_fields)
    if (f.type) f.type->writeDefault(d + f.offset, nullptr);
}

std::string ZelkRecordType::image(const void* value, const ZelkConstraints*) const {
  auto* v = static_cast<const unsigned char*>(value);
  std::string out = "(";
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (i) out += ", ";
    out += m_fields[i].name + " => " + (m_fields[i].type ? m_fields[i].type->image(v + m_fields[i].offset) : "?");
  }
  return out + ")";
}

void ZelkRecordType::appendScalars(std::vector<ZelkScalarSlot>& out, int32_t baseOffset,
                                   const ZelkConstraints*) const {
  // Padding yields no slot, so the offsets listed may have gaps. Nested records and arrays are
  // flattened in field order.
  for (const Field& f : m_fields)
    if (f.type) f.type->appendScalars(out, baseOffset + f.offset, nullptr);
}

ZelkAccessType::ZelkAccessType(const char* name, const char* unused, ZelkType* designated)
    : ZelkType(name, unused, ZelkTypeKind::Access), m_designated(designated) {}

int32_t ZelkAccessType::valueSize(const ZelkConstraints*) const { return int32_t(sizeof(ZelkAccessValue)); }

void ZelkAccessType::writeDefault(void* dst, const ZelkConstraints*) const { ZelkAccessValue{}.store(dst); }

// Tells null from non-null without following the pointer, so a linked structure that leads back to
// itself cannot make the printing endless.
std::string ZelkAccessType::image(const void* value, const ZelkConstraints*) const {
  return ZelkAccessValue::load(value).isPointerNull() ? "null" : "(access)";
}

ZelkFileType::ZelkFileType(const char* name, const char* unused, ZelkType* element, bool isText)
    : ZelkType(name, unused, ZelkTypeKind::File), m_element(element), m_text(isText) {}

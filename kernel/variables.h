// Variables and constants (Zelk__s4), strings (ZelkStringVar), access variables (ZelkAccessVar)
// and access values held in place (ZelkAccessValue).
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "kernel/base.h"
#include "kernel/types.h"

// A variable or constant: a type, bounds for an array, and its value bytes.
class Zelk__s4 : public ZelkDeclaration {
 public:
  Zelk__s4() = default;
  // (name, type, initial bytes or null, static flag); a null initial value gives the type's
  // default. The flag is true only for function-local statics.
  Zelk__s4(const char* name, ZelkType* type, const void* init, bool isStatic);
  // The bounded form, for arrays: `bounds` holds one record per dimension.
  Zelk__s4(const char* name, ZelkType* type, const ZelkConstraints* bounds, const void* init, bool isStatic);
  ~Zelk__s4() override = default;

  // Per call of a subprogram: a new type, new bounds (value resized), a new value.
  void resetType(ZelkType* type);
  void resetConstr(int32_t left, int32_t right, int32_t direction);
  void resetConstr(const ZelkConstraints* bounds);
  void resetValue(const void* bytes);
  // The type's default value (the argument is not read).
  void setDefaultValue(const void* unused = nullptr);
  // Re-initialise with the given bytes; null keeps the bytes that are there.
  void reset(const void* bytes);

  unsigned char* value() { return m_value.data(); }
  const unsigned char* value() const { return m_value.data(); }
  ZelkConstraints* constraints() { return m_bounds.empty() ? nullptr : m_bounds.data(); }
  const ZelkConstraints* constraints() const { return m_bounds.empty() ? nullptr : m_bounds.data(); }
  int32_t size() const { return int32_t(m_value.size()); }
  ZelkType* type() const { return m_type; }
  bool isStatic() const { return m_static; }

 protected:
  void resize();

  ZelkType* m_type = nullptr;
  std::vector<ZelkConstraints> m_bounds;
  std::vector<unsigned char> m_value;
  bool m_static = false;
};

// A STRING object (one-dimensional array of CHARACTER), such as the string a LINE designates.
// Its value holds the characters; its bounds are its range.
class ZelkStringVar : public Zelk__s4 {
 public:
  ZelkStringVar() = default;
  ZelkStringVar(const char* name, ZelkType* type, const ZelkConstraints* bounds, const void* init, bool isStatic)
      : Zelk__s4(name, type, bounds, init, isStatic) {}

  int32_t length() const { return size(); }
  // The characters, reached by position from 0.
  char* getRawData() { return reinterpret_cast<char*>(value()); }
  // Copies up to `count` characters from position `from` into `dst`; returns the count copied.
  int32_t copyRawData(char* dst, int32_t from, int32_t count) const;
  // Removes `count` characters from the front; the bounds become 1 to the new length.
  void removeHead(int32_t count);
  // Removes the white space (blank, tab, CR, LF, VT, FF, NBSP) at the front.
  void removeLeadingSpace();
  // Copies the next white-space-delimited token into `buffer` (NUL-terminated, at most
  // `size` - 1 characters kept), removes it from the front and returns whether there was one.
  bool getToken(char* buffer, int32_t size);
  // Replaces the characters with `count` characters of `text`; bounds 1 to count.
  void expandIfNeededAndAssign(const char* text, int32_t count);
  void expandIfNeededAndAssign(const char* text);
  // Appends characters at the end; bounds 1 to the new length.
  void append(const char* text, int32_t count);
  void append(const char* text);
  ZelkString toString() const;
};

// An access value held in place: a field of a record (VitalTimingDataType's access fields) or
// any other value bytes of an access type. It only designates one kernel object (or nothing),
// so a record holding it copies by bytes as a VHDL record assignment does: both copies
// designate the same object. Read and write it in value bytes with load() and store().
struct ZelkAccessValue {
  Zelk__s4* object = nullptr;  // the designated object; null for the value null

  bool isPointerNull() const { return object == nullptr; }
  // The designated object, as a string (LINE).
  ZelkStringVar* all() const { return static_cast<ZelkStringVar*>(object); }
  // Designates `designated` (or null), an object made by an allocator, which the kernel owns
  // from then on; the object designated before is left alone.
  void setValue(Zelk__s4* designated);
  // DEALLOCATE: destroys and frees the designated object and sets the value to null. Other
  // copies of the value then designate nothing valid, as in VHDL.
  void deallocate();

  // The access value stored at `bytes` (which need not be aligned).
  static ZelkAccessValue load(const void* bytes) {
    ZelkAccessValue v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }
  // Stores the value at `bytes`.
  void store(void* bytes) const { std::memcpy(bytes, this, sizeof *this); }
};
static_assert(std::is_trivially_copyable_v<ZelkAccessValue>);
static_assert(sizeof(ZelkAccessValue) == sizeof(void*) && alignof(ZelkAccessValue) == alignof(void*));

// An access variable: designates one kernel object (for LINE, a ZelkStringVar) or nothing.
class ZelkAccessVar : public ZelkDeclaration {
 public:
  ZelkAccessVar() = default;
  ZelkAccessVar(const char* name, ZelkAccessType* type) : ZelkDeclaration(name), m_type(type) {}
  ZelkAccessVar(const char* name, ZelkAccessType* type, bool) : ZelkAccessVar(name, type) {}
  ~ZelkAccessVar() override = default;

  bool isPointerNull() const { return m_object == nullptr; }
  // The designated object.
  ZelkStringVar* all() const { return static_cast<ZelkStringVar*>(m_object); }
  Zelk__s4* object() const { return m_object; }
  // Designates `object` (or null), an object made by an allocator, which the kernel owns from
  // then on (until DEALLOCATE); the object designated before is left alone.
  void setValue(Zelk__s4* object);
  // The value as a handle, for storing into a record field; and the assignment from one.
  ZelkAccessValue handle() const { return ZelkAccessValue{m_object}; }
  void assign(ZelkAccessValue value) { m_object = value.object; }
  // DEALLOCATE: destroys and frees the designated object and sets the value to null.
  void deallocate();
  // The default value: null.
  void setValuesDefaultValue() { m_object = nullptr; }
  ZelkAccessType* type() const { return m_type; }

 private:
  ZelkAccessType* m_type = nullptr;
  Zelk__s4* m_object = nullptr;
};

// Helpers shared by the VITAL_Timing subprograms: NOW and saturating TIME sums, the values of
// their function-local variables, one-element signal assignments, and the message LINEs of the
// report procedures.
#pragma once

#include <cstdint>

#include "ieee/vital_timing.h"
#include "std/textio.h"

namespace vital_timing {

constexpr int64_t kTimeHigh = ZelkStandardPkg::MaxLongLong;
constexpr int64_t kNs = 1000000;
constexpr unsigned char kX = 1, k0 = 2, k1 = 3;  // 'X', '0', '1'
constexpr unsigned char kRight = 0;               // TEXTIO's SIDE RIGHT

inline int64_t now() { return *globalKernel.getSimCurrentTime(); }
// TIME "+" and "-", saturating at +/-TIME'HIGH.
inline int64_t add(int64_t a, int64_t b) { return ZelkStandardPkg::timeAdd(a, b); }
inline int64_t sub(int64_t a, int64_t b) { return ZelkStandardPkg::timeSub(a, b); }

// TIME and one-byte (BOOLEAN, enumeration) values of variables and of record fields.
inline int64_t timeOf(const Zelk__s4& v) { return zelkLoad<int64_t>(v.value()); }
inline void setTime(Zelk__s4& v, int64_t t) { v.resetValue(ZelkSA::int64ToMem(t)); }
inline bool boolOf(const Zelk__s4& v) { return v.value()[0] != 0; }
inline void setBool(Zelk__s4& v, bool b) { v.value()[0] = b ? 1 : 0; }
inline int64_t timeAt(const unsigned char* p) { return zelkLoad<int64_t>(p); }
inline void setTimeAt(unsigned char* p, int64_t t) { zelkStore(p, t); }

// A one-element signal assignment: the value in the first byte of the driver's buffer, then
// transport after `delay`, or inertial with the delay as its rejection limit.
inline void transport(Zelk__s2* driver, int32_t offset, unsigned char value, int64_t delay) {
  driver->valueBuffer()[0] = value;
  driver->__f24(offset, 1, delay);
}
inline void inertial(Zelk__s2* driver, int32_t offset, unsigned char value, int64_t delay) {
  transport(driver, offset, value, delay);
  driver->__f17(delay, delay);
}

// A STRING literal with its bounds (1 to length).
struct Text {
  template <std::size_t N>
  Text(const char (&s)[N]) : p(s), bounds(1, int32_t(N - 1), Zelk::Ascending) {}
  Text(const char* s, const ZelkConstraints* b) : p(s), bounds(*b) {}
  const char* p;
  ZelkConstraints bounds;
};

// A LINE's characters and bounds; a null LINE gives a null string.
struct LineText {
  explicit LineText(const ZelkAccessVar& line) {
    if (ZelkStringVar* s = line.all()) {
      p = s->getRawData();
      bounds = *s->constraints();
    }
  }
  const char* p = "";
  ZelkConstraints bounds{1, 0, Zelk::Ascending};
};

// WRITE(L, text) (RIGHT, field 0) and WRITE(L, t, RIGHT, 0, ns).
inline void write(Zelk__s7* process, ZelkAccessVar& line, const Text& text) {
  StdTextio->Write7(process, line, text.p, &text.bounds, kRight, 0);
}
inline void writeNs(Zelk__s7* process, ZelkAccessVar& line, int64_t t) {
  StdTextio->Write8(process, line, t, kRight, 0, kNs);
}
// The LINE's whole contents reported once at `severity`.
inline void reportLine(const ZelkAccessVar& line, unsigned char severity) {
  const LineText text(line);
  globalKernel.report(text.p, text.bounds.length(), severity);
}

// An automatic LINE variable: deallocated and destroyed on return, also when an exception
// passes.
class LineVar : public ZelkAccessVar {
 public:
  explicit LineVar(const char* name) : ZelkAccessVar(name, &StdTextio->Line) {}
  ~LineVar() override { deallocate(); }
  LineVar(const LineVar&) = delete;
  LineVar& operator=(const LineVar&) = delete;
};

}  // namespace vital_timing

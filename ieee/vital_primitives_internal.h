// What the VITAL_Primitives body files share: NOW, saturating TIME sums, SchedType and
// GlitchDataType values read and written in place.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernel/zelk.h"

namespace vital_primitives {

constexpr int64_t kTimeHigh = ZelkStandardPkg::MaxLongLong;  // TIME'HIGH
constexpr int64_t kMinusOneNs = -1000000;                   // -1 ns
constexpr int32_t kSchedSize = 40;                          // bytes of a SchedType value
constexpr int32_t kGlitchSize = 24;                         // bytes of a GlitchDataType value

// std_ulogic
constexpr unsigned char U = 0, X = 1, L0 = 2, L1 = 3, Z = 4;
// EdgeType
constexpr unsigned char EdgeFall = 4, EdgeRise = 5, EdgeF = 6, EdgeR = 7, Edgef = 8, Edger = 9, Edgex = 10;

// NOW, read afresh at each use.
inline int64_t now() { return *globalKernel.getSimCurrentTime(); }
// NOW + delay, saturated at +/-TIME'HIGH.
inline int64_t nowPlus(int64_t delay) { return ZelkStandardPkg::timeAdd(now(), delay); }
// t - NOW, saturated.
inline int64_t minusNow(int64_t t) { return ZelkStandardPkg::timeSub(t, now()); }

// A SchedType value: (inp0, inp1, InpX, Glch0, Glch1).
struct Sched {
  int64_t inp0, inp1, InpX, Glch0, Glch1;

  static Sched load(const unsigned char* p) {
    Sched s;
    std::memcpy(&s, p, sizeof s);
    return s;
  }
  void store(unsigned char* p) const { std::memcpy(p, this, sizeof *this); }
  static Sched zero() { return Sched{0, 0, 0, 0, 0}; }
};
static_assert(sizeof(Sched) == kSchedSize);

// The value copied into transient memory, as a function returns a SchedType.
inline unsigned char* returnSched(const Sched& s) {
  auto* out = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(kSchedSize));
  s.store(out);
  return out;
}

// The fields of a GlitchDataType value, in place.
struct GlitchRef {
  unsigned char* p;
  int64_t schedTime() const { return zelkLoad<int64_t>(p); }
  int64_t glitchTime() const { return zelkLoad<int64_t>(p + 8); }
  unsigned char& schedValue() const { return p[16]; }
  unsigned char& currentValue() const { return p[17]; }
  void setSchedTime(int64_t t) const { zelkStore(p, t); }
  void setGlitchTime(int64_t t) const { zelkStore(p + 8, t); }
};

// A STRING literal's characters and bounds (1 to length).
struct Text {
  const char* chars;
  ZelkConstraints bounds;
  template <std::size_t N>
  Text(const char (&s)[N]) : chars(s), bounds(1, int32_t(N - 1), Zelk::Ascending) {}
};

}  // namespace vital_primitives

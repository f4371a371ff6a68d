// Test support for VITAL_Primitives: the packages it stands on built once, values as text,
// schedules as five times, and the reports that a call makes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "std/textio.h"
#include "tests/ieee/vital_primitives_values_test.h"

namespace vprim {

constexpr int64_t ns = 1000000;
constexpr int64_t kHigh = ZelkStandardPkg::MaxLongLong;

// The package, built with std_logic_1164, TEXTIO and VITAL_Timing before it.
inline Ieee_vital_primitives& pkg() { return vitalvalues::prim(); }

// std_ulogic codes from "UX01ZWLH-" text and back.
using vitalvalues::code;
using vitalvalues::codes;
inline std::string chars(const unsigned char* v, int32_t n) { return vitalvalues::text(v, n); }
// EdgeType codes from "UX01\\/FRfrxV" text and back.
unsigned char edge(char c);
std::string edges(const unsigned char* v, int32_t n);

// A SchedType value.
struct Sched {
  int64_t inp0 = 0, inp1 = 0, InpX = 0, Glch0 = 0, Glch1 = 0;
  bool operator==(const Sched&) const = default;
  static Sched from(const unsigned char* p) {
    Sched s;
    std::memcpy(&s, p, 40);
    return s;
  }
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(this); }
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this); }
};
static_assert(sizeof(Sched) == 40);
std::ostream& operator<<(std::ostream& os, const Sched& s);

// A GlitchDataType value.
struct Glitch {
  int64_t SchedTime, GlitchTime;
  unsigned char SchedValue, CurrentValue;
  unsigned char pad[6] = {};
};
static_assert(sizeof(Glitch) == 24);

// The reports a call makes: severity and text.
using vitalvalues::kError;
using vitalvalues::kWarning;
using vitalvalues::Report;
using vitalvalues::reportsOf;

// Sets NOW for the routines that read it, outside any run.
void setNow(int64_t fs);

}  // namespace vprim

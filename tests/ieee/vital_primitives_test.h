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

namespace vprim {

constexpr int64_t ns = 1000000;
constexpr int64_t kHigh = ZelkStandardPkg::MaxLongLong;

// The package, built with std_logic_1164, TEXTIO and VITAL_Timing before it.
Ieee_vital_primitives& pkg();

// std_ulogic codes from "UX01ZWLH-" text and back.
unsigned char code(char c);
std::vector<unsigned char> codes(const std::string& s);
std::string chars(const unsigned char* v, int32_t n);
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

// One report: severity and text.
struct Report {
  int severity;
  std::string text;
  bool operator==(const Report&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Report& r);

// Runs f and returns the reports written to standard output meanwhile.
std::vector<Report> reportsOfImpl(void (*thunk)(void*), void* f);
template <typename F>
std::vector<Report> reportsOf(F&& f) {
  return reportsOfImpl([](void* p) { (*static_cast<F*>(p))(); }, &f);
}

// Sets NOW for the routines that read it, outside any run.
void setNow(int64_t fs);

}  // namespace vprim

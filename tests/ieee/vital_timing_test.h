// Test support for VITAL_Timing: the package objects it needs, std_ulogic codes written as
// their characters, and TIME values in ns.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing.h"
#include "std/textio.h"

namespace vt {

// std_logic_1164, TEXTIO and VITAL_Timing, built once in start-up order.
inline Ieee_vital_timing& pkg() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
  if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing(ZelkString("VITAL_Timing"));
  return *IeeeVital_timing;
}

// The nine std_ulogic literals in position order.
inline const std::string kLogic = "UX01ZWLH-";
inline unsigned char code(char c) { return static_cast<unsigned char>(kLogic.find(c)); }
inline char literal(unsigned char v) { return v < 9 ? kLogic[v] : '?'; }

constexpr int64_t ns = 1000000;
constexpr int64_t kTimeHigh = ZelkStandardPkg::MaxLongLong;

inline int64_t loadTime(const unsigned char* p) {
  int64_t t;
  std::memcpy(&t, p, sizeof t);
  return t;
}
inline void storeTime(unsigned char* p, int64_t t) { std::memcpy(p, &t, sizeof t); }

}  // namespace vt

// Test support for VITAL_Timing: the package objects it needs, std_ulogic codes written as
// their characters, and TIME values in ns.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_timing.h"
#include "std/textio.h"
#include "tests/kernel/design_fixture.h"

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

// A STRING argument: its characters and bounds (1 to length).
struct Str {
  explicit Str(std::string t) : text(std::move(t)), bounds(1, int32_t(text.size()), Zelk::Ascending) {}
  const char* p() const { return text.c_str(); }
  const ZelkConstraints* b() const { return &bounds; }
  std::string text;
  ZelkConstraints bounds;
};

// One report: its severity (0 NOTE .. 3 FAILURE) and text.
struct Report {
  int severity;
  std::string text;
  bool operator==(const Report&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Report& r) {
  return os << "{" << r.severity << ", \"" << r.text << "\"}";
}
constexpr int kNote = 0, kWarning = 1, kError = 2, kFailure = 3;

// Runs f and returns the reports it wrote, each "** <Severity>: <time>+<delta> <path>: <text>";
// the lines that follow a report up to the next one belong to its text.
template <typename F>
std::vector<Report> reportsOf(F&& f) {
  testing::internal::CaptureStdout();
  f();
  std::istringstream lines(testing::internal::GetCapturedStdout());
  std::vector<Report> out;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("** ", 0) != 0) {
      if (!out.empty()) out.back().text += "\n" + line;
      continue;
    }
    const std::size_t colon = line.find(": ");
    const std::string severity = line.substr(3, colon - 3);
    const std::size_t text = line.find(": ", colon + 2);
    const int s = severity == "Note" ? kNote : severity == "Warning" ? kWarning : severity == "Error" ? kError : kFailure;
    out.push_back({s, text == std::string::npos ? "" : line.substr(text + 2)});
  }
  return out;
}

// One step of a stimulus script: at `at`, a zero-delay assignment of `value` to the element
// `offset` of the signal that `*driver` drives (the driver is made after the process).
struct Assign {
  int64_t at;
  Zelk__s2* const* driver;
  int32_t offset;
  char value;
};

// The body of a stimulus process that plays a script ordered by time.
inline testdesign::Proc::Body play(std::vector<Assign> script) {
  return [script = std::move(script), next = std::size_t(0)](testdesign::Proc& self) mutable {
    const int64_t now = ZelkSimulator::instance().now();
    for (; next < script.size() && script[next].at == now; ++next) {
      Zelk__s2* d = *script[next].driver;
      d->valueBuffer()[0] = code(script[next].value);
      d->__f24(script[next].offset, 1, 0);
    }
    if (next < script.size()) self.waitFor(script[next].at - now);
  };
}

}  // namespace vt

// Test support for VPKG: the packages it reads built in start-up order, vectors and strings
// written as text, and the reports a call makes.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "ieee/vital_primitives.h"
#include "ieee/vital_timing.h"
#include "pelkors/vpkg.h"
#include "std/textio.h"

namespace vpkgtest {

inline Pelkor_vpkg& vpkg() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
  if (!IeeeVital_timing) IeeeVital_timing = new Ieee_vital_timing(ZelkString("VITAL_Timing"));
  if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives(ZelkString("VITAL_Primitives"));
  if (!PelkorVpkg) PelkorVpkg = new Pelkor_vpkg(ZelkString("VPKG"));
  return *PelkorVpkg;
}

inline constexpr const char* kLogic = "UX01ZWLH-";

inline std::vector<unsigned char> codes(const std::string& text) {
  std::vector<unsigned char> v;
  for (char c : text) v.push_back(static_cast<unsigned char>(std::string(kLogic).find(c)));
  return v;
}
inline std::string text(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += v[i] < 9 ? kLogic[v[i]] : '?';
  return s;
}

// A std_logic_vector written left element first: (n - 1 downto 0), or (0 to n - 1).
struct Vec {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
  explicit Vec(const std::string& t, int32_t direction = Zelk::Descending) : bytes(codes(t)) {
    const int32_t n = int32_t(t.size());
    if (direction == Zelk::Descending) bounds.setConstraints(n - 1, 0, Zelk::Descending);
    else bounds.setConstraints(0, n - 1, Zelk::Ascending);
    bytes.reserve(1);
  }
  unsigned char* data() { return bytes.data(); }
  const ZelkConstraints* b() const { return &bounds; }
  std::string str() const { return text(bytes.data(), int32_t(bytes.size())); }
};

// A STRING argument (1 to n).
struct Str {
  std::string chars;
  ZelkConstraints bounds;
  Str(std::string s) : chars(std::move(s)), bounds(1, int32_t(chars.size()), Zelk::Ascending) {}
  Str(const char* s) : Str(std::string(s)) {}
  const char* c() const { return chars.c_str(); }
  const ZelkConstraints* b() const { return &bounds; }
};

struct Report {
  int severity;
  std::string text;
  bool operator==(const Report&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Report& r) {
  return os << "{" << r.severity << ", \"" << r.text << "\"}";
}

// The reports that f writes; a report may span several lines (its text keeps its line feeds).
template <typename F>
std::vector<Report> reportsOf(F&& f) {
  testing::internal::CaptureStdout();
  f();
  const std::string out = testing::internal::GetCapturedStdout();
  std::vector<Report> reports;
  std::size_t at = 0;
  while ((at = out.find("** ", at)) != std::string::npos) {
    const std::size_t colon = out.find(": ", at);
    const std::string severity = out.substr(at + 3, colon - at - 3);
    const std::size_t textAt = out.find(": ", colon + 2) + 2;
    std::size_t end = out.find("\n** ", textAt);
    end = end == std::string::npos ? out.size() - 1 : end;  // drop the final line feed
    const int s = severity == "Note" ? 0 : severity == "Warning" ? 1 : severity == "Error" ? 2 : severity == "Failure" ? 3 : 4;
    reports.push_back({s, out.substr(textAt, end - textAt)});
    at = end;
  }
  return reports;
}

}  // namespace vpkgtest

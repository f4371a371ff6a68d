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
#include "tests/ieee/vital_primitives_values_test.h"

namespace vpkgtest {

// The packages VPKG reads, then VPKG, built once as `main` builds them.
inline Pelkor_vpkg& vpkg() {
  vitalvalues::prim();
  if (!PelkorVpkg) PelkorVpkg = new Pelkor_vpkg(ZelkString("VPKG"));
  return *PelkorVpkg;
}

// Values written as text, vectors and STRING arguments, and reports, as the VITAL_Primitives
// tests write them.
using vitalvalues::codes;
using vitalvalues::kLogic;
using vitalvalues::Report;
using vitalvalues::text;
using vitalvalues::Vec;

// A STRING argument (1 to n).
struct Str {
  std::string chars;
  ZelkConstraints bounds;
  Str(std::string s) : chars(std::move(s)), bounds(1, int32_t(chars.size()), Zelk::Ascending) {}
  Str(const char* s) : Str(std::string(s)) {}
  const char* c() const { return chars.c_str(); }
  const ZelkConstraints* b() const { return &bounds; }
};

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

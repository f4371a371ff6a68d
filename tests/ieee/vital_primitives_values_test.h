// Test support for the VITAL_Primitives functional primitives and table engines: the packages
// built in start-up order, values written as text, the reports a call makes, and a small
// design to run the signal procedures in.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ieee/vital_primitives.h"
#include "tests/ieee/vital_timing_test.h"

namespace vitalvalues {

// The packages that VITAL_Primitives reads (those VITAL_Timing reads, and VITAL_Timing), then
// VITAL_Primitives, built once as `main` builds them.
inline Ieee_vital_primitives& prim() {
  vt::pkg();
  if (!IeeeVital_primitives) IeeeVital_primitives = new Ieee_vital_primitives(ZelkString("VITAL_Primitives"));
  return *IeeeVital_primitives;
}

inline constexpr const char* kLogic = "UX01ZWLH-";
inline constexpr const char* kSymbols = "/\\PNrfpnRF^vEAD*X01-BZS";

inline unsigned char code(char c) {
  const std::string s(kLogic);
  const std::size_t at = s.find(c);
  if (at == std::string::npos) ADD_FAILURE() << "not a std_ulogic literal: " << c;
  return static_cast<unsigned char>(at);
}
inline char chr(unsigned char v) { return v < 9 ? kLogic[v] : '?'; }
inline std::vector<unsigned char> codes(const std::string& text) {
  std::vector<unsigned char> v;
  for (char c : text) v.push_back(code(c));
  return v;
}
inline std::string text(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += chr(v[i]);
  return s;
}

// A std_logic_vector written left element first, (n - 1 downto 0) unless given other bounds.
struct Vec {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds;
  explicit Vec(const std::string& t, int32_t direction = Zelk::Descending) : bytes(codes(t)) {
    const int32_t n = int32_t(t.size());
    if (direction == Zelk::Descending) bounds.setConstraints(n - 1, 0, Zelk::Descending);
    else bounds.setConstraints(0, n - 1, Zelk::Ascending);
    bytes.reserve(1);  // a valid pointer even for the null vector
  }
  unsigned char* data() { return bytes.data(); }
  const ZelkConstraints* b() const { return &bounds; }
  std::string str() const { return text(bytes.data(), int32_t(bytes.size())); }
};

// A truth or state table written as one string per row, each character a table symbol.
struct Table {
  std::vector<unsigned char> bytes;
  ZelkConstraints bounds[2];
  Table(std::initializer_list<const char*> rows) {
    const std::string symbols(kSymbols);
    int32_t width = 0, n = 0;
    for (const char* r : rows) {
      const std::string row(r);
      width = int32_t(row.size());
      for (char c : row) {
        const std::size_t at = symbols.find(c);
        if (at == std::string::npos) ADD_FAILURE() << "not a table symbol: " << c;
        bytes.push_back(static_cast<unsigned char>(at));
      }
      ++n;
    }
    bounds[0].setConstraints(0, n - 1, Zelk::Ascending);
    bounds[1].setConstraints(0, width - 1, Zelk::Ascending);
    bytes.reserve(1);
  }
  const unsigned char* data() const { return bytes.data(); }
};

// One report: its severity (0 NOTE .. 3 FAILURE, 4 fatal) and its text.
using vt::Report;
using vt::kWarning;
using vt::kError;

// The reports that f writes ("** <Severity>: <time>+<delta> <path>: <text>").
template <typename F>
std::vector<Report> reportsOf(F&& f) {
  testing::internal::CaptureStdout();
  f();
  std::istringstream lines(testing::internal::GetCapturedStdout());
  std::vector<Report> out;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("** ", 0) != 0) continue;
    const std::size_t colon = line.find(": ");
    const std::string severity = line.substr(3, colon - 3);
    const std::size_t at = line.find(": ", colon + 2);
    const int s = severity == "Note"      ? 0
                  : severity == "Warning" ? 1
                  : severity == "Error"   ? 2
                  : severity == "Failure" ? 3
                                          : 4;
    out.push_back({s, at == std::string::npos ? "" : line.substr(at + 2)});
  }
  return out;
}

// A design for the signal procedures: std_logic_vector signals and one process that makes
// its calls at initialisation.
class SignalDesign : public testdesign::Fixture {
 protected:
  void SetUp() override {
    testdesign::Fixture::SetUp();
    prim();
  }
  // A std_logic_vector signal of the value `init`, (n - 1 downto 0).
  Zelk__s1* vector(const char* name, const std::string& init) {
    bounds.emplace_back(int32_t(init.size()) - 1, 0, Zelk::Descending);
    values.push_back(codes(init));
    values.back().reserve(1);
    signals.push_back(std::make_unique<Zelk__s1>(name, &IeeeStd_logic_1164->std_logic_vector, &bounds.back(), &top,
                                                 Zelk::Internal, values.back().data(), false));
    return signals.back().get();
  }
  std::string valueOf(const Zelk__s1& s, int32_t n) const { return text(s.value(), n); }

  std::vector<std::unique_ptr<Zelk__s1>> signals;
  std::deque<ZelkConstraints> bounds;
  std::deque<std::vector<unsigned char>> values;
};

}  // namespace vitalvalues

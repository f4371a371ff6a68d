// Shared helpers of the test bench and top-level tests: a scratch working directory (the test
// bench opens results.txt in the current directory, the model reads its stimulus file from it),
// the elaboration as the top region performs it, and small processes that watch signals through
// the kernel's simulation cycle. The packages the design needs, the literal helpers and the
// stimulus process are those of the model's tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "pelkors/tavrin_v.h"
#include "pelkors/vcomponents.h"
#include "tests/pelkors/tavrin_test.h"
#include "work/testbench.h"
#include "work/toplevel.h"

namespace work_test {

using tavrin_test::kNs;
using tavrin_test::kPs;
constexpr int64_t kUs = 1000000000;

// std_ulogic literals as value bytes and back; 16 literals of a register value, bit 15 first.
using tavrin_test::bits;
using tavrin_test::hex16;
using tavrin_test::kLiterals;
using tavrin_test::text;
// The packages below VCOMPONENTS in the start-up order that the design reads (built once: they
// hold no signals, so they outlive the kernel's reset between tests).
using tavrin_test::buildPackages;
// Drives signals through drivers of its own: each step puts its literals on its signal (zero
// delay) at its time.
using tavrin_test::Stimulus;

// A BIT_VECTOR value as '0' and '1'.
inline std::string bitText(const Zelk__s4& v) {
  std::string s;
  for (int32_t i = 0; i < v.size(); ++i) s += v.value()[i] ? '1' : '0';
  return s;
}
// A stimulus file that the model reads without complaint: nominal temperature and supplies from
// time 0.
inline const char* const kStimulus = "// supplies in volts\nTIME TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n";

// Makes `dir` the working directory while it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir) : m_old(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() {
    std::error_code ec;
    std::filesystem::current_path(m_old, ec);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path m_old;
};

// A fresh directory for the current test.
inline std::filesystem::path scratchDirectory(const char* tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             (std::string("tavrin_") + tag + "_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" +
              info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The elaboration of the design below the top region, as `_top::topModuleInstantiate` does it.
inline Work_tavrin_test_testbench_arch* elaborate(ZelkConfigDecl& configuration) {
  Work_tavrin_test_testbench_arch* testbench = createWork_tavrin_test_testbench_arch("tavrin_test");
  testbench->constructPorts();
  testbench->checkTopLevelPortsConstrainted();
  testbench->vhdlArchImplement();
  testbench->architectureInstantiate(&configuration);
  return testbench;
}

// Every signal path below `region` ("/tavrin_test/UUT/clk"), region by region.
inline void collectSignalPaths(const Zelk__s6* region, std::vector<std::string>& out) {
  for (const Zelk__s1* s : region->signals()) out.push_back(region->path() + "/" + s->declName());
  for (const Zelk__s6* child : region->children()) collectSignalPaths(child, out);
}

// Processes of the model's tests: a Watcher runs a function whenever one of its signals has an
// event, a Monitor records every event of a signal (its time and the new value's literals).
using tavrin_test::Monitor;
using tavrin_test::Watcher;
using Event = Monitor::Event;

inline ZelkSimulator& sim() { return ZelkSimulator::instance(); }
// Runs until the absolute time `t`.
inline void runUntil(int64_t t) { sim().runFor(t - (sim().initialized() ? sim().now() : 0)); }

}  // namespace work_test

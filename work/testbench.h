// Entity tavrin_test of library work, architecture testbench_arch: the root of the design below
// the top region. It declares the result file RESULTS ("results.txt", opened for writing and
// never written), four signals and three constants, instantiates the top level `toplevel` as
// "UUT" with its four ports wired to the four signals, drives a 20 ns clock on `clk`, and runs
// a second process that only waits 60.02 us at a time, for ever. It observes nothing itself:
// vccaux, busy and alarm are visible through the kernel's console and tracing.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"

class Work_tavrin_test_testbench_arch : public Zelk__s6 {
 public:
  explicit Work_tavrin_test_testbench_arch(const char* name);
  ~Work_tavrin_test_testbench_arch() override;

  void reset() override;
  void architectureInstantiate(ZelkConfigDecl* configuration) override;
  void vhdlArchImplement() override;
  void constructPorts() override;
  // Builds the file, the signals and the constants in place.
  void constructObject();

  // The unit's source path: the line table's path and the file name of its statements.
  static constexpr const char* filename = "vhdl/tavrin_test";

  // Declared so that destruction takes the signals in reverse order, then the constants, then
  // the file.
  ZelkFileVar RESULTS;  // file RESULTS : TEXT open WRITE_MODE is "results.txt"
  Zelk__s4 period;      // constant TIME := 20 ns
  Zelk__s4 duty_cycle;  // constant REAL := 0.5
  Zelk__s4 offset;      // constant TIME := 0 ns
  Zelk__s1 clk{nullptr};     // std_logic := '0'
  Zelk__s1 vccaux{nullptr};  // std_logic_vector(9 downto 0) := (others => '0')
  Zelk__s1 busy{nullptr};    // std_logic := '0'
  Zelk__s1 alarm{nullptr};   // std_logic := '0'
};

// The clock process (":62"): clk is '0' from time 0 and rises at 10 ns + k * 20 ns.
class Work_tavrin_test_testbench_arch_P71 : public Zelk__s7 {
 public:
  Work_tavrin_test_testbench_arch_P71(const char* label, Work_tavrin_test_testbench_arch* architecture);
  void execute() override;
  void reset() override;

  Work_tavrin_test_testbench_arch* arch;
  Zelk__s2* clkDriver;  // drives the whole of clk
};

// The second process (":73"): waits 60.02 us, again and again.
class Work_tavrin_test_testbench_arch_P75 : public Zelk__s7 {
 public:
  Work_tavrin_test_testbench_arch_P75(const char* label, Work_tavrin_test_testbench_arch* architecture);
  void execute() override;
  void reset() override;

  Work_tavrin_test_testbench_arch* arch;
};

// The factory: a new test bench object for the instance `name` ("tavrin_test").
Work_tavrin_test_testbench_arch* createWork_tavrin_test_testbench_arch(const char* name);

// Instance function of "UUT": the top level, named "toplevel" when the kernel passes no name.
Zelk__s6* IF2(Zelk__s6* architecture, const char* name, int32_t, const char* text);
// Generic map of "UUT": the top level has no generics.
void GM2(Zelk__s6* architecture, Zelk__s6* child, int32_t count, void** pairs);
// Port map of "UUT": (port name, signal) pairs.
void PM2(Zelk__s6* architecture, Zelk__s6* child, int32_t count, void** pairs);

// A stand-in for the test bench's architecture (work/testbench.cpp), linked with the program's
// own start-up (top/main.cpp) into the test executable `tavrin_fault`. Instead of the test bench
// it elaborates one clock and the fault that the environment variable TAVRIN_FAULT names, so
// that the program's handling of each fault can be run end to end:
//   errorstop  a process calls errorStop at 10 ns
//   fatal      a process makes an index check fail at 10 ns (a fatal error)
//   drivers    two processes drive one unresolved signal (an elaboration error at the first run)
//   elaborate  a length check fails while the design is built (before any run)
//   exception  a process throws a C++ exception at 10 ns (not the kernel's)
//   (unset)    no fault: the clock runs for ever
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ieee/std_logic_1164.h"
#include "work/testbench.h"

using T = Work_tavrin_test_testbench_arch;

namespace {

constexpr int64_t kNs = 1000000;  // femtoseconds
constexpr unsigned char kLogic0 = 2, kLogic1 = 3;

std::string fault() {
  const char* f = std::getenv("TAVRIN_FAULT");
  return f ? f : "";
}

// The clock on clk (10 ns per half period), then at 10 ns the fault, if it is one of a process.
class FaultProcess : public Zelk__s7 {
 public:
  FaultProcess(const char* label, T* architecture, std::string what)
      : Zelk__s7(T::filename, label, architecture), m_what(std::move(what)) {
    m_clock = new Zelk__s2(this, &architecture->clk, nullptr);
    m_clock->__f5();
  }
  void execute() override {
    if (resumeState == 1 && *globalKernel.getSimCurrentTime() == 10 * kNs) {
      if (m_what == "errorstop") globalKernel.errorStop(true, "the fault test's error stop");
      if (m_what == "fatal") ZelkBaseArrayType::checkRangeOfIndexOp(15, 0, Zelk::Descending, 16);
      if (m_what == "exception") throw std::runtime_error("the fault test's exception");
    }
    m_level = m_level == kLogic0 ? kLogic1 : kLogic0;
    m_clock->valueBuffer()[0] = m_level;
    m_clock->__f25();
    globalKernel.processWait(this, 10 * kNs);
    resumeState = 1;
  }

 private:
  std::string m_what;
  Zelk__s2* m_clock = nullptr;
  unsigned char m_level = kLogic1;
};

// Drives `busy` (an unresolved std_ulogic here) with '0'.
class SecondDriver : public Zelk__s7 {
 public:
  SecondDriver(const char* label, T* architecture) : Zelk__s7(T::filename, label, architecture) {
    m_driver = new Zelk__s2(this, &architecture->busy, nullptr);
    m_driver->__f5();
  }
  void execute() override {
    m_driver->valueBuffer()[0] = kLogic0;
    m_driver->__f25();
  }

 private:
  Zelk__s2* m_driver = nullptr;
};

}  // namespace

Work_tavrin_test_testbench_arch* createWork_tavrin_test_testbench_arch(const char* name) {
  return new Work_tavrin_test_testbench_arch(name);
}

Work_tavrin_test_testbench_arch::Work_tavrin_test_testbench_arch(const char* name)
    : Zelk__s6(false, name, "tavrin_test", "fault_arch", nullptr, Zelk::ArchitectureBlock, 0) {}

Work_tavrin_test_testbench_arch::~Work_tavrin_test_testbench_arch() = default;

void Work_tavrin_test_testbench_arch::reset() {}

void Work_tavrin_test_testbench_arch::constructPorts() { setInterfaceConstructed(); }

void Work_tavrin_test_testbench_arch::constructObject() {
  clk.initialize("clk", &IeeeStd_logic_1164->std_logic, this, Zelk::Internal, ZelkSA::charToMem(kLogic0));
  busy.initialize("busy", ZelkStdLogic::Std_ulogic, this, Zelk::Internal, ZelkSA::charToMem(kLogic0));
}

void Work_tavrin_test_testbench_arch::vhdlArchImplement() {
  constructObject();
  std::string what = fault();
  if (what == "elaborate") {
    unsigned char to[2] = {}, from[3] = {};
    ZELKMEMARRAYCPY(to, 2, from, 3);
  }
  globalDesign.addProcess(new FaultProcess(":P", this, what), 255);
  if (what == "drivers") {
    globalDesign.addProcess(new SecondDriver(":D1", this), 255);
    globalDesign.addProcess(new SecondDriver(":D2", this), 255);
  }
}

void Work_tavrin_test_testbench_arch::architectureInstantiate(ZelkConfigDecl*) {}

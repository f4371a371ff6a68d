#include "work/testbench.h"

#include "ieee/std_logic_1164.h"
#include "std/textio.h"
#include "work/toplevel.h"

using T = Work_tavrin_test_testbench_arch;

namespace {

// The source lines at which the test bench calls the line hook, after their count.
constexpr int32_t kLines[] = {7, 64, 65, 66, 67, 68, 69, 75};
const Zelk::LineNumberTable kLineTable{T::filename, kLines};

constexpr unsigned char kLogic0 = 2;  // std_ulogic '0'
constexpr unsigned char kLogic1 = 3;  // std_ulogic '1'
constexpr unsigned char kZeros10[10] = {kLogic0, kLogic0, kLogic0, kLogic0, kLogic0,
                                        kLogic0, kLogic0, kLogic0, kLogic0, kLogic0};

constexpr int64_t kNs = 1000000;  // femtoseconds
constexpr int64_t kHalfPeriod = 10 * kNs;      // period - period * duty_cycle, and period * duty_cycle
constexpr int64_t kSecondProcessWait = 60020000000;  // 60.02 us

// Items of the kernel's variadic pair lists travel as void*.
void* vp(const void* p) { return const_cast<void*>(p); }

}  // namespace

Work_tavrin_test_testbench_arch* createWork_tavrin_test_testbench_arch(const char* name) {
  // ZelkDeclaration's operator new; a throwing constructor frees the memory through
  // ZelkDeclaration::operator delete before the exception continues.
  return new Work_tavrin_test_testbench_arch(name);
}

Work_tavrin_test_testbench_arch::Work_tavrin_test_testbench_arch(const char* name)
    : Zelk__s6(false, name, "tavrin_test", "testbench_arch", &kLineTable, Zelk::ArchitectureBlock, 28) {}

Work_tavrin_test_testbench_arch::~Work_tavrin_test_testbench_arch() = default;

void Work_tavrin_test_testbench_arch::reset() {}

// The entity has no ports.
void Work_tavrin_test_testbench_arch::constructPorts() { setInterfaceConstructed(); }

void Work_tavrin_test_testbench_arch::constructObject() {
  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
  // The file is opened at elaboration; whether that worked is the file object's business.
  new (&RESULTS) ZelkFileVar("RESULTS", &StdTextio->Text, "results.txt", Zelk::FileWrite);
  addFile(&RESULTS);
  clk.initialize("clk", &P.std_logic, this, Zelk::Internal, ZelkSA::charToMem(kLogic0));
  vccaux.initialize("vccaux", &P.std_logic_vector, MKConstr(9, 0, Zelk::Descending), this, Zelk::Internal, kZeros10);
  busy.initialize("busy", &P.std_logic, this, Zelk::Internal, ZelkSA::charToMem(kLogic0));
  alarm.initialize("alarm", &P.std_logic, this, Zelk::Internal, ZelkSA::charToMem(kLogic0));
  // Declared and never read: the clock process uses the waits they give.
  new (&period) Zelk__s4("period", ZelkStandardPkg::Time, ZelkSA::int64ToMem(20 * kNs), false);
  new (&duty_cycle) Zelk__s4("duty_cycle", ZelkStandardPkg::Real, ZelkSA::doubleToMem(0.5), false);
  new (&offset) Zelk__s4("offset", ZelkStandardPkg::Time, ZelkSA::int64ToMem(0), false);
}

void Work_tavrin_test_testbench_arch::vhdlArchImplement() {
  constructObject();
  // ZelkDeclaration's operator new: a throwing constructor frees the memory.
  globalDesign.addProcess(new Work_tavrin_test_testbench_arch_P71(":62", this), 255);
  globalDesign.addProcess(new Work_tavrin_test_testbench_arch_P75(":73", this), 255);
}

// UUT : toplevel port map (clk => clk, Vccaux => vccaux, busy => busy, alarm => alarm)
void Work_tavrin_test_testbench_arch::architectureInstantiate(ZelkConfigDecl* configuration) {
  Zelk__s6* child = configuration->instantiate(this, "UUT", "toplevel", IF2, 0);
  if (!child) return;
  configuration->setGeneric(this, child, GM2, 0);
  child->constructPorts();
  configuration->connectSig(this, child, PM2, 4,
                            vp("clk"), vp(&clk),
                            vp("Vccaux"), vp(&vccaux),
                            vp("busy"), vp(&busy),
                            vp("alarm"), vp(&alarm));
  child->vhdlArchImplement();
  configuration->architectureInstantiate(child);
}

Zelk__s6* IF2(Zelk__s6*, const char* name, int32_t, const char*) {
  return createWork_toplevel_behavioral(name ? name : "toplevel");
}

void GM2(Zelk__s6*, Zelk__s6*, int32_t, void**) {}

void PM2(Zelk__s6*, Zelk__s6* child, int32_t count, void** pairs) {
  if (!child || !pairs) return;
  for (int32_t k = 0; k < count; ++k)
    child->connectSig(static_cast<const char*>(pairs[2 * k]), static_cast<Zelk__s1*>(pairs[2 * k + 1]), nullptr,
                      nullptr);
}

// ---- Clock process ------------------------------------------------------------------------------

Work_tavrin_test_testbench_arch_P71::Work_tavrin_test_testbench_arch_P71(const char* label,
                                                                       Work_tavrin_test_testbench_arch* architecture)
    : Zelk__s7(T::filename, label, architecture), arch(architecture) {
  clkDriver = new Zelk__s2(this, &arch->clk, nullptr);
  clkDriver->__f5();
}

void Work_tavrin_test_testbench_arch_P71::reset() {}

// process
// begin
//   wait for offset;
//   loop
//     clk <= '0'; wait for (period - (period * duty_cycle));
//     clk <= '1'; wait for (period * duty_cycle);
//   end loop;
// end process;
void Work_tavrin_test_testbench_arch_P71::execute() {
  switch (resumeState) {
    case 1:
      globalKernel.lineHook(65, T::filename);  // entering the loop
      [[fallthrough]];
    case 3:
      globalKernel.lineHook(66, T::filename);
      clkDriver->valueBuffer()[0] = kLogic0;
      clkDriver->__f25();
      globalKernel.lineHook(67, T::filename);
      globalKernel.processWait(this, kHalfPeriod);
      resumeState = 2;
      return;
    case 2:
      globalKernel.lineHook(68, T::filename);
      clkDriver->valueBuffer()[0] = kLogic1;
      clkDriver->__f25();
      globalKernel.lineHook(69, T::filename);
      globalKernel.processWait(this, kHalfPeriod);
      resumeState = 3;
      return;
    default:
      globalKernel.lineHook(64, T::filename);
      globalKernel.processWait(this, 0);  // the offset
      resumeState = 1;
      return;
  }
}

// ---- Second process -----------------------------------------------------------------------------

Work_tavrin_test_testbench_arch_P75::Work_tavrin_test_testbench_arch_P75(const char* label,
                                                                       Work_tavrin_test_testbench_arch* architecture)
    : Zelk__s7(T::filename, label, architecture), arch(architecture) {}

void Work_tavrin_test_testbench_arch_P75::reset() {}

// process begin wait for 60.02 us; end process;
void Work_tavrin_test_testbench_arch_P75::execute() {
  globalKernel.lineHook(75, T::filename);
  globalKernel.processWait(this, kSecondProcessWait);
  resumeState = 1;
}

// The counter design (counter.vhd) in the generated style: 1,000,000 cycles of a 10 ns clock;
// a std_logic_vector(15 downto 0) register incremented through numeric_std's "+" on every
// rising edge; a NATURAL cycle counter; a process that waits until the counter reaches n and
// writes one line with TEXTIO. bench/counter runs it alone; bench/scale_bench runs many copies.
//
//   entity counter is generic (n : natural := 1000000); end entity;
//   architecture a of counter is
//     signal clk : std_logic := '0';
//     signal cnt : std_logic_vector(15 downto 0) := (others => '0');
//     signal cycles : natural := 0;
#pragma once

#include <cstring>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "std/textio.h"

inline constexpr const char* kCounterFile = "bench/counter.vhd";  // the source the processes name

class Work_counter_a : public Zelk__s6 {
 public:
  explicit Work_counter_a(const char* name, int32_t n)
      : Zelk__s6(false, name, "counter", "a", nullptr, Zelk::ArchitectureBlock, 0) {
    new (&this->n) Zelk__s4("n", ZelkStandardPkg::Natural, ZelkSA::intToMem(n), false);
    addVar(&this->n);
  }
  void vhdlArchImplement() override;

  Zelk__s4 n;
  Zelk__s1 clk{nullptr};
  Zelk__s1 cnt{nullptr};
  Zelk__s1 cycles{nullptr};
};

// clkgen : process
//   for i in 1 to n loop clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns; end loop; wait;
class Work_counter_a_clkgen : public Zelk__s7 {
 public:
  Work_counter_a_clkgen(const char* label, Work_counter_a* arch) : Zelk__s7(kCounterFile, label, arch), arch(arch) {
    new (&i) Zelk__s4("i", ZelkStandardPkg::Integer, nullptr, false);
    addVariable(&i);
    clkDriver = new Zelk__s2(this, &arch->clk, nullptr);
    clkDriver->__f5();
  }
  void execute() override {
    unsigned char* iv = i.value();
    switch (resumeState) {
      default:
        zelkStore<int32_t>(iv, 1);
        goto loop;
      case 1:
        clkDriver->valueBuffer()[0] = 2;  // clk <= '0'
        clkDriver->__f25();
        globalKernel.processWait(this, 5000000);
        resumeState = 2;
        return;
      case 2:
        zelkStore<int32_t>(iv, zelkLoad<int32_t>(iv) + 1);
      loop:
        if (zelkLoad<int32_t>(iv) > zelkLoad<int32_t>(arch->n.value())) return;  // wait; (for ever)
        clkDriver->valueBuffer()[0] = 3;                       // clk <= '1'
        clkDriver->__f25();
        globalKernel.processWait(this, 5000000);
        resumeState = 1;
        return;
    }
  }
  Work_counter_a* arch;
  Zelk__s2* clkDriver;
  Zelk__s4 i;
};

// reg : process (clk)
//   if rising_edge(clk) then cnt <= std_logic_vector(unsigned(cnt) + 1); cycles <= cycles + 1;
class Work_counter_a_reg : public Zelk__s7 {
 public:
  Work_counter_a_reg(const char* label, Work_counter_a* arch) : Zelk__s7(kCounterFile, label, arch), arch(arch) {
    wait.initialize(this);
    arch->clk.registerAttrib(7);
    arch->clk.__f4(&wait);
    wait.resumesOnlyIf(arch->clk, {3, 7});  // rising_edge(clk) needs clk = '1' or 'H'
    cntDriver = new Zelk__s2(this, &arch->cnt, nullptr);
    cntDriver->__f5();
    cyclesDriver = new Zelk__s2(this, &arch->cycles, nullptr);
    cyclesDriver->__f5();
  }
  void execute() override {
    if (IeeeStd_logic_1164->G6w(&arch->clk, 0, 0)) {
      ZelkConstraints sum;
      const unsigned char* v = IeeeNumeric_std->Add63(&sum, arch->cnt.value(), arch->cnt.constraints(), 1);
      ZELKMEMARRAYCPY(cntDriver->valueBuffer(), 16, v, sum.length());
      cntDriver->__f25();
      zelkStore(cyclesDriver->valueBuffer(), zelkLoad<int32_t>(arch->cycles.value()) + 1);
      cyclesDriver->__f25();
    }
    wait.setStatus(true);
  }
  Work_counter_a* arch;
  ZelkWaitInfo wait;
  Zelk__s2* cntDriver;
  Zelk__s2* cyclesDriver;
};

// done : process
//   variable l : line;
//   wait until cycles = n;
//   write(l, string'("counter cycles=")); write(l, cycles); write(l, string'(" cnt="));
//   write(l, to_integer(unsigned(cnt))); write(l, string'(" time=")); write(l, now, right, 0, ms);
//   writeline(output, l); wait;
class Work_counter_a_done : public Zelk__s7 {
 public:
  Work_counter_a_done(const char* label, Work_counter_a* arch) : Zelk__s7(kCounterFile, label, arch), arch(arch) {
    wait.initialize(this);
    arch->cycles.__f4(&wait);
    new (&l) ZelkAccessVar("l", &StdTextio->Line);
  }
  void execute() override {
    if (resumeState == 1) {
      if (zelkLoad<int32_t>(arch->cycles.value()) != zelkLoad<int32_t>(arch->n.value())) {
        wait.setStatus(true);  // the condition is false: wait again
        return;
      }
      write("counter cycles=");
      StdTextio->Write5(this, l, zelkLoad<int32_t>(arch->cycles.value()), 0, 0);
      write(" cnt=");
      StdTextio->Write5(this, l, IeeeNumeric_std->GcZ(arch->cnt.value(), arch->cnt.constraints()), 0, 0);
      write(" time=");
      StdTextio->Write8(this, l, *globalKernel.getSimCurrentTime(), 0, 0, 1000000000000LL);
      StdTextio->Writeline(this, StdTextio->OUTPUT, l);
      resumeState = 2;
      return;  // wait; (for ever)
    }
    resumeState = 1;
    wait.setStatus(true);
  }
  void write(const char* text) {
    ZelkConstraints b(1, int32_t(std::strlen(text)), Zelk::Ascending);
    StdTextio->Write7(this, l, text, &b, 0, 0);
  }
  Work_counter_a* arch;
  ZelkWaitInfo wait;
  ZelkAccessVar l;
};

inline void Work_counter_a::vhdlArchImplement() {
  ZelkConstraints b16(15, 0, Zelk::Descending);
  unsigned char zeros[16];
  std::memset(zeros, 2, sizeof zeros);
  clk.initialize("clk", &IeeeStd_logic_1164->std_logic, this, Zelk::Internal, ZelkSA::charToMem(2));
  cnt.initialize("cnt", &IeeeStd_logic_1164->std_logic_vector, &b16, this, Zelk::Internal, zeros);
  cycles.initialize("cycles", ZelkStandardPkg::Natural, this, Zelk::Internal, ZelkSA::intToMem(0));
  globalDesign.addProcess(new Work_counter_a_clkgen(":clkgen", this), 255);
  globalDesign.addProcess(new Work_counter_a_reg(":reg", this), 255);
  globalDesign.addProcess(new Work_counter_a_done(":done", this), 255);
}


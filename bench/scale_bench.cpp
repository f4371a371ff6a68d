// How the cost of the simulation cycle grows with the size of the design. bench/instructions.sh
// counts the instructions of the run alone (callgrind collecting inside ZelkSimulator::runFor,
// after the start-up) and divides them by the work done:
//   scale_bench two-nets N TOGGLES   N processes each on `WAIT ON a, b`; one process toggles a
//                                    and b together every 5 ns: N resumptions per toggle
//   scale_bench counters K PERIODS   K copies of the counter design (bench/counter_design.h), each
//                                    with its own clock process: K counter periods of 10 ns each
//                                    (four events: clk rises and falls, cnt and cycles change)
// The copies of the counter never reach their `done` line: the run stops after PERIODS periods.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/counter_design.h"

namespace {

constexpr int64_t ns = 1000000;
constexpr unsigned char L0 = 2, L1 = 3;

// a and b of std_ulogic, and a process that toggles both every 5 ns.
class TwoNets : public Zelk__s6 {
 public:
  TwoNets() : Zelk__s6(false, "two_nets", "two_nets", "a", nullptr, Zelk::ArchitectureBlock, 0) {}
  Zelk__s1 a{"a", ZelkStdLogic::Std_ulogic, this, Zelk::Internal, ZelkSA::charToMem(L0)};
  Zelk__s1 b{"b", ZelkStdLogic::Std_ulogic, this, Zelk::Internal, ZelkSA::charToMem(L0)};
};

// gen : process begin a <= not a; b <= not b; wait for 5 ns; end process;
class TwoNetsGen : public Zelk__s7 {
 public:
  explicit TwoNetsGen(TwoNets* arch) : Zelk__s7("two_nets.vhd", ":gen", arch), arch(arch) {
    da = new Zelk__s2(this, &arch->a, nullptr);
    da->__f5();
    db = new Zelk__s2(this, &arch->b, nullptr);
    db->__f5();
  }
  void execute() override {
    da->valueBuffer()[0] = arch->a.value()[0] == L0 ? L1 : L0;
    da->__f25();
    db->valueBuffer()[0] = arch->b.value()[0] == L0 ? L1 : L0;
    db->__f25();
    globalKernel.processWait(this, 5 * ns);
  }
  TwoNets* arch;
  Zelk__s2* da;
  Zelk__s2* db;
};

// p : process begin wait on a, b; count := count + 1; end process;
class TwoNetsListener : public Zelk__s7 {
 public:
  explicit TwoNetsListener(TwoNets* arch) : Zelk__s7("two_nets.vhd", ":p", arch) {
    wait.initialize(this);
    arch->a.__f4(&wait);
    arch->b.__f4(&wait);
  }
  void execute() override {
    ++count;
    wait.setStatus(true);
  }
  ZelkWaitInfo wait;
  int64_t count = 0;
};

int usage() {
  std::fprintf(stderr, "usage: scale_bench two-nets N TOGGLES | counters K PERIODS\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return usage();
  const std::string kind = argv[1];
  const int32_t size = std::atoi(argv[2]);
  const int32_t steps = std::atoi(argv[3]);
  if (size <= 0 || steps <= 0) return usage();
  ZelkSimulator& sim = ZelkSimulator::instance();
  int64_t duration = 0;
  if (kind == "two-nets") {
    auto* top = new TwoNets;
    globalDesign.addProcess(new TwoNetsGen(top), 255);
    for (int32_t i = 0; i < size; ++i) globalDesign.addProcess(new TwoNetsListener(top), 255);
    sim.setTop(top);
    // Toggles at 0, 5 ns, ...: the run holds `steps` of them.
    duration = int64_t(steps) * 5 * ns - 1;
  } else if (kind == "counters") {
    IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
    StdTextio = new Std_textio(ZelkString("TEXTIO"));
    IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
    for (int32_t i = 0; i < size; ++i) {
      auto* copy = new Work_counter_a(("counter" + std::to_string(i)).c_str(), steps + 1);
      copy->vhdlArchImplement();
      if (i == 0) sim.setTop(copy);
    }
    duration = int64_t(steps) * 10 * ns - 1;
  } else {
    return usage();
  }
  sim.initialize();
  return sim.runFor(duration) == ZelkStopReason::TimeReached ? 0 : 1;
}

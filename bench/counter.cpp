// The counter design (bench/counter_design.h) on its own, as counter.vhd's entity: `counter [n]`
// runs n cycles (1,000,000 by default) until nothing is left to happen.
#include <cstdlib>

#include "bench/counter_design.h"

int main(int argc, char** argv) {
  int32_t n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  StdTextio = new Std_textio(ZelkString("TEXTIO"));
  IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
  auto* top = new Work_counter_a("counter", n);
  top->vhdlArchImplement();
  ZelkSimulator::instance().setTop(top);
  ZelkStopReason r = ZelkSimulator::instance().runAll();
  return r == ZelkStopReason::Idle ? 0 : 1;
}

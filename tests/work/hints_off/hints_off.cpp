// Linked with the program's own start-up (top/main.cpp) and the whole design into the test
// executable `tavrin_hints_off`: the program with every resume hint of the design ignored
// (ZelkSimulator::ignoreResumeHints), so that tests/work/resume_hints_test.cpp can compare its
// runs with the program's.
#include "kernel/simulator.h"

namespace {
// Set before main builds the design and its processes give their hints.
const bool hintsIgnored = [] {
  ZelkSimulator::instance().ignoreResumeHints(true);
  return true;
}();
}  // namespace

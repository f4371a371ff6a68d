// The simulator's design state, for the kernel files that work on it (the simulation cycle, and
// the invariant check of the sanitizer build).
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/simulator.h"

struct ZelkSimulator::Impl {
  std::deque<ZelkNet> nets;  // stable addresses
  std::vector<Zelk__s2*> drivers;
  std::vector<Zelk__s2*> lateDrivers;     // made after the start: join their nets in the next cycle
  std::vector<Zelk__s7*> lateProcesses;   // registered after the start: first run in the next cycle
  std::vector<ZelkNet*> lateNets;         // made after the start: prepared in the next cycle
  std::vector<unsigned char> resolveScratch;
  std::vector<std::unique_ptr<Zelk__s7>> adoptedProcesses;
  std::vector<std::unique_ptr<ZelkWaitInfo>> adoptedWaits;
};

// The simulator's design state, for the kernel files that work on it (the simulation cycle, and
// the invariant check of the sanitizer build).
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kernel/net.h"
#include "kernel/process.h"
#include "kernel/region.h"
#include "kernel/signal.h"
#include "kernel/simulator.h"
#include "kernel/variables.h"

struct ZelkSimulator::Impl {
  std::deque<ZelkNet> nets;  // stable addresses
  std::vector<Zelk__s2*> drivers;
  std::vector<Zelk__s2*> lateDrivers;     // made after the start: join their nets in the next cycle
  std::vector<Zelk__s7*> lateProcesses;   // registered after the start: first run in the next cycle
  std::vector<ZelkNet*> lateNets;         // made after the start: prepared in the next cycle
  std::vector<unsigned char> resolveScratch;
  // What the kernel owns of the design (see ZelkSimulator::addOwnedProcess and the adopt
  // functions), freed at the test reset.
  std::vector<std::unique_ptr<Zelk__s7>> adoptedProcesses;
  std::vector<std::unique_ptr<ZelkWaitInfo>> adoptedWaits;
  std::vector<std::unique_ptr<Zelk__s6>> adoptedRegions;
  std::vector<std::unique_ptr<Zelk__s1>> adoptedSignals;
  // The objects access values designate, by address: DEALLOCATE frees one, a second
  // designation of the same object keeps its one owner.
  std::unordered_map<const Zelk__s4*, std::unique_ptr<Zelk__s4>> accessObjects;
};

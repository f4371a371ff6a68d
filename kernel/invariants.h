// The invariant check of the sanitizer build: the simulation cycle's fast paths keep flags, caches
// and lists derived from the design's state; after every cycle this check derives them again and
// stops the program, naming the difference, when they disagree. The sanitizer build defines
// ZELK_CHECKED; the Release build neither calls nor links it.
#pragma once

class ZelkInvariantFailure;
class ZelkSimulator;
struct ZelkNet;

class ZelkInvariants {
 public:
  // After a cycle: every driver, net, wait record and process, the time queue and the room of
  // the cycle's lists.
  static void afterCycle(const ZelkSimulator& sim);
  // Before phase 5: each process in the run list once, woken, and in registration order unless
  // the cycle noted wakes from several sources.
  static void beforeRun(const ZelkSimulator& sim);

 private:
  static void checkSummary(const ZelkInvariantFailure& check, const ZelkNet& net);
};

#ifdef ZELK_CHECKED
inline constexpr bool kZelkCheckInvariants = true;
#else
inline constexpr bool kZelkCheckInvariants = false;
#endif

// The simulation engine: the time queue, delta cycles, signal update and resolution, and the
// scheduling of processes (IEEE 1076 simulation cycle). The console and the tests drive it.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/hot_list.h"
#include "kernel/time_queue.h"

class Zelk__s1;
class Zelk__s2;
class Zelk__s4;
class Zelk__s6;
class Zelk__s7;
class ZelkWaitInfo;
struct ZelkNet;

// Told of value changes, for tracing.
class ZelkSimObserver {
 public:
  virtual ~ZelkSimObserver() = default;
  // The effective value of a net marked `traced` changed in the current delta cycle.
  virtual void netChanged(ZelkNet* net) = 0;
  // Every delta cycle at `time` has run; time is about to advance (or the run stops).
  virtual void timeStepDone(int64_t time) = 0;
};

enum class ZelkStopReason {
  TimeReached,    // the run reached the end time it was given
  Idle,           // nothing is left to happen
  Stopped,        // errorStop, a report at the stop level, or a break request
  Fatal,          // a fatal error ended the simulation
};

// What asked for a stop of the design (a run that ends with ZelkStopReason::Stopped).
enum class ZelkStopCause {
  None,
  StopLevel,  // a report at or above the stop level
  ErrorStop,  // errorStop
};

class ZelkSimulator {
 public:
  static ZelkSimulator& instance() { return s_instance ? *s_instance : make(); }

  // Ends elaboration once the design is built: the drivers join their nets, and each net takes
  // its value at 0 fs before the first delta cycle (its drivers' initial values, resolved). No
  // process runs. Reports made outside any process from then on carry no region's name. Called
  // by the console before its first command, and by initialize(); idempotent.
  void endElaboration();
  // Ends elaboration, checks the drivers of unresolved signals (several drivers of one element
  // are a fatal error) and runs the initialisation phase: every process once, in registration
  // order, at time 0. Called by the first run; idempotent.
  void initialize();
  // Runs every cycle up to and including time now() + duration; now() is then that time
  // unless the run stopped earlier.
  ZelkStopReason runFor(int64_t duration);
  // Runs until nothing is left to happen, or a stop.
  ZelkStopReason runAll();

  int64_t now() const { return m_now; }
  const int64_t* nowPointer() const { return &m_now; }
  int32_t delta() const { return m_delta; }
  uint64_t cycle() const { return s_cycle; }
  // The current cycle's number, for 'EVENT tests on the hot path.
  static uint64_t currentCycle() { return s_cycle; }
  bool elaborated() const { return m_elaborated; }
  bool initialized() const { return m_initialized; }
  Zelk__s7* currentProcess() const { return m_current; }

  // Stop rules. A report at or above the stop level (a SEVERITY_LEVEL position; -1 never)
  // stops the run at the end of the current delta cycle.
  void setStopLevel(int32_t level) { m_stopLevel = level; }
  int32_t stopLevel() const { return m_stopLevel; }
  void noteReport(int32_t severity);
  void requestStop() {
    m_stopRequested = true;
    noteRunEnds();
  }
  // Safe to call from a signal handler: stops the run at the end of the current cycle.
  void requestBreak() { m_break = 1; }
  // A fatal error happened: the run ends and no further run is possible.
  void noteFatal() {
    m_fatal = true;
    noteRunEnds();
  }
  bool fatalHappened() const { return m_fatal; }
  bool errorStopHappened() const { return m_errorStop; }
  void noteErrorStop() {
    m_errorStop = true;
    m_stopRequested = true;
    noteRunEnds();
    if (m_stopCause == ZelkStopCause::None) m_stopCause = ZelkStopCause::ErrorStop;
  }
  // The first stop the design asked for since clearStopCause(), and for StopLevel the
  // severity of that report; the console announces it after the run.
  ZelkStopCause stopCause() const { return m_stopCause; }
  int32_t stopSeverity() const { return m_stopSeverity; }
  void clearStopCause() { m_stopCause = ZelkStopCause::None; }
  bool stopLevelHappened() const { return m_stopLevelHit; }

  // Elaboration side.
  // Registers a process, which its caller keeps (addOwnedProcess hands one to the kernel). One
  // registered once the start-up has begun (by a running process) runs first in the next
  // cycle, never nested in the running one.
  void addProcess(Zelk__s7* process);
  // Registers a driver. One made after elaboration takes its net's current value and joins the
  // net in the next cycle.
  void addDriver(Zelk__s2* driver);
  void addPackage(Zelk__s6* region) { m_packages.push_back(region); }
  void setTop(Zelk__s6* top) { m_top = top; }
  Zelk__s6* top() const { return m_top; }
  const std::vector<Zelk__s6*>& packages() const { return m_packages; }
  const std::vector<Zelk__s7*>& processes() const { return m_processes; }
  // Makes `formal` share the net of `actual` (port collapsing).
  void collapse(Zelk__s1* formal, Zelk__s1* actual);
  // A net for a new signal. One made after elaboration joins the cycle in the next cycle (its
  // drivers made since with it).
  ZelkNet* newNet();

  // Run side, called by drivers and processes.
  // A driver with a new zero-delay transaction; the driver queues itself once per cycle, into
  // room reserved for every driver (addDriver). Static, so that the caller's path saves no
  // registers; the simulator exists, as it registered the driver.
  static void queueDelta(Zelk__s2* driver) { s_instance->m_deltaDrivers.pushReserved(driver); }
  void scheduleTimed(Zelk__s2* driver, int64_t time);
  // A timed transaction due at `time` was deleted (by a later assignment) or rejected (an
  // inertial pulse): its time-queue entry stays until then, no longer due.
  void noteCancelled(int64_t time) { m_cancelledUntil = std::max(m_cancelledUntil, time); }
  void processWait(Zelk__s7* process, int64_t delay);
  // A process with hinted records has a timed wait pending, which makes its records resume at
  // any event: from now on the summaries of hints of its records' nets count them as unhinted.
  [[gnu::noinline]] void noteHintedTimedWait(Zelk__s7* process);
  // For tests: the resume hints given from now on (ZelkWaitInfo::resumesOnlyIf) are ignored, so
  // that a design built afterwards runs as if it had none (every event on a record resumes its
  // process), until clearForTests. Its runs must show the same as with the hints.
  void ignoreResumeHints(bool on) { m_hintsIgnored = on; }
  bool resumeHintsIgnored() const { return m_hintsIgnored; }
  void setObserver(ZelkSimObserver* observer) { m_observer = observer; }
  ZelkSimObserver* observer() const { return m_observer; }

  // What the design makes with new and hands to the kernel, which owns it from then on: it
  // lives for the whole program, or until the test reset.
  // Registers a process made with new (globalDesign.addProcess) and owns it. A process
  // registered already, by addProcess or before, is left to its owner.
  void addOwnedProcess(Zelk__s7* process);
  // A wait record the kernel makes for a process.
  void adoptWaitRecord(ZelkWaitInfo* record);
  // A region built by a component instantiation (ZelkConfigDecl::instantiate).
  void adoptRegion(Zelk__s6* region);
  // A signal the design makes for its own wiring (a constant that an input port is tied to).
  void adoptSignal(Zelk__s1* signal);
  // An object an access value designates (made by an allocator), owned until DEALLOCATE frees
  // it through freeAccessObject. Adopting one again keeps it once.
  void adoptAccessObject(Zelk__s4* object);
  void freeAccessObject(Zelk__s4* object);

  // For tests: forget the whole design (processes, drivers, nets, regions), back to time 0.
  // What the kernel owns is freed: the nets, every driver, and the objects it owns of the
  // design (above).
  void clearForTests();

  ZelkSimulator(const ZelkSimulator&) = delete;
  ZelkSimulator& operator=(const ZelkSimulator&) = delete;

 private:
  friend class ZelkInvariants;
  ZelkSimulator();
  ~ZelkSimulator();
  struct Impl;
  enum class CycleKind { None, Delta, TimeStep };

  // The cycle, phase by phase; runUntil calls each once per cycle.
  ZelkStopReason runUntil(int64_t until, bool bounded);
  // 1. Stays at the current time for a delta cycle, or advances to the earliest pending time;
  //    None (and the reason) when the run ends instead.
  CycleKind advanceTime(int64_t until, bool bounded, ZelkStopReason& reason);
  // 2. Applies the transactions due (zero-delay ones, and the timed ones at a new time) to
  //    their drivers and marks the nets they drive; wakes the processes whose timed wait ends.
  void applyTransactions(bool timeStep);
  // 3. Computes the effective value of every marked net and records its events.
  void updateNets();
  // 4. Wakes the processes whose armed wait records see an event, those resuming after a
  //    zero-delay wait, and queues the processes registered since the last cycle.
  void wakeProcesses();
  // 5. Runs the woken processes in registration order.
  void runProcesses();
  // Tells the observer the time step is done and ends the run.
  ZelkStopReason endRun(ZelkStopReason reason, int64_t endTime);

  bool runProcess(Zelk__s7* p);
  // Wakes a process (its timed wait, its WAIT FOR 0, an element-range record).
  void wake(Zelk__s7* p);
  // Wakes the process of an armed record that sees an event.
  void wakeFrom(ZelkWaitInfo* fired);
  // The process is in the run list: it was woken in this cycle (in phases 2 to 4).
  [[gnu::noinline]] bool wokenInThisCycle(const Zelk__s7* p);
  // The event of a net that summaries of hints read (they test it again), perhaps traced too.
  [[gnu::noinline]] void noteWatched(ZelkNet& net);
  void settleNet(ZelkNet* net);
  // Phase 2 settles the net of one driver assigned as a whole at once: a net of one byte, or
  // any net (`next`, laid out as its value).
  void settleByte(ZelkNet* net, unsigned char next);
  void settleWhole(ZelkNet* net, const unsigned char* next);
  // Elements lo..hi of the net have new driving values: the net is settled in phase 3.
  void markDirty(ZelkNet* net, int32_t lo, int32_t hi);
  // Takes the records the scan found disarmed off the armed lists of m_staleNets.
  [[gnu::noinline]] void pruneArmed();
  // The rarely needed part of phase 4 (WAIT FOR 0, late processes, pruning).
  [[gnu::noinline]] void wakeRarely();
  // A WAIT FOR 0, or a process or driver made during the run, is due in the next delta cycle.
  [[gnu::noinline]] bool rareDeltaWork() const;
  // The time queue's entry is still due: its driver has a transaction at its time, or its
  // process's timed wait ends then.
  bool stillDue(const ZelkTimeQueue::Entry& entry) const;
  // A cancelled transaction (noteCancelled) and a timed wait cut short by an event leave their
  // time-queue entries, no longer due, until their times (a bounded run passes them as empty
  // time steps). Run all drops those at the front of the queue before each time step, up to the
  // latest time of such an entry, so that it ends at the time of its last cycle.
  [[gnu::noinline]] void dropEntriesNoLongerDue();
  [[gnu::noinline]] void pushGrowing(ZelkTimeQueue::Entry entry);
  // WAIT FOR 0 (a negative delay reported first).
  [[gnu::noinline]] void waitForDelta(Zelk__s7* process, int64_t delay);
  const unsigned char* drivenValue(const ZelkNet& net, int32_t element, unsigned char& resolved);
  void initialValue(ZelkNet& net);
  void noteEvent(ZelkNet* net);
  // The rare start of phase 2: drivers made since the last cycle join their nets, and the run
  // list makes room for the processes registered since.
  [[gnu::noinline]] void attachLateDrivers();
  void finishElaboration();
  void prepareNet(ZelkNet& net);
  void reserveNetLists();
  bool checkDriverCount(const ZelkNet& net);

  // A fatal error or a stop request ends the run after this cycle: the one flag the cycle tests
  // (m_break) tells it.
  void noteRunEnds() { m_break = 1; }

  static ZelkSimulator& make();
  static inline ZelkSimulator* s_instance = nullptr;  // made on first use, lives until the end

  std::unique_ptr<Impl> m_impl;
  ZelkHotList<Zelk__s2*> m_deltaDrivers;  // drivers with a zero-delay transaction
  // Processes in a WAIT FOR 0 (or of a negative delay): they resume in the next delta cycle.
  ZelkHotList<Zelk__s7*> m_deltaWakes;
  ZelkHotList<ZelkNet*> m_changedNets;    // nets with an event in this cycle
  ZelkHotList<ZelkNet*> m_staleNets;      // nets whose armed lists hold disarmed records
  ZelkHotList<ZelkNet*> m_dirtyNets;      // the other nets whose drivers changed in this cycle
  ZelkTimeQueue m_timeQueue;              // timed transactions and timed waits
  ZelkHotList<Zelk__s7*> m_runList;       // processes to run in this cycle
  // The first m_stamped processes of the run list carry the stamp of cycle m_stampedCycle
  // (Zelk__s7::m_wokenCycle; see wokenInThisCycle).
  uint64_t m_stampedCycle = ~uint64_t(0);
  std::size_t m_stamped = 0;
  // The run list may be out of registration order: its processes were woken by more than one
  // source (several nets, timed waits, element ranges, a WAIT FOR 0). The records of one net's
  // armed list wake theirs in registration order.
  bool m_mixedWakes = false;
  // Something for the rarely needed steps of the cycle: a WAIT FOR 0, a process or driver made
  // during the run, an armed list to prune.
  bool m_rareWork = false;
  // The latest time of a time-queue entry that may no longer be due when its time comes: of a
  // cancelled transaction, or of a timed wait of a process that also waits on signals.
  int64_t m_cancelledUntil = INT64_MIN;
  static inline uint64_t s_cycle = 0;
  int64_t m_now = 0;
  int32_t m_delta = 0;  // delta cycles run at the current time
  Zelk__s7* m_current = nullptr;
  Zelk__s6* m_top = nullptr;
  ZelkSimObserver* m_observer = nullptr;
  std::vector<Zelk__s7*> m_processes;
  std::vector<Zelk__s6*> m_packages;
  int32_t m_stopLevel = 3;
  bool m_elaborated = false;
  bool m_initialized = false;
  bool m_hintsIgnored = false;  // ignoreResumeHints
  bool m_stopRequested = false;
  bool m_fatal = false;
  bool m_errorStop = false;
  bool m_stopLevelHit = false;
  ZelkStopCause m_stopCause = ZelkStopCause::None;
  int32_t m_stopSeverity = 0;
  // A break request, or anything else that ends the run at the end of the current cycle (a stop
  // request, a fatal error).
  volatile std::sig_atomic_t m_break = 0;
};

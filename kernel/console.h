// The command line and the Tcl console of the simulator (ZelkKernel::getOptions and
// ZelkKernel::runTcl), and the helpers they share with the trace: stop levels and the walk over
// the design's regions and signals.
//
// Options:
//   -run TIME          run for TIME ("200us", "200 us" or "all"), then quit
//   -tclbatch FILE     run the Tcl script FILE, then quit
//   -vcd FILE          trace every signal into a Value Change Dump from time 0
//   -stop-level LEVEL  note, warning, error, failure (the default) or none
//   -i                 stay in the console after -run and -tclbatch
//   -h, --help         the usage; --version the version
// Each option may be given once; -run and -tclbatch are carried out in the order given. Without
// either, commands are read from standard input (with a prompt when it is a terminal).
//
// A stop of the design (a report at the stop level, an errorStop, a fatal error) ends the run
// with the line "stopped at <time>: <reason>" on standard output, and `run` returns the reason.
// Ctrl-C (handled from start-up on) stops a run at the end of its cycle, ends the Tcl command
// being evaluated and, at the prompt, discards the line being typed; a second Ctrl-C while the
// first is still being handled ends the program. SIGTERM, SIGHUP and a write to a standard
// output whose pipe nobody reads end the program the same way (the trace closed whole), with
// exit status 128 + the signal's number, or 1 for the pipe. Tcl's exit is quit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base.h"

class Zelk__s1;
class Zelk__s6;
class ZelkType;

namespace ZelkConsole {

// A stop level from its name (note, warning, error, failure, none; without regard to case):
// the SEVERITY_LEVEL position, -1 for none. Returns false for any other name.
bool parseStopLevel(const std::string& text, int32_t& level);

// The regions whose signals the console and the trace show, in order: the design's tree
// below the top region (depth first, in instantiation order), then the packages in the order
// they were built. The top region itself is not part of paths and is left out (its own
// signals, if it had any, are still listed by allSignals).
std::vector<Zelk__s6*> regions();
// Every signal of the design in the order of regions(), the top region's first.
std::vector<Zelk__s1*> allSignals();
// "/tavrin_test/UUT/my_tavrin/BUSY": the region's path and the signal's name.
std::string signalPath(const Zelk__s1* signal);
// Case-blind Tcl glob match of a path.
bool pathMatches(const std::string& path, const std::string& pattern);

// A signal or a part of one: an element, a slice or a record field, as `value` and `trace add`
// name it: "/tavrin_test/UUT/my_tavrin/dr_sram(64)", "/tavrin_test/vccaux(9)",
// "/tavrin_test/vccaux(9 downto 6)", "/design/rec.a", "/design/grid(1,2)".
struct SignalPart {
  Zelk__s1* signal = nullptr;
  const ZelkType* type = nullptr;        // the part's type
  std::vector<ZelkConstraints> bounds;   // an array part's bounds, one per dimension; empty
                                         // for the type's own
  int32_t offset = 0;                    // byte offset of the part in the signal's value
  std::string name;                      // the name the trace declares: the signal's name with
                                         // the element and field selectors ("dr_sram(64)"); a
                                         // slice keeps its prefix's name and shows its range
  const ZelkConstraints* boundsPointer() const { return bounds.empty() ? nullptr : bounds.data(); }
};
// The part of a signal that `path` names (the whole signal when it names one); false with a
// message in `error` when it names none.
bool findSignalPart(const std::string& path, SignalPart& part, std::string& error);
// The value of a part as `value` shows it.
std::string partImage(const SignalPart& part);

}  // namespace ZelkConsole

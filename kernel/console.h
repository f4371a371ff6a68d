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
// -run and -tclbatch may be repeated and are carried out in the order given. Without either,
// commands are read from standard input (with a prompt when it is a terminal).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Zelk__s1;
class Zelk__s6;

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

}  // namespace ZelkConsole

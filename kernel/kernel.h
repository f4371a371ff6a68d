// The kernel object `globalKernel`: reports and errors, simulated time, the running process,
// timed waits, the command line and the run with its console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/base.h"
#include "kernel/report.h"
#include "kernel/simulator.h"

class Zelk__s6;
class Zelk__s7;
class ZelkConfigDecl;

// The kernel's reports are written here: it is the report sink of the lower layers.
class ZelkKernel : public ZelkReportSink {
 public:
  ZelkKernel() { ZelkReportSink::install(this); }
  // Writes the report with the current time, delta and path, and notes it for the stop rules.
  void deliver(ZelkSeverity severity, const char* text, std::size_t length) override;

  // A report of an assertion or REPORT statement: `severity` is the SEVERITY_LEVEL position
  // (0 NOTE to 3 FAILURE). Shown on standard output as
  // "** <Severity>: <time>+<delta> <path>: <text>"; the caller goes on. A report at or above
  // the stop level stops the run at the end of the current delta cycle.
  void report(const char* text, int32_t severity);
  void report(const char* text, int32_t length, int32_t severity);
  // A run-time error detected by the design; reported as Error, and the caller goes on.
  void error(const char* message, const char* = "", const char* = "", const char* = "");
  // Reported as Error; with `stop` the run stops at the end of the current delta cycle.
  void errorStop(bool stop, const char* text);
  // An unexpected failure: reported as Fatal; the run ends.
  void fatalError();
  void fatalError(const char* text);
  // Length mismatch of an array assignment or comparison: "length mismatch: <a> and <b>",
  // reported as Error (the caller decides whether the run ends).
  void sizeNotMatching(int32_t a, int32_t b, int32_t c);
  // Reports `text` as Fatal and ends the run by throwing ZelkError.
  [[noreturn]] void fatal(const std::string& text);

  // NOW in femtoseconds, read afresh at each use.
  const int64_t* getSimCurrentTime() const;
  // The process or concurrent assignment being run, or null.
  Zelk__s7* getCurrentProcess() const;
  // WAIT FOR: the process's execute() runs again after `delay` femtoseconds (0: next delta).
  void processWait(Zelk__s7* process, int64_t delay);
  // Source-position hook called before each statement of units that carry a line table.
  void lineHook(int32_t line, const char*) { m_lastLine = line; }
  int32_t lastHookedLine() const { return m_lastLine; }

  // The command line (see kernel/console.h for the options). Bad options print the usage on
  // standard error and end the program with exit code 2; --help and --version exit with 0.
  void getOptions(int argc, char** argv);
  // Runs the simulation and its console; the result is the program's exit code.
  int runTcl(ZelkConfigDecl* configuration, Zelk__s6* top, const char* topName, int argc, char** argv);

 // The name reports carry outside any process: the region being built.
  void setScope(const char* name) { m_scope = name ? name : ""; }
  const std::string& scope() const { return m_scope; }

 private:
  void emit(ZelkSeverity severity, const char* text, std::size_t length);
  int32_t m_lastLine = 0;
  std::string m_scope;
};

extern ZelkKernel globalKernel;

// The units of TIME as package STANDARD declares them, with their value in femtoseconds. The
// one table that TIME's type, the time images and the time parser use.
struct ZelkTimeUnit {
  const char* name;
  int64_t fs;
};
inline constexpr ZelkTimeUnit ZelkTimeUnits[] = {{"fs", 1},
                                                 {"ps", 1000},
                                                 {"ns", 1000000},
                                                 {"us", 1000000000},
                                                 {"ms", 1000000000000},
                                                 {"sec", 1000000000000000},
                                                 {"min", 60000000000000000},
                                                 {"hr", 3600000000000000000}};

// A time as reports and the console write it: in the largest of fs, ps, ns, us, ms, sec that
// keeps it whole ("0 fs", "670100 ps", "20 ns").
std::string ZelkFormatTime(int64_t fs);
// Parses a time into fs: an optional sign, a decimal literal (digits with single underscores
// between them, an optional fraction and exponent: "200", "1.5", "1_000", "2e3"), then one of
// the units of ZelkTimeUnits, without regard to case and with or without a space ("200 us",
// "200us"); a number alone is in `defaultUnit`. The value is rounded to the nearest fs. Any
// other text is refused with one message in `error`: 'bad time "<text>": expected ...'.
bool ZelkParseTime(const std::string& text, int64_t& fs, std::string& error, const char* defaultUnit = "ns");

// A text the user gave (a name, a path, a time) as a message echoes it: whole up to
// kShownLength bytes; a longer one cut there (at a character's start) with "..." and its
// length, so that a huge argument does not flood the message: ZelkShown gives
// 'aaaa... (1000000 bytes)', ZelkQuoted '"aaaa..." (1000000 bytes)' (short: '"text"').
inline constexpr std::size_t kShownLength = 512;
std::string ZelkShown(std::string_view text);
std::string ZelkQuoted(std::string_view text);

// Inline: every process's WAIT FOR goes straight to the simulator.
inline void ZelkKernel::processWait(Zelk__s7* process, int64_t delay) {
  ZelkSimulator::instance().processWait(process, delay);
}

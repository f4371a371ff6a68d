// Stops, errors and exit codes through the program, as one table: commands (the command line and
// standard input), the output expected and the exit code. The faults the test bench never raises
// (an errorStop, a fatal error in a run, an elaboration error, a C++ exception out of a process)
// come from tavrin_fault: the program's own start-up with a stand-in test bench that raises the
// fault TAVRIN_FAULT names (tests/top/fault/testbench.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "top/run_exe.h"

namespace {

using StopsTest = ExeTest;

// What the model reads: the sample stimulus, one without the TIME column (the model reports a
// Failure at 0 fs), a line without end (/dev/zero), or the sample after a comment line of 1 MB.
enum class Stimulus { Sample, NoTimeColumn, Endless, LongLine };

struct Case {
  const char* name;
  const char* fault;  // null: the program itself; else tavrin_fault with this TAVRIN_FAULT
  Stimulus stimulus;
  std::vector<std::string> args;
  const char* input;  // standard input, or a script when args hold "-tclbatch s.tcl"
  int code;
  std::vector<std::string> out;     // in this order on standard output
  std::vector<std::string> notOut;  // nowhere on standard output
  const char* err;                  // standard error, exactly
};

const Case kCases[] = {
    // A report at the stop level: one line, and run returns the reason; the console goes on, a
    // later run too, and the exit code stays 1.
    {"stop level", nullptr, Stimulus::NoTimeColumn, {}, "puts R=[run 1 us]\nrun 1 us\nputs T=[now]\n", 1,
     {"** Failure: 0 fs+0 /tavrin_test/UUT/my_tavrin/:READFILE_P:", "\nstopped at 0 fs: Failure report (stop level failure)\n",
      "R=Failure report (stop level failure)\n", "T=1 us\n"},
     {},
     ""},
    // Typed at the console, the run's reason is not printed twice.
    {"stop at the console", nullptr, Stimulus::NoTimeColumn, {}, "run 1 us\n", 1,
     {"\nstopped at 0 fs: Failure report (stop level failure)\n"}, {"\nFailure report (stop level failure)\n"}, ""},
    {"stop level warning", nullptr, Stimulus::NoTimeColumn, {"-stop-level", "warning"}, "run 1 us\n", 1,
     {"\nstopped at 0 fs: Failure report (stop level warning)\n"}, {}, ""},
    {"stop level none", nullptr, Stimulus::NoTimeColumn, {"-stop-level", "none"}, "run 1 us\nputs T=[now]\n", 0,
     {"** Failure: 0 fs+0", "T=1 us\n"}, {"stopped at"}, ""},
    {"stop in -run", nullptr, Stimulus::NoTimeColumn, {"-run", "1us"}, "", 1,
     {"\nstopped at 0 fs: Failure report (stop level failure)\n"}, {}, ""},
    // quit CODE names another code.
    {"quit after a stop", nullptr, Stimulus::NoTimeColumn, {}, "run 1 us\nquit 0\n", 0, {"stopped at 0 fs"}, {}, ""},
    // Tcl's exit is quit: without a code, the stop's.
    {"exit after a stop", nullptr, Stimulus::NoTimeColumn, {}, "run 1 us\nexit\n", 1, {"stopped at 0 fs"}, {}, ""},
    {"exit 0 after a stop", nullptr, Stimulus::NoTimeColumn, {}, "run 1 us\nexit 0\n", 0, {"stopped at 0 fs"}, {}, ""},
    // A -run that would pass TIME'HIGH from where a script left the simulation is refused.
    {"-run past TIME'HIGH", nullptr, Stimulus::Sample, {"-tclbatch", "s.tcl", "-run", "9223372036854775807fs"},
     "run 1 ns\n", 1, {}, {}, "error: bad time \"9223372036854775807fs\": beyond the range of TIME\n"},
    {"no stop", nullptr, Stimulus::Sample, {"-run", "1us"}, "", 0, {}, {"stopped at"}, ""},

    {"error stop", "errorstop", Stimulus::Sample, {}, "puts R=[run 100 ns]\nputs T=[now]\n", 1,
     {"** Error: 10 ns+0 /tavrin_test/:P: the fault test's error stop\n", "stopped at 10 ns: error stop\n",
      "R=error stop\n", "T=10 ns\n"},
     {},
     ""},
    // A batch script goes on after a stop; the exit code stays 1.
    {"error stop in a batch", "errorstop", Stimulus::Sample, {"-tclbatch", "s.tcl"},
     "run 100 ns\nrun 20 ns\nputs T=[now]\n", 1, {"stopped at 10 ns: error stop\n", "T=30 ns\n"}, {}, ""},
    // After a fatal error, run is a Tcl error; the console keeps control.
    {"fatal", "fatal", Stimulus::Sample, {},
     "puts R=[run 100 ns]\nputs C=[catch {run 10 ns} e]$e\nputs T=[now]\n", 1,
     {"** Error: 10 ns+0 /tavrin_test/:P: index 16 out of range 15 downto 0\n",
      "** Fatal: 10 ns+0 /tavrin_test/:P: simulation ended after an index check failed\n",
      "stopped at 10 ns: fatal error\n", "R=fatal error\n", "C=1the simulation ended with a fatal error\n",
      "T=10 ns\n"},
     {},
     ""},
    {"fatal in -run", "fatal", Stimulus::Sample, {"-run", "1us"}, "", 1, {"stopped at 10 ns: fatal error\n"}, {}, ""},
    {"run after a fatal in a batch", "fatal", Stimulus::Sample, {"-tclbatch", "s.tcl"}, "run 100 ns\nrun 1 ns\n", 1,
     {"stopped at 10 ns: fatal error\n"}, {},
     "error: the simulation ended with a fatal error\n    while executing\n\"run 1 ns\"\n    (file \"s.tcl\" line 2)\n"},
    // Two drivers on an unresolved signal: an elaboration error at the first run, reported by the
    // kernel (no region).
    {"two drivers", "drivers", Stimulus::Sample, {"-run", "1us"}, "", 1,
     {"** Error: 0 fs+0: signal \"busy\" of /tavrin_test has several drivers but is not of a resolved "
      "subtype\n",
      "** Fatal: 0 fs+0: elaboration failed\n", "stopped at 0 fs: fatal error\n"},
     {},
     ""},
    // A fatal error while the design is built: reported once, no run, no console.
    {"elaboration", "elaborate", Stimulus::Sample, {}, "puts console\n", 1,
     {"** Error: 0 fs+0 tavrin_test: length mismatch: 2 and 3\n"
      "** Fatal: 0 fs+0 tavrin_test: simulation ended after a length mismatch\n"},
     {"console", "** Error: 0 fs+0 tavrin_test: simulation ended", "stopped"},
     ""},
    // An exception out of the engine keeps its message; the program reports it (no region).
    {"exception", "exception", Stimulus::Sample, {"-run", "1us"}, "", 1,
     {"** Fatal: 10 ns+0: unexpected failure: the fault test's exception\n"}, {"stopped"}, ""},
    {"no fault", "", Stimulus::Sample, {"-run", "1us"}, "", 0, {}, {"stopped", "**"}, ""},
    // A line without end is read up to 64 MiB: a Failure names the file and the line, which is
    // read no further; the model goes on without it.
    {"line without end", nullptr, Stimulus::Endless, {"-run", "1us"}, "", 1,
     {"** Failure: 0 fs+0 /tavrin_test/UUT/my_tavrin/:READFILE_P: line 1 of file \"vccaux_alarm.txt\" is longer "
      "than 67108864 characters: the file is read no further\n",
      "stopped at 0 fs: Failure report (stop level failure)\n"},
     {},
     ""},
    {"line without end, no stop", nullptr, Stimulus::Endless, {"-stop-level", "none"}, "run 1 us\nputs T=[now]\n", 0,
     {"** Failure: 0 fs+0 /tavrin_test/UUT/my_tavrin/:READFILE_P: line 1 of", "T=1 us\n"}, {"stopped"}, ""},
    {"1 MB line", nullptr, Stimulus::LongLine, {"-run", "1us"}, "", 0, {}, {"stopped", "**"}, ""},
};

TEST_F(StopsTest, StopsErrorsAndExitCodes) {
  const std::string sample = readFile(path("vccaux_alarm.txt"));
  ASSERT_FALSE(sample.empty());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path("vccaux_alarm.txt"));
    switch (c.stimulus) {
      case Stimulus::Sample: writeFile(path("vccaux_alarm.txt"), sample); break;
      case Stimulus::NoTimeColumn: writeFile(path("vccaux_alarm.txt"), "TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n"); break;
      case Stimulus::Endless: std::filesystem::create_symlink("/dev/zero", path("vccaux_alarm.txt")); break;
      case Stimulus::LongLine: writeFile(path("vccaux_alarm.txt"), "// " + std::string(1 << 20, 'x') + "\n" + sample); break;
    }
    std::string input = c.input;
    bool batch = !c.args.empty() && c.args[0] == "-tclbatch";
    if (batch) writeFile(path("s.tcl"), input);
    ExeResult r = c.fault ? runProgram(faultExe(), c.args, batch ? "" : input, {}, {std::string("TAVRIN_FAULT=") + c.fault})
                          : run(c.args, batch ? "" : input);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    EXPECT_EQ(r.err, c.err);
    std::size_t at = 0;
    for (const std::string& o : c.out) {
      std::size_t found = r.out.find(o, at);
      EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << o << "\n" << r.out;
      if (found != std::string::npos) at = found + o.size();
    }
    for (const std::string& o : c.notOut) EXPECT_FALSE(contains(r.out, o)) << o << "\n" << r.out;
  }
}

// An elaboration error is reported once: one Error and one Fatal line, nothing else.
TEST_F(StopsTest, AnElaborationErrorIsReportedOnce) {
  ExeResult r = runProgram(faultExe(), {"-run", "1us"}, "", {}, {"TAVRIN_FAULT=elaborate"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out,
            "** Error: 0 fs+0 tavrin_test: length mismatch: 2 and 3\n"
            "** Fatal: 0 fs+0 tavrin_test: simulation ended after a length mismatch\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace

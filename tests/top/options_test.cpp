// The command line and the exit codes of the executable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "top/run_exe.h"

namespace {

using OptionsTest = ExeTest;

TEST_F(OptionsTest, HelpAndVersionExitWithZero) {
  for (const char* opt : {"-h", "--help"}) {
    ExeResult r = run({opt});
    EXPECT_EQ(r.code, 0) << opt;
    EXPECT_TRUE(contains(r.out, "usage: ")) << r.out;
    for (const char* o : {"-run TIME", "-tclbatch FILE", "-vcd FILE", "-stop-level LEVEL", "-i", "--version"})
      EXPECT_TRUE(contains(r.out, o)) << o;
  }
  ExeResult v = run({"--version"});
  EXPECT_EQ(v.code, 0);
  EXPECT_TRUE(contains(v.out, "0.1.0")) << v.out;
  // Into a full disk they are lost output, as any other.
  for (const char* opt : {"-h", "--version"}) {
    ExeResult full = runProgram(m_exe, {opt}, "", {}, {}, "/dev/full");
    EXPECT_EQ(full.code, 1) << opt;
    EXPECT_EQ(full.err, "error: cannot write standard output: No space left on device\n") << opt;
  }
}

TEST_F(OptionsTest, BadCommandLinesPrintTheUsageAndExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {{"-bogus"}, "unknown option \"-bogus\""},
           {{"extra"}, "unknown option \"extra\""},
           {{"-run"}, "option -run needs"},
           {{"-run", "5 parsecs"},
            "bad time \"5 parsecs\": expected a number and one of the units fs ps ns us ms sec min hr"},
           {{"-run", "1.2.3 ns"}, "bad time \"1.2.3 ns\": expected a number"},
           {{"-run", "-1 ns"}, "bad time \"-1 ns\": a run cannot go back in time"},
           {{"-run", "1us", "-run", "2us"}, "option -run is given twice"},
           {{"-vcd", "a.vcd", "-vcd", "b.vcd"}, "option -vcd is given twice"},
           {{"-stop-level", "note", "-stop-level", "none"}, "option -stop-level is given twice"},
           {{"-i", "-i"}, "option -i is given twice"},
           {{"-tclbatch"}, "option -tclbatch needs"},
           {{"-tclbatch", "no-such-script.tcl"}, "cannot read the script \"no-such-script.tcl\""},
           {{"-vcd"}, "option -vcd needs"},
           // An option where a value is due is a value missing.
           {{"-vcd", "-run", "1us"}, "option -vcd needs a file name"},
           {{"-tclbatch", "-i"}, "option -tclbatch needs a script file"},
           // A huge argument is echoed cut, with its length.
           {{std::string(100000, 'x')}, "unknown option \"" + std::string(512, 'x') + "...\" (100000 bytes)\n"},
           {{"-stop-level"}, "option -stop-level needs"},
           {{"-stop-level", "loud"}, "bad stop level \"loud\""},
           {{"-run", "1 us", "-i", "--nothing"}, "unknown option \"--nothing\""},
       }) {
    SCOPED_TRACE(c.args[0].substr(0, 20));
    ExeResult r = run(c.args, "puts ran\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    EXPECT_TRUE(contains(r.err, "usage: ")) << r.err;
    EXPECT_FALSE(contains(r.out, "ran"));
  }
}

TEST_F(OptionsTest, RunThenQuit) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-run", "1us"}, {"-run", "1 us"}, {"-run", "1", "us"}, {"-run", "2500ps"}}) {
    SCOPED_TRACE(args[1]);
    std::vector<std::string> all = args;
    all.insert(all.end(), {"-stop-level", "none"});  // a report of the design does not stop it
    ExeResult r = run(all, "puts read-stdin\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(contains(r.out, "read-stdin"));  // -run quits without reading commands
  }
}

// -run all never ends with this test bench (its clock runs for ever): Ctrl-C ends it, at start-up
// or in the run, and the interrupted run gives exit code 1.
TEST_F(OptionsTest, RunAllEndsByCtrlCWithCodeOne) {
  ExeResult r = run({"-run", "all"}, "", [&](pid_t pid) {
    EXPECT_FALSE(waitForExit(pid, std::chrono::milliseconds(1500))) << "run all ended by itself";
    kill(pid, SIGINT);
  });
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(contains(r.err, "interrupted")) << r.err;
}

TEST_F(OptionsTest, InteractiveStaysInTheConsoleAfterRunAndBatch) {
  writeFile(path("s.tcl"), "run 2 us\n");
  ExeResult r = run({"-stop-level", "none", "-run", "1us", "-tclbatch", "s.tcl", "-i"}, "puts \"T [now]\"\nquit 9\n");
  EXPECT_EQ(r.code, 9) << r.err;
  EXPECT_TRUE(contains(r.out, "T 3 us\n")) << r.out;  // in command-line order: 1 us, then 2 us
}

TEST_F(OptionsTest, BatchScriptRunsThenQuits) {
  writeFile(path("s.tcl"),
            "run 500 ns\nputs \"T [now]\"\nproc more {t} { run $t }\nmore {250 ns}\nputs \"T [now]\"\n"
            "puts [signals /tavrin_test/clk]\n");
  ExeResult r = run({"-tclbatch", "s.tcl", "-stop-level", "none"}, "puts read-stdin\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(contains(r.out, "T 500 ns\nT 750 ns\n/tavrin_test/clk\n")) << r.out;
  EXPECT_FALSE(contains(r.out, "read-stdin"));
}

TEST_F(OptionsTest, BatchScriptEndsAtItsFirstErrorWithCodeOne) {
  writeFile(path("bad.tcl"), "puts before\nrun 5 parsecs\nputs after\n");
  ExeResult r = run({"-tclbatch", "bad.tcl"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(contains(r.out, "before\n"));
  EXPECT_FALSE(contains(r.out, "after"));
  EXPECT_TRUE(contains(r.err, "bad time \"5 parsecs\"")) << r.err;
  EXPECT_TRUE(contains(r.err, "bad.tcl\" line 2")) << r.err;  // where it failed

  // quit in a script: its code, and nothing after it runs, not even -i's console.
  writeFile(path("quit.tcl"), "quit 6\nputs after\n");
  ExeResult q = run({"-tclbatch", "quit.tcl", "-i"}, "puts console\n");
  EXPECT_EQ(q.code, 6);
  EXPECT_FALSE(contains(q.out, "after"));
  EXPECT_FALSE(contains(q.out, "console"));
}

TEST_F(OptionsTest, UnwritableTraceFileEndsWithCodeOne) {
  ExeResult r = run({"-run", "1us", "-vcd", "/no/such/dir/out.vcd"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(contains(r.err, "cannot open \"/no/such/dir/out.vcd\"")) << r.err;
}

// A Failure report at the default stop level stops the run with one line naming it; the console
// keeps control, run goes on from there, and the exit code is 1. A stimulus file without the
// TIME column makes the model report a Failure at 0 fs.
TEST_F(OptionsTest, StopLevelStopsTheRunAndGivesCodeOne) {
  writeFile(path("vccaux_alarm.txt"), "TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n");
  ExeResult r = run({}, "puts R=[run 100 us]\nputs \"T [now]\"\nputs R=[run 1 us]\nputs \"T [now]\"\n");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(contains(r.out, "** Failure: 0 fs+0 /tavrin_test/UUT/my_tavrin/:READFILE_P:")) << r.out;
  EXPECT_TRUE(contains(r.out, "\nstopped at 0 fs: Failure report (stop level failure)\n"
                              "R=Failure report (stop level failure)\nT 0 fs\nR=\nT 1 us\n"))
      << r.out;
  ExeResult none = run({"-stop-level", "none"}, "run 1 us\nputs \"T [now]\"\n");
  EXPECT_EQ(none.code, 0) << none.err;
  EXPECT_TRUE(contains(none.out, "** Failure: 0 fs+0")) << none.out;
  EXPECT_FALSE(contains(none.out, "stopped at")) << none.out;
  EXPECT_TRUE(contains(none.out, "T 1 us\n")) << none.out;
}

}  // namespace

// The command line and the exit codes of the executable.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "top/run_exe.h"
#include "top/vcd_reader.h"

namespace {

using OptionsTest = ExeTest;

// A time as the program writes it ("57341910 ns") in fs; -1 when it is not one.
int64_t femtoseconds(const std::string& text) {
  static const std::pair<const char*, int64_t> kUnits[] = {
      {"fs", 1}, {"ps", 1000}, {"ns", 1000000}, {"us", 1000000000}, {"ms", 1000000000000}, {"sec", 1000000000000000}};
  std::size_t space = text.find(' ');
  if (space == std::string::npos || space == 0) return -1;
  for (const auto& [unit, fs] : kUnits)
    if (text.substr(space + 1) == unit) return std::stoll(text.substr(0, space)) * fs;
  return -1;
}

// Waits until the trace `name` has grown past its header: the run is under way.
bool waitForTraceToGrow(const std::filesystem::path& name) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    std::error_code ec;
    if (std::filesystem::file_size(name, ec) > (1u << 20) && !ec) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A trace closed whole: it reads as a dump, its last line is complete, and it ends at `time`.
void expectWholeTrace(const std::filesystem::path& name, int64_t time) {
  std::string text = readFile(name);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n') << "the last line is cut";
  VcdFile vcd = readVcd(name.string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  EXPECT_EQ(vcd.lastTime, time);
}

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

// With -i, a Ctrl-C that stops the run of -run or of a -tclbatch script leaves the console in
// control at the time reached; the exit code at the end is the failed action's, 1.
TEST_F(OptionsTest, InteractiveTakesOverWhenCtrlCStopsARun) {
  writeFile(path("s.tcl"), "run all\nputs never\n");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"-i", "-vcd", "w.vcd", "-run", "all"},
                                             {"-vcd", "w.vcd", "-tclbatch", "s.tcl", "-i"}}) {
    SCOPED_TRACE(args[args.size() - 2]);
    std::filesystem::remove(path("w.vcd"));
    ExeResult r = run(args, "puts T=[now]\n", [&](pid_t pid) {
      ASSERT_TRUE(waitForTraceToGrow(path("w.vcd")));
      kill(pid, SIGINT);
    });
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(r.out.rfind("T=", 0), 0u) << r.out;
    std::string time = r.out.substr(2, r.out.find('\n') - 2);
    EXPECT_EQ(r.out, "T=" + time + "\n");
    EXPECT_EQ(r.err, "error: run interrupted at " + time + "\n");
    EXPECT_GT(femtoseconds(time), 0) << time;
  }
}

// SIGTERM and SIGHUP end the program: a run at the end of its cycle, a Tcl command at once, the
// prompt too; the trace is closed whole and the exit status is 128 + the signal's number.
TEST_F(OptionsTest, TermAndHangUpEndTheProgramAndCloseTheTrace) {
  writeFile(path("s.tcl"), "run 1 us\nputs ready\nflush stdout\nwhile 1 { catch { incr i } }\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int signal;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"run, SIGTERM", {"-vcd", "w.vcd", "-run", "all"}, SIGTERM},
           {"run, SIGHUP", {"-vcd", "w.vcd", "-run", "all"}, SIGHUP},
           {"script, SIGTERM", {"-vcd", "w.vcd", "-tclbatch", "s.tcl"}, SIGTERM},
       }) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path("w.vcd"));
    bool inRun = c.args[2] == "-run";
    ExeResult r = run(c.args, "", [&](pid_t pid) {
      ASSERT_TRUE(inRun ? waitForTraceToGrow(path("w.vcd")) : waitForOutput("ready\n"));
      kill(pid, c.signal);
    });
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 128 + c.signal);
    std::string prefix = std::string("error: ended by ") + (c.signal == SIGTERM ? "SIGTERM" : "SIGHUP") + " at ";
    ASSERT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
    std::string time = r.err.substr(prefix.size(), r.err.find('\n') - prefix.size());
    EXPECT_EQ(r.err, prefix + time + "\n");
    if (!inRun) {
      EXPECT_EQ(time, "1 us");
    }
    expectWholeTrace(path("w.vcd"), femtoseconds(time));
  }

  // At the prompt.
  {
    TerminalSession t(m_exe, m_dir, {"-vcd", "w.vcd"});
    ASSERT_TRUE(t.expect("tavrin> ")) << t.seen;
    t.send("run 2 us\n");
    ASSERT_TRUE(t.expect("tavrin> ")) << t.seen;
    kill(t.pid(), SIGTERM);
    ExeResult r = t.finish();
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 128 + SIGTERM);
    EXPECT_TRUE(contains(r.out, "error: ended by SIGTERM at 2 us")) << r.out;
    expectWholeTrace(path("w.vcd"), 2000000000);
  }

  // A second one before the first has taken effect (Tcl sleeps in after) ends it at once.
  writeFile(path("sleep.tcl"), "puts ready\nflush stdout\nafter 30000\n");
  ExeResult r = run({"-tclbatch", "sleep.tcl"}, "", [&](pid_t pid) {
    ASSERT_TRUE(waitForOutput("ready\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the after
    kill(pid, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGTERM);
  });
  EXPECT_EQ(r.signal, SIGTERM);
}

// Standard output into a pipe whose reader has gone (`| head -1`): the program ends with one line
// on standard error and exit code 1; the trace is closed whole. A catch in the script does not
// hold it.
TEST_F(OptionsTest, ABrokenPipeEndsTheProgramWithOneLine) {
  for (const char* loop : {"while 1 { run 1 us; puts [now] }\n", "while 1 { run 1 us; catch { puts [now] } }\n"}) {
    SCOPED_TRACE(loop);
    writeFile(path("s.tcl"), std::string("trace open w.vcd\ntrace add /tavrin_test/alarm\nputs first\n") + loop);
    std::filesystem::remove(path("out"));
    ASSERT_EQ(mkfifo(path("out").c_str(), 0600), 0);
    ExeResult r = runProgram(
        m_exe, {"-tclbatch", "s.tcl"}, "",
        [&](pid_t) {
          // The first line, then the reader goes.
          int fd = open(path("out").c_str(), O_RDONLY | O_NONBLOCK);
          ASSERT_GE(fd, 0);
          std::string got;
          auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
          while (got.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            char buf[256];
            ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0) got.append(buf, std::size_t(n));
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          close(fd);
          EXPECT_EQ(got.substr(0, 6), "first\n");
        },
        {}, path("out").string());
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "error: cannot write standard output: Broken pipe\n");
    VcdFile vcd = readVcd(path("w.vcd").string());
    ASSERT_TRUE(vcd.ok) << vcd.error;
    expectWholeTrace(path("w.vcd"), vcd.lastTime);
  }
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

// The console's commands through the real executable, read from standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "top/run_exe.h"

namespace {

using ConsoleTest = ExeTest;

TEST_F(ConsoleTest, RunAdvancesTimeInEveryWayOfWritingIt) {
  ExeResult r = run({"-stop-level", "none"}, "puts \"T [now]\"\nrun 200 us\nputs \"T [now]\"\nrun 200us\nputs \"T [now]\"\n"
                        "run 1.5 ns\nputs \"T [now]\"\nrun {20 ns}\nputs \"T [now]\"\nrun 0 fs\nnow\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> times;
  for (const std::string& l : lines(r.out))
    if (l.rfind("T ", 0) == 0) times.push_back(l.substr(2));
  // Every time in the largest unit that keeps it whole.
  EXPECT_EQ(times, (std::vector<std::string>{"0 fs", "200 us", "400 us", "400001500 ps", "400021500 ps"}));
  // The result of a command read from standard input is printed.
  EXPECT_EQ(lines(r.out).back(), "400021500 ps");
}

TEST_F(ConsoleTest, TclWorksAroundTheCommands) {
  ExeResult r = run({"-stop-level", "none"}, "set t [now]\nputs \"at $t\"\nproc twice {} { run 1 us; run 1 us }\ntwice\n"
                        "puts [expr {6 * 7}]\nforeach u {ns us} { run 1 $u }\nputs [now]\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "at 0 fs\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "42\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "3001 ns\n")) << r.out;
}

TEST_F(ConsoleTest, BadCommandsAreTclErrorsAndReadingGoesOn) {
  struct Case {
    const char* command;
    const char* message;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"run", "wrong # args: should be \"run TIME|all\""},
           {"run 5 parsecs", "bad time unit \"parsecs\""},
           {"run -5 ns", "bad time \"-5 ns\""},
           {"run 1 2 3", "wrong # args"},
           {"now 1", "wrong # args"},
           {"value", "wrong # args: should be \"value PATH\""},
           {"value /no/such/signal", "no signal \"/no/such/signal\""},
           {"signals a b", "wrong # args"},
           {"scopes x", "wrong # args"},
           {"stop-level loud", "bad stop level \"loud\": must be note, warning, error, failure or none"},
           {"stop-level", "wrong # args"},
           {"trace", "wrong # args"},
           {"trace bogus", "bad subcommand \"bogus\""},
           {"trace add", "no trace is open"},
           {"trace close", "no trace is open"},
           {"trace open", "wrong # args"},
           {"trace open /no/such/dir/x.vcd", "cannot open \"/no/such/dir/x.vcd\""},
           {"quit now", "expected integer but got \"now\""},
           {"help me", "wrong # args"},
           {"frobnicate", "invalid command name \"frobnicate\""},
       }) {
    SCOPED_TRACE(c.command);
    ExeResult r = run({}, std::string(c.command) + "\nputs still-here\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(contains(r.err, std::string("error: ") + c.message)) << r.err;
    EXPECT_TRUE(contains(r.out, "still-here\n"));
  }
}

TEST_F(ConsoleTest, QuitEndsAtOnceWithItsCode) {
  struct Case {
    const char* script;
    int code;
  };
  for (const Case& c : std::initializer_list<Case>{{"quit\nputs after\n", 0},
                                                   {"quit 7\nputs after\n", 7},
                                                   {"if 1 { quit 3 }\nputs after\n", 3},
                                                   {"catch { quit 4 }\nputs after\n", 4},
                                                   {"proc q {} { quit 5; puts inside }\nq\nputs after\n", 5}}) {
    SCOPED_TRACE(c.script);
    ExeResult r = run({}, c.script);
    EXPECT_EQ(r.code, c.code);
    EXPECT_FALSE(contains(r.out, "after")) << r.out;
    EXPECT_FALSE(contains(r.out, "inside")) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(ConsoleTest, AnUnfinishedCommandAtTheEndIsAnError) {
  ExeResult r = run({}, "puts {never closed\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(contains(r.err, "error: missing close-brace")) << r.err;
}

TEST_F(ConsoleTest, HelpNamesEveryCommand) {
  ExeResult r = run({}, "help\n");
  EXPECT_EQ(r.code, 0);
  for (const char* cmd : {"run TIME", "run all", "now", "value PATH", "signals ?PATTERN?", "scopes", "trace open FILE",
                          "trace add ?PATTERN?", "trace close", "stop-level LEVEL", "quit ?CODE?", "help"})
    EXPECT_TRUE(contains(r.out, cmd)) << cmd;
}

TEST_F(ConsoleTest, StopLevelTakesEveryLevelName) {
  ExeResult r = run({}, "foreach l {note warning error failure NOTE Failure none} { stop-level $l }\nrun 1 us\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// Signals and scopes: paths from the top, packages under their own name.
TEST_F(ConsoleTest, SignalsAndScopesListPaths) {
  ExeResult r = run({}, "puts [llength [scopes]]\nforeach s [scopes] { puts S$s }\n"
                        "foreach s [signals] { puts G$s }\nputs [llength [signals /no/match*]]\n"
                        "puts [expr {[signals] eq [signals *]}]\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> scopes, signals;
  for (const std::string& l : lines(r.out)) {
    if (l.rfind("S", 0) == 0) scopes.push_back(l.substr(1));
    if (l.rfind("G", 0) == 0) signals.push_back(l.substr(1));
  }
  std::vector<std::string> out = lines(r.out);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], std::to_string(scopes.size()));
  EXPECT_EQ(out[out.size() - 2], "0");
  EXPECT_EQ(out.back(), "1");
  for (const std::string& s : scopes) EXPECT_EQ(s.rfind("/", 0), 0u) << s;
  // Every signal lies in one of the scopes.
  for (const std::string& g : signals) {
    std::string parent = g.substr(0, g.rfind('/'));
    EXPECT_NE(std::find(scopes.begin(), scopes.end(), parent), scopes.end()) << g;
  }
}

// The eleven packages are regions of their own, listed in the order the start-up builds them.
TEST_F(ConsoleTest, PackagesAreScopesInStartUpOrder) {
  ExeResult r = run({}, "foreach s [scopes] { puts $s }\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> packages;
  for (const std::string& l : lines(r.out))
    if (l.rfind("/tavrin_test", 0) != 0) packages.push_back(l);
  EXPECT_EQ(packages, (std::vector<std::string>{"/std_logic_1164", "/TEXTIO", "/VITAL_Timing", "/std_logic_arith",
                                                "/VITAL_Primitives", "/STD_LOGIC_SIGNED", "/NUMERIC_STD", "/VPKG",
                                                "/STD_LOGIC_UNSIGNED", "/VCOMPONENTS", "/STD_LOGIC_TEXTIO"}));
}

// value PATH on whatever signals the design has: the path matches without regard to case.
TEST_F(ConsoleTest, ValueOfEverySignalAndPatternsIgnoreCase) {
  ExeResult list = run({}, "foreach s [signals] { puts $s }\n");
  ASSERT_EQ(list.code, 0) << list.err;
  std::vector<std::string> signals = lines(list.out);
  if (signals.empty()) GTEST_SKIP() << "the design has no signals yet";
  std::string script;
  for (const std::string& s : signals) {
    std::string upper = s;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    script += "puts \"[value {" + s + "}]|[value {" + upper + "}]|[llength [signals {" + upper + "}]]\"\n";
  }
  ExeResult r = run({}, script);
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), signals.size()) << r.out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::string v = out[i].substr(0, out[i].find('|'));
    EXPECT_FALSE(v.empty()) << signals[i];
    EXPECT_EQ(out[i], v + "|" + v + "|1") << signals[i];
  }
}

TEST_F(ConsoleTest, PromptOnlyOnATerminal) {
  ExeResult tty = runOnTerminal({}, "puts hi\nquit\n");
  EXPECT_EQ(tty.code, 0);
  EXPECT_TRUE(contains(tty.out, "tavrin> ")) << tty.out;
  EXPECT_TRUE(contains(tty.out, "hi")) << tty.out;
  ExeResult pipe = run({}, "puts hi\n");
  EXPECT_FALSE(contains(pipe.out, "tavrin>")) << pipe.out;
  EXPECT_TRUE(contains(pipe.out, "hi\n")) << pipe.out;
}

// Ctrl-C during a run stops it and the console reads on. Needs a design that never stops by
// itself (the test bench's clock); skipped while `run all` ends on its own.
TEST_F(ConsoleTest, InterruptStopsTheRunAndTheConsoleGoesOn) {
  bool interrupted = false;
  ExeResult r = run({}, "run all\nputs after\nputs [now]\n", [&](pid_t pid) {
    if (waitForExit(pid, std::chrono::milliseconds(1500))) return;
    interrupted = true;
    kill(pid, SIGINT);
  });
  if (!interrupted) GTEST_SKIP() << "run all ends by itself in this build";
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(contains(r.err, "error: run interrupted at ")) << r.err;
  EXPECT_TRUE(contains(r.out, "after\n")) << r.out;
}

}  // namespace

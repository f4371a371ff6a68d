// The console's commands through the real executable, read from standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>

#include "top/run_exe.h"
#include "top/vcd_reader.h"

namespace {

using ConsoleTest = ExeTest;

TEST_F(ConsoleTest, RunAdvancesTimeInEveryWayOfWritingIt) {
  ExeResult r = run({"-stop-level", "none"}, "puts \"T [now]\"\nrun 200 us\nputs \"T [now]\"\nrun 200us\nputs \"T [now]\"\n"
                        "run 1.5 ns\nputs \"T [now]\"\nrun {20 ns}\nputs \"T [now]\"\nrun 10\nputs \"T [now]\"\n"
                        "run 1_000 PS\nputs \"T [now]\"\nrun 0 fs\nnow\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> times;
  for (const std::string& l : lines(r.out))
    if (l.rfind("T ", 0) == 0) times.push_back(l.substr(2));
  // Every time in the largest unit that keeps it whole; a number alone is in ns.
  EXPECT_EQ(times, (std::vector<std::string>{"0 fs", "200 us", "400 us", "400001500 ps", "400021500 ps",
                                             "400031500 ps", "400032500 ps"}));
  // The result of a command read from standard input is printed.
  EXPECT_EQ(lines(r.out).back(), "400032500 ps");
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
           // Every bad form of a time gets the one message with the one list of units.
           {"run 5 parsecs", "bad time \"5 parsecs\": expected a number and one of the units fs ps ns us ms sec min hr"},
           {"run abc", "bad time \"abc\": expected a number and one of the units fs ps ns us ms sec min hr"},
           {"run 1 xs", "bad time \"1 xs\": expected a number and one of the units fs ps ns us ms sec min hr"},
           {"run 1.2.3 ns", "bad time \"1.2.3 ns\": expected a number and one of the units fs ps ns us ms sec min hr"},
           {"run -5 ns", "bad time \"-5 ns\": a run cannot go back in time"},
           // A run that would end past TIME'HIGH is refused as a time past it is.
           {"run 9223372036854775808 fs", "bad time \"9223372036854775808 fs\": beyond the range of TIME"},
           {"run 1 ns\nrun 9223372036854775807 fs",
            "bad time \"9223372036854775807 fs\": beyond the range of TIME"},
           {"run 1 ns\nrun 9223372036853775808 fs",
            "bad time \"9223372036853775808 fs\": beyond the range of TIME"},
           {"run 1 2 3", "wrong # args"},
           {"now 1", "wrong # args"},
           {"value", "wrong # args: should be \"value PATH\""},
           {"value /no/such/signal", "no signal \"/no/such/signal\""},
           {"value /tavrin_test/vccaux(10)", "bad name \"/tavrin_test/vccaux(10)\": index 10 is outside vccaux(9 downto 0)"},
           {"value {/tavrin_test/vccaux(1 to 2)}",
            "bad name \"/tavrin_test/vccaux(1 to 2)\": vccaux is (9 downto 0): a slice of it goes downto"},
           {"value /tavrin_test/vccaux(1,2)", "bad name \"/tavrin_test/vccaux(1,2)\": vccaux has 1 dimension"},
           {"value /tavrin_test/vccaux.f", "bad name \"/tavrin_test/vccaux.f\": vccaux is not a record"},
           {"value /tavrin_test/clk(0)", "bad name \"/tavrin_test/clk(0)\": clk is not an array"},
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
           {"quit 256", "bad exit code \"256\": must be 0 to 255"},
           {"quit -1", "bad exit code \"-1\": must be 0 to 255"},
           // Tcl's exit is quit.
           {"exit 256", "bad exit code \"256\": must be 0 to 255"},
           {"exit -1", "bad exit code \"-1\": must be 0 to 255"},
           {"exit 1 2", "wrong # args: should be \"exit ?CODE?\""},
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

// A huge name is echoed cut, with its length: the errors stay short.
TEST_F(ConsoleTest, AHugeNameIsEchoedCutWithItsLength) {
  const std::string name = "/" + std::string(1000000, 'a');
  const std::string shown = "\"/" + std::string(511, 'a') + "...\" (1000001 bytes)";
  ExeResult r = run({}, "value " + name + "\ntrace open " + name + "\nrun " + name + "\ntrace open t.vcd\n"
                        "trace add " + name + "*\nvalue /tavrin_test/vccaux(" + name.substr(1) + ")\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(lines(r.err),
            (std::vector<std::string>{
                "error: no signal " + shown + " (signals lists them)",
                "error: cannot open " + shown + " for writing: File name too long",
                "error: bad time " + shown + ": expected a number and one of the units fs ps ns us ms sec min hr",
                "error: no signal matches \"/" + std::string(511, 'a') + "...\" (1000002 bytes)",
                "error: bad name \"/tavrin_test/vccaux(" + std::string(492, 'a') + "...\" (1000021 bytes): bad index (" +
                    std::string(512, 'a') + "... (1000000 bytes)) of vccaux",
            }));
}

// quit, and Tcl's exit, which is the same command: the trace is closed whole.
TEST_F(ConsoleTest, QuitEndsAtOnceWithItsCode) {
  struct Case {
    const char* script;
    int code;
  };
  for (const Case& c : std::initializer_list<Case>{{"quit\nputs after\n", 0},
                                                   {"quit 7\nputs after\n", 7},
                                                   {"if 1 { quit 3 }\nputs after\n", 3},
                                                   {"catch { quit 4 }\nputs after\n", 4},
                                                   {"proc q {} { quit 5; puts inside }\nq\nputs after\n", 5},
                                                   {"exit\nputs after\n", 0},
                                                   {"catch { exit 6 }\nputs after\n", 6}}) {
    SCOPED_TRACE(c.script);
    ExeResult r = run({}, std::string("trace open w.vcd\ntrace add\nrun 1 us\n") + c.script);
    EXPECT_EQ(r.code, c.code);
    EXPECT_FALSE(contains(r.out, "after")) << r.out;
    EXPECT_FALSE(contains(r.out, "inside")) << r.out;
    EXPECT_EQ(r.err, "");
    VcdFile vcd = readVcd(path("w.vcd").string());
    ASSERT_TRUE(vcd.ok) << vcd.error;
    EXPECT_EQ(vcd.lastTime, 1000000000) << "the dump ends at 1 us";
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
  ASSERT_GT(signals.size(), 100u);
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

// Before the first run, value shows what a signal holds at 0 fs before the first delta cycle:
// its drivers' initial values (the model's ports start at 'U'), not the declared '0'. No process
// has run yet: the model's Failure (a stimulus file without a TIME column) comes with the run.
TEST_F(ConsoleTest, ValueBeforeTheFirstRunIsTheValueAtTimeZero) {
  writeFile(path("vccaux_alarm.txt"), "TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n");
  ExeResult r = run({"-stop-level", "none"},
                    "puts B=[value /tavrin_test/busy][value /tavrin_test/alarm][value /tavrin_test/vccaux]\n"
                    "run 0 ns\nputs A=[value /tavrin_test/busy]\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("B=UUUUUUUUUUUU\n", 0), 0u) << r.out;  // first on the output
  EXPECT_TRUE(contains(r.out, "\n** Failure: 0 fs+0 ")) << r.out;
  EXPECT_TRUE(contains(r.out, "\nA=U\n")) << r.out;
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

// value takes the element, slice and field names the trace uses, without regard to case.
TEST_F(ConsoleTest, ValueOfElementsAndSlices) {
  writeFile(path("s.tcl"), "run 30 us\n"
                        "set v [value /tavrin_test/vccaux]\n"
                        "set m [value /tavrin_test/UUT/my_tavrin/dr_sram]\n"
                        "puts [expr {[value /tavrin_test/vccaux(9)] eq [string index $v 0]}]\n"
                        "puts [expr {[value /TAVRIN_TEST/VCCAUX(0)] eq [string index $v 9]}]\n"
                        "puts [expr {[value {/tavrin_test/vccaux(8 downto 5)}] eq [string range $v 1 4]}]\n"
                        "puts [expr {\"([value /tavrin_test/UUT/my_tavrin/dr_sram(64)], \" eq [string range $m 0 18]}]\n"
                        "puts [expr {[value /tavrin_test/UUT/my_tavrin/dr_sram(65)(15)] eq [string index $m 20]}]\n"
                        "puts [value /tavrin_test/UUT/my_tavrin/dr_sram(65)]\n");
  ExeResult r = run({"-tclbatch", "s.tcl"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 6u) << r.out;
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(out[i], "1") << i;
  EXPECT_EQ(out[5].size(), 16u) << out[5];
  EXPECT_EQ(out[5].find_first_not_of("01"), std::string::npos) << out[5];
}

// Ctrl-C during a run stops it at the end of the cycle and the console reads on.
TEST_F(ConsoleTest, InterruptStopsTheRunAndTheConsoleGoesOn) {
  ExeResult r = run({}, "puts started; flush stdout; run all\nputs after\nputs [now]\n", [&](pid_t pid) {
    ASSERT_TRUE(waitForOutput("started\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGINT);
  });
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 0);
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 3u) << r.out;
  EXPECT_EQ(out[1], "after");
  EXPECT_EQ(r.err, "error: run interrupted at " + out[2] + "\n");
  EXPECT_NE(out[2], "0 fs");
}

// Ctrl-C at the prompt discards the line being typed (and a command left unfinished) and
// shows a new prompt; the program goes on.
TEST_F(ConsoleTest, CtrlCAtThePromptDiscardsTheLine) {
  TerminalSession t(m_exe, m_dir, {});
  ASSERT_TRUE(t.expect("tavrin> ")) << t.seen;
  t.send("puts [string toupper dropped]");
  ASSERT_TRUE(t.expect("dropped")) << t.seen;  // the echo of what is typed
  t.send("\x03");
  ASSERT_TRUE(t.expect("tavrin> ")) << t.seen;
  t.send("if 1 {\n");
  ASSERT_TRUE(t.expect("> ")) << t.seen;
  t.send("\x03");
  ASSERT_TRUE(t.expect("tavrin> ")) << t.seen;
  t.send("puts [string toupper fresh]\n");
  ASSERT_TRUE(t.expect("FRESH")) << t.seen;
  t.send("quit 3\n");
  ExeResult r = t.finish();
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 3);
  EXPECT_FALSE(contains(r.out, "DROPPED")) << r.out;
}

// Ctrl-C between the runs of a -tclbatch script ends the script with "interrupted", closes the
// trace cleanly, and the exit code is 1.
TEST_F(ConsoleTest, CtrlCBetweenBatchRunsEndsTheScript) {
  writeFile(path("s.tcl"), "run 1 us\nputs ready\nflush stdout\nwhile 1 { catch { incr i } }\nputs never\n");
  ExeResult r = run({"-vcd", "w.vcd", "-tclbatch", "s.tcl", "-i"}, "puts console\n", [&](pid_t pid) {
    ASSERT_TRUE(waitForOutput("ready\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGINT);
  });
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "error: interrupted\n");
  EXPECT_EQ(r.out, "ready\n");  // neither the rest of the script nor -i's console
  VcdFile vcd = readVcd(path("w.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  EXPECT_EQ(vcd.lastTime, 1000000000) << "the dump ends at 1 us";
}

}  // namespace

// Value Change Dump tracing through the executable: -vcd and the trace commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "top/run_exe.h"
#include "top/vcd_reader.h"

namespace {

using VcdTest = ExeTest;

constexpr int64_t kUs = 1000000000;

TEST_F(VcdTest, RunWithVcdWritesEverySignalFromTimeZero) {
  ExeResult r = run({"-run", "1us", "-vcd", "out.vcd", "-stop-level", "none"});
  ASSERT_EQ(r.code, 0) << r.err;
  VcdFile vcd = readVcd(path("out.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  EXPECT_EQ(vcd.timescale, "1 fs");
  EXPECT_EQ(vcd.lastTime, 1 * kUs);

  // Every region with signals in it or below it is a scope, and only those; every signal is
  // there, as one variable or as the parts of a composite one.
  ExeResult list = run({}, "foreach s [scopes] { puts \"S$s [llength [signals $s/*]]\" }\n"
                           "foreach s [signals] { puts $s }\n");
  ASSERT_EQ(list.code, 0) << list.err;
  std::size_t empty = 0;
  for (const std::string& s : lines(list.out)) {
    if (s[0] == 'S') {
      std::string scope = s.substr(1, s.find(' ') - 1);
      bool hasSignals = s.substr(s.find(' ') + 1) != "0";
      empty += hasSignals ? 0 : 1;
      EXPECT_EQ(std::find(vcd.scopes.begin(), vcd.scopes.end(), scope) != vcd.scopes.end(), hasSignals) << s;
      continue;
    }
    bool found = false;
    for (const VcdVar& v : vcd.vars)
      found = found || v.path == s || v.path.rfind(s + ".", 0) == 0 || v.path.rfind(s + "(", 0) == 0;
    EXPECT_TRUE(found) << s;
  }
  EXPECT_EQ(empty, 10u) << "the packages without signals: all but VCOMPONENTS";
  // Each variable has its value at time 0.
  for (const VcdVar& v : vcd.vars) EXPECT_FALSE(vcd.valueAt(v.path, 0).empty()) << v.path;

  // The global signals of VCOMPONENTS, which nothing drives, keep their initial values.
  {
    struct Case {
      const char* path;
      const char* value;
    };
    for (const Case& c : std::initializer_list<Case>{{"/VCOMPONENTS/gsr", "0"},
                                                     {"/VCOMPONENTS/jtag_tdo_glbl", "u"},
                                                     {"/VCOMPONENTS/jtag_reset_glbl", "1"},
                                                     {"/VCOMPONENTS/jtag_user_tdo4_glbl", "z"}}) {
      EXPECT_EQ(vcd.valueAt(c.path, 0), c.value) << c.path;
      EXPECT_EQ(vcd.valueAt(c.path, 1 * kUs), c.value) << c.path;
      EXPECT_EQ(vcd.find(c.path)->type, "wire") << c.path;
    }
  }
}

TEST_F(VcdTest, TheDumpLoadsInTheViewersConverter) {
  ASSERT_EQ(std::system("command -v vcd2fst >/dev/null 2>&1 && command -v fst2vcd >/dev/null 2>&1"), 0)
      << "vcd2fst and fst2vcd come with GTKWave (scripts/setup.sh installs it)";
  ExeResult r = run({"-run", "1us", "-vcd", "out.vcd", "-stop-level", "none"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string dir = "cd '" + m_dir.string() + "' && ";
  ASSERT_EQ(std::system((dir + "vcd2fst out.vcd out.fst >conv.log 2>&1").c_str()), 0) << readFile(path("conv.log"));
  ASSERT_FALSE(readVcd(path("out.vcd").string()).vars.empty());
  ASSERT_EQ(std::system((dir + "fst2vcd out.fst >back.vcd 2>>conv.log").c_str()), 0) << readFile(path("conv.log"));
  VcdFile ours = readVcd(path("out.vcd").string());
  VcdFile back = readVcd(path("back.vcd").string());
  ASSERT_TRUE(ours.ok) << ours.error;
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.vars.size(), ours.vars.size());
  for (const VcdVar& v : ours.vars) {
    const VcdVar* b = back.find(v.path);
    ASSERT_NE(b, nullptr) << v.path;
    EXPECT_EQ(b->bits, v.bits) << v.path;
  }
}

TEST_F(VcdTest, TraceCommandsFollowTheirRules) {
  ExeResult r = run({"-stop-level", "none"}, "trace open a.vcd\n"
                        "trace open b.vcd\n"             // one trace at a time
                        "trace add /no/such/signal*\n"   // a pattern must match
                        "trace add\n"
                        "run 300 ns\n"
                        "trace add\n"                    // too late: the header is written
                        "run 200 ns\n"
                        "trace close\n"
                        "trace close\n"
                        "trace open c.vcd\n"
                        "run 1 us\n"
                        "trace close\n"
                        "puts done\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "done\n"));
  std::vector<std::string> errors = lines(r.err);
  ASSERT_EQ(errors.size(), 5u) << r.err;
  EXPECT_TRUE(contains(errors[0], "a trace is already open (a.vcd)")) << errors[0];
  EXPECT_TRUE(contains(errors[1], "no signal matches \"/no/such/signal*\"")) << errors[1];
  EXPECT_TRUE(contains(errors[2], "has started")) << errors[2];
  EXPECT_TRUE(contains(errors[3], "no trace is open")) << errors[3];
  // A trace opened and run without trace add: a hint.
  EXPECT_EQ(errors[4], "warning: nothing is traced into \"c.vcd\" (trace add ?PATTERN? names the signals)");

  VcdFile a = readVcd(path("a.vcd").string());
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.lastTime, 500000000);  // closed at 500 ns
  // A trace opened later starts at the time it starts; nothing added, nothing declared.
  VcdFile c = readVcd(path("c.vcd").string());
  ASSERT_TRUE(c.ok) << c.error;
  EXPECT_TRUE(c.vars.empty());
  EXPECT_EQ(c.lastTime, 1500000000);
}

// With signals in the design: a pattern picks some of them, and the dump holds those only.
TEST_F(VcdTest, TraceAddWithAPatternDumpsTheMatchingSignals) {
  ExeResult list = run({}, "foreach s [signals] { puts $s }\n");
  ASSERT_EQ(list.code, 0) << list.err;
  std::vector<std::string> all = lines(list.out);
  ASSERT_FALSE(all.empty());
  // The first signal's region: every signal in it and nothing else.
  std::string region = all[0].substr(0, all[0].rfind('/'));
  ExeResult r = run({"-stop-level", "none"}, "trace open p.vcd\ntrace add {" + region + "/*}\nrun 100 ns\ntrace close\n");
  ASSERT_EQ(r.code, 0) << r.err;
  VcdFile vcd = readVcd(path("p.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_FALSE(vcd.vars.empty());
  for (const VcdVar& v : vcd.vars) EXPECT_EQ(v.path.rfind(region + "/", 0), 0u) << v.path;
}

// trace add takes the element and slice names the dump uses: an element of an array of
// vectors, a bit and a slice of a vector.
TEST_F(VcdTest, TraceAddTakesElementAndSliceNames) {
  writeFile(path("s.tcl"),
                    "trace open e.vcd\n"
                    "trace add /tavrin_test/UUT/my_tavrin/DR_SRAM(64)\n"
                    "trace add /tavrin_test/vccaux(9)\n"
                    "trace add {/tavrin_test/UUT/dobus(15 downto 6)}\n"
                    "catch {trace add /tavrin_test/vccaux(10)} e\nputs $e\n"
                    "run 30 us\n"
                    "puts \"[value /tavrin_test/UUT/my_tavrin/dr_sram(64)] [value /tavrin_test/vccaux(9)] "
                    "[value {/tavrin_test/UUT/dobus(15 downto 6)}]\"\n"
                    "trace close\n");
  ExeResult r = run({"-stop-level", "none", "-tclbatch", "s.tcl"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 2u) << r.out;
  EXPECT_EQ(out[0], "bad name \"/tavrin_test/vccaux(10)\": index 10 is outside vccaux(9 downto 0)");
  VcdFile vcd = readVcd(path("e.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_EQ(vcd.vars.size(), 3u);
  const VcdVar* sram = vcd.find("/tavrin_test/UUT/my_tavrin/dr_sram(64)");
  const VcdVar* bit = vcd.find("/tavrin_test/vccaux(9)");
  const VcdVar* slice = vcd.find("/tavrin_test/UUT/dobus");
  ASSERT_TRUE(sram && bit && slice);
  EXPECT_EQ(sram->bits, 16);
  EXPECT_EQ(sram->range, "[15:0]");
  EXPECT_EQ(bit->bits, 1);
  EXPECT_EQ(slice->bits, 10);
  EXPECT_EQ(slice->range, "[15:6]");
  // The dump's values at 30 us are the console's (a VCD vector drops its leading zeros).
  auto extend = [](std::string v, std::size_t n) { return std::string(n - v.size(), '0') + v; };
  EXPECT_EQ(out[1], extend(vcd.valueAt(sram->path, 30 * kUs), 16) + " " + vcd.valueAt(bit->path, 30 * kUs) + " " +
                        extend(vcd.valueAt(slice->path, 30 * kUs), 10));
}

// A part traced twice is declared once in its scope: an element and then a slice holding it
// (another region's signal added between them), a whole signal added twice.
TEST_F(VcdTest, APartTracedTwiceIsDeclaredOnce) {
  ExeResult r = run({"-stop-level", "none"}, "trace open d.vcd\n"
                                             "trace add /tavrin_test/UUT/my_tavrin/dr_sram(64)\n"
                                             "trace add /tavrin_test/clk\n"
                                             "trace add {/tavrin_test/UUT/my_tavrin/dr_sram(64 to 66)}\n"
                                             "trace add /tavrin_test/clk\n"
                                             "run 100 ns\ntrace close\n");
  ASSERT_EQ(r.code, 0) << r.err;
  VcdFile vcd = readVcd(path("d.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  std::vector<std::string> paths;
  for (const VcdVar& v : vcd.vars) paths.push_back(v.path);
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"/tavrin_test/UUT/my_tavrin/dr_sram(64)",
                                             "/tavrin_test/UUT/my_tavrin/dr_sram(65)",
                                             "/tavrin_test/UUT/my_tavrin/dr_sram(66)", "/tavrin_test/clk"}));
}

// Two programs tracing into one file: the second refuses before it simulates, naming the file
// (trace open in its console: a Tcl error), and the first one's trace stays whole. Once closed,
// the file is free again.
TEST_F(VcdTest, ASecondProgramTracingIntoTheSameFileIsRefused) {
  const std::string refused = "cannot open \"s.vcd\" for writing: another program is tracing into it";
  TerminalSession first(m_exe, m_dir, {"-vcd", "s.vcd", "-stop-level", "none"});
  ASSERT_TRUE(first.expect("tavrin> "));  // the trace is open
  ExeResult second = run({"-vcd", "s.vcd", "-run", "1us"});
  EXPECT_EQ(second.code, 1);
  EXPECT_EQ(second.err, "error: " + refused + "\n");
  EXPECT_EQ(second.out, "");
  ExeResult console = run({}, "puts [catch {trace open s.vcd} e]$e\n");
  EXPECT_EQ(console.code, 0) << console.err;
  EXPECT_EQ(console.out, "1" + refused + "\n");
  first.send("run 1 us\nquit\n");
  ExeResult r = first.finish();
  EXPECT_EQ(r.code, 0) << r.out;
  VcdFile vcd = readVcd(path("s.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  EXPECT_EQ(vcd.lastTime, 1 * kUs);
  ExeResult after = run({"-vcd", "s.vcd", "-run", "2us", "-stop-level", "none"});
  EXPECT_EQ(after.code, 0) << after.err;
  EXPECT_EQ(readVcd(path("s.vcd").string()).lastTime, 2 * kUs);
}

// A standard descriptor closed at start-up is taken by no file the program opens: the design's
// results.txt stays empty and the trace whole. Output to a closed standard output is lost
// output: the exit code 1, said on standard error when it is open.
TEST_F(VcdTest, ClosedStandardDescriptorsAreTakenByNoFile) {
  writeFile(path("s.tcl"), "run 1 us\nputs hello\n");
  struct Case {
    std::vector<int> closed;
    int code;
    const char* err;  // on standard error, among other lines
  };
  for (const Case& c : std::vector<Case>{{{1}, 1, "error: cannot write standard output: Bad file descriptor\n"},
                                         {{0, 1, 2}, 1, ""},
                                         {{0}, 0, ""}}) {
    SCOPED_TRACE(c.closed.size());
    std::filesystem::remove(path("results.txt"));
    ExeResult r = runProgram(m_exe, {"-tclbatch", "s.tcl", "-vcd", "out.vcd", "-stop-level", "none"}, "", {}, {}, "",
                             c.closed);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_TRUE(contains(r.err, c.err)) << r.err;
    EXPECT_TRUE(std::filesystem::exists(path("results.txt")));
    EXPECT_EQ(readFile(path("results.txt")), "");
    VcdFile vcd = readVcd(path("out.vcd").string());
    ASSERT_TRUE(vcd.ok) << vcd.error;
    EXPECT_EQ(vcd.lastTime, 1 * kUs);
  }
}

// A trace or a standard output that cannot be written (a full disk) is reported with the file
// and the reason, and the exit code is 1.
TEST_F(VcdTest, UnwritableTraceOrOutputEndsWithCodeOne) {
  ExeResult trace = run({"-run", "100us", "-vcd", "/dev/full"});
  EXPECT_EQ(trace.code, 1);
  EXPECT_EQ(trace.err, "error: cannot write the trace \"/dev/full\": No space left on device; tracing stopped\n");
  writeFile(path("s.tcl"), "for {set i 0} {$i < 2000} {incr i} { puts \"line $i\" }\nrun 1 us\n");
  ExeResult out = runProgram(m_exe, {"-tclbatch", "s.tcl"}, "", {}, {}, "/dev/full");
  EXPECT_EQ(out.code, 1);
  EXPECT_TRUE(contains(out.err, "cannot write standard output: No space left on device\n")) << out.err;
  // Through the console on standard input too, where Tcl errors do not change the exit code.
  ExeResult console = runProgram(m_exe, {}, "puts hello\n", {}, {}, "/dev/full");
  EXPECT_EQ(console.code, 1);
  EXPECT_TRUE(contains(console.err, "cannot write standard output: No space left on device\n")) << console.err;
}

}  // namespace

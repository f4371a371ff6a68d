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

  // Every region is a scope; every signal is there, as one variable or as the parts of a
  // composite one.
  ExeResult list = run({}, "foreach s [scopes] { puts S$s }\nforeach s [signals] { puts $s }\n");
  ASSERT_EQ(list.code, 0) << list.err;
  for (const std::string& s : lines(list.out)) {
    if (s[0] == 'S') {
      EXPECT_NE(std::find(vcd.scopes.begin(), vcd.scopes.end(), s.substr(1)), vcd.scopes.end()) << s;
      continue;
    }
    bool found = false;
    for (const VcdVar& v : vcd.vars)
      found = found || v.path == s || v.path.rfind(s + ".", 0) == 0 || v.path.rfind(s + "(", 0) == 0;
    EXPECT_TRUE(found) << s;
  }
  // Each variable has its value at time 0.
  for (const VcdVar& v : vcd.vars) EXPECT_FALSE(vcd.valueAt(v.path, 0).empty()) << v.path;

  // The global signals of VCOMPONENTS, which nothing drives, keep their initial values.
  if (vcd.find("/VCOMPONENTS/gsr")) {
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
  if (std::system("command -v vcd2fst >/dev/null 2>&1 && command -v fst2vcd >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "vcd2fst or fst2vcd is not installed";
  ExeResult r = run({"-run", "1us", "-vcd", "out.vcd", "-stop-level", "none"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string dir = "cd '" + m_dir.string() + "' && ";
  ASSERT_EQ(std::system((dir + "vcd2fst out.vcd out.fst >conv.log 2>&1").c_str()), 0) << readFile(path("conv.log"));
  // The converter writes no readable file for a dump without variables: the round trip needs
  // signals in the design.
  if (readVcd(path("out.vcd").string()).vars.empty()) GTEST_SKIP() << "the design has no signals yet";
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
  ASSERT_EQ(errors.size(), 4u) << r.err;
  EXPECT_TRUE(contains(errors[0], "a trace is already open (a.vcd)")) << errors[0];
  EXPECT_TRUE(contains(errors[1], "no signal matches \"/no/such/signal*\"")) << errors[1];
  EXPECT_TRUE(contains(errors[2], "has started")) << errors[2];
  EXPECT_TRUE(contains(errors[3], "no trace is open")) << errors[3];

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
  if (all.empty()) GTEST_SKIP() << "the design has no signals yet";
  // The first signal's region: every signal in it and nothing else.
  std::string region = all[0].substr(0, all[0].rfind('/'));
  ExeResult r = run({"-stop-level", "none"}, "trace open p.vcd\ntrace add {" + region + "/*}\nrun 100 ns\ntrace close\n");
  ASSERT_EQ(r.code, 0) << r.err;
  VcdFile vcd = readVcd(path("p.vcd").string());
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_FALSE(vcd.vars.empty());
  for (const VcdVar& v : vcd.vars) EXPECT_EQ(v.path.rfind(region + "/", 0), 0u) << v.path;
}

}  // namespace

// The Value Change Dump writer on a small hand-made design: one process assigns every kind of
// signal at 10 ns steps; the dump is read back and checked value by value.
#include "kernel/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kernel/console.h"
#include "kernel/net.h"
#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "top/vcd_reader.h"

namespace {

constexpr int64_t kNs = 1000000;

struct Types {
  ZelkArrayType logicVector{"std_ulogic_vector", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural};
  ZelkEnumType state{"state_t", "", "IDLE RUN DONE"};
  ZelkRecordType record{"rec_t", "", 2, "a", static_cast<ZelkType*>(ZelkStandardPkg::Integer), "b",
                        static_cast<ZelkType*>(ZelkStdLogic::Std_ulogic)};
  ZelkArrayType intArrayBase{"int_array", "", ZelkStandardPkg::Integer, ZelkStandardPkg::Natural};
  ZelkArrayType intPair{"int_pair", "", &intArrayBase, 0, 1, Zelk::Ascending};
};

// The design: _top / design (signals) / sub (a port CLK on design's clk) and empty (no
// signals), and a package PKG.
struct Design {
  Types types;
  Zelk__s6 top{false, "_top", "_top", nullptr, nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 design{false, "design", "design", "arch", nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 sub{false, "sub", "sub", "arch", nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 empty{false, "empty", "empty", "arch", nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 pkg{false, "PKG", "PKG", nullptr, nullptr, Zelk::PackageBlock, 0};
  ZelkConstraints busBounds{3, 0, Zelk::Descending};
  Zelk__s1 clk{"clk", ZelkStdLogic::Std_ulogic, &design, Zelk::Internal, nullptr};
  Zelk__s1 bus{"bus", &types.logicVector, &busBounds, &design, Zelk::Internal, nullptr, false};
  Zelk__s1 count{"count", ZelkStandardPkg::Integer, &design, Zelk::Internal, nullptr};
  Zelk__s1 x{"x", ZelkStandardPkg::Real, &design, Zelk::Internal, nullptr};
  Zelk__s1 t{"t", ZelkStandardPkg::Time, &design, Zelk::Internal, nullptr};
  Zelk__s1 flag{"flag", ZelkStandardPkg::Boolean, &design, Zelk::Internal, nullptr};
  Zelk__s1 bit{"b", ZelkStandardPkg::Bit, &design, Zelk::Internal, nullptr};
  Zelk__s1 state{"state", &types.state, &design, Zelk::Internal, nullptr};
  Zelk__s1 rec{"rec", &types.record, &design, Zelk::Internal, nullptr};
  Zelk__s1 pair{"pair", &types.intPair, &design, Zelk::Internal, nullptr};
  Zelk__s1 quiet{"quiet", ZelkStdLogic::Std_ulogic, &design, Zelk::Internal, nullptr};
  Zelk__s1 port{"CLK", ZelkStdLogic::Std_ulogic, &sub, Zelk::PortIn, nullptr};
  Zelk__s1 global{"g", ZelkStdLogic::Std_ulogic, &pkg, Zelk::Internal, ZelkSA::charToMem(3)};

  Design() {
    top.addChild(&design);
    design.addChild(&sub);
    design.addChild(&empty);
    sub.connectSig("CLK", &clk, nullptr, nullptr);
  }
};

// Step k, at k * 10 ns: every signal takes a value that depends on k.
class Stimulus : public Zelk__s7 {
 public:
  explicit Stimulus(Design& d) : Zelk__s7("trace_test.vhd", ":stimulus", &d.design), m_d(d) {
    for (Zelk__s1* s : {&d.clk, &d.bus, &d.count, &d.x, &d.t, &d.flag, &d.bit, &d.state, &d.rec, &d.pair}) {
      m_drivers.push_back(new Zelk__s2(this, s, nullptr));  // the kernel's from now on
      m_drivers.back()->__f5();
    }
  }
  void execute() override {
    const int32_t k = m_step++;
    auto buf = [&](std::size_t i) { return m_drivers[i]->valueBuffer(); };
    buf(0)[0] = k % 2 ? 3 : 2;                                                   // clk '0' / '1'
    for (int32_t e = 0; e < 4; ++e) buf(1)[e] = static_cast<unsigned char>((k + e) % 9);  // bus
    zelkStore<int32_t>(buf(2), k - 2);                                           // count
    zelkStore<double>(buf(3), 0.5 * k);                                          // x
    zelkStore<int64_t>(buf(4), int64_t(k) * 1000);                               // t
    buf(5)[0] = static_cast<unsigned char>(k % 2);                               // flag
    buf(6)[0] = static_cast<unsigned char>((k / 2) % 2);                         // b
    buf(7)[0] = static_cast<unsigned char>(k % 3);                               // state
    zelkStore<int32_t>(buf(8), 100 * k);                                         // rec.a
    buf(8)[m_d.types.record.fieldOffset(1)] = k > 2 ? 3 : 4;                     // rec.b '1' / 'Z'
    zelkStore<int32_t>(buf(9), k);                                               // pair(0)
    zelkStore<int32_t>(buf(9) + 4, -k);                                          // pair(1)
    for (auto& d : m_drivers) d->__f25();
    globalKernel.processWait(this, 10 * kNs);
  }

 private:
  Design& m_d;
  std::vector<Zelk__s2*> m_drivers;
  int32_t m_step = 0;
};

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZelkSimulator::instance().clearForTests();
    m_design = std::make_unique<Design>();
    m_stimulus = std::make_unique<Stimulus>(*m_design);
    ZelkSimulator::instance().addProcess(m_stimulus.get());
    ZelkSimulator::instance().setTop(&m_design->top);
    m_dir = std::filesystem::temp_directory_path() /
            ("trace_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    ZelkSimulator::instance().clearForTests();
    m_stimulus.reset();
    m_design.reset();
    std::filesystem::remove_all(m_dir);
  }
  std::string file(const char* name) const { return (m_dir / name).string(); }

  std::unique_ptr<Design> m_design;
  std::unique_ptr<Stimulus> m_stimulus;
  std::filesystem::path m_dir;
};

TEST_F(TraceTest, ConsoleWalkListsTheDesignThenThePackages) {
  std::vector<std::string> paths;
  for (Zelk__s1* s : ZelkConsole::allSignals()) paths.push_back(ZelkConsole::signalPath(s));
  std::vector<std::string> expected = {"/design/clk",  "/design/bus",  "/design/count", "/design/x",
                                       "/design/t",    "/design/flag", "/design/b",     "/design/state",
                                       "/design/rec",  "/design/pair", "/design/quiet", "/design/sub/CLK",
                                       "/PKG/g"};
  EXPECT_EQ(paths, expected);
  std::vector<std::string> scopes;
  for (Zelk__s6* r : ZelkConsole::regions()) scopes.push_back(r->path());
  EXPECT_EQ(scopes, (std::vector<std::string>{"/design", "/design/sub", "/design/empty", "/PKG"}));
  EXPECT_TRUE(ZelkConsole::pathMatches("/design/sub/CLK", "/DESIGN/*/clk"));
  EXPECT_FALSE(ZelkConsole::pathMatches("/design/sub/CLK", "clk"));
}

TEST_F(TraceTest, EveryKindOfSignalIsDumpedAndReadsBackAtEachTime) {
  ZelkVcdTrace trace;
  std::string error;
  ASSERT_TRUE(trace.open(file("all.vcd"), error)) << error;
  for (Zelk__s6* r : ZelkConsole::regions()) trace.addScope(r->path());
  for (Zelk__s1* s : ZelkConsole::allSignals()) trace.add(s);
  ZelkSimulator& sim = ZelkSimulator::instance();
  sim.initialize();
  trace.start();
  sim.runFor(25 * kNs);
  trace.flush();

  // Written as the run goes: the values of 20 ns are in the file before it is closed.
  VcdFile early = readVcd(file("all.vcd"));
  ASSERT_TRUE(early.ok) << early.error;
  EXPECT_EQ(early.valueAt("/design/count", 20 * kNs), "0");

  sim.runFor(40 * kNs);  // to 65 ns
  trace.close();
  EXPECT_FALSE(trace.isOpen());

  VcdFile vcd = readVcd(file("all.vcd"));
  ASSERT_TRUE(vcd.ok) << vcd.error;
  EXPECT_EQ(vcd.timescale, "1 fs");
  EXPECT_EQ(vcd.lastTime, 65 * kNs);  // the dump covers the whole run
  // One scope per region, those without signals too.
  EXPECT_EQ(vcd.scopes, (std::vector<std::string>{"/design", "/design/sub", "/design/empty", "/PKG"}));

  struct Declared {
    const char* path;
    const char* type;
    int bits;
    const char* range;
  };
  for (const Declared& d : std::initializer_list<Declared>{{"/design/clk", "wire", 1, ""},
                                                           {"/design/bus", "wire", 4, "[3:0]"},
                                                           {"/design/count", "integer", 32, ""},
                                                           {"/design/x", "real", 64, ""},
                                                           {"/design/t", "time", 64, ""},
                                                           {"/design/flag", "wire", 1, ""},
                                                           {"/design/b", "wire", 1, ""},
                                                           {"/design/state", "integer", 32, ""},
                                                           {"/design/rec.a", "integer", 32, ""},
                                                           {"/design/rec.b", "wire", 1, ""},
                                                           {"/design/pair(0)", "integer", 32, ""},
                                                           {"/design/pair(1)", "integer", 32, ""},
                                                           {"/design/sub/CLK", "wire", 1, ""},
                                                           {"/PKG/g", "wire", 1, ""}}) {
    const VcdVar* v = vcd.find(d.path);
    ASSERT_NE(v, nullptr) << d.path;
    EXPECT_EQ(v->type, d.type) << d.path;
    EXPECT_EQ(v->bits, d.bits) << d.path;
    EXPECT_EQ(v->range, d.range) << d.path;
  }
  // The port shares the net of its actual, and with it the identifier code.
  EXPECT_EQ(vcd.find("/design/sub/CLK")->code, vcd.find("/design/clk")->code);
  EXPECT_NE(vcd.find("/design/quiet")->code, vcd.find("/design/clk")->code);
  // The literal names of the enumeration in a comment of the header.
  bool commented = false;
  for (const std::string& c : vcd.comments) commented = commented || c == "state: 0=IDLE 1=RUN 2=DONE";
  EXPECT_TRUE(commented);

  for (int32_t k = 0; k <= 6; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    int64_t at = k * 10 * kNs;
    EXPECT_EQ(vcd.valueAt("/design/clk", at), k % 2 ? "1" : "0");
    std::string bus;
    for (int32_t e = 0; e < 4; ++e) bus += "ux01zwlh-"[(k + e) % 9];
    EXPECT_EQ(vcd.valueAt("/design/bus", at), bus);
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/count", at), 32), k - 2);
    EXPECT_EQ(std::strtod(vcd.valueAt("/design/x", at).c_str(), nullptr), 0.5 * k);
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/t", at), 64), int64_t(k) * 1000);
    EXPECT_EQ(vcd.valueAt("/design/flag", at), k % 2 ? "1" : "0");
    EXPECT_EQ(vcd.valueAt("/design/b", at), (k / 2) % 2 ? "1" : "0");
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/state", at), 32), k % 3);
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/rec.a", at), 32), 100 * k);
    EXPECT_EQ(vcd.valueAt("/design/rec.b", at), k > 2 ? "1" : "z");
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/pair(0)", at), 32), k);
    EXPECT_EQ(vcdInteger(vcd.valueAt("/design/pair(1)", at), 32), -k);
    EXPECT_EQ(vcd.valueAt("/design/sub/CLK", at), vcd.valueAt("/design/clk", at));
  }
  // A negative INTEGER carries all its 32 bits; a positive one needs no leading zeros.
  EXPECT_EQ(vcd.valueAt("/design/count", 0), std::string(31, '1') + "0");
  EXPECT_EQ(vcd.valueAt("/design/count", 50 * kNs), "11");
  // Signals that never change have their initial value only.
  EXPECT_EQ(vcd.valueAt("/design/quiet", 60 * kNs), "u");
  EXPECT_EQ(vcd.changeCount("/design/quiet"), 1u);
  EXPECT_EQ(vcd.valueAt("/PKG/g", 60 * kNs), "1");
  // The clock: the initial 'U', then one change per step.
  EXPECT_EQ(vcd.changeCount("/design/clk"), 8u);
}

TEST_F(TraceTest, OnlyTheAddedSignalsAndTheirScopesAreDumped) {
  ZelkVcdTrace trace;
  std::string error;
  ASSERT_TRUE(trace.open(file("some.vcd"), error)) << error;
  EXPECT_FALSE(trace.open(file("other.vcd"), error));
  EXPECT_NE(error.find("already open"), std::string::npos);
  EXPECT_TRUE(trace.add(&m_design->port));
  EXPECT_FALSE(trace.add(&m_design->port));
  ZelkSimulator::instance().initialize();
  trace.start();
  ZelkSimulator::instance().runFor(15 * kNs);
  trace.close();
  VcdFile vcd = readVcd(file("some.vcd"));
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_EQ(vcd.vars.size(), 1u);
  EXPECT_EQ(vcd.vars[0].path, "/design/sub/CLK");
  EXPECT_EQ(vcd.scopes, (std::vector<std::string>{"/design", "/design/sub"}));
  EXPECT_EQ(vcd.valueAt("/design/sub/CLK", 10 * kNs), "1");
}

// A second trace started while the first one still has its nets marked traced is told of
// their changes: it ignores them (each one's id within its table) and dumps its own signal.
TEST_F(TraceTest, ASecondTraceIgnoresTheNetsTheFirstLeftMarked) {
  ZelkVcdTrace first;
  ZelkVcdTrace second;
  std::string error;
  ASSERT_TRUE(first.open(file("first.vcd"), error)) << error;
  for (Zelk__s1* s : ZelkConsole::allSignals()) first.add(s);
  ASSERT_TRUE(second.open(file("second.vcd"), error)) << error;
  second.add(&m_design->clk);
  ZelkSimulator& sim = ZelkSimulator::instance();
  sim.initialize();
  first.start();
  second.start();  // the observer from now on
  sim.runFor(35 * kNs);
  second.close();
  first.close();
  VcdFile vcd = readVcd(file("second.vcd"));
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_EQ(vcd.vars.size(), 1u);
  for (int32_t k = 0; k <= 3; ++k) EXPECT_EQ(vcd.valueAt("/design/clk", k * 10 * kNs), k % 2 ? "1" : "0");
  EXPECT_EQ(vcd.changeCount("/design/clk"), 5u);  // 'U', then one change per step
}

TEST_F(TraceTest, ViewerConverterAcceptsTheDump) {
  if (std::system("command -v vcd2fst >/dev/null 2>&1 && command -v fst2vcd >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "vcd2fst or fst2vcd is not installed";
  ZelkVcdTrace trace;
  std::string error;
  ASSERT_TRUE(trace.open(file("view.vcd"), error)) << error;
  for (Zelk__s1* s : ZelkConsole::allSignals()) trace.add(s);
  ZelkSimulator::instance().initialize();
  trace.start();
  ZelkSimulator::instance().runFor(45 * kNs);
  trace.close();
  std::string cmd = "vcd2fst '" + file("view.vcd") + "' '" + file("view.fst") + "' >'" + file("log") +
                    "' 2>&1 && fst2vcd '" + file("view.fst") + "' >'" + file("back.vcd") + "' 2>>'" + file("log") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  VcdFile ours = readVcd(file("view.vcd"));
  VcdFile back = readVcd(file("back.vcd"));
  ASSERT_TRUE(ours.ok) << ours.error;
  ASSERT_TRUE(back.ok) << back.error;
  ASSERT_EQ(back.vars.size(), ours.vars.size());
  for (const VcdVar& v : ours.vars) {
    ASSERT_NE(back.find(v.path), nullptr) << v.path;
    for (int64_t at = 0; at <= 45 * kNs; at += 5 * kNs) {
      std::string a = ours.valueAt(v.path, at), b = back.valueAt(v.path, at);
      if (v.type == "integer" || v.type == "time")
        EXPECT_EQ(vcdInteger(a, v.bits), vcdInteger(b, v.bits)) << v.path << " at " << at;
      else if (v.type == "real")
        EXPECT_EQ(std::strtod(a.c_str(), nullptr), std::strtod(b.c_str(), nullptr)) << v.path << " at " << at;
      else
        EXPECT_EQ(a, b) << v.path << " at " << at;
    }
  }
}

// A process that assigns an INTEGER, a std_ulogic_vector(3 downto 0) and a std_ulogic, in this
// order, at the times of a table (a time equal to the one before: the next delta cycle).
struct Assignment {
  int64_t at;
  int bit;          // the std_ulogic position, or -1: not assigned
  int64_t count;    // the INTEGER, or INT64_MIN: not assigned
  const char* bus;  // four std_ulogic positions as digits ("0000" is "UUUU"), or null
};
class Assigner : public Zelk__s7 {
 public:
  Assigner(Zelk__s6* region, Zelk__s1* bit, Zelk__s1* count, Zelk__s1* bus, std::vector<Assignment> steps)
      : Zelk__s7("trace_test.vhd", ":assigner", region), m_steps(std::move(steps)) {
    m_bit = new Zelk__s2(this, bit, nullptr);  // the kernel's from now on
    m_bit->__f5();
    m_count = new Zelk__s2(this, count, nullptr);
    m_count->__f5();
    m_bus = new Zelk__s2(this, bus, nullptr);
    m_bus->__f5();
  }
  void execute() override {
    if (m_next > 0) {
      const Assignment& a = m_steps[m_next - 1];
      if (a.count != INT64_MIN) {
        zelkStore<int32_t>(m_count->valueBuffer(), int32_t(a.count));
        m_count->__f25();
      }
      if (a.bus) {
        for (int e = 0; e < 4; ++e) m_bus->valueBuffer()[e] = static_cast<unsigned char>(a.bus[e] - '0');
        m_bus->__f25();
      }
      if (a.bit >= 0) {
        m_bit->valueBuffer()[0] = static_cast<unsigned char>(a.bit);
        m_bit->__f25();
      }
    }
    if (m_next < m_steps.size()) {  // else it ends
      const int64_t from = m_next == 0 ? 0 : m_steps[m_next - 1].at;
      globalKernel.processWait(this, m_steps[m_next].at - from);
    }
    ++m_next;
  }

 private:
  std::vector<Assignment> m_steps;
  Zelk__s2* m_bit = nullptr;
  Zelk__s2* m_count = nullptr;
  Zelk__s2* m_bus = nullptr;
  std::size_t m_next = 0;
};

// A design of its own: the signals `bit`, `count` and `bus` that the Assigner drives.
struct SmallDesign {
  ZelkArrayType logicVector{"std_ulogic_vector", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural};
  ZelkConstraints busBounds{3, 0, Zelk::Descending};
  Zelk__s6 top{false, "_top", "_top", nullptr, nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 design{false, "design", "design", "arch", nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s1 bit{"bit", ZelkStdLogic::Std_ulogic, &design, Zelk::Internal, nullptr};
  Zelk__s1 count{"count", ZelkStandardPkg::Integer, &design, Zelk::Internal, nullptr};
  Zelk__s1 bus{"bus", &logicVector, &busBounds, &design, Zelk::Internal, nullptr, false};
  SmallDesign() { top.addChild(&design); }
};

class TraceTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZelkSimulator::instance().clearForTests();
    m_design = std::make_unique<SmallDesign>();
    m_path = (std::filesystem::temp_directory_path() /
              ("trace_time_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".vcd"))
                 .string();
  }
  void TearDown() override {
    ZelkSimulator::instance().clearForTests();
    m_design.reset();
    std::filesystem::remove(m_path);
  }
  // Runs the table to its last time with the three signals traced; the dump's lines.
  std::vector<std::string> dump(const std::vector<Assignment>& steps) {
    Assigner assigner(&m_design->design, &m_design->bit, &m_design->count, &m_design->bus, steps);
    ZelkSimulator::instance().addProcess(&assigner);
    ZelkSimulator& sim = ZelkSimulator::instance();
    sim.setTop(&m_design->top);
    ZelkVcdTrace trace;
    std::string error;
    EXPECT_TRUE(trace.open(m_path, error)) << error;
    trace.add(&m_design->bit);
    trace.add(&m_design->count);
    trace.add(&m_design->bus);
    sim.initialize();
    trace.start();
    sim.runFor(steps.back().at);
    trace.close();
    EXPECT_TRUE(trace.failure().empty()) << trace.failure();
    sim.clearForTests();  // before the process goes
    std::ifstream in(m_path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::vector<std::string> timeStamps(const std::vector<std::string>& lines) {
    std::vector<std::string> stamps;
    for (const std::string& line : lines)
      if (!line.empty() && line[0] == '#') stamps.push_back(line);
    return stamps;
  }

  std::unique_ptr<SmallDesign> m_design;
  std::string m_path;
};

// A time stamp is mostly the one before plus a step of one digit followed by zeros, counted
// on in the kept digits: each one reads back as its decimal value, through carries, through a
// digit more, with other steps between and with large times, whether the first change at its
// time is a one-character value or a vector.
TEST_F(TraceTimeTest, EveryTimeStampReadsBackAsItsDecimalValue) {
  std::vector<int64_t> times = {7, 17, 27, 99999999, 100000000, 100000007};
  for (int k = 0; k < 205; ++k) times.push_back(times.back() + 10 * kNs);  // past 1 000 000 000
  for (int k = 0; k < 4; ++k) times.push_back(times.back() + 300000000);   // 3 * 10^8
  times.push_back(times.back() + 9900000);                                   // 99 * 10^5
  times.push_back(times.back() + 10 * kNs);
  for (int64_t t : {int64_t(123456789012), int64_t(123456789013), int64_t(999999999999999999),
                    int64_t(1000000000000000000), int64_t(4611686018427387904)})
    times.push_back(t);
  std::vector<Assignment> steps;
  for (std::size_t k = 0; k < times.size(); ++k)
    steps.push_back({times[k], k % 3 != 1 ? (k % 2 ? 3 : 2) : -1, k % 3 != 0 ? int64_t(k) : INT64_MIN, nullptr});
  std::vector<std::string> expected = {"#0"};
  for (int64_t t : times) expected.push_back("#" + std::to_string(t));
  EXPECT_EQ(timeStamps(dump(steps)), expected);
}

// A value that changes and changes back within one time step writes nothing, not even the
// time: each signal alone at its time, then all at once; and at 50 ns the returns of the
// INTEGER and of the vector do not keep the time from the bit's change that follows them.
TEST_F(TraceTimeTest, AValueBackToTheOneWrittenWritesNothing) {
  const int64_t kLeft = INT32_MIN;  // INTEGER'LEFT, the initial value
  std::vector<std::string> lines = dump({{10 * kNs, -1, 5, nullptr},
                                         {10 * kNs, -1, kLeft, nullptr},
                                         {20 * kNs, 3, INT64_MIN, nullptr},
                                         {20 * kNs, 0, INT64_MIN, nullptr},
                                         {30 * kNs, -1, INT64_MIN, "2301"},
                                         {30 * kNs, -1, INT64_MIN, "0000"},
                                         {40 * kNs, 2, 5, "2301"},
                                         {40 * kNs, 0, kLeft, "0000"},
                                         {50 * kNs, 3, 1, "3333"},
                                         {60 * kNs, 2, 5, "2222"},
                                         {60 * kNs, -1, 1, "3333"}});
  EXPECT_EQ(timeStamps(lines), (std::vector<std::string>{"#0", "#50000000", "#60000000"}));
  // The last lines: the three values at 50 ns (bit "!", count "\"", bus "#") in either order,
  // then the bit alone at 60 ns.
  ASSERT_GE(lines.size(), 6u);
  std::vector<std::string> at50(lines.end() - 5, lines.end() - 2);
  std::sort(at50.begin(), at50.end());
  EXPECT_EQ(at50, (std::vector<std::string>{"1!", "b1 \"", "b1111 #"}));
  EXPECT_EQ(lines[lines.size() - 2], "#60000000");
  EXPECT_EQ(lines.back(), "0!");
}

// Signals of three kinds in turn, std_ulogic, INTEGER and std_ulogic_vector(7 downto 0), that
// all change at every 10 ns step: signal i at step k holds value(i, k).
struct WideDesign {
  explicit WideDesign(int32_t n) {
    top.addChild(&design);
    for (int32_t i = 0; i < n; ++i) {
      const std::string name = "s" + std::to_string(i);
      if (i % 3 == 0) signals.emplace_back(name.c_str(), ZelkStdLogic::Std_ulogic, &design, Zelk::Internal, nullptr);
      if (i % 3 == 1) signals.emplace_back(name.c_str(), ZelkStandardPkg::Integer, &design, Zelk::Internal, nullptr);
      if (i % 3 == 2)
        signals.emplace_back(name.c_str(), &logicVector, &byteBounds, &design, Zelk::Internal, nullptr, false);
    }
  }
  // The value bytes of signal i at step k.
  static std::vector<unsigned char> value(int32_t i, int32_t k) {
    if (i % 3 == 0) return {static_cast<unsigned char>(2 + (i + k) % 2)};  // '0' / '1'
    std::vector<unsigned char> bytes(i % 3 == 1 ? 4 : 8);
    if (i % 3 == 1) zelkStore<int32_t>(bytes.data(), 100000 * k + i);
    for (int32_t e = 0; i % 3 == 2 && e < 8; ++e) bytes[std::size_t(e)] = static_cast<unsigned char>((i + k + e) % 9);
    return bytes;
  }
  // The same as the dump writes it.
  static std::string text(int32_t i, int32_t k) {
    if (i % 3 == 1) return std::to_string(100000 * k + i);  // compared as a number
    std::string s;
    for (unsigned char b : value(i, k)) s += "ux01zwlh-"[b];
    return s;
  }

  ZelkArrayType logicVector{"std_ulogic_vector", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural};
  ZelkConstraints byteBounds{7, 0, Zelk::Descending};
  Zelk__s6 top{false, "_top", "_top", nullptr, nullptr, Zelk::ArchitectureBlock, 0};
  Zelk__s6 design{false, "design", "design", "arch", nullptr, Zelk::ArchitectureBlock, 0};
  std::deque<Zelk__s1> signals;
};

// Step k, at k * 10 ns: every signal of a WideDesign takes its value of step k.
class WideStimulus : public Zelk__s7 {
 public:
  explicit WideStimulus(WideDesign& d) : Zelk__s7("trace_test.vhd", ":wide", &d.design) {
    for (Zelk__s1& s : d.signals) {
      m_drivers.push_back(new Zelk__s2(this, &s, nullptr));  // the kernel's from now on
      m_drivers.back()->__f5();
    }
  }
  void execute() override {
    for (int32_t i = 0; i < int32_t(m_drivers.size()); ++i) {
      const std::vector<unsigned char> bytes = WideDesign::value(i, m_step);
      std::copy(bytes.begin(), bytes.end(), m_drivers[std::size_t(i)]->valueBuffer());
      m_drivers[std::size_t(i)]->__f25();
    }
    ++m_step;
    globalKernel.processWait(this, 10 * kNs);
  }

 private:
  std::vector<Zelk__s2*> m_drivers;
  int32_t m_step = 0;
};

// The lines of one time step take more than the trace's output buffer (64 KiB), so that it is
// written out in the middle of every step, among lines of each form (one-character values,
// INTEGERs and vectors): the dump reads back whole, every value at every step.
TEST(TraceBufferTest, TimeStepsLongerThanTheBufferReadBackWhole) {
  constexpr int32_t kSignals = 12000;
  constexpr int32_t kSteps = 4;
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("trace_buffer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".vcd"))
          .string();
  ZelkSimulator& sim = ZelkSimulator::instance();
  sim.clearForTests();
  {
    WideDesign design(kSignals);
    WideStimulus stimulus(design);
    ZelkSimulator::instance().addProcess(&stimulus);
    sim.setTop(&design.top);
    ZelkVcdTrace trace;
    std::string error;
    ASSERT_TRUE(trace.open(path, error)) << error;
    for (Zelk__s1& s : design.signals) trace.add(&s);
    sim.initialize();
    trace.start();
    sim.runFor((kSteps - 1) * 10 * kNs);
    trace.close();
    EXPECT_TRUE(trace.failure().empty()) << trace.failure();
    sim.clearForTests();  // before the process and the signals go
  }
  std::stringstream whole;
  whole << std::ifstream(path).rdbuf();
  const std::string dump = whole.str();
  const std::size_t from = dump.find("\n#10000000\n"), to = dump.find("\n#20000000\n");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_GT(to - from, std::size_t(64 * 1024)) << "the step at 10 ns is shorter than the buffer";

  VcdFile vcd = readVcd(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(vcd.ok) << vcd.error;
  ASSERT_EQ(vcd.vars.size(), std::size_t(kSignals));
  EXPECT_EQ(vcd.lastTime, (kSteps - 1) * 10 * kNs);
  int failures = 0;
  for (const VcdVar& v : vcd.vars) {  // "/design/s<i>", each with its changes in the order of time
    const int32_t i = std::stoi(v.path.substr(std::string("/design/s").size()));
    const auto& changes = vcd.changes[v.code];
    ASSERT_EQ(changes.size(), std::size_t(1 + kSteps)) << v.path;  // its initial value, then each step
    for (int32_t k = 0; k < kSteps && failures < 10; ++k) {
      const auto& [time, read] = changes[std::size_t(1 + k)];
      const std::string value = i % 3 == 1 ? std::to_string(vcdInteger(read, 32)) : read;
      if (time != k * 10 * kNs || value != WideDesign::text(i, k)) {
        ADD_FAILURE() << v.path << " at step " << k << ": " << read << " at " << time << ", not "
                      << WideDesign::text(i, k);
        ++failures;
      }
    }
  }
}

}  // namespace

// The test bench: its objects, the clock, the second process, the result file, and the design
// hierarchy it elaborates with the top level and the model below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "work/work_fixture.h"

namespace {

using namespace work_test;

// The test bench alone: its objects and processes, without the top level below it (the
// top-level instantiation is left out, so that nothing but the test bench runs).
class TestbenchAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    buildPackages();
    sim().clearForTests();
    dir = scratchDirectory("tb");
    cwd = std::make_unique<WorkingDirectory>(dir);
    tb = createWork_tavrin_test_testbench_arch("tavrin_test");
    tb->constructPorts();
    tb->checkTopLevelPortsConstrainted();
    tb->vhdlArchImplement();
  }
  void TearDown() override {
    sim().clearForTests();
    delete tb;
    cwd.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Zelk__s7* process(const char* label) const {
    for (Zelk__s7* p : tb->processes())
      if (std::string(p->declName()) == label) return p;
    return nullptr;
  }

  std::filesystem::path dir;
  std::unique_ptr<WorkingDirectory> cwd;
  Work_tavrin_test_testbench_arch* tb = nullptr;
};

TEST_F(TestbenchAlone, DeclaresItsRegionSignalsConstantsAndLineTable) {
  EXPECT_STREQ(tb->declName(), "tavrin_test");
  EXPECT_EQ(tb->unitName(), "tavrin_test");
  EXPECT_EQ(tb->architectureName(), "testbench_arch");
  EXPECT_EQ(tb->path(), "/tavrin_test");
  EXPECT_TRUE(tb->interfaceConstructed());

  ASSERT_NE(tb->lineTable(), nullptr);
  EXPECT_STREQ(tb->lineTable()->path, "vhdl/tavrin_test");
  const int32_t* lines = tb->lineTable()->lines;
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(std::vector<int32_t>(lines, lines + 1 + lines[0]), (std::vector<int32_t>{7, 64, 65, 66, 67, 68, 69, 75}));

  struct Row {
    Zelk__s1* signal;
    const char* name;
    ZelkType* type;
    std::string value;
  };
  const std::vector<Row> rows = {
      {&tb->clk, "clk", &IeeeStd_logic_1164->std_logic, "0"},
      {&tb->vccaux, "vccaux", &IeeeStd_logic_1164->std_logic_vector, "0000000000"},
      {&tb->busy, "busy", &IeeeStd_logic_1164->std_logic, "0"},
      {&tb->alarm, "alarm", &IeeeStd_logic_1164->std_logic, "0"},
  };
  ASSERT_EQ(tb->signals().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(tb->signals()[i], rows[i].signal);
    EXPECT_STREQ(rows[i].signal->declName(), rows[i].name);
    EXPECT_EQ(rows[i].signal->kind(), Zelk::Internal);
    EXPECT_EQ(rows[i].signal->type(), rows[i].type);
    EXPECT_EQ(text(*rows[i].signal), rows[i].value);
  }
  ASSERT_NE(tb->vccaux.constraints(), nullptr);
  EXPECT_EQ(tb->vccaux.constraints()->left(), 9);
  EXPECT_EQ(tb->vccaux.constraints()->right(), 0);
  EXPECT_EQ(tb->vccaux.constraints()->direction(), Zelk::Descending);

  EXPECT_STREQ(tb->period.declName(), "period");
  EXPECT_EQ(tb->period.type(), ZelkStandardPkg::Time);
  EXPECT_EQ(zelkLoad<int64_t>(tb->period.value()), 20 * kNs);
  EXPECT_EQ(tb->duty_cycle.type(), ZelkStandardPkg::Real);
  EXPECT_EQ(zelkLoad<double>(tb->duty_cycle.value()), 0.5);
  EXPECT_EQ(tb->offset.type(), ZelkStandardPkg::Time);
  EXPECT_EQ(zelkLoad<int64_t>(tb->offset.value()), 0);

  // Two processes, in this order, on the unit's source path.
  ASSERT_EQ(sim().processes().size(), 2u);
  EXPECT_STREQ(sim().processes()[0]->declName(), ":62");
  EXPECT_STREQ(sim().processes()[1]->declName(), ":73");
  for (Zelk__s7* p : sim().processes()) {
    EXPECT_EQ(p->sourceFile(), "vhdl/tavrin_test");
    EXPECT_EQ(p->region(), tb);
    EXPECT_EQ(p->path(), std::string("/tavrin_test/") + p->declName());
  }
}

TEST_F(TestbenchAlone, ResultFileIsOpenedForWritingAndLeftEmpty) {
  EXPECT_TRUE(tb->RESULTS.isOpen());
  EXPECT_EQ(tb->RESULTS.fileMode(), Zelk::FileWrite);
  EXPECT_EQ(tb->RESULTS.externalName(), "results.txt");
  EXPECT_EQ(tb->RESULTS.fileType(), &StdTextio->Text);
  ASSERT_TRUE(std::filesystem::exists(dir / "results.txt"));

  // Nothing is written during the run.
  sim().runFor(200 * kNs);
  EXPECT_EQ(std::filesystem::file_size(dir / "results.txt"), 0u);
  delete tb;  // closes the file
  tb = nullptr;
  EXPECT_EQ(std::filesystem::file_size(dir / "results.txt"), 0u);
}

TEST_F(TestbenchAlone, ClockRisesAtTenNanosecondsAndEveryTwentyAfter) {
  Monitor clk(tb, tb->clk);
  sim().runFor(0);
  // The first '0' is assigned at time 0 onto a '0': no event.
  EXPECT_TRUE(clk.events.empty());
  EXPECT_EQ(text(tb->clk), "0");

  runUntil(50 * kNs);
  EXPECT_EQ(clk.events, (std::vector<Event>{{10 * kNs, "1"}, {20 * kNs, "0"}, {30 * kNs, "1"}, {40 * kNs, "0"},
                                            {50 * kNs, "1"}}));
  // The '1' of 10 ns takes effect one delta after the assignment.
  EXPECT_EQ(tb->clk.getLastEvent(), 0);

  runUntil(50 * kNs + 9 * kNs);
  EXPECT_EQ(clk.events.size(), 5u);
  EXPECT_EQ(text(tb->clk), "1");
  EXPECT_EQ(tb->clk.getLastEvent(), 9 * kNs);
}

// Each run of a process and the last line it hooks before it suspends, with the resume point it
// stores. The clock process enters its loop once (65) and then alternates between 66-67 and
// 68-69; the second process hooks 75 every time.
TEST_F(TestbenchAlone, EachRunHooksItsStatementsAndStoresItsResumePoint) {
  auto* clockProcess = dynamic_cast<Work_tavrin_test_testbench_arch_P71*>(process(":62"));
  auto* waitProcess = dynamic_cast<Work_tavrin_test_testbench_arch_P75*>(process(":73"));
  ASSERT_NE(clockProcess, nullptr);
  ASSERT_NE(waitProcess, nullptr);
  EXPECT_EQ(clockProcess->arch, tb);
  EXPECT_EQ(clockProcess->clkDriver->signal(), &tb->clk);
  EXPECT_EQ(waitProcess->arch, tb);

  struct Step {
    int32_t resumeBefore;
    int32_t lastLine;
    int32_t resumeAfter;
    char assigned;  // the value left in clk's driver buffer
  };
  for (const Step& s : std::vector<Step>{
           {0, 64, 1, '0'},   // wait for offset
           {1, 67, 2, '0'},   // loop; clk <= '0'; wait for 10 ns
           {2, 69, 3, '1'},   // clk <= '1'; wait for 10 ns
           {3, 67, 2, '0'},   // clk <= '0'; wait for 10 ns
           {2, 69, 3, '1'},
           {17, 64, 1, '0'},  // an unknown resume point starts over
       }) {
    SCOPED_TRACE(testing::Message() << "resume point " << s.resumeBefore);
    clockProcess->resumeState = s.resumeBefore;
    globalKernel.lineHook(0, "");
    clockProcess->execute();
    EXPECT_EQ(globalKernel.lastHookedLine(), s.lastLine);
    EXPECT_EQ(clockProcess->resumeState, s.resumeAfter);
    if (s.resumeBefore != 0 && s.resumeBefore != 17) {
      EXPECT_EQ(text(clockProcess->clkDriver->valueBuffer(), 1), std::string(1, s.assigned));
    }
  }
  for (int32_t resume : {0, 1, 5}) {
    waitProcess->resumeState = resume;
    globalKernel.lineHook(0, "");
    waitProcess->execute();
    EXPECT_EQ(globalKernel.lastHookedLine(), 75);
    EXPECT_EQ(waitProcess->resumeState, 1);
  }
}

TEST_F(TestbenchAlone, SecondProcessWaitsSixtyMicrosecondsAgainAndAgain) {
  auto* waitProcess = process(":73");
  ASSERT_NE(waitProcess, nullptr);
  // Time 0: the clock process hooks 64, then the second process 75; one delta later the clock
  // enters its loop and suspends after 67.
  sim().initialize();
  EXPECT_EQ(globalKernel.lastHookedLine(), 75);
  EXPECT_EQ(waitProcess->resumeState, 1);
  sim().runFor(0);
  EXPECT_EQ(globalKernel.lastHookedLine(), 67);

  // At 60.02 us the clock falls (67), then the second process runs again (75).
  runUntil(60020 * kNs - 1);
  EXPECT_EQ(globalKernel.lastHookedLine(), 69);
  runUntil(60020 * kNs);
  EXPECT_EQ(globalKernel.lastHookedLine(), 75);
  runUntil(60030 * kNs);
  EXPECT_EQ(globalKernel.lastHookedLine(), 69);
  EXPECT_EQ(sim().runFor(2 * 60020 * kNs - 60030 * kNs), ZelkStopReason::TimeReached);
  EXPECT_EQ(globalKernel.lastHookedLine(), 75);
  EXPECT_EQ(sim().now(), 2 * 60020 * kNs);
  EXPECT_FALSE(waitProcess->hasEnded());
}

// The whole design: the test bench, the top level "UUT" and the model "my_tavrin".
class WholeDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    buildPackages();
    sim().clearForTests();
    sim().setStopLevel(-1);  // the model's reports never stop these runs
    dir = scratchDirectory("design");
    std::ofstream(dir / "vccaux_alarm.txt") << kStimulus;
    cwd = std::make_unique<WorkingDirectory>(dir);
    PelkorVcomponents = new Pelkor_vcomponents(ZelkString("VCOMPONENTS"));
    testing::internal::CaptureStdout();
    tb = elaborate(configuration);
    elaborationOutput = testing::internal::GetCapturedStdout();
    ASSERT_EQ(tb->children().size(), 1u);
    uut = dynamic_cast<Work_toplevel_behavioral*>(tb->children()[0]);
    ASSERT_NE(uut, nullptr);
    ASSERT_EQ(uut->children().size(), 1u);
    model = dynamic_cast<Pelkor_tavrin_tavrin_v*>(uut->children()[0]);
    ASSERT_NE(model, nullptr);
  }
  void TearDown() override {
    sim().clearForTests();  // frees uut and model, built by the instantiations
    delete tb;
    delete PelkorVcomponents;
    PelkorVcomponents = nullptr;
    cwd.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Runs quietly: the model's reports are not the subject here.
  void runQuietly(int64_t t) {
    testing::internal::CaptureStdout();
    runUntil(t);
    runOutput = testing::internal::GetCapturedStdout();
  }

  std::filesystem::path dir;
  std::unique_ptr<WorkingDirectory> cwd;
  ZelkConfigDecl configuration{"default"};
  Work_tavrin_test_testbench_arch* tb = nullptr;
  Work_toplevel_behavioral* uut = nullptr;
  Pelkor_tavrin_tavrin_v* model = nullptr;
  std::string elaborationOutput, runOutput;
};

TEST_F(WholeDesign, ElaboratesTheHierarchyWithoutComplaint) {
  EXPECT_EQ(elaborationOutput.find("** Error"), std::string::npos) << elaborationOutput;
  EXPECT_EQ(elaborationOutput.find("** Fatal"), std::string::npos) << elaborationOutput;

  EXPECT_EQ(tb->path(), "/tavrin_test");
  EXPECT_EQ(uut->path(), "/tavrin_test/UUT");
  EXPECT_EQ(uut->unitName(), "toplevel");
  EXPECT_EQ(uut->architectureName(), "Behavioral");
  EXPECT_TRUE(uut->interfaceConstructed());
  EXPECT_EQ(model->path(), "/tavrin_test/UUT/my_tavrin");
  EXPECT_EQ(model->unitName(), "TAVRIN");
  EXPECT_TRUE(model->interfaceConstructed());

  // The test bench's two processes come first, then the top level's three assignments, then
  // the model's processes.
  const auto& processes = sim().processes();
  ASSERT_GE(processes.size(), 5u);
  std::vector<std::string> first;
  for (std::size_t i = 0; i < 5; ++i) first.push_back(processes[i]->path());
  EXPECT_EQ(first, (std::vector<std::string>{"/tavrin_test/:62", "/tavrin_test/:73", "/tavrin_test/UUT/:39",
                                             "/tavrin_test/UUT/:41", "/tavrin_test/UUT/:43"}));
  for (std::size_t i = 5; i < processes.size(); ++i) EXPECT_EQ(processes[i]->region(), model) << processes[i]->path();
}

TEST_F(WholeDesign, SignalListsOfTheTestBenchAndTheTopLevel) {
  std::vector<std::string> paths;
  collectSignalPaths(tb, paths);
  const std::vector<std::string> upper(paths.begin(), paths.begin() + std::min<std::size_t>(paths.size(), 22));
  EXPECT_EQ(upper, (std::vector<std::string>{
                       "/tavrin_test/clk", "/tavrin_test/vccaux", "/tavrin_test/busy", "/tavrin_test/alarm",
                       "/tavrin_test/UUT/clk", "/tavrin_test/UUT/vccaux", "/tavrin_test/UUT/busy",
                       "/tavrin_test/UUT/alarm", "/tavrin_test/UUT/dobus", "/tavrin_test/UUT/channel_int",
                       "/tavrin_test/UUT/channel", "/tavrin_test/UUT/alm", "/tavrin_test/UUT/eos",
                       "/tavrin_test/UUT/constDriverFor_VP", "/tavrin_test/UUT/constDriverFor_VN",
                       "/tavrin_test/UUT/constDriverFor_VAUXP", "/tavrin_test/UUT/constDriverFor_VAUXN",
                       "/tavrin_test/UUT/constDriverFor_RESET", "/tavrin_test/UUT/constDriverFor_DWE",
                       "/tavrin_test/UUT/constDriverFor_DI", "/tavrin_test/UUT/constDriverFor_CONVSTCLK",
                       "/tavrin_test/UUT/constDriverFor_CONVST"}));
  // The rest are the model's own.
  EXPECT_EQ(paths.size(), 22 + model->signals().size());

  struct Row {
    Zelk__s1* signal;
    int32_t kind;
    ZelkType* type;
    int32_t left, right;  // -1, -1 for a scalar
  };
  Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
  for (const Row& r : std::vector<Row>{{&uut->clk, Zelk::PortIn, &P.std_logic, -1, -1},
                                       {&uut->vccaux, Zelk::PortOut, &P.std_logic_vector, 9, 0},
                                       {&uut->busy, Zelk::PortOut, &P.std_logic, -1, -1},
                                       {&uut->alarm, Zelk::PortOut, &P.std_logic, -1, -1},
                                       {&uut->dobus, Zelk::Internal, &P.std_logic_vector, 15, 0},
                                       {&uut->channel_int, Zelk::Internal, &P.std_logic_vector, 6, 0},
                                       {&uut->channel, Zelk::Internal, &P.std_logic_vector, 4, 0},
                                       {&uut->alm, Zelk::Internal, &P.std_logic_vector, 2, 0},
                                       {&uut->eos, Zelk::Internal, &P.std_logic, -1, -1}}) {
    SCOPED_TRACE(r.signal->declName());
    EXPECT_EQ(r.signal->kind(), r.kind);
    EXPECT_EQ(r.signal->type(), r.type);
    if (r.left < 0) {
      EXPECT_EQ(r.signal->constraints(), nullptr);
    } else {
      ASSERT_NE(r.signal->constraints(), nullptr);
      EXPECT_EQ(r.signal->constraints()->left(), r.left);
      EXPECT_EQ(r.signal->constraints()->right(), r.right);
      EXPECT_EQ(r.signal->constraints()->direction(), Zelk::Descending);
    }
  }
}

// A port and its actual share one net: the port map reaches through both levels, and "Vccaux"
// finds the port vccaux regardless of case.
TEST_F(WholeDesign, PortMapsJoinTheLevels) {
  struct Row {
    const char* what;
    Zelk__s1* a;
    Zelk__s1* b;
  };
  for (const Row& r : std::vector<Row>{
           {"clk / UUT clk", &tb->clk, &uut->clk},
           {"clk / DCLK", &tb->clk, &model->DCLK},
           {"vccaux / UUT vccaux", &tb->vccaux, &uut->vccaux},
           {"busy / UUT busy", &tb->busy, &uut->busy},
           {"busy / BUSY", &tb->busy, &model->BUSY},
           {"alarm / UUT alarm", &tb->alarm, &uut->alarm},
           {"ALM", &uut->alm, &model->ALM},
           {"CHANNEL", &uut->channel, &model->CHANNEL},
           {"DO", &uut->dobus, &model->DO},
           {"EOS", &uut->eos, &model->EOS},
           {"DEN", &uut->eos, &model->DEN},
           {"DADDR", &uut->channel_int, &model->DADDR},
           {"CONVST", uut->findSignal("constDriverFor_CONVST"), &model->CONVST},
           {"CONVSTCLK", uut->findSignal("constDriverFor_CONVSTCLK"), &model->CONVSTCLK},
           {"DI", uut->findSignal("constDriverFor_DI"), &model->DI},
           {"DWE", uut->findSignal("constDriverFor_DWE"), &model->DWE},
           {"RESET", uut->findSignal("constDriverFor_RESET"), &model->RESET},
           {"VAUXN", uut->findSignal("constDriverFor_VAUXN"), &model->VAUXN},
           {"VAUXP", uut->findSignal("constDriverFor_VAUXP"), &model->VAUXP},
           {"VN", uut->findSignal("constDriverFor_VN"), &model->VN},
           {"VP", uut->findSignal("constDriverFor_VP"), &model->VP},
       }) {
    SCOPED_TRACE(r.what);
    ASSERT_NE(r.a, nullptr);
    EXPECT_NE(r.a->net(), nullptr);
    EXPECT_EQ(r.a->net(), r.b->net());
  }
  // The open outputs keep nets of their own.
  for (Zelk__s1* open : {&model->DRDY, &model->EOC, &model->JTAGBUSY, &model->JTAGLOCKED, &model->JTAGMODIFIED,
                         &model->OT}) {
    SCOPED_TRACE(open->declName());
    ASSERT_NE(open->net(), nullptr);
    for (Zelk__s1* s : uut->signals()) EXPECT_NE(open->net(), s->net());
  }
}

TEST_F(WholeDesign, InputsTiedToConstantsHoldZero) {
  struct Row {
    const char* name;
    bool vector;
  };
  const std::vector<Row> rows = {{"constDriverFor_VP", false},       {"constDriverFor_VN", false},
                                 {"constDriverFor_VAUXP", true},     {"constDriverFor_VAUXN", true},
                                 {"constDriverFor_RESET", false},    {"constDriverFor_DWE", false},
                                 {"constDriverFor_DI", true},        {"constDriverFor_CONVSTCLK", false},
                                 {"constDriverFor_CONVST", false}};
  auto check = [&] {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.name);
      Zelk__s1* s = uut->findSignal(r.name);
      ASSERT_NE(s, nullptr);
      EXPECT_STREQ(s->declName(), r.name);
      EXPECT_EQ(s->kind(), Zelk::ConstDriver);
      EXPECT_EQ(s->region(), uut);
      if (r.vector) {
        EXPECT_EQ(s->type(), &IeeeStd_logic_1164->std_logic_vector);
        ASSERT_NE(s->constraints(), nullptr);
        EXPECT_EQ(s->constraints()->left(), 0);
        EXPECT_EQ(s->constraints()->right(), 15);
        EXPECT_EQ(s->constraints()->direction(), Zelk::Ascending);
        EXPECT_EQ(text(*s), "0000000000000000");
      } else {
        EXPECT_EQ(s->type(), ZelkStdLogic::Std_ulogic);
        EXPECT_EQ(text(*s), "0");
      }
    }
  };
  check();
  runQuietly(2 * kUs);
  check();
  // The model sees them through its ports.
  EXPECT_EQ(text(model->DWE), "0");
  EXPECT_EQ(text(model->DI), "0000000000000000");
}

TEST_F(WholeDesign, ModelReceivesTheGenericMap) {
  struct Row {
    Zelk__s4* generic;
    uint32_t value;
  };
  Pelkor_tavrin_tavrin_v& m = *model;
  for (const Row& r : std::vector<Row>{
           {&m.INIT_40, 0x0000}, {&m.INIT_41, 0x20C7}, {&m.INIT_42, 0x0A00}, {&m.INIT_43, 0x0000},
           {&m.INIT_44, 0x0000}, {&m.INIT_45, 0x0000}, {&m.INIT_46, 0x0000}, {&m.INIT_47, 0x0000},
           {&m.INIT_48, 0x0401}, {&m.INIT_49, 0x0000}, {&m.INIT_4A, 0x0000}, {&m.INIT_4B, 0x0000},
           {&m.INIT_4C, 0x0000}, {&m.INIT_4D, 0x0000}, {&m.INIT_4E, 0x0000}, {&m.INIT_4F, 0x0000},
           {&m.INIT_50, 0x0000}, {&m.INIT_51, 0x0000}, {&m.INIT_52, 0xE000}, {&m.INIT_53, 0x0000},
           {&m.INIT_54, 0x0000}, {&m.INIT_55, 0x0000}, {&m.INIT_56, 0xCAAA}, {&m.INIT_57, 0x0000},
       }) {
    SCOPED_TRACE(r.generic->declName());
    EXPECT_EQ(bitText(*r.generic), hex16(r.value));
    ASSERT_NE(r.generic->constraints(), nullptr);
    EXPECT_EQ(r.generic->constraints()->left(), 0);
    EXPECT_EQ(r.generic->constraints()->right(), 15);
  }
  // The STRING(1 to 10) generic takes all 16 characters of the file name it is given.
  ASSERT_NE(m.SIM_MONITOR_FILE.constraints(), nullptr);
  EXPECT_EQ(m.SIM_MONITOR_FILE.constraints()->left(), 1);
  EXPECT_EQ(m.SIM_MONITOR_FILE.constraints()->right(), 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.SIM_MONITOR_FILE.value()), std::size_t(m.SIM_MONITOR_FILE.size())),
            "vccaux_alarm.txt");
  // The register file starts from them: control register 41h is 20C7h.
  EXPECT_EQ(text(m.dr_sram.value() + 16 * 1, 16), hex16(0x20C7));
}

// Whatever the model does, the top level's assignments keep vccaux, alarm and DADDR following
// DO, ALM and CHANNEL, and the test bench's clock keeps its edges.
TEST_F(WholeDesign, RunKeepsTheTopLevelWiringAndTheClock) {
  Monitor clk(tb, tb->clk);
  std::vector<std::string> mismatches;
  Watcher check(uut, {&uut->vccaux, &uut->alarm, &uut->channel_int, &uut->dobus, &uut->alm, &uut->channel}, [&] {
    // Seen one delta after a source changes, the targets have followed.
    if (uut->dobus.__f2() || uut->alm.__f2() || uut->channel.__f2()) return;
    std::string expected = text(uut->dobus.value(), 10) + "|" + text(uut->alm.value(), 1) + "|00" + text(uut->channel);
    std::string actual = text(tb->vccaux) + "|" + text(tb->alarm) + "|" + text(uut->channel_int);
    if (expected != actual) mismatches.push_back(expected + " vs " + actual);
  });

  // Until the model's outputs first take effect (100 ps) the top level passes on 'U'.
  runQuietly(50 * kPs);
  EXPECT_EQ(text(tb->vccaux), "UUUUUUUUUU");
  EXPECT_EQ(text(tb->alarm), "U");
  EXPECT_EQ(text(uut->channel_int), "00UUUUU");

  runQuietly(3 * kUs);
  EXPECT_TRUE(mismatches.empty()) << mismatches.front();
  EXPECT_EQ(text(tb->vccaux), text(uut->dobus.value(), 10));
  EXPECT_EQ(text(tb->alarm), text(uut->alm.value(), 1));
  EXPECT_EQ(text(uut->channel_int), "00" + text(uut->channel));
  EXPECT_EQ(text(model->DCLK), text(tb->clk));

  ASSERT_EQ(clk.events.size(), 300u);
  for (std::size_t k = 0; k < clk.events.size(); ++k)
    ASSERT_EQ(clk.events[k], (Event{10 * kNs + int64_t(k) * 10 * kNs, k % 2 == 0 ? "1" : "0"})) << k;
  EXPECT_EQ(std::filesystem::file_size(dir / "results.txt"), 0u);
}

// The model's out ports start at their default 'U', and so do the nets they drive, whatever
// initial value the test bench's signals declare ('0'): BUSY goes from 'U' straight to '1'
// at 100 ps.
TEST_F(WholeDesign, OutputsDrivenByTheModelStartAtTheirPortDefault) {
  auto levels = [&] {
    return text(tb->busy) + text(uut->busy) + text(model->BUSY) + "|" + text(tb->vccaux) + "|" + text(tb->alarm);
  };
  testing::internal::CaptureStdout();
  sim().initialize();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(levels(), "UUU|UUUUUUUUUU|U");  // 0 fs, after the start-up
  runQuietly(0);
  EXPECT_EQ(levels(), "UUU|UUUUUUUUUU|U");  // every delta at 0 fs
  runQuietly(50 * kPs);
  EXPECT_EQ(text(tb->busy) + text(uut->busy) + text(model->BUSY), "UUU");
  runQuietly(100 * kPs);
  EXPECT_EQ(text(tb->busy) + text(uut->busy) + text(model->BUSY), "111");
  EXPECT_EQ(text(tb->busy.__f3(), 1), "U");  // 'LAST_VALUE
}

}  // namespace

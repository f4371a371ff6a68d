// The top level on its own: its ports, its three concurrent assignments and their sensitivity,
// its generic map's defaults, and the instance functions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "work/work_fixture.h"

namespace {

using namespace work_test;

// The top level without the model below it: its assignments are the only drivers of its
// targets, and the test drives their sources.
class ToplevelAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    buildPackages();
    sim().clearForTests();
    top = createWork_toplevel_behavioral("UUT");
    top->constructPorts();
    top->vhdlArchImplement();
  }
  void TearDown() override {
    sim().clearForTests();
    delete top;
  }
  Work_toplevel_behavioral* top = nullptr;
};

TEST_F(ToplevelAlone, DeclaresPortsSignalsAssignmentsAndLineTable) {
  EXPECT_STREQ(top->declName(), "UUT");
  EXPECT_EQ(top->unitName(), "toplevel");
  EXPECT_EQ(top->architectureName(), "Behavioral");
  EXPECT_TRUE(top->interfaceConstructed());
  ASSERT_NE(top->lineTable(), nullptr);
  EXPECT_STREQ(top->lineTable()->path, "vhdl/toplevel");
  const int32_t* lines = top->lineTable()->lines;
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(std::vector<int32_t>(lines, lines + 1 + lines[0]), (std::vector<int32_t>{3, 39, 41, 43}));

  // Ports and internal signals start at their type's default.
  for (Zelk__s1* s : top->signals()) EXPECT_EQ(text(*s), std::string(std::size_t(s->size()), 'U')) << s->declName();

  struct Row {
    const char* label;
    Zelk__s1* target;
  };
  const std::vector<Row> rows = {{":39", &top->vccaux}, {":41", &top->alarm}, {":43", &top->channel_int}};
  ASSERT_EQ(sim().processes().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].label);
    auto* assignment = dynamic_cast<ZelkConcSigAssign*>(sim().processes()[i]);
    ASSERT_NE(assignment, nullptr);
    EXPECT_STREQ(assignment->declName(), rows[i].label);
    EXPECT_EQ(assignment->sourceFile(), "vhdl/toplevel");
    EXPECT_EQ(assignment->region(), top);
    ASSERT_NE(assignment->driver(), nullptr);
    EXPECT_EQ(assignment->driver()->signal(), rows[i].target);
  }
}

TEST_F(ToplevelAlone, TargetsFollowTheirSources) {
  struct Step {
    int64_t time;
    const char* dobus;
    const char* alm;
    const char* channel;
    const char* vccaux;  // dobus(15 downto 6)
    const char* alarm;   // alm(2)
    const char* channelInt;  // "00" & channel
  };
  const std::vector<Step> steps = {
      {1 * kNs, "1010110011000111", "100", "10110", "1010110011", "1", "0010110"},
      {2 * kNs, "0101001100111000", "011", "01001", "0101001100", "0", "0001001"},
      {3 * kNs, "XZWLH-01UUUUUUUU", "H00", "ZZZZZ", "XZWLH-01UU", "H", "00ZZZZZ"},
      {4 * kNs, "1111111111111111", "UXX", "11111", "1111111111", "U", "0011111"},
  };
  Stimulus stimulus(top);
  for (const Step& s : steps)
    stimulus.at(s.time, top->dobus, s.dobus).at(s.time, top->alm, s.alm).at(s.time, top->channel, s.channel);

  // At initialisation every body runs once and passes on the sources' 'U'.
  sim().runFor(0);
  EXPECT_EQ(text(top->vccaux), "UUUUUUUUUU");
  EXPECT_EQ(text(top->alarm), "U");
  EXPECT_EQ(text(top->channel_int), "00UUUUU");

  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.time << " fs");
    runUntil(s.time);
    EXPECT_EQ(text(top->vccaux), s.vccaux);
    EXPECT_EQ(text(top->alarm), s.alarm);
    EXPECT_EQ(text(top->channel_int), s.channelInt);
  }
}

// ":39" reads only dobus(15 downto 6) and ":41" only alm(2): a change elsewhere in their sources
// does not run them. A watcher registered after the assignments sees the line that the last body
// hooked in the same delta cycle, then clears it.
TEST_F(ToplevelAlone, AssignmentsRunOnlyForTheElementsTheyRead) {
  Stimulus stimulus(top);
  stimulus.at(1 * kNs, top->dobus, "0000000000000000")
      .at(2 * kNs, top->dobus, "0000000000111111")   // dobus(5 downto 0) alone
      .at(3 * kNs, top->dobus, "0000000001111111")   // dobus(6)
      .at(4 * kNs, top->dobus, "1000000001111111")   // dobus(15)
      .at(5 * kNs, top->alm, "000")
      .at(6 * kNs, top->alm, "011")                  // alm(1 downto 0) alone
      .at(7 * kNs, top->alm, "111")                  // alm(2)
      .at(8 * kNs, top->channel, "00000")
      .at(9 * kNs, top->channel, "00001");
  std::vector<std::pair<int64_t, int32_t>> seen;
  Watcher watcher(top, {&top->dobus, &top->alm, &top->channel}, [&] {
    seen.push_back({sim().now(), globalKernel.lastHookedLine()});
    globalKernel.lineHook(0, "");
  });

  // Each body hooks its line before it assigns, also at initialisation: ":43" runs last.
  sim().initialize();
  EXPECT_EQ(globalKernel.lastHookedLine(), 43);
  globalKernel.lineHook(0, "");

  runUntil(10 * kNs);
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int32_t>>{{1 * kNs, 39},
                                                             {2 * kNs, 0},
                                                             {3 * kNs, 39},
                                                             {4 * kNs, 39},
                                                             {5 * kNs, 41},
                                                             {6 * kNs, 0},
                                                             {7 * kNs, 41},
                                                             {8 * kNs, 43},
                                                             {9 * kNs, 43}}));
  EXPECT_EQ(text(top->vccaux), "1000000001");
  EXPECT_EQ(text(top->alarm), "1");
  EXPECT_EQ(text(top->channel_int), "0000001");
}

// The generic map's function on its own, against a model whose generics were first given other
// values: what the map passes arrives, and what it leaves out or passes as null takes the
// model's default.
class GenericMap : public ::testing::Test {
 protected:
  void SetUp() override {
    buildPackages();
    sim().clearForTests();
    model = createPelkor_tavrin_tavrin_v("my_tavrin");
  }
  void TearDown() override {
    sim().clearForTests();
    delete model;
  }
  Zelk__s4* init(int k) {
    Zelk__s4* generics[24] = {&model->INIT_40, &model->INIT_41, &model->INIT_42, &model->INIT_43, &model->INIT_44,
                              &model->INIT_45, &model->INIT_46, &model->INIT_47, &model->INIT_48, &model->INIT_49,
                              &model->INIT_4A, &model->INIT_4B, &model->INIT_4C, &model->INIT_4D, &model->INIT_4E,
                              &model->INIT_4F, &model->INIT_50, &model->INIT_51, &model->INIT_52, &model->INIT_53,
                              &model->INIT_54, &model->INIT_55, &model->INIT_56, &model->INIT_57};
    return generics[k];
  }
  std::string fileName() const {
    return std::string(reinterpret_cast<const char*>(model->SIM_MONITOR_FILE.value()),
                       std::size_t(model->SIM_MONITOR_FILE.size()));
  }
  static std::vector<unsigned char> bitVector(uint16_t v) {
    std::vector<unsigned char> b;
    for (int i = 15; i >= 0; --i) b.push_back((v >> i) & 1);
    return b;
  }

  Pelkor_tavrin_tavrin_v* model = nullptr;
};

TEST_F(GenericMap, MissingPairsAndNullValuesTakeTheDefaults) {
  struct Case {
    const char* what;
    int32_t count;
    std::vector<std::optional<uint16_t>> inits;  // the pairs given (nullopt: a null value)
    std::optional<std::string> file;             // used when count is 25
    std::vector<uint16_t> expected;              // INIT_40 .. INIT_57
    std::string expectedFile;
  };
  std::vector<uint16_t> defaults(24, 0x0000);
  defaults[2] = 0x0800;  // INIT_42
  std::vector<uint16_t> some = defaults;
  some[0] = 0x1234;
  some[1] = 0xABCD;
  some[2] = 0x0F0F;
  std::vector<std::optional<uint16_t>> all(24);
  std::vector<uint16_t> allExpected(24);
  for (int k = 0; k < 24; ++k) {
    all[std::size_t(k)] = uint16_t(0x1111 * (k % 15 + 1));
    allExpected[std::size_t(k)] = *all[std::size_t(k)];
  }
  auto withNull = all;
  withNull[5].reset();  // INIT_45
  withNull[2].reset();  // INIT_42
  auto withNullExpected = allExpected;
  withNullExpected[5] = 0x0000;
  withNullExpected[2] = 0x0800;

  for (const Case& c : std::vector<Case>{
           {"no pairs", 0, {}, std::nullopt, defaults, "design.txt"},
           {"three pairs", 3, {0x1234, 0xABCD, 0x0F0F}, std::nullopt, some, "design.txt"},
           {"all pairs", 25, all, std::string("vccaux_alarm.txt"), allExpected, "vccaux_alarm.txt"},
           {"null values", 25, withNull, std::nullopt, withNullExpected, "design.txt"},
           {"a short file name", 25, all, std::string("a.txt"), allExpected, "a.txt"},
       }) {
    SCOPED_TRACE(c.what);
    // Other values first, so that a default that is not applied shows.
    const std::vector<unsigned char> ones = bitVector(0xFFFF);
    for (int k = 0; k < 24; ++k)
      model->setGeneric(init(k)->declName(), ones.data(), MKConstr(0, 15, Zelk::Ascending), ZelkStandardPkg::Bit_vector);
    model->setGeneric("SIM_MONITOR_FILE", "spoilt.name.txt", MKConstr(1, 15, Zelk::Ascending), ZelkStandardPkg::String);

    std::vector<std::vector<unsigned char>> values;
    values.reserve(24);
    std::vector<void*> pairs;
    for (const auto& v : c.inits) {
      values.push_back(v ? bitVector(*v) : std::vector<unsigned char>{});
      pairs.push_back(v ? values.back().data() : nullptr);
      pairs.push_back(MKConstr(0, 15, Zelk::Ascending));
    }
    if (c.count == 25) {
      pairs.push_back(c.file ? const_cast<char*>(c.file->data()) : nullptr);
      pairs.push_back(MKConstr(1, c.file ? int32_t(c.file->size()) : 0, Zelk::Ascending));
    }
    pairs.push_back(nullptr);
    GM1(nullptr, model, c.count, pairs.data());

    for (int k = 0; k < 24; ++k) {
      SCOPED_TRACE(init(k)->declName());
      EXPECT_EQ(bitText(*init(k)), hex16(c.expected[std::size_t(k)]));
      EXPECT_EQ(init(k)->constraints()->length(), 16);
    }
    EXPECT_EQ(fileName(), c.expectedFile);
    EXPECT_EQ(model->SIM_MONITOR_FILE.constraints()->left(), 1);
    EXPECT_EQ(model->SIM_MONITOR_FILE.constraints()->right(), int32_t(c.expectedFile.size()));
  }
}

TEST(InstanceFunctions, BuildTheirUnitUnderTheLabelOrTheEntityName) {
  buildPackages();
  struct Case {
    Zelk__s6* (*fn)(Zelk__s6*, const char*, int32_t, const char*);
    const char* label;
    const char* name;
    const char* unit;
  };
  for (const Case& c : std::vector<Case>{{IF1, "my_tavrin", "my_tavrin", "TAVRIN"},
                                         {IF1, nullptr, "TAVRIN", "TAVRIN"},
                                         {IF2, "UUT", "UUT", "toplevel"},
                                         {IF2, nullptr, "toplevel", "toplevel"}}) {
    Zelk__s6* region = c.fn(nullptr, c.label, 0, "ignored");
    ASSERT_NE(region, nullptr);
    EXPECT_STREQ(region->declName(), c.name);
    EXPECT_EQ(region->unitName(), c.unit);
    delete region;
  }
  sim().clearForTests();
}

}  // namespace

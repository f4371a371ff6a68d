// VITAL_Primitives truth-table and state-table engines: matching, first row wins, symbols
// reported when the search reaches them, width and length messages, and the state kept in
// PreviousDataIn from one call to the next.
#include "vital_primitives_values_test.h"

using namespace vitalvalues;

namespace {

const std::string kInputSymbol = "Illegal symbol in the input portion of a Truth/State table.";
const std::string kOutputSymbol = "Illegal symbol in the output portion of a Truth/State table.";
const std::string kStateSymbol = "Illegal symbol in the state portion of a State table.";
const std::string kTooSmall = "Width of the Truth/State table is too small.";
const std::string kTooMany = "Result of Truth/State table has too many elements.";
const std::string kTooFew = "Result of Truth/State table has too few elements.";
const std::string kShortPrevious = "Vector (array) lengths not equal. PreviousDataIn<DataIn";

std::string truth(const std::string& s) { return "VitalTruthTable: " + s; }
std::string state(const std::string& s) { return "VitalStateTable: " + s; }

class Tables : public ::testing::Test {
 protected:
  void SetUp() override { prim(); }
  Ieee_vital_primitives& p() { return prim(); }

  // The vector VitalTruthTable function: its value and bounds.
  std::string truthTable(const Table& t, const std::string& dataIn, ZelkConstraints* bounds = nullptr) {
    Vec d(dataIn);
    ZelkConstraints rb;
    const unsigned char* v = p().Giw(&rb, t.data(), t.bounds, d.data(), d.b());
    if (bounds) *bounds = rb;
    return text(v, rb.length());
  }
};

// A B | Y1 Y0
const Table kTwoByTwo = {"1-10", "B001", "-B11", "X-0X"};

TEST_F(Tables, TruthTableGivesTheOutputsOfTheFirstMatchingRow) {
  struct Case {
    const char* dataIn;
    const char* outputs;
  };
  const Case cases[] = {
      {"1X", "10"},  // '-' matches 'X'
      {"H0", "10"},  // rows 0 and 1 match: the first decides
      {"00", "01"}, {"L0", "01"},  // 'B' matches '0' and 'L'
      {"X0", "11"},                // 'B' does not match 'X'; '-' does
      {"XZ", "0X"},                // 'X' matches only 'X'
      {"01", "11"}, {"U1", "11"},  // 'U' is looked up as 'X'
      {"0X", "XX"},                // no row matches
  };
  for (const Case& c : cases) {
    ZelkConstraints rb;
    std::vector<Report> reports;
    std::string out;
    reports = reportsOf([&] { out = truthTable(kTwoByTwo, c.dataIn, &rb); });
    EXPECT_EQ(out, c.outputs) << c.dataIn;
    EXPECT_EQ(rb.left(), 1);
    EXPECT_EQ(rb.right(), 0);
    EXPECT_EQ(rb.direction(), Zelk::Descending);
    EXPECT_TRUE(reports.empty());
  }
  // Rows and columns count from the table's own bounds; column 0 is matched against DataIn's
  // left element whatever the directions.
  Table shifted = kTwoByTwo;
  shifted.bounds[0].setConstraints(5, 8, Zelk::Ascending);
  shifted.bounds[1].setConstraints(9, 6, Zelk::Descending);
  for (const Case& c : cases) {
    Vec d(c.dataIn, Zelk::Ascending);
    ZelkConstraints rb;
    const unsigned char* v = p().Giw(&rb, shifted.data(), shifted.bounds, d.data(), d.b());
    EXPECT_EQ(text(v, rb.length()), c.outputs) << "shifted bounds, " << c.dataIn;
  }
  // The scalar function gives the last output column and says the result has too few elements.
  Vec d("00");
  unsigned char y = 0;
  const auto reports = reportsOf([&] { y = p().GiE(kTwoByTwo.data(), kTwoByTwo.bounds, d.data(), d.b()); });
  EXPECT_EQ(chr(y), '1');
  EXPECT_EQ(reports, (std::vector<Report>{{kWarning, truth(kTooFew)}}));
}

TEST_F(Tables, IllegalSymbolsAreReportedWhenTheSearchReachesThem) {
  const Table t = {"0Z1", "--0"};
  std::string out;
  auto reports = reportsOf([&] { out = truthTable(t, "10"); });  // row 0 fails before its 'Z'
  EXPECT_EQ(out, "0");
  EXPECT_TRUE(reports.empty());
  reports = reportsOf([&] { out = truthTable(t, "00"); });  // the search ends at the 'Z'
  EXPECT_EQ(out, "X");
  EXPECT_EQ(reports, (std::vector<Report>{{kError, truth(kInputSymbol) + "Z"}}));

  // 'B' is no output value: every output becomes 'X'; 'Z' is one.
  const Table outputs = {"1B0", "0Z0"};
  reports = reportsOf([&] { out = truthTable(outputs, "1"); });
  EXPECT_EQ(out, "XX");
  EXPECT_EQ(reports, (std::vector<Report>{{kError, truth(kOutputSymbol) + "B"}}));
  EXPECT_EQ(truthTable(outputs, "0"), "Z0");
}

TEST_F(Tables, TruthTableWithoutOutputColumns) {
  const Table t = {"10", "01"};
  ZelkConstraints rb;
  std::string out;
  auto reports = reportsOf([&] { out = truthTable(t, "10", &rb); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(rb.left(), -1);
  EXPECT_EQ(rb.right(), 0);
  EXPECT_EQ(reports, (std::vector<Report>{{kError, truth(kTooSmall)}}));
  Vec d("10");
  unsigned char y = 0;
  reports = reportsOf([&] { y = p().GiE(t.data(), t.bounds, d.data(), d.b()); });
  EXPECT_EQ(chr(y), 'X');
  EXPECT_EQ(reports, (std::vector<Report>{{kError, truth(kTooSmall)}}));
}

// ---- The signal forms of VitalTruthTable --------------------------------------------------------

class TruthSignals : public SignalDesign {
 protected:
  // Runs one call of the vector form at initialisation; returns the reports.
  std::vector<Report> vectorCall(const Table& t, Zelk__s1* result, Zelk__s1* dataIn) {
    Zelk__s2* driver = nullptr;
    auto* proc = process(":tt", [&, result, dataIn](testdesign::Proc& self) {
      if (self.resumeState++ == 0)
        prim().GiN(&self, result, 0, 0, result->constraints(), driver, t.data(), t.bounds, dataIn, 0, 0,
                   dataIn->constraints());
    });
    driver = proc->drive(*result);
    return reportsOf([&] { sim().runFor(1 * testdesign::ns); });
  }
};

TEST_F(TruthSignals, VectorResultTakesTheRightAlignedOutputs) {
  struct Case {
    const char* initial;
    const char* after;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"UU", "10", {}},
      {"UUUU", "UU10", {{kWarning, truth(kTooMany)}}},  // only the two rightmost are assigned
      {"U", "0", {{kWarning, truth(kTooFew)}}},         // the rightmost output
  };
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1* result = vector("result", c.initial);
    Zelk__s1* dataIn = vector("data", "1X");
    const auto reports = vectorCall(kTwoByTwo, result, dataIn);
    EXPECT_EQ(valueOf(*result, int32_t(std::string(c.initial).size())), c.after) << c.initial;
    EXPECT_EQ(reports, c.reports) << c.initial;
  }
}

TEST_F(TruthSignals, ScalarResultTakesTheLastOutputColumn) {
  struct Case {
    Table table;
    char after;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {kTwoByTwo, '0', {{kWarning, truth(kTooFew)}}},
      {{"1-1", "0-0"}, '1', {}},
      {{"10", "01"}, 'U', {{kError, truth(kTooSmall)}, {kWarning, truth(kTooMany)}}},  // nothing assigned
  };
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1 result("y", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(0));
    Zelk__s1* dataIn = vector("data", "1X");
    Zelk__s2* driver = nullptr;
    auto* proc = process(":tt", [&](testdesign::Proc& self) {
      if (self.resumeState++ == 0)
        prim().GiY(&self, &result, 0, 0, driver, c.table.data(), c.table.bounds, dataIn, 0, 0, dataIn->constraints());
    });
    driver = proc->drive(result);
    const auto reports = reportsOf([&] { sim().runFor(1 * testdesign::ns); });
    EXPECT_EQ(chr(result.value()[0]), c.after);
    EXPECT_EQ(reports, c.reports);
  }
}

// ---- VitalStateTable --------------------------------------------------------------------------

// A rising-edge flip-flop: D CLK | Q | Q+, keeping Q when there is no edge.
const Table kFlipFlop = {"0/-0", "1/-1", "---S"};

TEST_F(Tables, StateTableFollowsEdgesAgainstThePreviousInputs) {
  struct Step {
    const char* dataIn;  // D CLK
    char q;
    const char* previous;  // PreviousDataIn after the call
  };
  const Step steps[] = {
      {"10", 'X', "10"},  // no edge from the initial 'X': Q is kept, To_X01 of 'U'
      {"11", '1', "11"}, {"01", '1', "01"}, {"00", '1', "00"},
      {"01", '0', "01"}, {"HL", '0', "10"}, {"HH", '1', "11"},
  };
  // The vector procedure with one state column and the scalar procedure step in lockstep.
  Vec result("U"), previous("XX");
  unsigned char q = code('U');
  Vec scalarPrevious("XX");
  for (const Step& s : steps) {
    Vec d(s.dataIn);
    const auto reports = reportsOf([&] {
      p().Gjd(nullptr, result.data(), result.b(), previous.data(), previous.b(), kFlipFlop.data(), kFlipFlop.bounds,
              d.data(), d.b(), 1);
      p().VitalStateTable(nullptr, q, scalarPrevious.data(), scalarPrevious.b(), kFlipFlop.data(), kFlipFlop.bounds,
                          d.data(), d.b());
    });
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(result.str(), std::string(1, s.q)) << s.dataIn;
    EXPECT_EQ(chr(q), s.q) << s.dataIn;
    EXPECT_EQ(previous.str(), s.previous) << s.dataIn;
    EXPECT_EQ(scalarPrevious.str(), s.previous) << s.dataIn;
  }
}

TEST_F(Tables, StateTableSymbolsAndTheKeptOutput) {
  // 'P' matches a rise from 'X'; 'S' keeps the present output through To_X01.
  const Table t = {"P-1", "0-S", "--0"};
  struct Case {
    const char* previous;
    const char* dataIn;
    const char* result;
    const char* after;
  };
  const Case cases[] = {
      {"X", "1", "0", "1"}, {"0", "1", "0", "1"}, {"1", "1", "1", "0"},
      {"1", "0", "1", "1"}, {"1", "0", "Z", "X"}, {"1", "L", "H", "1"},
  };
  for (const Case& c : cases) {
    Vec prev(c.previous), d(c.dataIn), r(c.result);
    p().Gjd(nullptr, r.data(), r.b(), prev.data(), prev.b(), t.data(), t.bounds, d.data(), d.b(), 1);
    EXPECT_EQ(r.str(), c.after) << c.previous << "->" << c.dataIn << " with " << c.result;
  }
}

TEST_F(Tables, StateTableWithTwoStatesMatchesTheLeftOfResultAndFillsItsRight) {
  // D | Q1 Q0 | Q1+ Q0+: the state columns take Result(0) and Result(1), the outputs pair with
  // Result from the right, 'S' keeping To_X01 of the element it pairs with.
  const Table t = {"11001", "0--SS", "-0101"};
  struct Case {
    const char* dataIn;
    const char* result;
    const char* after;
  };
  const Case cases[] = {
      {"1", "10", "01"}, {"1", "01", "01"}, {"0", "HL", "10"}, {"0", "Z1", "X1"}, {"1", "Z1", "XX"},
  };
  for (const Case& c : cases) {
    Vec prev("X"), d(c.dataIn), r(c.result);
    const auto reports = reportsOf([&] {
      p().Gjd(nullptr, r.data(), r.b(), prev.data(), prev.b(), t.data(), t.bounds, d.data(), d.b(), 2);
    });
    EXPECT_EQ(r.str(), c.after) << c.dataIn << " with " << c.result;
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(Tables, StateTableReportsIllegalSymbolsEachTimeItReachesThem) {
  const Table t = {"1-/1", "Z--1", "1--0"};  // an edge in a state column, 'Z' in an input column
  Vec prev("XX"), d("1X"), r("U");
  const auto reports = reportsOf([&] {
    for (int i = 0; i < 2; ++i)
      p().Gjd(nullptr, r.data(), r.b(), prev.data(), prev.b(), t.data(), t.bounds, d.data(), d.b(), 1);
  });
  EXPECT_EQ(r.str(), "0");  // the last row still matches
  const Report staSym{kError, state(kStateSymbol) + "/"}, inpSym{kError, state(kInputSymbol) + "Z"};
  EXPECT_EQ(reports, (std::vector<Report>{staSym, inpSym, staSym, inpSym}));

  const Table edgeOut = {"1-/"};
  Vec r2("1");
  const auto out = reportsOf([&] {
    p().Gjd(nullptr, r2.data(), r2.b(), prev.data(), prev.b(), edgeOut.data(), edgeOut.bounds, d.data(), d.b(), 0);
  });
  EXPECT_EQ(r2.str(), "X");
  EXPECT_EQ(out, (std::vector<Report>{{kError, state(kOutputSymbol) + "/"}}));
}

TEST_F(Tables, StateTableWidthAndLengthMessages) {
  struct Case {
    const char* name;
    Table table;
    const char* previous;
    const char* result;
    const char* after;
    const char* previousAfter;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"short previous", kFlipFlop, "X", "1", "X", "X", {{kError, state(kShortPrevious)}}},
      {"no output column", {"01-"}, "XX", "11", "XX", "XX", {{kError, state(kTooSmall)}}},
      {"result longer", kFlipFlop, "0L", "UUU", "XX1", "11", {{kWarning, state(kTooMany)}}},
      {"result shorter", {"-/-10", "----1"}, "X0", "0", "0", "11", {{kWarning, state(kTooFew)}}},
      {"longer previous", kFlipFlop, "01Z", "1", "1", "11X", {}},
  };
  for (const Case& c : cases) {
    Vec prev(c.previous), d("11"), r(c.result);
    const auto reports = reportsOf([&] {
      p().Gjd(nullptr, r.data(), r.b(), prev.data(), prev.b(), c.table.data(), c.table.bounds, d.data(), d.b(), 1);
    });
    EXPECT_EQ(r.str(), c.after) << c.name;
    EXPECT_EQ(prev.str(), c.previousAfter) << c.name;
    EXPECT_EQ(reports, c.reports) << c.name;
  }
}

TEST_F(Tables, ScalarStateTableReportsItsOwnTextsAtError) {
  struct Case {
    const char* name;
    Table table;
    const char* previous;
    char after;
    const char* previousAfter;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"short previous", kFlipFlop, "X", 'X', "X", {{kError, state(kShortPrevious)}}},
      {"no output column", {"01-"}, "XX", 'X', "XX", {{kError, state(kTooSmall)}}},
      {"two output columns", {"-/-01", "----0"}, "X0", '1', "11", {{kError, state(kTooMany)}}},
      {"edge output", {"---/"}, "00", 'X', "11", {{kError, state(kOutputSymbol)}}},
  };
  for (const Case& c : cases) {
    Vec prev(c.previous), d("11");
    unsigned char q = code('0');
    const auto reports = reportsOf([&] {
      p().VitalStateTable(nullptr, q, prev.data(), prev.b(), c.table.data(), c.table.bounds, d.data(), d.b());
    });
    EXPECT_EQ(chr(q), c.after) << c.name;
    EXPECT_EQ(prev.str(), c.previousAfter) << c.name;
    EXPECT_EQ(reports, c.reports) << c.name;
  }
}

TEST_F(Tables, LookUpWithMoreStatesThanPresentOutputsReportsAndGivesX) {
  const Table t = {"1--1"};  // one input, two state columns, one output
  Vec d("1", Zelk::Ascending), prev("X", Zelk::Ascending), present("1", Zelk::Ascending);
  ZelkConstraints rb;
  const unsigned char* v = nullptr;
  auto reports = reportsOf([&] {
    v = p().FCK(&rb, t.data(), t.bounds, d.data(), d.b(), prev.data(), prev.b(), 2, present.data(), present.b());
  });
  EXPECT_EQ(text(v, rb.length()), "X");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].severity, kError);
  EXPECT_NE(reports[0].text.find("out of range"), std::string::npos) << reports[0].text;

  // Fewer previous inputs than inputs, as the lookup is called directly.
  Vec two("11", Zelk::Ascending);
  const Table wide = {"1-1"};
  reports = reportsOf([&] {
    v = p().FCK(&rb, wide.data(), wide.bounds, two.data(), two.b(), prev.data(), prev.b(), 0, present.data(),
                present.b());
  });
  EXPECT_EQ(text(v, rb.length()), "X");
  EXPECT_EQ(reports.size(), 1u);

  // Through the vector procedure: a one-element Result cannot hold two states.
  Vec r("1"), prev2("X");
  reports = reportsOf([&] {
    p().Gjd(nullptr, r.data(), r.b(), prev2.data(), prev2.b(), t.data(), t.bounds, d.data(), d.b(), 2);
  });
  EXPECT_EQ(r.str(), "X");
  EXPECT_EQ(prev2.str(), "1");
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace

// The frames of the concurrent state tables, run by a caller process on the kernel.
#include "ieee/vital_primitives_frames_table.h"
#include "tests/ieee/vital_frames_test.h"

using namespace vital_frames_test;

namespace {

using P = Ieee_vital_primitives;

// VitalTableSymbolType positions of the symbols the tables below use.
constexpr unsigned char s0 = 17, s1 = 18, sDash = 19;

// A state table: its symbols row after row and its two bounds records (rows, columns).
struct Table {
  Table(int32_t columns, std::vector<unsigned char> symbols) : cells(std::move(symbols)) {
    const int32_t rows = int32_t(cells.size()) / columns;
    bounds[0].setConstraints(0, rows - 1, 1);
    bounds[1].setConstraints(0, columns - 1, 1);
  }
  std::vector<unsigned char> cells;
  ZelkConstraints bounds[2];
};

class TableFrames : public FrameBench {
 public:
  // VitalStateTable with a vector Result(0 to results - 1) and a DataIn of one element.
  Caller<P::GjB>& vectorTable(Zelk__s1& result, int32_t results, Zelk__s1& in, const Table& table, int32_t states) {
    resultBounds.setConstraints(0, results - 1, 1);
    return caller<P::GjB>(
        result,
        [&result, &in, &table, states, this](Caller<P::GjB>& self) {
          self.frame.set(&self, &result, 0, 0, &resultBounds, self.out, table.cells.data(), table.bounds, &in, 0, 0,
                         &oneInput, states);
        },
        0, results - 1);
  }
  static std::string image(const Zelk__s1& s, int32_t n) {
    std::string v;
    for (int32_t i = 0; i < n; ++i) v += "UX01ZWLH-"[s.value()[i]];
    return v;
  }
  ZelkConstraints resultBounds;
  const ZelkConstraints oneInput{0, 0, 1};
};

TEST_F(TableFrames, ATableWithoutOutputColumnsEndsTheCall) {
  Zelk__s1& result = vectorSignal("result", 0, 1, 1, L0);
  Zelk__s1& in = vectorSignal("in", 0, 0, 1, L0);
  stimulus(in, {{10 * ns, L1}});
  const Table table(1, {s0, s1});  // the input column alone
  auto& call = vectorTable(result, 2, in, table, 0);
  const std::string reports = runCapturingReports(20 * ns);
  EXPECT_EQ(reports, "** Error: 0 fs+0 /top/:call: VitalStateTable: Width of the Truth/State table is too small.\n");
  EXPECT_EQ(call.returned, 0);
  EXPECT_EQ(call.runs, 1);  // no wait: the event on DataIn finds nothing armed
  EXPECT_TRUE(call.hasEnded());
  EXPECT_EQ(image(result, 2), "XX");
}

TEST_F(TableFrames, ResultWiderOrNarrowerThanTheOutputs) {
  struct Case {
    int32_t results;
    Table table;
    const char* warning;
    const char* afterZero;
    const char* afterOne;
  };
  const Case cases[] = {
      // Two output columns for four places: the outputs right-aligned, 'X' before them.
      {4, Table(3, {s0, s1, s0, s1, s0, s1}),
       "** Warning: 0 fs+0 /top/:call: VitalStateTable: Result of Truth/State table has too many elements.\n", "XX10",
       "XX01"},
      // Three output columns for two places: the last two outputs.
      {2, Table(4, {s0, s1, s0, s1, s1, s0, s1, s0}),
       "** Warning: 0 fs+0 /top/:call: VitalStateTable: Result of Truth/State table has too few elements.\n", "01",
       "10"},
  };
  for (const Case& c : cases) {
    sim().clearForTests();
    Zelk__s1& result = vectorSignal("result", 0, c.results - 1, 1, U);
    Zelk__s1& in = vectorSignal("in", 0, 0, 1, L0);
    stimulus(in, {{10 * ns, H}});
    auto& call = vectorTable(result, c.results, in, c.table, 0);
    testing::internal::CaptureStdout();
    sim().runFor(5 * ns);
    const std::string afterZero = image(result, c.results);
    sim().runFor(10 * ns);
    const std::string reports = testing::internal::GetCapturedStdout();
    EXPECT_EQ(reports, c.warning);
    EXPECT_EQ(afterZero, c.afterZero);
    EXPECT_EQ(image(result, c.results), c.afterOne);
    EXPECT_EQ(call.returned, 1);
  }
}

// A toggle: the state column is the present Result; a rising edge of DataIn flips it, anything
// else keeps it ('S').
TEST_F(TableFrames, AnEventOnResultAloneChangesNothing) {
  constexpr unsigned char sRise = 0;  // '/'
  // DataIn, state, next state
  const Table table(3, {sRise, s0, s1, sRise, s1, s0, sDash, sDash, 22 /* 'S': keep */});
  Zelk__s1& result = vectorSignal("result", 0, 0, 1, L0);
  Zelk__s1& in = vectorSignal("in", 0, 0, 1, L0);
  stimulus(in, {{10 * ns, L1}, {20 * ns, L0}, {30 * ns, L1}});
  // Another driver of Result, 'Z' but from 25 ns to 27 ns, where it pulls Result to 'X'.
  stimulus(result, {{0, Z}, {25 * ns, X}, {27 * ns, Z}});
  Wave& wave = watch(result);
  auto& call = vectorTable(result, 1, in, table, 1);
  sim().runFor(40 * ns);
  EXPECT_EQ(call.runs, 4);  // at 0 ns and at the three events on DataIn, none for Result
  EXPECT_EQ(wave, (Wave{{0, L0}, {10 * ns, L1}, {25 * ns, X}, {27 * ns, L1}, {30 * ns, L0}}));
}

TEST_F(TableFrames, ScalarResultTakesTheLastOutputColumn) {
  // DataIn, state, two outputs
  const Table table(4, {s0, sDash, s1, s0, s1, sDash, s0, s1});
  Zelk__s1& result = logicSignal("result", U);
  Zelk__s1& in = vectorSignal("in", 0, 0, 1, L1);
  stimulus(in, {{10 * ns, L0}});
  Wave& wave = watch(result);
  const ZelkConstraints oneInput(0, 0, 1);
  auto& call = caller<P::GjK>(result, [&](Caller<P::GjK>& self) {
    self.frame.set(&self, &result, 0, 0, self.out, table.cells.data(), table.bounds, &in, 0, 0, &oneInput);
  });
  const std::string reports = runCapturingReports(20 * ns);
  EXPECT_EQ(reports,
            "** Warning: 0 fs+0 /top/:call: VitalStateTable: Result of Truth/State table has too few elements.\n");
  EXPECT_EQ(call.returned, 1);
  EXPECT_EQ(wave, (Wave{{0, U}, {0, L1}, {10 * ns, L0}}));
}

TEST_F(TableFrames, SetsThatCannotBeServedAreRefused) {
  Zelk__s1& result = vectorSignal("result", 0, 1, 1, U);
  Zelk__s1& in = vectorSignal("in", 0, 1, 1, L0);
  const Table table(5, std::vector<unsigned char>(5, sDash));
  const ZelkConstraints r2(0, 1, 1), r3(0, 2, 1), in2(0, 1, 1), in1(0, 0, 1);
  P::GjB f;
  std::vector<int32_t> returned;
  process(":call", [&](Proc& self) {
    auto bind = [&](const ZelkConstraints& rb, const ZelkConstraints& ib, int32_t states) {
      f.set(&self, &result, 0, 0, &rb, nullptr, table.cells.data(), table.bounds, &in, 0, 0, &ib, states);
      returned.push_back(f.inert);
    };
    bind(r2, in2, 3);  // more states than Result holds
    bind(r2, in2, 1);  // accepted
    bind(r3, in2, 1);  // another Result length
    bind(r2, in1, 1);  // another DataIn length
    bind(r2, in2, 0);  // another output width
    bind(r2, in2, 1);  // accepted again
  });
  const std::string reports = runCapturingReports(1 * ns);
  EXPECT_EQ(returned, (std::vector<int32_t>{1, 0, 1, 1, 1, 0}));
  for (const char* text :
       {"VitalStateTable: NumStates is 3 for a Result of 2 elements; the call is not bound",
        "VitalStateTable: Result has 3 elements, not the 2 of the first call; the call is not bound",
        "VitalStateTable: DataIn has 1 elements, not the 2 of the first call; the call is not bound",
        "VitalStateTable: the output part of StateTable has 3 elements, not the 2 of the first call; the call is not "
        "bound"})
    EXPECT_NE(reports.find(text), std::string::npos) << text << "\n" << reports;
}

}  // namespace

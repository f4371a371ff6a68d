// VPKG: the package object and its 49 state tables, each evaluated through VitalStateTable
// over every binary input against the storage element it describes.
#include <sstream>

#include "vpkg_test.h"

using namespace vpkgtest;

namespace {

// Checks the constants and types of the VPKG object, then its state tables from two sides. kTables
// lists each table with its row count and column labels, and those labels drive both the shape
// check and a small behavioural model. The model, expectedNext, works out the next state in plain
// logic, while evaluate gets it from VitalStateTable; the two must agree for every binary input
// and present state. A last test covers unknown inputs, which the model does not handle. The
// package is shared between tests and only read.
class Vpkg : public ::testing::Test {
 protected:
  void SetUp() override { vpkg(); }
};

TEST_F(Vpkg, PackageObjectHoldsItsTypesAndSymbols) {
  Pelkor_vpkg& p = vpkg();
  EXPECT_STREQ(p.declName(), "VPKG");
  EXPECT_TRUE(p.isPackage());
  const struct {
    const Zelk__s4* constant;
    unsigned char position;
  } symbols[] = {{&p.l, 17}, {&p.h, 18}, {&p.x, 19}, {&p.s, 22}, {&p.r, 0}, {&p.u, 16}, {&p.v, 20}};
  // A constant is stored as the position of its literal in the symbol type, so one byte identifies
  // it. The type is compared by address: it must be the very object owned by VITAL_Timing.
  for (const auto& s : symbols) {
    EXPECT_EQ(s.constant->value()[0], s.position) << s.constant->declName();
    EXPECT_EQ(s.constant->type(), &IeeeVital_timing->VitalTableSymbolType);
  }
  EXPECT_EQ(p.memory_collision_type.literalCount(), 3);
  EXPECT_EQ(p.memory_collision_type.literal(0), "read_a_write_b");
  EXPECT_EQ(p.memory_collision_type.literal(2), "write_a_write_b");
  ASSERT_EQ(p.OtherGenericsType.fields().size(), 2u);
  EXPECT_EQ(p.OtherGenericsType.fields()[1].name, "IntegerVal");
  // VPKG's std_logic_vector2 has two dimensions; VITAL_Timing's has one.
  EXPECT_EQ(p.std_logic_vector2.dimensions(), 2);
  EXPECT_EQ(p.std_logic_vector4.dimensions(), 4);
  // The element type is also compared by address, so an equal but separate type object would not
  // pass.
  EXPECT_EQ(p.std_logic_vector4Sub1.elementType(), &p.std_logic_vector4Sub2);
  EXPECT_EQ(IeeeVital_timing->std_logic_vector2.dimensions(), 1);
}

// The tables in declaration order, with their row counts and input columns.
struct TableUnderTest {
  // A pointer to member rather than an address, so the list can be built before the package exists
  // and is applied to vpkg() in each test.
  Zelk__s4 Pelkor_vpkg::*table;
  const char* name;
  int32_t rows;
  // Labels are separated by blanks and stand in column order. expectedNext finds its inputs by
  // them, so a swapped label changes the expected behaviour. A repeated label, such as "TQ TQ",
  // names two columns that are combined symmetrically.
  const char* inputs;
};
// A new table needs its row here, and the byte total in the shape test must grow by its rows times
// its columns.
const TableUnderTest kTables[] = {
    {&Pelkor_vpkg::flipflop_q_tab, "flipflop_q_tab", 4, "CP D CN"},
    {&Pelkor_vpkg::flipflop_clear_q_tab, "flipflop_clear_q_tab", 5, "CP D CN CLR"},
    {&Pelkor_vpkg::flipflop_enable_clear_q_tab, "flipflop_enable_clear_q_tab", 9, "CP QI D CE CN CLR"},
    {&Pelkor_vpkg::flipflop_clear_preset_q_tab, "flipflop_clear_preset_q_tab", 6, "CP D PRE CN CLR"},
    {&Pelkor_vpkg::flipflop_enable_clear_preset_q_tab, "flipflop_enable_clear_preset_q_tab", 10, "CP PRE QI D CE CN CLR"},
    {&Pelkor_vpkg::flipflop_enable_q_tab, "flipflop_enable_q_tab", 8, "CP QI D CE CN"},
    {&Pelkor_vpkg::flipflop_preset_q_tab, "flipflop_preset_q_tab", 5, "CP D PRE CN"},
    {&Pelkor_vpkg::flipflop_enable_preset_q_tab, "flipflop_enable_preset_q_tab", 9, "CP PRE QI D CE CN"},
    {&Pelkor_vpkg::flipflop_sync_reset_q_tab, "flipflop_sync_reset_q_tab", 5, "CP D RST CN"},
    {&Pelkor_vpkg::flipflop_enable_sync_reset_q_tab, "flipflop_enable_sync_reset_q_tab", 9, "CP QI D CE RST CN"},
    {&Pelkor_vpkg::flipflop_sync_reset_set_q_tab, "flipflop_sync_reset_set_q_tab", 6, "CP DS DS RST CN"},
    {&Pelkor_vpkg::flipflop_enable_sync_reset_set_q_tab, "flipflop_enable_sync_reset_set_q_tab", 10, "CP SET QI D CE RST CN"},
    {&Pelkor_vpkg::flipflop_sync_set_q_tab, "flipflop_sync_set_q_tab", 5, "CP DS DS CN"},
    {&Pelkor_vpkg::flipflop_enable_sync_set_q_tab, "flipflop_enable_sync_set_q_tab", 9, "CP SET QI D CE CN"},
    {&Pelkor_vpkg::flipflop_preset_over_clear_q_tab, "flipflop_preset_over_clear_q_tab", 6, "PRE CP D CN CLR"},
    {&Pelkor_vpkg::toggle_flipflop_clear_q_tab, "toggle_flipflop_clear_q_tab", 7, "CP TQ TQ CN CLR"},
    {&Pelkor_vpkg::toggle_flipflop_preset_q_tab, "toggle_flipflop_preset_q_tab", 7, "CP PRE TQ TQ CN"},
    {&Pelkor_vpkg::toggle_flipflop_clear_preset_q_tab, "toggle_flipflop_clear_preset_q_tab", 8, "CP PRE TQ TQ CN CLR"},
    {&Pelkor_vpkg::input_flipflop_q_tab, "input_flipflop_q_tab", 4, "CP D CN"},
    {&Pelkor_vpkg::input_flipflop_enable_q_tab, "input_flipflop_enable_q_tab", 8, "CP QI D CE CN"},
    {&Pelkor_vpkg::input_latch_q_tab, "input_latch_q_tab", 3, "D G"},
    {&Pelkor_vpkg::input_latch_inverted_gate_q_tab, "input_latch_inverted_gate_q_tab", 3, "GN D"},
    {&Pelkor_vpkg::input_flipflop_select_enable_q_tab, "input_flipflop_select_enable_q_tab", 9, "CP A B SEL CN EN"},
    {&Pelkor_vpkg::input_latch_select_gate_enable_q_tab, "input_latch_select_gate_enable_q_tab", 8, "A B SEL G GE"},
    {&Pelkor_vpkg::input_latch_select_inverted_gate_q_tab, "input_latch_select_inverted_gate_q_tab", 8, "GN A B SEL GE"},
    {&Pelkor_vpkg::input_flipflop_select_enable_alternate_q_tab, "input_flipflop_select_enable_alternate_q_tab", 9, "CP A B SEL CN EN"},
    {&Pelkor_vpkg::input_flipflop_inner_latch_tab, "input_flipflop_inner_latch_tab", 3, "GN D"},
    {&Pelkor_vpkg::input_latch_select_inverted_gate_alternate_q_tab, "input_latch_select_inverted_gate_alternate_q_tab", 8, "GN A B SEL GE"},
    {&Pelkor_vpkg::input_latch_select_gate_enable_alternate_q_tab, "input_latch_select_gate_enable_alternate_q_tab", 8, "A B SEL G GE"},
    {&Pelkor_vpkg::latch_clear_q_tab, "latch_clear_q_tab", 4, "D G CLR"},
    {&Pelkor_vpkg::latch_gate_enable_clear_q_tab, "latch_gate_enable_clear_q_tab", 5, "D G GE CLR"},
    {&Pelkor_vpkg::latch_clear_preset_q_tab, "latch_clear_preset_q_tab", 5, "D PRE G CLR"},
    {&Pelkor_vpkg::latch_gate_enable_clear_preset_q_tab, "latch_gate_enable_clear_preset_q_tab", 6, "D PRE G GE CLR"},
    {&Pelkor_vpkg::latch_inverted_gate_clear_preset_q_tab, "latch_inverted_gate_clear_preset_q_tab", 5, "GN D PRE CLR"},
    {&Pelkor_vpkg::latch_inverted_gate_clear_q_tab, "latch_inverted_gate_clear_q_tab", 4, "GN D CLR"},
    {&Pelkor_vpkg::latch_gate_enable_q_tab, "latch_gate_enable_q_tab", 4, "D G GE"},
    {&Pelkor_vpkg::latch_preset_q_tab, "latch_preset_q_tab", 4, "D PRE G"},
    {&Pelkor_vpkg::latch_gate_enable_preset_q_tab, "latch_gate_enable_preset_q_tab", 5, "D PRE G GE"},
    {&Pelkor_vpkg::latch_inverted_gate_preset_q_tab, "latch_inverted_gate_preset_q_tab", 4, "GN D PRE"},
    {&Pelkor_vpkg::memory_latch_tab, "memory_latch_tab", 3, "D G"},
    {&Pelkor_vpkg::memory_flipflop_tab, "memory_flipflop_tab", 8, "CP QI D CE CN"},
    {&Pelkor_vpkg::memory_flipflop_inverted_clock_tab, "memory_flipflop_inverted_clock_tab", 8, "CP QI D CE CN"},
    {&Pelkor_vpkg::dual_edge_flipflop_q_tab, "dual_edge_flipflop_q_tab", 6, "CP D CN"},
    {&Pelkor_vpkg::dual_edge_flipflop_clear_q_tab, "dual_edge_flipflop_clear_q_tab", 7, "CP D CN CLR"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_clear_q_tab, "dual_edge_flipflop_enable_clear_q_tab", 11, "CP QI D CE CN CLR"},
    {&Pelkor_vpkg::dual_edge_flipflop_clear_preset_q_tab, "dual_edge_flipflop_clear_preset_q_tab", 8, "CP D PRE CN CLR"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_clear_preset_q_tab, "dual_edge_flipflop_enable_clear_preset_q_tab", 12, "CP PRE QI D CE CN CLR"},
    {&Pelkor_vpkg::dual_edge_flipflop_preset_q_tab, "dual_edge_flipflop_preset_q_tab", 7, "CP D PRE CN"},
    {&Pelkor_vpkg::dual_edge_flipflop_enable_preset_q_tab, "dual_edge_flipflop_enable_preset_q_tab", 11, "CP PRE QI D CE CN"},
};

// Extraction skips runs of white space, so no empty words arise and the word count equals the
// number of input columns.
std::vector<std::string> split(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST_F(Vpkg, StateTablesHaveTheirShapes) {
  int32_t bytes = 0;
  for (const TableUnderTest& t : kTables) {
    const Zelk__s4& table = vpkg().*t.table;
    // Two columns follow the inputs: the present state and the next state. flipflop_q_tab with its
    // three inputs has five columns and, at four rows, 20 elements.
    const int32_t columns = int32_t(split(t.inputs).size()) + 2;
    EXPECT_STREQ(table.declName(), t.name);
    EXPECT_EQ(table.type(), &IeeeVital_primitives->VitalStateTableType);
    const ZelkConstraints* b = table.constraints();
    EXPECT_TRUE(b[0].left() == 0 && b[0].right() == t.rows - 1 && b[0].direction() == Zelk::Ascending) << t.name;
    EXPECT_TRUE(b[1].left() == 0 && b[1].right() == columns - 1 && b[1].direction() == Zelk::Ascending) << t.name;
    // Stops here on a wrong size, because the loop below relies on the row length to find a
    // column.
    ASSERT_EQ(table.size(), t.rows * columns) << t.name;
    for (int32_t i = 0; i < table.size(); ++i) {
      const unsigned char sym = table.value()[i];
      // These are the positions that the first test pins for the constants l, h, x and s; other
      // symbols are not expected in a table.
      EXPECT_TRUE(sym == 17 || sym == 18 || sym == 19 || sym == 22) << t.name << " element " << i;
      // The present-state column is '-' in every row.
      if (i % columns == columns - 2) {
        EXPECT_EQ(sym, 19) << t.name;
      }
    }
    bytes += table.size();
  }
  // The total over all the tables guards the list itself: dropping an entry changes the sum even
  // if the remaining ones pass.
  EXPECT_EQ(bytes, 2272);
}

// The next state of the element a table describes, from its inputs (by column label) and its
// present state.
int expectedNext(const std::string& name, const std::vector<std::string>& labels, const std::vector<int>& in,
                 int q) {
  // Every optional input is tested with this before val reads it, as val treats a missing label as
  // a test failure.
  auto has = [&](const char* label) {
    for (const std::string& l : labels)
      if (l == label) return true;
    return false;
  };
  // The counter goes down only on a matching label, so occurrence 1 skips the first match and
  // returns the second.
  auto val = [&](const char* label, int occurrence = 0) {
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == label && occurrence-- == 0) return in[i];
    ADD_FAILURE() << name << " has no " << label;
    return 0;
  };
  // Clear and preset act on their level, whatever the clock or gate does, and are therefore
  // settled before any load is considered.
  const bool clr = has("CLR") && val("CLR"), pre = has("PRE") && val("PRE");
  // The two orders differ only when both inputs are 1: this table then gives 1, the others 0.
  if (name == "flipflop_preset_over_clear_q_tab") {
    if (pre) return 1;
    if (clr) return 0;
  } else {
    if (clr) return 0;
    if (pre) return 1;
  }
  bool load = false, secondEdge = false;
  if (has("CP")) {
    const int cp = val("CP"), cn = val("CN");
    // CP holds the clock level before the change and CN the level after it, so CP 0 with CN 1 is a
    // rising edge. Equal levels are no edge and load nothing.
    const bool rise = cp == 0 && cn == 1, fall = cp == 1 && cn == 0;
    // The name decides which edge counts: falling for this table, both for names that begin with
    // dual_edge, rising for the rest. The falling edge of a dual-edge element is remembered
    // because its clock enable works differently.
    if (name == "memory_flipflop_inverted_clock_tab") load = fall;
    else if (name.rfind("dual_edge", 0) == 0) load = rise || fall, secondEdge = fall;
    else load = rise;
  } else if (has("G")) {
    // A latch loads as long as its gate is open, which is 1 for G and 0 for GN; a gate enable,
    // where there is one, must be 1 as well.
    load = val("G") == 1 && (!has("GE") || val("GE") == 1);
  } else {
    load = val("GN") == 0 && (!has("GE") || val("GE") == 1);
  }
  // EN blocks the load completely, so the present state is kept. CE, handled further down, instead
  // chooses what is loaded.
  if (has("EN") && val("EN") == 0) load = false;
  if (!load) return q;
  // Reached only on a load, so this reset and set are synchronous. They come before CE and thus
  // act even when CE is 0, and reset wins over set.
  if (has("RST") && val("RST")) return 0;
  if (has("SET") && val("SET")) return 1;
  // The next state is the exclusive or of the two columns: 1 and 0 give 1, 1 and 1 give 0. Their
  // order does not matter.
  if (has("TQ")) return val("TQ", 0) ^ val("TQ", 1);
  // Either of the two columns at 1 loads a 1.
  if (has("DS")) return val("DS", 0) | val("DS", 1);
  if (has("SEL")) return val("SEL") ? val("A") : val("B");
  if (has("CE")) {
    // Here the present state is returned, not QI. The difference is visible because the exhaustive
    // test varies QI and Q independently.
    if (secondEdge && val("CE") == 0) return q;  // the second edge loads only with CE '1'
    return val("CE") ? val("D") : val("QI");
  }
  return val("D");
}

// Qnext through the scalar VitalStateTable, the inputs and the present state as codes.
unsigned char evaluate(const Zelk__s4& table, const std::vector<unsigned char>& inputs, unsigned char q) {
  // The previous inputs start as 'X' and are made anew for each call, so no evaluation depends on
  // an earlier one.
  std::vector<unsigned char> data = inputs, previous(inputs.size(), 1);
  const ZelkConstraints db(0, int32_t(data.size()) - 1, Zelk::Ascending);
  // The result variable goes in as the present state and comes out as the next state, so it must
  // be set before the call.
  unsigned char result = q;
  IeeeVital_primitives->VitalStateTable(nullptr, result, previous.data(), &db, table.value(), table.constraints(),
                                        data.data(), &db);
  return result;
}

TEST_F(Vpkg, EveryStateTableEncodesItsStorageElement) {
  for (const TableUnderTest& t : kTables) {
    const std::vector<std::string> labels = split(t.inputs);
    const int n = int(labels.size());
    // Counts through all input patterns, each tried with both present states: five inputs make 32
    // patterns and 64 evaluations.
    for (int bits = 0; bits < (1 << n); ++bits) {
      std::vector<int> in(static_cast<std::size_t>(n));
      std::vector<unsigned char> codesIn(static_cast<std::size_t>(n));
      std::string shown;
      for (int k = 0; k < n; ++k) {
        // The highest bit goes to the first column, so with CP D CN the pattern 4 is "100": CP 1,
        // D 0, CN 0. The model takes the plain 0 or 1, while the table takes the std_logic codes 2
        // and 3.
        in[std::size_t(k)] = (bits >> (n - 1 - k)) & 1;
        codesIn[std::size_t(k)] = in[std::size_t(k)] ? 3 : 2;
        shown += in[std::size_t(k)] ? '1' : '0';
      }
      for (int q = 0; q <= 1; ++q) {
        const int expected = expectedNext(t.name, labels, in, q);
        EXPECT_EQ(evaluate(vpkg().*t.table, codesIn, q ? 3 : 2), expected ? 3 : 2)
            << t.name << " " << t.inputs << " = " << shown << ", Q " << q;
      }
    }
  }
}

// An unknown control gives a definite value when the outcomes it chooses between agree. With CLR
// unknown, loading a 0 gives 0 either way, but loading a 1 could give 1 or 0 and so becomes 'X'.
// The same holds for an unknown CE when QI equals D. The falling-edge row of the dual-edge table
// is separate: it returns Q although D is 1.
TEST_F(Vpkg, UnknownControlsGiveTheValueTheyCannotChangeOrX) {
  Pelkor_vpkg& p = vpkg();
  struct Case {
    const Zelk__s4* table;
    // One character per input column; the present state is not part of the string but stands in q.
    const char* inputs;  // in column order
    char q;
    char next;
  };
  const Case cases[] = {
      {&p.flipflop_q_tab, "0X1", '0', 'X'},               // CP D CN: a load of an unknown value
      {&p.flipflop_q_tab, "1X0", '1', '1'},               // no load
      {&p.flipflop_clear_q_tab, "001X", '1', '0'},        // CP D CN CLR: a load of '0'
      {&p.flipflop_clear_q_tab, "011X", '1', 'X'},        // a load of '1'
      {&p.flipflop_clear_q_tab, "1-1X", '1', 'X'},        // no load
      {&p.flipflop_enable_q_tab, "011X1", '0', '1'},      // CP QI D CE CN: QI = D
      {&p.flipflop_enable_q_tab, "001X1", '1', 'X'},      // QI /= D
      {&p.dual_edge_flipflop_enable_clear_q_tab, "101X00", '0', '0'},  // second edge: holds
      {&p.dual_edge_flipflop_enable_clear_q_tab, "001X10", '1', 'X'},  // first edge, QI /= D
      {&p.latch_clear_q_tab, "01X", '1', '0'},            // D G CLR
      {&p.latch_clear_q_tab, "11X", '0', 'X'},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> in = codes(c.inputs);
    // The resulting code is turned back into its character, so a failure shows '0', '1' or 'X'
    // rather than a number.
    EXPECT_EQ(kLogic[evaluate(*c.table, in, codes(std::string(1, c.q))[0])], c.next)
        << c.table->declName() << " " << c.inputs;
  }
}

}  // namespace

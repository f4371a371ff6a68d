// IEEE VITAL_Primitives: the package object, its types and its table constants.
#include "tests/ieee/vital_primitives_test.h"

#include "kernel/simulator.h"

namespace vprim {

namespace {
// Compares the constants and type objects of the package from pkg() with values written out by
// hand. Tables are flat byte arrays, so helpers such as edges, chars and booleans turn a row into
// text, and a wrong entry then shows up as one odd character in a failing string. Rows are cut out
// by multiplying the row number by the row length. The tests read the shared package object
// without changing it, so they can run in any order. The string here is the alphabet of that
// conversion for edge codes: each character stands at the index equal to its code, so its order
// must follow EdgeType.
const std::string kEdges = "UX01\\/FRfrxV";
}  // namespace

// A character outside the alphabet makes find return npos, which the cast cuts down to 255. edges
// would show that code as '?'. A backslash gives 4.
unsigned char edge(char c) { return static_cast<unsigned char>(kEdges.find(c)); }
std::string edges(const unsigned char* v, int32_t n) {
  std::string s;
  // Codes from 12 up have no character in kEdges; '?' keeps the lookup inside the string and makes
  // the bad byte visible in the failure text.
  for (int32_t i = 0; i < n; ++i) s += v[i] < 12 ? kEdges[v[i]] : '?';
  return s;
}

// GoogleTest picks up this operator when an EXPECT_EQ on two schedules fails, and prints five
// readable times instead of 40 raw bytes.
std::ostream& operator<<(std::ostream& os, const Sched& s) {
  auto t = [&](int64_t v) -> std::string {
    // Tested before the division, because the largest time is no whole number of ns and would
    // otherwise print as a long count of fs.
    if (v == kHigh) return "HIGH";
    // 3000000 prints as 3ns and 0 as 0ns, while 1500 is no multiple of ns and prints as 1500fs.
    if (v % ns == 0) return std::to_string(v / ns) + "ns";
    return std::to_string(v) + "fs";
  };
  return os << "(" << t(s.inp0) << ", " << t(s.inp1) << ", " << t(s.InpX) << ", " << t(s.Glch0) << ", "
            << t(s.Glch1) << ")";
}

void setNow(int64_t fs) {
  // The reset must come first: runFor advances by a duration, so NOW equals fs afterwards only
  // when time starts from zero.
  ZelkSimulator::instance().clearForTests();
  ZelkSimulator::instance().runFor(fs);
}

}  // namespace vprim

namespace {

using namespace vprim;

// The length comes from the variable, not from a terminating null, so trailing blanks in a message
// count too.
std::string text(const ZelkStringVar& s) { return std::string(reinterpret_cast<const char*>(s.value()), std::size_t(s.length())); }
std::string bytesAsText(const Zelk__s4& c) { return std::string(reinterpret_cast<const char*>(c.value()), std::size_t(c.size())); }

TEST(VitalPrimitivesObject, RegionAndSymbolSubtypes) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_STREQ(p.declName(), "VITAL_Primitives");
  EXPECT_EQ(p.unitName(), "VITAL_Primitives");
  EXPECT_TRUE(p.isPackage());
  EXPECT_EQ(p.lineTable()->path, nullptr);
  EXPECT_EQ(p.lineTable()->lines, nullptr);
  // A truth symbol keeps its VitalTableSymbolType position: 'X' is 16.
  EXPECT_EQ(p.VitalTruthSymbolType.leftValue(), 16);
  // 16 to 21 covers six symbols. The truth tables below are indexed from 0, so their column 0
  // belongs to position 16.
  EXPECT_EQ(p.VitalTruthSymbolType.rightValue(), 21);
  EXPECT_EQ(p.VitalTruthSymbolType.literal(16), "'X'");
  // 0 to 22 gives the 23 symbols that set the row length of the state match table.
  EXPECT_EQ(p.VitalStateSymbolType.leftValue(), 0);
  EXPECT_EQ(p.VitalStateSymbolType.rightValue(), 22);
  EXPECT_EQ(p.VitalStateSymbolType.literal(22), "'S'");
  EXPECT_EQ(p.EdgeType.literalCount(), 12);
  // Without the C++ escapes the literal is three characters: quote, backslash, quote.
  EXPECT_EQ(p.EdgeType.literal(4), "'\\'");
  EXPECT_EQ(p.EdgeType.literal(11), "'V'");
  EXPECT_EQ(p.VitalGlitchModeType.literal(2), "xonly");
  EXPECT_EQ(p.VitalErrorType.literalCount(), 9);
  EXPECT_EQ(p.VitalErrorType.literal(8), "errtabreslrg");
  EXPECT_EQ(p.VitalTruthTableType.dimensions(), 2);
  // Compares addresses, so the element type has to be the package's own subtype object; an equal
  // copy would fail.
  EXPECT_EQ(p.VitalStateTableType.elementType(), &p.VitalStateSymbolType);
}

TEST(VitalPrimitivesObject, RecordLayoutsAndSizedSubtypes) {
  Ieee_vital_primitives& p = pkg();
  // Five 8-byte times without gaps. Sched::from copies these 40 bytes straight into the C++
  // struct, so the offsets must agree with it.
  EXPECT_EQ(p.SchedType.valueSize(), 40);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(p.SchedType.fieldOffset(i), 8 * i);
  // Two times and two one-byte values take 18 bytes; the size is rounded up to 24 so that the
  // times of the next array element stay on an 8-byte boundary. Glitch in the header has six bytes
  // of padding for the same reason.
  EXPECT_EQ(p.GlitchDataType.valueSize(), 24);
  EXPECT_EQ(p.GlitchDataType.fieldOffset(0), 0);
  EXPECT_EQ(p.GlitchDataType.fieldOffset(1), 8);
  EXPECT_EQ(p.GlitchDataType.fieldOffset(2), 16);
  EXPECT_EQ(p.GlitchDataType.fieldOffset(3), 17);
  EXPECT_EQ(p.GlitchDataType.fields()[3].name, "CurrentValue");
  // left is the upper bound of a range that runs down to 0, so it is one less than the number of
  // elements.
  struct Sized {
    ZelkArrayType* type;
    int32_t left;
    int32_t elementSize;
  };
  for (const Sized& s : {Sized{&p.SchedArray2, 1, 40}, Sized{&p.SchedArray3, 2, 40}, Sized{&p.SchedArray4, 3, 40},
                         Sized{&p.SchedArray8, 7, 40}, Sized{&p.TimeArray2, 1, 8}, Sized{&p.TimeArray3, 2, 8},
                         Sized{&p.TimeArray4, 3, 8}, Sized{&p.TimeArray8, 7, 8}, Sized{&p.GlitchArray2, 1, 24},
                         Sized{&p.GlitchArray3, 2, 24}, Sized{&p.GlitchArray4, 3, 24}, Sized{&p.GlitchArray8, 7, 24},
                         Sized{&p.EdgeArray2, 1, 1}, Sized{&p.EdgeArray3, 2, 1}, Sized{&p.EdgeArray4, 3, 1},
                         Sized{&p.EdgeArray8, 7, 1}}) {
    SCOPED_TRACE(s.type->declName());
    EXPECT_EQ(s.type->constraints()->left(), s.left);
    EXPECT_EQ(s.type->constraints()->right(), 0);
    EXPECT_EQ(s.type->constraints()->direction(), Zelk::Descending);
    // SchedArray8 has left 7 and 40-byte elements, which gives 8 * 40 = 320 bytes; GlitchArray3
    // gives 3 * 24 = 72.
    EXPECT_EQ(s.type->valueSize(), (s.left + 1) * s.elementSize);
  }
  // A plane of StateTableMatch is three rows of 23 BOOLEANs.
  const auto* plane = static_cast<const ZelkBaseArrayType*>(p.StateTableMatchTypeSub1.elementType());
  EXPECT_EQ(plane->constraints()->length(), 23);
  EXPECT_EQ(plane->baseArrayType(), &p.StateTableMatchTypeSub2);
  // Three planes of 3 * 23 one-byte BOOLEANs: 3 * 69 = 207.
  EXPECT_EQ(p.StateTableMatchType.valueSize(), 207);
  EXPECT_EQ(p.EdgeX4Table.valueSize(), 12 * 12 * 12 * 12);
}

TEST(VitalPrimitivesObject, SmallConstants) {
  Ieee_vital_primitives& p = pkg();
  EXPECT_EQ(Sched::from(p.defschedtype.value()), (Sched{kHigh, kHigh, 0, 0, 0}));
  EXPECT_EQ(Sched::from(p.defschedand.value()), (Sched{kHigh, 0, 0, kHigh, 0}));
  // ASSERT, not EXPECT: the second record is read at offset 40, so the test must stop if the array
  // holds fewer than two records.
  ASSERT_EQ(p.defschedarray2.size(), 80);
  EXPECT_EQ(Sched::from(p.defschedarray2.value()), Sched{});
  EXPECT_EQ(Sched::from(p.defschedarray2.value() + 40), Sched{});
  EXPECT_EQ(p.primglitchmode.value()[0], 2);  // XOnly
  // At 8 bytes a time these sizes mean two delays and six delays.
  ASSERT_EQ(p.vitaldefdelay01.size(), 16);
  ASSERT_EQ(p.vitaldefdelay01z.size(), 48);
  EXPECT_EQ(std::vector<unsigned char>(p.vitaldefdelay01z.value(), p.vitaldefdelay01z.value() + 48),
            std::vector<unsigned char>(48, 0));
}

TEST(VitalPrimitivesObject, ErrorSeveritiesAndMessages) {
  Ieee_vital_primitives& p = pkg();
  // Indexed by the VitalErrorType position, one severity per literal. In the reports of the error
  // routines 1 comes out as a warning and 2 as an error.
  EXPECT_EQ(std::vector<unsigned char>(p.vitalerrorseverity.value(), p.vitalerrorseverity.value() + 9),
            (std::vector<unsigned char>{1, 2, 2, 2, 2, 2, 1, 1, 1}));
  struct Msg {
    ZelkStringVar* var;
    const char* text;
  };
  // Blanks at the end of a message belong to it, since the error routines append their detail text
  // with no separator of their own.
  const Msg msgs[] = {
      {&p.msgnegdel, "Negative delay. New output value not scheduled. Output signal is: "},
      {&p.msginpsym, "Illegal symbol in the input portion of a Truth/State table."},
      {&p.msgoutsym, "Illegal symbol in the output portion of a Truth/State table."},
      {&p.msgstasym, "Illegal symbol in the state portion of a State table."},
      {&p.msgvctlng, "Vector (array) lengths not equal. "},
      {&p.msgtabwidsml, "Width of the Truth/State table is too small."},
      {&p.msgtabwidlrg, "Width of Truth/State table is too large. Extra elements are ignored."},
      {&p.msgtabressml, "Result of Truth/State table has too many elements."},
      {&p.msgtabreslrg, "Result of Truth/State table has too few elements."},
      {&p.msgunknown, "Unknown error message."},
  };
  for (const Msg& m : msgs) {
    EXPECT_EQ(text(*m.var), m.text);
    EXPECT_EQ(m.var->constraints()->left(), 1);
    // The bounds run from 1 to the text length, so a stored terminating null would make this fail.
    EXPECT_EQ(m.var->constraints()->right(), int32_t(std::strlen(m.text)));
    EXPECT_EQ(m.var->constraints()->direction(), Zelk::Ascending);
  }
}

// ---- The tables, row by row as the package declares them ----------------------------------------

TEST(VitalPrimitivesTables, ByValue) {
  Ieee_vital_primitives& p = pkg();
  // Value:                                   U X 0 1 Z W L H -
  EXPECT_EQ(edges(p.initialedge.value(), 9), "xxFRxxFRx");
  // W and '-' become X, L becomes 0 and H becomes 1. Z also becomes X here, whereas the next table
  // keeps it as Z.
  EXPECT_EQ(edges(p.logictolevel.value(), 9), "UX01XX01X");
  EXPECT_EQ(chars(p.cvt_to_ux01z.value(), 9), "UX01ZX01X");
  EXPECT_EQ(bytesAsText(p.logiccvttable), "UX01ZWLH-");
  EXPECT_EQ(p.initialedge.size(), 9);
  EXPECT_EQ(p.logiccvttable.size(), 9);
}

TEST(VitalPrimitivesTables, LogicToEdge) {
  // Weak levels act like strong ones, so row L equals row 0 and row H equals row 1. The entry sits
  // at 9 * previous + present: from '1' (3) to '0' (2) is byte 29, a backslash for the falling
  // edge.
  const char* rows[9] = {
      // present: U X 0 1 Z W L H -
      "UxFRxxFRx",    // U
      "xXFRxXFRX",    // X
      "rr0/rr0/r",    // 0
      "ff\\1ff\\1f",  // 1
      "xXFRXxFRx",    // Z
      "xXFRxXFRX",    // W
      "rr0/rr0/r",    // L
      "ff\\1ff\\1f",  // H
      "xXFRxXFRX",    // -
  };
  Zelk__s4& t = pkg().logictoedge;
  ASSERT_EQ(t.size(), 81);
  for (int prev = 0; prev < 9; ++prev) EXPECT_EQ(edges(t.value() + 9 * prev, 9), rows[prev]) << "previous " << prev;
}

TEST(VitalPrimitivesTables, TriState) {
  // Output by data value while the gate is enabled, with the data in the order U X 0 1 Z W L H -.
  // A Z or W on the data input gives X.
  const std::string pass = "UX01XX01X", inv = "UX10XX10X";
  const std::string U(9, 'U'), X(9, 'X'), Z(9, 'Z');
  struct Table {
    Zelk__s4* t;
    std::vector<std::string> rows;  // by Enable U X 0 1 Z W L H -
  };
  Ieee_vital_primitives& p = pkg();
  const Table tables[] = {
      {&p.bufif0_table, {U, X, pass, Z, X, X, pass, Z, X}},
      {&p.bufif1_table, {U, X, Z, pass, X, X, Z, pass, X}},
      {&p.invif0_table, {U, X, inv, Z, X, X, inv, Z, X}},
      {&p.invif1_table, {U, X, Z, inv, X, X, Z, inv, X}},
  };
  for (const Table& tb : tables) {
    ASSERT_EQ(tb.t->size(), 81);
    // The enable picks the row and the data the column. For bufif0, enables 0 and L (rows 2 and 6)
    // pass the data, 1 and H give Z, U gives U and the others give X.
    for (int e = 0; e < 9; ++e)
      EXPECT_EQ(chars(tb.t->value() + 9 * e, 9), tb.rows[std::size_t(e)]) << tb.t->declName() << " enable " << e;
  }
}

std::string booleans(const unsigned char* v, int32_t n) {
  std::string s;
  // A byte other than 0 or 1 becomes '?', so a malformed BOOLEAN cannot pass for true.
  for (int32_t i = 0; i < n; ++i) s += v[i] == 1 ? 'T' : v[i] == 0 ? '.' : '?';
  return s;
}

TEST(VitalPrimitivesTables, TruthSymbols) {
  Ieee_vital_primitives& p = pkg();
  // Symbol:                                        X 0 1 - B Z
  EXPECT_EQ(bytesAsText(p.to_truthchar), "X01-BZ");
  EXPECT_EQ(chars(p.truthtableoutmap.value(), 6), "X01X-Z");
  EXPECT_EQ(booleans(p.validtruthtableinput.value(), 6), "TTTTT.");
  // Three input levels by six symbols; the offsets 0, 6 and 12 below are the starts of the rows.
  // An 'X' input matches 'X' and '-' but not 'B', which stands for 0 or 1.
  ASSERT_EQ(p.truthtablematch.size(), 18);
  EXPECT_EQ(booleans(p.truthtablematch.value() + 0, 6), "T..T..");  // input 'X'
  EXPECT_EQ(booleans(p.truthtablematch.value() + 6, 6), ".T.TT.");  // input '0'
  EXPECT_EQ(booleans(p.truthtablematch.value() + 12, 6), "..TTT.");  // input '1'
}

TEST(VitalPrimitivesTables, StateSymbols) {
  Ieee_vital_primitives& p = pkg();
  // Symbol:                                                  /\PNrfpnRF^vEAD*X01-BZS
  EXPECT_EQ(bytesAsText(p.to_statechar), "/\\PNrfpnRF^vEAD*X01-BZS");
  // The sixteen edge symbols have no output value and map to '-', as 'B' does; 'S' maps to W,
  // which keeps it apart from the real output levels.
  EXPECT_EQ(chars(p.statetableoutmap.value(), 23), "----------------X01X-ZW");
  EXPECT_EQ(booleans(p.validstatetableinput.value(), 23), "TTTTTTTTTTTTTTTTTTTTT.T");
  EXPECT_EQ(booleans(p.validstatetablestate.value(), 23), "................TTTTT..");
  // For each symbol, the (previous, present) pairs of X01 that it matches.
  const char* pairs[23] = {
      "01",                 // '/'
      "10",                 // '\'
      "X1 01",              // 'P'
      "X0 10",              // 'N'
      "0X",                 // 'r'
      "1X",                 // 'f'
      "0X 01",              // 'p'
      "1X 10",              // 'n'
      "X1 0X 01",           // 'R'
      "X0 1X 10",           // 'F'
      "X1",                 // '^'
      "X0",                 // 'v'
      "X0 X1",              // 'E'
      "X1 0X",              // 'A'
      "X0 1X",              // 'D'
      "X0 X1 0X 01 1X 10",  // '*'
      "XX 0X 1X",           // 'X'
      "X0 00 10",           // '0'
      "X1 01 11",           // '1'
      "XX X0 X1 0X 00 01 1X 10 11",  // '-'
      "X0 X1 00 01 10 11",  // 'B'
      "",                   // 'Z'
      "00 11",              // 'S'
  };
  ASSERT_EQ(p.statetablematch.size(), 207);
  const std::string x01 = "X01";
  for (int s = 0; s < 23; ++s) {
    std::string got;
    for (int prev = 0; prev < 3; ++prev)
      for (int cur = 0; cur < 3; ++cur)
        if (p.statetablematch.value()[(prev * 3 + cur) * 23 + s]) {
          // Previous value, present value and symbol index the flat table in that order. For '/'
          // (symbol 0), previous '0' is 1 and present '1' is 2, so the entry is (1 * 3 + 2) * 23 +
          // 0 = 115.
          if (!got.empty()) got += ' ';
          got += x01[std::size_t(prev)];
          got += x01[std::size_t(cur)];
        }
    std::string want = pairs[s];
    // The expected pairs are listed in the table's (previous, present) order.
    EXPECT_EQ(got, want) << "symbol " << s;
  }
}

TEST(VitalPrimitivesTables, PairChoices) {
  // The order matters as well as the content, since the comparison goes by index. pairchoice is a
  // static member, so no package object is needed to read it.
  const char* want[15] = {"00", "01", "0Z", "0X", "10", "11", "1Z", "1X", "Z0", "Z1", "ZX", "ZZ", "X0", "X1", "XZ"};
  for (int i = 0; i < Ieee_vital_primitives::PairCount; ++i)
    EXPECT_EQ(chars(Ieee_vital_primitives::pairchoice[i], 2), want[i]);
}

}  // namespace

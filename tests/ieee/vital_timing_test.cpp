// VITAL_Timing package object: its types, constants and tables.
#include "tests/ieee/vital_timing_test.h"

#include <set>
#include <string>
#include <utility>

using namespace vt;

namespace {

// The edge symbols in position order.
const std::string kEdgeSymbols = "/\\PNrfpnRF^vEAD*";

// Builds the string from the object's own size rather than from a terminator, so zero bytes inside
// a constant are kept and all-zero constants compare over their full length.
std::string bytes(const Zelk__s4& c) {
  return std::string(reinterpret_cast<const char*>(c.value()), std::size_t(c.size()));
}

TEST(VitalTimingPackage, RegionAndSymbolTypes) {
  Ieee_vital_timing& p = pkg();
  EXPECT_EQ(p.path(), "/VITAL_Timing");
  EXPECT_EQ(p.unitName(), "VITAL_Timing");
  EXPECT_TRUE(p.isPackage());

  // 23 table symbols; the edge symbols are the first 16 ('/' to '*').
  const std::string symbols = "/\\PNrfpnRF^vEAD*X01-BZS";
  // Stops the test on a wrong count, because the loop below asks for literals 0 to 22 by position.
  ASSERT_EQ(p.VitalTableSymbolType.literalCount(), 23);
  for (int32_t i = 0; i < 23; ++i)
    EXPECT_EQ(p.VitalTableSymbolType.literal(i), std::string("'") + symbols[std::size_t(i)] + "'") << i;
  EXPECT_EQ(p.VitalEdgeSymbolType.lowValue(), 0);
  EXPECT_EQ(p.VitalEdgeSymbolType.highValue(), 15);
  // These seven symbols follow the sixteen edge symbols, so 'X' sits at position 16, just past the
  // edge subtype's high value of 15. The literals carry their apostrophes, hence the quotes added
  // for the lookup.
  for (char c : std::string("X01-BZS")) {
    const int32_t pos = p.VitalTableSymbolType.position(std::string("'") + c + "'");
    EXPECT_FALSE(p.VitalEdgeSymbolType.inRange(pos)) << c;
  }

  EXPECT_EQ(p.VitalTransitionType.literalCount(), 12);
  EXPECT_EQ(p.VitalTransitionType.literal(11), "trzx");
  EXPECT_EQ(p.VitalGlitchKindType.literal(3), "vitaltransport");
  EXPECT_EQ(p.VitalSkewExpectedType.literal(4), "s2f");
  EXPECT_EQ(p.CheckType.literal(5), "periodcheck");
  EXPECT_EQ(p.VitalErrorType.literal(3), "errnegdel");
}

// What VITAL_Primitives, its frames and VPKG read: the delay types' sizes and bounds and the
// fixed-width vector subtypes.
TEST(VitalTimingPackage, DelayAndVectorTypes) {
  Ieee_vital_timing& p = pkg();
  struct Case {
    ZelkArrayType* type;
    int32_t left, right, direction, bytes;
  };
  // The byte count is the number of elements times the element size. VitalDelayType01 runs 0 to 1
  // with eight-byte delays, giving 16; HiLoStrType runs 1 to 3 with four-character strings, giving
  // 12. Direction 1 is ascending and -1 descending.
  const Case cases[] = {
      {&p.VitalDelayType01, 0, 1, 1, 16},     {&p.VitalDelayType01Z, 0, 5, 1, 48},
      {&p.VitalDelayType01ZX, 0, 11, 1, 96},  {&p.std_logic_vector2, 1, 0, -1, 2},
      {&p.std_logic_vector3, 2, 0, -1, 3},    {&p.std_logic_vector4, 3, 0, -1, 4},
      {&p.std_logic_vector8, 7, 0, -1, 8},    {&p.VitalOutputMapType, 0, 8, 1, 9},
      {&p.VitalResultMapType, 0, 3, 1, 4},    {&p.VitalResultZMapType, 0, 4, 1, 5},
      {&p.VitalErrorSeverityType, 0, 3, 1, 4}, {&p.HiLoStrType, 1, 3, 1, 12},
  };
  for (const Case& c : cases) {
    // Every case fails on the same source lines, so the trace adds the type's name to tell them
    // apart.
    SCOPED_TRACE(c.type->declName());
    ASSERT_NE(c.type->constraints(1), nullptr);
    EXPECT_EQ(c.type->constraints(1)->left(), c.left);
    EXPECT_EQ(c.type->constraints(1)->right(), c.right);
    EXPECT_EQ(c.type->constraints(1)->direction(), c.direction);
    EXPECT_EQ(c.type->valueSize(), c.bytes);
  }
  // Compares addresses: the array must refer to the package's own element type object, not to an
  // equal copy.
  EXPECT_EQ(p.VitalDelayArrayType01.elementType(), &p.VitalDelayType01);
  // One byte per entry: 3 previous values times 3 present values times 16 edge symbols. EdgeRable
  // below has 9 times 9.
  EXPECT_EQ(p.EdgeSymbolMatchType.valueSize(), 144);
  EXPECT_EQ(p.EdgeRable.valueSize(), 81);
  EXPECT_EQ(p.VitalTimingDataType.fields().size(), 11u);
  EXPECT_EQ(p.VitalTimingDataType.fields()[7].name, "TestLastA");
}

// Constants are compared in their stored form: enumeration values as one-byte positions, TIME
// values as eight-byte integers and characters as their codes.
TEST(VitalTimingPackage, Constants) {
  Ieee_vital_timing& p = pkg();
  EXPECT_EQ(loadTime(p.vitalzerodelay.value()), 0);
  EXPECT_EQ(bytes(p.vitalzerodelay01), std::string(16, '\0'));
  EXPECT_EQ(bytes(p.vitalzerodelay01z), std::string(48, '\0'));
  EXPECT_EQ(bytes(p.vitalzerodelay01zx), std::string(96, '\0'));
  // The explicit length is needed because the literal starts with a zero byte, which would
  // otherwise end the string at once. The last escape is octal, so \10 is the value 8.
  EXPECT_EQ(bytes(p.vitaldefaultoutputmap), std::string("\0\1\2\3\4\5\6\7\10", 9));
  EXPECT_EQ(bytes(p.vitaldefaultresultmap), std::string("\0\1\2\3", 4));
  EXPECT_EQ(bytes(p.vitaldefaultresultzmap), std::string("\0\1\2\3\4", 5));
  EXPECT_EQ(loadTime(p.notrigger.value()), -1 * ns);
  EXPECT_EQ(bytes(p.vitalerrorseverity), std::string("\2\1\1\1", 4));  // ERROR only for ErrVctLng
  EXPECT_EQ(bytes(p.logiccvttable), "UX01ZWLH-");
  // Three entries of four characters each, padded with blanks: "  X ", " Low" and "High".
  EXPECT_EQ(bytes(p.hilostr), "  X  LowHigh");

  // VitalPeriodDataInit: Last 'X', Rise and Fall 0 fs, NotFirstFlag FALSE.
  const ZelkRecordType& pd = p.VitalPeriodDataType;
  // Size and offset come from the record type, so the test does not fix the layout itself.
  // Starting from zeros covers the times, the flag and any padding; only the first field is then
  // set to 1, the position of 'X' in std_ulogic.
  std::string expected(std::size_t(pd.valueSize()), '\0');
  expected[std::size_t(pd.fieldOffset(0))] = 1;
  EXPECT_EQ(bytes(p.vitalperioddatainit), expected);
  // VitalSkewDataInit: none and four times 0 fs.
  EXPECT_EQ(bytes(p.vitalskewdatainit), std::string(std::size_t(p.VitalSkewDataType.valueSize()), '\0'));
}

TEST(VitalTimingPackage, MessageTexts) {
  Ieee_vital_timing& p = pkg();
  const std::pair<ZelkStringVar*, std::string> cases[] = {
      {&p.msgnopath, "No Delay Path Condition TRUE.  0-delay used. Output signal is: "},
      {&p.msgnegpath, "Path Delay less than time since input. 0 delay used. Output signal is: "},
      {&p.msgnegdel, "Negative delay. New output value not scheduled. Output signal is: "},
      {&p.msgvctlng, "Vector (array) lengths not equal. "},
      {&p.msgunknown, "Unknown error message."},
  };
  for (const auto& [var, text] : cases) {
    EXPECT_EQ(bytes(*var), text);
    // Ends the test before the null pointer would be dereferenced below.
    ASSERT_NE(var->constraints(), nullptr);
    EXPECT_EQ(var->constraints()->left(), 1);
    // Bounds run from 1 to the text's length, so "Unknown error message." has the range 1 to 22.
    EXPECT_EQ(var->constraints()->right(), int32_t(text.size()));
    EXPECT_EQ(var->constraints()->direction(), 1);
  }
}

// EdgeSymbolMatch against the edge symbols' meaning, for all 144 entries.
TEST(VitalTimingPackage, EdgeSymbolMatchTable) {
  Ieee_vital_timing& p = pkg();
  // The single transitions between X01 values, written previous then present.
  using Edges = std::set<std::string>;
  const Edges up = {"01"}, down = {"10"}, r = {"0X"}, f = {"1X"}, hat = {"X1"}, v = {"X0"};
  // Takes the first set by value, so the named sets stay unchanged and can be reused in several
  // rows.
  auto join = [](Edges a, const Edges& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Edges pEdges = join(up, r), nEdges = join(down, f);
  // Rows follow the order of kEdgeSymbols, so a row's index is the symbol's position. Row 2, 'P',
  // joins up and hat and so accepts 01 and X1.
  const Edges meaning[16] = {
      up, down, join(up, hat), join(down, v), r, f, pEdges, nEdges, join(hat, pEdges), join(v, nEdges), hat, v,
      join(v, hat), join(r, hat), join(f, v), {"01", "10", "0X", "1X", "X0", "X1"},
  };
  // The character order gives the table's index order: X is 0, '0' is 1 and '1' is 2.
  const std::string x01 = "X01";
  const unsigned char* table = p.edgesymbolmatch.value();
  ASSERT_EQ(p.edgesymbolmatch.size(), 144);
  for (int prev = 0; prev < 3; ++prev)
    for (int pres = 0; pres < 3; ++pres)
      for (int s = 0; s < 16; ++s) {
        const std::string edge = {x01[std::size_t(prev)], x01[std::size_t(pres)]};
        // The previous value varies slowest and the symbol fastest. For edge 01 with 'P' the index
        // is (1 * 3 + 2) * 16 + 2 = 82, and 1 is expected. Pairs without a change, such as 00, are
        // in no set, so 0 is expected for every symbol.
        EXPECT_EQ(table[(prev * 3 + pres) * 16 + s], meaning[s].count(edge) ? 1 : 0)
            << edge << " '" << kEdgeSymbols[std::size_t(s)] << "'";
      }
}

// Posedge and Negedge against their rule, for all 81 entries each: a rising edge leaves a
// low value for anything but low, or reaches a high value from neither low nor high.
TEST(VitalTimingPackage, PosedgeNegedgeTables) {
  Ieee_vital_timing& p = pkg();
  // Weak levels count with the strong ones, 'L' as low and 'H' as high. The other five values are
  // neither.
  auto low = [](char c) { return c == '0' || c == 'L'; };
  auto high = [](char c) { return c == '1' || c == 'H'; };
  ASSERT_EQ(p.posedge.size(), 81);
  ASSERT_EQ(p.negedge.size(), 81);
  for (int prev = 0; prev < 9; ++prev)
    for (int pres = 0; pres < 9; ++pres) {
      const char a = kLogic[std::size_t(prev)], b = kLogic[std::size_t(pres)];
      // So 0 to X and X to 1 both rise, while X to Z does not, as neither end is low or high.
      const bool rising = (low(a) && !low(b)) || (!low(a) && !high(a) && high(b));
      const bool falling = (high(a) && !high(b)) || (!low(a) && !high(a) && low(b));
      // Both tables are indexed by previous value, then present value, in std_ulogic order. From
      // '0' (2) to '1' (3) the entry is 2 * 9 + 3 = 21, which is set in posedge and clear in
      // negedge.
      EXPECT_EQ(p.posedge.value()[prev * 9 + pres], rising ? 1 : 0) << a << b;
      EXPECT_EQ(p.negedge.value()[prev * 9 + pres], falling ? 1 : 0) << a << b;
    }
  // A change of strength only is no edge.
  EXPECT_EQ(p.posedge.value()[code('0') * 9 + code('L')], 0);
  EXPECT_EQ(p.negedge.value()[code('1') * 9 + code('H')], 0);
}

}  // namespace

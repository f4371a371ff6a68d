// VITAL_Primitives functional primitives: gates, buffers, tri-state drivers, multiplexers,
// decoders and VitalResolve. Results go through a map that is not the identity, so that a
// missing or doubled lookup shows.
#include <functional>

#include "vital_primitives_values_test.h"

using namespace vitalvalues;

namespace {

// 'U' -> 'W', 'X' -> '-', '0' -> 'L', '1' -> 'H' (and 'Z' -> '0' for the five-element map).
const unsigned char kMap[4] = {5, 8, 6, 7};
// The first four entries repeat kMap, so mappedChr gives the right expectation for calls made with
// either map. The fifth entry is needed wherever a result can be 'Z', which has code 4.
const unsigned char kZMap[5] = {5, 8, 6, 7, 2};
// Leaves a UX01Z code as it is, so a gate called with it returns a code that can be fed straight
// into another gate.
const unsigned char kIdentity[5] = {0, 1, 2, 3, 4};

// The mapped character of a UX01Z value.
char mappedChr(char value) { return chr(kZMap[code(value)]); }

class Gates : public ::testing::Test {
 protected:
  void SetUp() override { prim(); }
  Ieee_vital_primitives& p() { return prim(); }
};

TEST_F(Gates, TwoInputGatesUseTheLogicTablesAndTheMap) {
  using Gate = unsigned char (Ieee_vital_primitives::*)(unsigned char, unsigned char, const unsigned char*);
  // The value is the gate's result before the map; the loop below applies mappedChr to it. The
  // operands keep their strength, so 'H' and 'L' also check that the gate treats them as '1' and
  // '0'.
  struct Case {
    Gate gate;
    const char* name;
    char a, b, value;
  };
  const Case cases[] = {
      {&Ieee_vital_primitives::G2Q, "AND2", '0', 'X', '0'},  {&Ieee_vital_primitives::G2Q, "AND2", 'H', '1', '1'},
      {&Ieee_vital_primitives::G2Q, "AND2", '1', 'Z', 'X'},  {&Ieee_vital_primitives::G2Q, "AND2", 'U', '1', 'U'},
      {&Ieee_vital_primitives::G30, "OR2", 'L', '0', '0'},   {&Ieee_vital_primitives::G30, "OR2", 'W', 'H', '1'},
      {&Ieee_vital_primitives::G30, "OR2", 'U', '0', 'U'},   {&Ieee_vital_primitives::G3a, "XOR2", '1', 'L', '1'},
      {&Ieee_vital_primitives::G3a, "XOR2", 'H', 'H', '0'},  {&Ieee_vital_primitives::G3a, "XOR2", '-', '0', 'X'},
      {&Ieee_vital_primitives::G3k, "NAND2", '1', '1', '0'}, {&Ieee_vital_primitives::G3k, "NAND2", 'L', 'X', '1'},
      {&Ieee_vital_primitives::G3w, "NOR2", '0', 'L', '1'},  {&Ieee_vital_primitives::G3w, "NOR2", 'Z', '0', 'X'},
      {&Ieee_vital_primitives::G3G, "XNOR2", '1', 'H', '1'}, {&Ieee_vital_primitives::G3G, "XNOR2", '0', '1', '0'},
      {&Ieee_vital_primitives::G3G, "XNOR2", 'U', '1', 'U'},
  };
  // Trace for AND2 of 'H' and '1': the logic value is '1', code 3, and kMap[3] is 7, so the gate
  // must return 'H'.
  for (const Case& c : cases)
    EXPECT_EQ(chr((p().*c.gate)(code(c.a), code(c.b), kMap)), mappedChr(c.value)) << c.name << " " << c.a << c.b;
}

TEST_F(Gates, ThreeAndFourInputGatesCombineFromTheLeftAndMapOnce) {
  // Each wider gate equals its two-input gate applied from the left (XNOR, NAND and NOR take
  // "not" of the whole), over every combination of values.
  auto& q = p();
  // These helpers use kIdentity so that intermediate results stay plain logic codes. With kMap
  // here, the map would be applied at every stage instead of once at the end.
  auto and2 = [&](unsigned char a, unsigned char b) { return q.G2Q(a, b, kIdentity); };
  auto or2 = [&](unsigned char a, unsigned char b) { return q.G30(a, b, kIdentity); };
  auto xor2 = [&](unsigned char a, unsigned char b) { return q.G3a(a, b, kIdentity); };
  auto inv = [&](unsigned char a) { return q.GdL(a, kIdentity); };
  // The codes 0 to 8 are the nine std_ulogic values in the order U, X, 0, 1, Z, W, L, H, '-'.
  for (unsigned char a = 0; a < 9; ++a) {
    for (unsigned char b = 0; b < 9; ++b) {
      for (unsigned char c = 0; c < 9; ++c) {
        // Example: '1', 'H', '0' folds to '1' and then to '0', code 2, and kMap[2] is 6, so the
        // result is 'L'.
        EXPECT_EQ(q.G3T(a, b, c, kMap), kMap[and2(and2(a, b), c)]);
        EXPECT_EQ(q.G45(a, b, c, kMap), kMap[or2(or2(a, b), c)]);
        EXPECT_EQ(q.G4h(a, b, c, kMap), kMap[xor2(xor2(a, b), c)]);
        // The inversion must follow the whole fold. Chaining NAND2 would differ: for '0', '0', '1'
        // it gives '1' and then '0', whereas the three-input NAND is '1'.
        EXPECT_EQ(q.G4v(a, b, c, kMap), kMap[inv(and2(and2(a, b), c))]);
        EXPECT_EQ(q.G4H(a, b, c, kMap), kMap[inv(or2(or2(a, b), c))]);
        // Chained XNOR2 would differ here too: for three ones it gives '1', whereas inverting the
        // XOR fold gives '0'.
        EXPECT_EQ(q.G4U(a, b, c, kMap), kMap[inv(xor2(xor2(a, b), c))]);
        // The step of 2 gives the fourth input the codes 0, 2, 4, 6 and 8, that is 'U', '0', 'Z',
        // 'L' and '-'. This makes 9 * 9 * 9 * 5 = 3645 combinations for each four-input gate.
        for (unsigned char d = 0; d < 9; d += 2) {
          EXPECT_EQ(q.G58(a, b, c, d, kMap), kMap[and2(and2(and2(a, b), c), d)]);
          EXPECT_EQ(q.G5n(a, b, c, d, kMap), kMap[or2(or2(or2(a, b), c), d)]);
          EXPECT_EQ(q.G5C(a, b, c, d, kMap), kMap[xor2(xor2(xor2(a, b), c), d)]);
          EXPECT_EQ(q.G5R(a, b, c, d, kMap), kMap[inv(and2(and2(and2(a, b), c), d))]);
          EXPECT_EQ(q.G65(a, b, c, d, kMap), kMap[inv(or2(or2(or2(a, b), c), d))]);
          EXPECT_EQ(q.G6j(a, b, c, d, kMap), kMap[inv(xor2(xor2(xor2(a, b), c), d))]);
        }
      }
    }
  }
}

TEST_F(Gates, VectorGatesFoldTheElementsAndAnEmptyVectorGivesTheStartValue) {
  using Gate = unsigned char (Ieee_vital_primitives::*)(const unsigned char*, const ZelkConstraints*,
                                                        const unsigned char*);
  // The value is the result before the map. For an empty vector it is the start value of the fold,
  // inverted for the inverting gates: AND gives '1', so NAND gives '0'.
  struct Case {
    Gate gate;
    const char* name;
    const char* data;
    char value;
  };
  const Case cases[] = {
      {&Ieee_vital_primitives::GQ, "AND", "", '1'},      {&Ieee_vital_primitives::GQ, "AND", "1H1", '1'},
      {&Ieee_vital_primitives::GQ, "AND", "1X0", '0'},   {&Ieee_vital_primitives::GQ, "AND", "1Z1", 'X'},
      {&Ieee_vital_primitives::GY, "OR", "", '0'},       {&Ieee_vital_primitives::GY, "OR", "0L0U", 'U'},
      {&Ieee_vital_primitives::GY, "OR", "0X1", '1'},    {&Ieee_vital_primitives::G16, "XOR", "", '0'},
      {&Ieee_vital_primitives::G16, "XOR", "1H1", '1'},  {&Ieee_vital_primitives::G16, "XOR", "1001", '0'},
      {&Ieee_vital_primitives::G1e, "NAND", "", '0'},    {&Ieee_vital_primitives::G1e, "NAND", "11", '0'},
      {&Ieee_vital_primitives::G1e, "NAND", "1L", '1'},  {&Ieee_vital_primitives::G1n, "NOR", "", '1'},
      {&Ieee_vital_primitives::G1n, "NOR", "00L", '1'},  {&Ieee_vital_primitives::G1n, "NOR", "0W", 'X'},
      {&Ieee_vital_primitives::G1w, "XNOR", "", '1'},    {&Ieee_vital_primitives::G1w, "XNOR", "10", '0'},
      {&Ieee_vital_primitives::G1w, "XNOR", "111", '0'}, {&Ieee_vital_primitives::G1w, "XNOR", "1-", 'X'},
  };
  for (const Case& c : cases) {
    // The result must not depend on the direction of the bounds, so each case runs with both and
    // expects the same value.
    for (int32_t direction : {Zelk::Descending, Zelk::Ascending}) {
      Vec v(c.data, direction);
      // Trace for XNOR of "111": the XOR fold goes '0', '1', '0', '1', the inversion gives '0',
      // and the map turns that into 'L'.
      EXPECT_EQ(chr((p().*c.gate)(v.data(), v.b(), kMap)), mappedChr(c.value)) << c.name << " \"" << c.data << "\"";
    }
  }
}

TEST_F(Gates, BuffersInvertersAndTriStateDrivers) {
  for (const char* in : {"U", "X", "0", "1", "Z", "W", "L", "H", "-"}) {
    const unsigned char d = code(in[0]);
    // The literal is a table indexed by the code of the input. For example 'Z' has code 4 and
    // reads 'X', and 'L' has code 6 and reads '0'.
    const char ux01 = "UX01XX01X"[d];
    EXPECT_EQ(chr(p().Gcf(d, kMap)), mappedChr(ux01)) << "BUF " << in;
    EXPECT_EQ(chr(p().GdL(d, kMap)), mappedChr("UX10XX10X"[d])) << "INV " << in;
    // Unlike the two calls above, this one lets 'Z' through, so it needs the five-element map:
    // code 4 reads kZMap[4], which is '0'.
    EXPECT_EQ(chr(p().GcK(d, kZMap)), mappedChr("UX01ZX01X"[d])) << "IDENT " << in;
  }
  // (Data, Enable) -> value: an enabled driver passes (or inverts) its data and turns 'Z'
  // into 'X'; a disabled one gives 'Z'; an Enable of 'U' gives 'U', any other unknown 'X'.
  using TriState = unsigned char (Ieee_vital_primitives::*)(unsigned char, unsigned char, const unsigned char*);
  struct Case {
    TriState gate;
    const char* name;
    char data, enable, value;
  };
  const Case cases[] = {
      {&Ieee_vital_primitives::Gcs, "BUFIF0", '1', '0', '1'}, {&Ieee_vital_primitives::Gcs, "BUFIF0", 'H', 'L', '1'},
      {&Ieee_vital_primitives::Gcs, "BUFIF0", 'Z', '0', 'X'}, {&Ieee_vital_primitives::Gcs, "BUFIF0", '0', 'H', 'Z'},
      {&Ieee_vital_primitives::Gcs, "BUFIF0", '0', 'U', 'U'}, {&Ieee_vital_primitives::Gcs, "BUFIF0", '0', 'W', 'X'},
      {&Ieee_vital_primitives::GcC, "BUFIF1", 'L', '1', '0'}, {&Ieee_vital_primitives::GcC, "BUFIF1", '1', '0', 'Z'},
      {&Ieee_vital_primitives::GcC, "BUFIF1", 'U', 'H', 'U'}, {&Ieee_vital_primitives::GcC, "BUFIF1", '1', 'Z', 'X'},
      {&Ieee_vital_primitives::GdW, "INVIF0", '1', '0', '0'}, {&Ieee_vital_primitives::GdW, "INVIF0", 'L', 'L', '1'},
      {&Ieee_vital_primitives::GdW, "INVIF0", 'W', '0', 'X'}, {&Ieee_vital_primitives::GdW, "INVIF0", '1', '1', 'Z'},
      {&Ieee_vital_primitives::Ge6, "INVIF1", '0', 'H', '1'}, {&Ieee_vital_primitives::Ge6, "INVIF1", '0', 'L', 'Z'},
      {&Ieee_vital_primitives::Ge6, "INVIF1", '1', 'U', 'U'}, {&Ieee_vital_primitives::Ge6, "INVIF1", '1', '-', 'X'},
  };
  // All these gates can return 'Z', hence kZMap. A disabled driver shows as '0' after the map,
  // while a driven '0' shows as 'L', so the two can't be confused.
  for (const Case& c : cases)
    EXPECT_EQ(chr((p().*c.gate)(code(c.data), code(c.enable), kZMap)), mappedChr(c.value))
        << c.name << " data " << c.data << " enable " << c.enable;
}

// ---- Multiplexers -----------------------------------------------------------------------------

TEST_F(Gates, Mux2SelectsByTheStrippedSelectAndMergesOnAnUnknownOne) {
  for (unsigned char s = 0; s < 9; ++s) {
    // Indexed by the select code. The two data values differ, so every select that does not strip
    // to '0' or '1' must give 'X'; this includes 'U', which does not pass through as 'U'.
    const char expected = "XX01XX01X"[s];  // Data1 '1', Data0 '0'
    EXPECT_EQ(chr(p().Gfa(code('1'), code('0'), s, kMap)), mappedChr(expected)) << "select " << chr(s);
  }
  // 'H' and '1' are equal once stripped, so the choice does not matter and an unknown select still
  // gives '1'. The next line shows the same for 'L' and '0'.
  EXPECT_EQ(chr(p().Gfa(code('H'), code('1'), code('X'), kMap)), mappedChr('1'));
  EXPECT_EQ(chr(p().Gfa(code('L'), code('0'), code('Z'), kMap)), mappedChr('0'));
  EXPECT_EQ(chr(p().Gfa(code('Z'), code('W'), code('-'), kMap)), mappedChr('X'));  // both unknown
}

TEST_F(Gates, Mux4SelectsOneOfFourAndMergesTheCandidatesOfUnknownSelectBits) {
  struct Case {
    const char* data;    // Data(3 downto 0)
    const char* select;  // dSelect(1 downto 0)
    char value;
  };
  const Case cases[] = {
      {"HL01", "00", '1'}, {"HL01", "01", '0'}, {"HL01", "10", '0'}, {"HL01", "11", '1'},
      {"HL01", "LH", '0'},                                              // strength stripped
      {"1100", "0X", '0'}, {"1100", "1X", '1'}, {"1100", "1Z", '1'},  // Data(1), Data(0) / Data(3), Data(2)
      {"1100", "X0", 'X'}, {"1010", "X0", '0'}, {"1010", "W1", '1'},  // Data(2), Data(0) / Data(3), Data(1)
      {"1010", "XX", 'X'}, {"HHH1", "XX", '1'}, {"1U11", "-X", 'X'},
  };
  // The call passes no bounds, so each case must supply exactly four data and two select
  // characters. The rightmost data character is Data(0): with "HL01", select "10" reads Data(2),
  // an 'L', and gives '0'.
  for (const Case& c : cases) {
    Vec d(c.data), s(c.select);
    EXPECT_EQ(chr(p().Gfn(d.data(), s.data(), kMap)), mappedChr(c.value)) << c.data << " select " << c.select;
  }
}

TEST_F(Gates, Mux8SelectsAHalfByItsFirstSelectBit) {
  struct Case {
    const char* data;    // Data(7 downto 0)
    const char* select;  // dSelect(2 downto 0)
    char value;
  };
  // Trace for "11110000" with "X10": the unknown first bit leaves Data(6) = '1' and Data(2) = '0',
  // which disagree, so 'X'. For "10101010" with "X01", Data(5) and Data(1) are both '1', so '1'.
  const Case cases[] = {
      {"11110000", "100", '1'}, {"11110000", "011", '0'}, {"11110000", "X10", 'X'},
      {"10101010", "X01", '1'}, {"10101010", "X00", '0'}, {"10101010", "XX0", '0'},
      {"10101010", "HL1", '1'}, {"0000000U", "000", 'U'},
  };
  // No bounds are passed here either: eight data characters and three select characters are
  // required.
  for (const Case& c : cases) {
    Vec d(c.data), s(c.select);
    EXPECT_EQ(chr(p().GfA(d.data(), s.data(), kMap)), mappedChr(c.value)) << c.data << " select " << c.select;
  }
}

TEST_F(Gates, MuxOfAnyWidthSelectsByPositionFromTheRight) {
  // Binary selects of every width up to five pick the element at position select + 1 from
  // the right end, through the recursion that halves the data at each select bit.
  for (int width = 1; width <= 5; ++width) {
    const int n = 1 << width;
    std::string data;
    // The index moves by 7, which is 2 modulo 5, so any five neighbours hold all five characters.
    // Width 1 gives "1L" and width 2 gives "HU1L".
    for (int i = 0; i < n; ++i) data += "01HLU"[(i * 7 + width) % 5];
    Vec d(data);
    for (int value = 0; value < n; ++value) {
      std::string select;
      // The highest bit is appended first, so the left end of the select is its most significant
      // bit: value 4 at width 3 becomes "100".
      for (int bit = width - 1; bit >= 0; --bit) select += (value >> bit) & 1 ? '1' : '0';
      Vec s(select);
      // Position value + 1 from the right is string index n - 1 - value. For "HU1L" and value 2
      // that is index 1, the 'U'. The table then strips the strength, as the multiplexer does.
      const char picked = "UX01XX01X"[code(data[std::size_t(n - 1 - value)])];
      EXPECT_EQ(chr(p().GeY(d.data(), d.b(), s.data(), s.b(), kMap)), mappedChr(picked)) << data << " " << select;
    }
  }
  // One unknown select bit merges the two candidates with VitalSame.
  Vec d("0011001111110000");
  struct Case {
    const char* select;
    char value;
  };
  const Case unknown[] = {{"X000", 'X'}, {"000X", '0'}, {"01X1", '1'}, {"1X11", '0'}, {"XXXX", 'X'}};
  // Trace for "01X1": the candidates are the values 7 and 5, at string indexes 8 and 10 of the
  // data, both '1', so the result is '1'. For "X000" the values 8 and 0 hold '1' and '0', which
  // gives 'X'.
  for (const Case& c : unknown) {
    Vec s(c.select);
    EXPECT_EQ(chr(p().GeY(d.data(), d.b(), s.data(), s.b(), kMap)), mappedChr(c.value)) << c.select;
  }
}

TEST_F(Gates, MuxFillsMissingDataWithXAndIgnoresSurplusData) {
  // From position 5 down to 1 the elements are '1', '0', '1', '1', '0'. A three-bit select
  // addresses eight positions, so 6 to 8 have no data.
  Vec five("10110");  // positions 5 downto 1
  Vec s111("111"), s100("100"), s000("000");
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), s111.data(), s111.b(), kMap)), mappedChr('X'));  // position 8
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), s100.data(), s100.b(), kMap)), mappedChr('1'));  // position 5
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), s000.data(), s000.b(), kMap)), mappedChr('0'));  // position 1
  Vec s11("11"), s00("00");  // four positions: the leftmost data element is ignored
  // This shows which end is dropped. Keeping the four rightmost elements leaves "0110", whose
  // position 4 is '0'; dropping the right end instead would leave "1011" and give '1'.
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), s11.data(), s11.b(), kMap)), mappedChr('0'));
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), s00.data(), s00.b(), kMap)), mappedChr('0'));
  Vec none("");
  // With no select element the result is 'X', although data is present, and it still goes through
  // the map.
  EXPECT_EQ(chr(p().GeY(five.data(), five.b(), none.data(), none.b(), kMap)), mappedChr('X'));
  // Positions count from the right end for ascending bounds too: select '1' is position 2, the
  // left '0'.
  Vec ascending("01", Zelk::Ascending), s1("1");
  EXPECT_EQ(chr(p().GeY(ascending.data(), ascending.b(), s1.data(), s1.b(), kMap)), mappedChr('0'));
}

TEST_F(Gates, MuxRefusesASelectWhoseDataCountIsNoInteger) {
  Vec data("10");
  // 31 select bits would need 2 ** 31 = 2147483648 data elements, one more than the largest 32-bit
  // signed integer.
  Vec wide(std::string(31, '0'));
  // Starts as the code of 'U', so the mapped 'X' expected below can only come from the call's
  // return value.
  unsigned char value = 0;
  const auto reports = reportsOf([&] { value = p().GeY(data.data(), data.b(), wide.data(), wide.b(), kMap); });
  EXPECT_EQ(chr(value), mappedChr('X'));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].severity, kError);
}

// ---- Decoders ---------------------------------------------------------------------------------

TEST_F(Gates, FixedDecodersUnderEnable) {
  // A case is routed by the length of its outputs, which must therefore be 2 ** (length of data).
  struct Case {
    const char* data;
    char enable;
    const char* outputs;  // highest index first, before the map
  };
  const Case cases[] = {
      {"1", '1', "10"},         {"0", '1', "01"},         {"1", '0', "00"},         {"1", 'X', "X0"},
      {"H", 'H', "10"},         {"10", '1', "0100"},      {"01", 'X', "00X0"},      {"X1", '1', "X0X0"},
      {"101", '1', "00100000"}, {"101", '0', "00000000"}, {"101", 'X', "00X00000"}, {"111", 'L', "00000000"},
  };
  for (const Case& c : cases) {
    Vec d(c.data);
    const unsigned char e = code(c.enable);
    const unsigned char* out = nullptr;
    // Two, four or eight outputs pick the decoder. These calls return no bounds, so n is also the
    // number of elements read back from out.
    const std::size_t n = std::string(c.outputs).size();
    // The one-input decoder takes its data as a single value, the wider ones as a pointer to the
    // first element.
    if (n == 2) out = p().Gh0(d.bytes[0], e, kMap);
    else if (n == 4) out = p().Gha(d.data(), e, kMap);
    else out = p().Ghk(d.data(), e, kMap);
    std::string expected;
    for (char o : std::string(c.outputs)) expected += mappedChr(o);
    // Trace for "X1" under '1': the data value may be 3 or 1, so the outputs 3 and 1 are 'X',
    // which reads "X0X0" with the highest index first.
    EXPECT_EQ(text(out, int32_t(n)), expected) << c.data << " enable " << c.enable;
  }
}

TEST_F(Gates, DecoderOfAnyWidthSetsTheOutputOfTheDataValue) {
  // For one to six inputs and every binary value, the output of that index is '1' and every
  // other '0': index value lies at position 2 ** n - 1 - value.
  const ZelkConstraints expectedBounds[] = {{1, 0, Zelk::Descending}, {3, 0, Zelk::Descending},
                                            {7, 0, Zelk::Descending}};
  for (int width = 1; width <= 6; ++width) {
    const int n = 1 << width;
    for (int value = 0; value < n; ++value) {
      std::string data;
      for (int bit = width - 1; bit >= 0; --bit) data += (value >> bit) & 1 ? '1' : '0';
      Vec d(data);
      // Filled in by the decoder with the bounds of its result, since the width is not fixed by
      // the function.
      ZelkConstraints rb;
      const unsigned char* out = p().GgQ(&rb, d.data(), d.b(), code('1'), kMap);
      // Must stop the test on a mismatch, because the comparison below reads n elements from out.
      ASSERT_EQ(rb.length(), n) << data;
      std::string expected(std::size_t(n), mappedChr('0'));
      // Example: width 2 and value 1 give position 4 - 1 - 1 = 2, so the outputs read "0010"
      // before the map.
      expected[std::size_t(n - 1 - value)] = mappedChr('1');
      EXPECT_EQ(text(out, n), expected) << data;
      // expectedBounds has entries for the widths 1 to 3; wider results are checked by length and
      // contents.
      if (width <= 3) {
        EXPECT_EQ(rb.left(), expectedBounds[width - 1].left());
        EXPECT_EQ(rb.direction(), Zelk::Descending);
      }
    }
  }
}

TEST_F(Gates, DecoderOfFourInputsPutsTheHalfUnderAOneFirst) {
  Vec d("1X01");  // an unknown bit 2: the outputs 13 and 9 are 'X'
  ZelkConstraints rb;
  const unsigned char* out = p().GgQ(&rb, d.data(), d.b(), code('1'), kMap);
  ASSERT_EQ(rb.length(), 16);
  std::string expected(16, mappedChr('0'));
  // The highest index comes first, so output 13 is at position 2 and output 9 at position 6.
  expected[15 - 13] = expected[15 - 9] = mappedChr('X');
  EXPECT_EQ(text(out, 16), expected);
  // Data of all ones would set output 15 if enabled, so an all '0' result shows that Enable '0'
  // reaches both halves.
  Vec off("1111");
  out = p().GgQ(&rb, off.data(), off.b(), code('0'), kMap);
  EXPECT_EQ(text(out, 16), std::string(16, mappedChr('0')));
}

TEST_F(Gates, DecoderOfNothingOrOfTooManyInputsIsX) {
  Vec none("");
  ZelkConstraints rb;
  const unsigned char* out = p().GgQ(&rb, none.data(), none.b(), code('1'), kMap);
  // This 'X' is not mapped: through kMap it would read '-'. The multiplexer differs, as its 'X'
  // for an empty select is mapped.
  EXPECT_EQ(text(out, rb.length()), "X");
  EXPECT_EQ(rb.left(), 0);
  EXPECT_EQ(rb.right(), 0);
  EXPECT_EQ(rb.direction(), Zelk::Ascending);

  // 31 inputs would need 2 ** 31 outputs, which is beyond a 32-bit signed integer. The call must
  // report one error and again return a single unmapped 'X'.
  Vec wide(std::string(31, '1'));
  const auto reports = reportsOf([&] { out = p().GgQ(&rb, wide.data(), wide.b(), code('1'), kMap); });
  EXPECT_EQ(text(out, rb.length()), "X");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].severity, kError);
}

// ---- VitalResolve -----------------------------------------------------------------------------

class Resolve : public SignalDesign {};

TEST_F(Resolve, DrivesTheResolutionOfTheVectorWithZeroDelay) {
  // The value q is compared directly, because this procedure takes no map. Strength is kept: 'Z'
  // with 'H' stays 'H', 'L' against 'H' gives 'W', and a strong '0' overrides 'L'.
  struct Case {
    const char* data;
    char q;
  };
  const Case cases[] = {{"1", '1'}, {"10", 'X'}, {"ZH", 'H'}, {"LZH", 'W'}, {"0L", '0'}, {"", 'Z'}};
  for (const Case& c : cases) {
    // Each case builds its own signals, process and driver, so the simulator and the fixture's
    // signal list are emptied first.
    sim().clearForTests();
    signals.clear();
    // For the empty case the signal itself still gets one element, '0'; the emptiness comes from
    // the view passed with it.
    Zelk__s1* data = vector("data", std::string(c.data).empty() ? "0" : c.data);
    // 0 downto 1 is a null range, so the procedure sees no drivers and must give 'Z', not the '0'
    // stored in the signal.
    const ZelkConstraints view = std::string(c.data).empty() ? ZelkConstraints(0, 1, Zelk::Descending)
                                                             : *data->constraints();
    // Starts as code 0, 'U', which no case expects, so a missing assignment shows.
    Zelk__s1 q("q", ZelkStdLogic::Std_ulogic, &top, Zelk::Internal, ZelkSA::charToMem(0));
    Zelk__s2* driver = nullptr;
    auto* proc = process(":resolve", [&](testdesign::Proc& self) {
      // The counter restricts the call to the first time the process runs; later resumptions do
      // nothing.
      if (self.resumeState++ == 0) prim().GjS(&self, &q, 0, 0, driver, data, 0, 0, &view);
    });
    // The process body captures driver by reference and reads it when it runs, so it must be set
    // before runFor.
    driver = proc->drive(q);
    sim().runFor(1 * testdesign::ns);
    EXPECT_EQ(chr(q.value()[0]), c.q) << "\"" << c.data << "\"";
  }
}

}  // namespace

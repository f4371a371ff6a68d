// VPKG: the conversions, the memory checks and the attribute messages, with their exact texts,
// and the arguments outside their limits (null vectors, wide vectors, ranges outside the word).
#include <climits>

#include "vpkg_test.h"

using namespace vpkgtest;

namespace {

// Calls the VPKG routines directly and compares their results, result bounds and printed reports
// with exact expected values. All tests share one package object, which SetUp builds on first use
// and nothing here deletes. Vectors and strings are passed as a data pointer plus bounds, so the
// same characters can mean different things under another direction. Routines that report are run
// inside reportsOf, which turns the captured standard output into severity and text pairs.
class VpkgFunctions : public ::testing::Test {
 protected:
  void SetUp() override { vpkg(); }
  Pelkor_vpkg& p() { return vpkg(); }
  // The routine fills rb with the bounds of its result, and the copy takes its length from them
  // rather than from a terminator. The bounds are kept in lastBounds so that a test can check them
  // after the call.
  std::string toString(const Vec& v) {
    ZelkConstraints rb;
    const char* s = p().G1Lq(&rb, v.bytes.data(), v.b());
    lastBounds = rb;
    return std::string(s, std::size_t(rb.length()));
  }
  // Copying by length matters more here than in toString, since a hex result may hold NUL
  // characters that would otherwise cut it short.
  std::string toHex(const Vec& v, int32_t n) {
    ZelkConstraints rb;
    const char* s = p().G1Ly(&rb, v.bytes.data(), v.b(), n);
    lastBounds = rb;
    return std::string(s, std::size_t(rb.length()));
  }
  ZelkConstraints lastBounds;
};

const std::string kUnknownHex = "WARNING: Unknown Hex digit in INIT: ";

// The weight of a bit follows its index, not its place in the text. "0101" descending has ones at
// indices 2 and 0, giving 4 + 1 = 5; ascending, they are at 1 and 3, giving 2 + 8 = 10. Only '1'
// adds to the sum: 'H' in "01H1" counts as 0.
TEST_F(VpkgFunctions, VectorToIntegerTakesTheHigherIndexAsMoreSignificant) {
  struct Case {
    const char* bits;
    int32_t direction;
    int32_t value;
  };
  const Case cases[] = {
      {"0101", Zelk::Descending, 5}, {"0101", Zelk::Ascending, 10}, {"01H1", Zelk::Descending, 5},
      {"UUUU", Zelk::Descending, 0}, {"", Zelk::Descending, 0},  // a null vector scans nothing
  };
  for (const Case& c : cases) {
    Vec v(c.bits, c.direction);
    EXPECT_EQ(p().G1Lc(v.data(), v.b()), c.value) << c.bits;
  }
  // The doubling wraps around in 32 bits.
  Vec bit31("1" + std::string(31, '0')), bit32("1" + std::string(32, '0'));
  // With 32 elements the leading one lands on the sign bit; with 33 it is shifted out altogether
  // and 0 remains.
  EXPECT_EQ(p().G1Lc(bit31.data(), bit31.b()), INT32_MIN);
  EXPECT_EQ(p().G1Lc(bit32.data(), bit32.b()), 0);
  // Forty ones keep only their low 32 bits, all set, which is -1 as a signed number.
  Vec ones(std::string(40, '1'));
  EXPECT_EQ(p().G1Lc(ones.data(), ones.b()), -1);
}

// Each character becomes four bits, with upper and lower case both accepted. A bad digit yields
// XXXX and one report while decoding goes on, so "1G34" still delivers the bits of 1, 3 and 4. The
// order of reports is compared too: "G00H" complains about H before G.
TEST_F(VpkgFunctions, InitStringsDecodeDigitByDigitAndWarnOncePerBadDigit) {
  struct Case {
    const char* init;
    const char* bits;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"12aF", "0001001010101111", {}},
      {"1G34", "0001XXXX00110100", {{1, kUnknownHex + "G"}}},
      {"G00H", "XXXX00000000XXXX", {{1, kUnknownHex + "H"}, {1, kUnknownHex + "G"}}},  // from the right
      {"f0 0", "11110000XXXX0000", {{1, kUnknownHex + " "}}},
  };
  for (const Case& c : cases) {
    ZelkConstraints rb;
    const unsigned char* v = nullptr;
    // The result pointer is assigned inside the captured call and read after it, so the decoded
    // bits and the reports come from the same run.
    const auto reports = reportsOf([&] { v = p().G1KA(&rb, c.init); });
    EXPECT_EQ(text(v, rb.length()), c.bits) << c.init;
    EXPECT_TRUE(rb.left() == 15 && rb.right() == 0 && rb.direction() == Zelk::Descending);
    EXPECT_EQ(reports, c.reports) << c.init;
  }
  ZelkConstraints rb;
  // The eight-digit routine gives 32 bits, 31 downto 0, where the four-digit one gives 15 downto
  // 0.
  const unsigned char* v = p().G1KK(&rb, "1234567f");
  EXPECT_EQ(text(v, rb.length()), "00010010001101000101011001111111");
  EXPECT_TRUE(rb.left() == 31 && rb.right() == 0);
  const auto reports = reportsOf([&] { v = p().G1KK(&rb, "0000000x"); });
  EXPECT_EQ(text(v, rb.length()), std::string(28, '0') + "XXXX");
  EXPECT_EQ(reports, (std::vector<Report>{{1, kUnknownHex + "x"}}));
}

// Anything other than '0' and '1', weak levels included, gives one more than the largest decodable
// value: 16 for four bits, 32 for five. The result therefore can't be confused with a real decode,
// and a caller using it as an index must allow for that extra value.
TEST_F(VpkgFunctions, SmallVectorsDecodeOnlyExactBinary) {
  EXPECT_EQ(p().G1KV(Vec("1010").data()), 10);
  EXPECT_EQ(p().G1KV(Vec("0000").data()), 0);
  EXPECT_EQ(p().G1KV(Vec("10H0").data()), 16);
  EXPECT_EQ(p().G1KV(Vec("UUUU").data()), 16);
  EXPECT_EQ(p().G1L5(Vec("11111").data()), 31);
  EXPECT_EQ(p().G1L5(Vec("00110").data()), 6);
  EXPECT_EQ(p().G1L5(Vec("1111X").data()), 32);
  EXPECT_EQ(p().G1L5(Vec("L0000").data()), 32);
}

// Validity is strict: a weak 'L' is enough to make a vector invalid, although it stands for a low
// level.
TEST_F(VpkgFunctions, ValidityAndTheBinaryString) {
  EXPECT_TRUE(p().G1Li(Vec("0101").data(), Vec("0101").b()));
  Vec weak("01L1"), z("Z"), none("");
  EXPECT_FALSE(p().G1Li(weak.data(), weak.b()));
  EXPECT_FALSE(p().G1Li(z.data(), z.b()));
  EXPECT_TRUE(p().G1Li(none.data(), none.b()));  // a null vector scans nothing

  struct Case {
    const char* bits;
    int32_t direction;
    const char* str;
  };
  // In the string '0', '1' and 'U' keep their character and the other values used here become 'X'.
  // The highest index is written first, so the ascending "01ZU" comes out reversed as "UX10".
  const Case cases[] = {{"01XZ", Zelk::Descending, "01XX"},
                        {"U-HL", Zelk::Descending, "UXXX"},
                        {"01ZU", Zelk::Ascending, "UX10"},
                        {"", Zelk::Descending, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(toString(Vec(c.bits, c.direction)), c.str) << c.bits;
    // The result runs from its length downto 1. For an empty vector that is 0 downto 1, a null
    // range, so the copied string is empty.
    EXPECT_EQ(lastBounds.left(), int32_t(std::string(c.bits).size()));
    EXPECT_EQ(lastBounds.right(), 1);
    EXPECT_EQ(lastBounds.direction(), Zelk::Descending);
  }
}

// The requested length n fixes the size of the result, whatever the vector holds. Nibbles are
// taken from the right, and a short leading one is filled up: "110101" splits into 11 and 0101,
// giving "35". Positions without a nibble stay NUL, as in the four-character result for twelve
// bits.
TEST_F(VpkgFunctions, HexStringPutsTheLeastSignificantDigitLast) {
  struct Case {
    const char* bits;
    int32_t n;
    std::string hex;
  };
  // Expected strings with a NUL are put together as std::string values, since a plain literal
  // would end at the NUL.
  const Case cases[] = {
      {"000100101010", 3, "12a"},
      {"110101", 2, "35"},
      {"000100101010", 4, std::string(1, '\0') + "12a"},
      {"0001X0101010", 3, std::string("1") + '\0' + "a"},  // a nibble that is no number stays NUL
      {"1111", 1, "f"},
      {"", 0, ""},
      {"000100101010", 1, "a"},  // too short a string: only its positions are written
      {"1", 1, "1"},
      {"1111", -2, ""},  // a negative length: a null string (-2 downto 1)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toHex(Vec(c.bits), c.n), c.hex) << c.bits << " " << c.n;
    // The left bound is n itself even when it is negative, so -2 downto 1 is reported unchanged
    // and has length 0.
    EXPECT_EQ(lastBounds.left(), c.n);
    EXPECT_EQ(lastBounds.right(), 1);
  }
  // A vector not indexed (L - 1 downto 0) is read by position.
  EXPECT_EQ(toHex(Vec("00010010", Zelk::Ascending), 2), "12");
}

// ---- Memory checks ------------------------------------------------------------------------------

TEST_F(VpkgFunctions, InvalidAddressReportsAndSetsTheContentsToX) {
  // The memory vector is changed in place, so its contents are checked after the call.
  Vec address("10X1"), memory("0101HL");
  const auto reports = reportsOf([&] { p().G1LF(nullptr, address.data(), address.b(), memory.data(), memory.b()); });
  const std::string expected = "Invalid ADDRESS: 10X1. Memory contents will be set to 'X'.";
  EXPECT_EQ(expected.size(), 58u);
  EXPECT_EQ(reports, (std::vector<Report>{{1, expected}}));
  EXPECT_EQ(memory.str(), "XXXXXX");
  // A weak 'H' in the address is shown as 'X', because the text follows the binary string
  // conversion. An empty memory has nothing to overwrite, yet the report is still made.
  Vec weak("H0"), empty("");
  const auto more = reportsOf([&] { p().G1LF(nullptr, weak.data(), weak.b(), empty.data(), empty.b()); });
  EXPECT_EQ(more, (std::vector<Report>{{1, "Invalid ADDRESS: X0. Memory contents will be set to 'X'."}}));
}

// An address times its width gives the first bit of a range. Address 1 of width 8 covers bits 8 to
// 15 and address 0 of width 16 covers 0 to 15, so they share 8 to 15: bits 0 to 7 seen from A and
// 8 to 15 seen from B. In the last case INT32_MAX * 2 wraps to -2, so A covers -2 to -1 and misses
// bit 2.
TEST_F(VpkgFunctions, OverlapOfTwoAddressedBitRanges) {
  struct Case {
    int32_t addressA, addressB, widthA, widthB;
    bool overlap;
    int32_t lsb, msb, lsbA, msbA, lsbB, msbB;
  };
  const Case cases[] = {
      {1, 0, 8, 16, true, 8, 15, 0, 7, 8, 15},
      {0, 1, 9, 8, true, 8, 8, 8, 8, 0, 0},
      {3, 3, 4, 4, true, 12, 15, 0, 3, 0, 3},
      {0, 1, 8, 8, false, -7, -7, -7, -7, -7, -7},         // the six keep their values
      {INT32_MAX, 2, 2, 1, false, -7, -7, -7, -7, -7, -7},  // the products wrap around
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected answer, so a call that left it unwritten
    // would fail.
    bool overlap = !c.overlap;
    // The value -7 is not among the expected positions of an overlap, so it shows whether the six
    // outputs were left alone.
    int32_t o[6] = {-7, -7, -7, -7, -7, -7};
    p().G1M5(nullptr, c.addressA, c.addressB, c.widthA, c.widthB, overlap, o[0], o[1], o[2], o[3], o[4], o[5]);
    EXPECT_EQ(overlap, c.overlap);
    EXPECT_EQ(std::vector<int32_t>(o, o + 6), (std::vector<int32_t>{c.lsb, c.msb, c.lsbA, c.msbA, c.lsbB, c.msbB}))
        << c.addressA << " " << c.addressB << " " << c.widthA << " " << c.widthB;
  }
}

// A "write" sets the given bits to 'X' and reports, while a "read" only reports. The kind is
// matched with its case, so "Write" and "READ" do nothing.
TEST_F(VpkgFunctions, WriteAndReadCollisions) {
  const std::string writeText =
      "WRITE COLLISION detected at PORTA in instance ram0. Contents of address 0101 will be wholly or "
      "partially set to 'X'.";
  const std::string readText =
      "Attempting to read some or all of contents of address 0101 from PORTB while writing from PORTA in instance "
      "ram0";
  struct Case {
    const char* kind;
    int32_t lowest, highest;
    const char* after;
    std::vector<Report> reports;
  };
  // Bit 7 is the leftmost character, so 4 to 7 marks the first four. Limits are cut to the word:
  // -3 to 2 marks bits 0 to 2. With lowest above highest no bit is marked, but the report is still
  // made.
  const Case cases[] = {
      {"write", 4, 7, "XXXX0000", {{1, writeText}}},
      {"write", 7, 4, "00000000", {{1, writeText}}},
      {"write", 4, 12, "XXXX0000", {{1, writeText}}},  // kept within the data word
      {"write", -3, 2, "00000XXX", {{1, writeText}}},
      {"read", 4, 7, "00000000", {{1, readText}}},
      {"Write", 4, 7, "00000000", {}},
      {"READ", 4, 7, "00000000", {}},
  };
  for (const Case& c : cases) {
    Vec address("0101"), data("00000000");
    Str kind(c.kind), writePort("PORTA"), readPort("PORTB"), instance("ram0");
    const auto reports = reportsOf([&] {
      p().G1Mr(nullptr, address.data(), address.b(), c.lowest, c.highest, kind.c(), kind.b(), writePort.c(),
               writePort.b(), readPort.c(), readPort.b(), instance.c(), instance.b(), data.data(), data.b());
    });
    EXPECT_EQ(data.str(), c.after) << c.kind << " " << c.lowest << " " << c.highest;
    EXPECT_EQ(reports, c.reports) << c.kind;
  }
}

TEST_F(VpkgFunctions, DualPortCollisionReport) {
  struct Case {
    unsigned char kind;
    const char* a;
    const char* b;
    std::string tail;
  };
  // The two read kinds print only the address of the reading port; the double write prints both.
  // Digits follow the width of each vector: ten bits "1011000011" split into 10, 1100 and 0011 for
  // 2c3, eight bits give 0f with its leading zero, and one bit gives 1.
  const Case cases[] = {
      {Pelkor_vpkg::read_a_write_b, "1011000011", "0",
       " A read was performed on address 2c3 (hex) of port A while a write was requested to the same address on "
       "Port B  The write will be successful however the read value is unknown until the next CLKA cycle  "},
      {Pelkor_vpkg::read_b_write_a, "1", "00001111",
       " A read was performed on address 0f (hex) of port B while a write was requested to the same address on "
       "Port A  The write will be successful however the read value is unknown until the next CLKB cycle  "},
      {Pelkor_vpkg::write_a_write_b, "00001111", "1",
       " A write was requested to the same address simultaneously at both Port A and Port B of the RAM. The "
       "contents written to the RAM at address location 0f (hex) of Port A and address location 1 (hex) of Port B "
       "are unknown. "},
  };
  for (const Case& c : cases) {
    Vec a(c.a), b(c.b);
    Str t1("Memory Collision Error on RAMB16"), t2(":ram0"), t3("top/mem");
    const auto reports = reportsOf([&] {
      p().G1Qm(nullptr, t1.c(), t1.b(), t2.c(), t2.b(), t3.c(), t3.b(), c.kind, a.data(), a.b(), b.data(), b.b(), 2);
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, 2);
    const std::string& m = reports[0].text;
    // The simulation time after this prefix is not compared; only the text before it, the unit and
    // the tail are fixed.
    const std::string head = "Memory Collision Error on RAMB16:ram0: top/mem at simulation time ";
    EXPECT_EQ(m.substr(0, head.size()), head);
    const std::size_t feed = m.find('\n');
    // Stops the test if there is no line feed, since the positions computed below depend on it.
    ASSERT_NE(feed, std::string::npos);
    EXPECT_EQ(m.find('\n', feed + 1), std::string::npos);  // exactly one line feed
    EXPECT_EQ(m.substr(feed - 4, 4), " ns.");
    EXPECT_EQ(m.substr(feed + 1), c.tail);
  }
}

// ---- Attribute messages and the resolution check ----------------------------------------------------

// What TEXTIO writes for a value.
template <typename F>
std::string written(F&& write) {
  // The write allocates the line's text, so the characters are copied out before deallocate
  // releases them.
  ZelkAccessVar line("l", &StdTextio->Line);
  write(line);
  std::string s(line.all()->getRawData(), std::size_t(line.all()->length()));
  line.deallocate();
  return s;
}

// The message is header, attribute, element, instance, value and suffix, then a line feed, the
// legal values, the suffix again and the closing. The suffix thus follows both values: 5 and -7
// with " ns" give "5 ns" and "-7 ns". The last argument is the severity, which does not depend on
// the header.
TEST_F(VpkgFunctions, AttributeMessagesInTheirFiveKinds) {
  Str header(""), attribute("INIT"), element("RAM"), instance("top/u1"), suffix(""), line2("Legal values are "),
      second("0 to 7"), closing(" only."), value("0000");
  const std::string first = " The attribute INIT on RAM instance top/u1 is set to  ";
  // A failed EXPECT does not stop the test, so an empty list gives a blank Report instead of an
  // access past its end.
  auto one = [&](auto&& call) {
    const auto reports = reportsOf(call);
    EXPECT_EQ(reports.size(), 1u);
    return reports.empty() ? Report{} : reports[0];
  };
  EXPECT_EQ(one([&] {
              p().G1MY(nullptr, header.c(), header.b(), attribute.c(), attribute.b(), element.c(), element.b(),
                       instance.c(), instance.b(), value.c(), value.b(), suffix.c(), suffix.b(), line2.c(), line2.b(),
                       second.c(), second.b(), closing.c(), closing.b(), 2);
            }),
            (Report{2, first + "0000.\nLegal values are 0 to 7 only."}));

  Str ns(" ns"), head("Warning:");
  EXPECT_EQ(one([&] {
              p().G1Nt(nullptr, head.c(), head.b(), attribute.c(), attribute.b(), element.c(), element.b(),
                       instance.c(), instance.b(), 5, ns.c(), ns.b(), line2.c(), line2.b(), -7, closing.c(),
                       closing.b(), 1);
            }),
            (Report{1, "Warning:" + first + "5 ns.\nLegal values are -7 ns only."}));

  // The expected text of the boolean comes from TEXTIO itself, so this checks that the message
  // uses the same form, not what that form is.
  const std::string boolean = written([](ZelkAccessVar& l) { StdTextio->Write3(nullptr, l, 1, 0, 0); });
  EXPECT_EQ(one([&] {
              p().G1NY(nullptr, header.c(), header.b(), attribute.c(), attribute.b(), element.c(), element.b(),
                       instance.c(), instance.b(), 1, suffix.c(), suffix.b(), line2.c(), line2.b(), second.c(),
                       second.b(), closing.c(), closing.b(), 3);
            }),
            (Report{3, first + boolean + ".\nLegal values are 0 to 7 only."}));

  EXPECT_EQ(one([&] {
              p().G1Pu(nullptr, header.c(), header.b(), attribute.c(), attribute.b(), element.c(), element.b(),
                       instance.c(), instance.b(), 12, ns.c(), ns.b(), line2.c(), line2.b(), second.c(), second.b(),
                       closing.c(), closing.b(), 0);
            }),
            (Report{0, first + "12 ns.\nLegal values are 0 to 7 ns only."}));

  // As with the boolean, the digits and exponent of 2.5 are whatever TEXTIO writes for it.
  const std::string real = written([](ZelkAccessVar& l) { StdTextio->Write6(nullptr, l, 2.5, 0, 0, 0); });
  EXPECT_EQ(one([&] {
              p().G1Q0(nullptr, header.c(), header.b(), attribute.c(), attribute.b(), element.c(), element.b(),
                       instance.c(), instance.b(), 2.5, suffix.c(), suffix.b(), line2.c(), line2.b(), second.c(),
                       second.b(), closing.c(), closing.b(), 2);
            }),
            (Report{2, first + real + ".\nLegal values are 0 to 7 only."}));
}

TEST_F(VpkgFunctions, ResolutionCheckNeverReports) {
  Str name("RAMB16");
  // reportsOf recognises only text marked as a report, so an empty list means no report was
  // printed, not that there was no output at all.
  EXPECT_TRUE(reportsOf([&] { p().G1Qs(nullptr, name.c(), name.b()); }).empty());
}

}  // namespace

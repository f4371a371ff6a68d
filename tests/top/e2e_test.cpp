// End-to-end runs of the test bench through the executable: stimulus files written into the
// scratch directory, a small Tcl script on standard input, and checks on what the top level reads
// back from the VCCAUX status register (vccaux = DO(15 downto 6), alarm = ALM(2)).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "run_exe.h"

namespace {

constexpr const char* kStimulus = "vccaux_alarm.txt";

// A stimulus file with TEMP 25 C and VCCINT 1 V; `vccaux` lists (time in ns, VCCAUX in volts).
std::string stimulus(const std::vector<std::pair<int, std::string>>& vccaux) {
  std::string text = "// VCCAUX steps\nTIME TEMP VCCINT VCCAUX\n";
  for (const auto& [time, volts] : vccaux) text += std::to_string(time) + " 25.0 1.0 " + volts + "\n";
  return text;
}

// Tcl: runs to `first`, then `count` - 1 more times by one sequence period (20.8 us: VCCAUX is
// converted once per sequence), and after each run prints "READ <dobus> <vccaux> <alarm>".
std::string sampler(const std::string& first, int count) {
  std::string script = "run " + first + "\n";
  const std::string read =
      "puts \"READ [value /tavrin_test/UUT/dobus] [value /tavrin_test/vccaux] [value /tavrin_test/alarm]\"\n";
  script += read;
  for (int i = 1; i < count; ++i) script += "run 20800 ns\n" + read;
  return script + "quit\n";
}

struct Reading {
  std::string dobus, vccaux, alarm;
};

std::vector<Reading> readings(const std::string& out) {
  std::vector<Reading> r;
  for (const std::string& l : lines(out)) {
    if (l.rfind("READ ", 0) != 0) continue;
    char d[64] = {}, v[64] = {}, a[64] = {};
    if (std::sscanf(l.c_str(), "READ %63s %63s %63s", d, v, a) == 3) r.push_back({d, v, a});
  }
  return r;
}

std::string bits(uint32_t value, int width) {
  std::string s;
  for (int i = width - 1; i >= 0; --i) s += ((value >> i) & 1) ? '1' : '0';
  return s;
}

class E2eTest : public ExeTest {};

// The first end of sequence (about 21.6 us) carries the VCCAUX conversion: code = V * 65536 / 3
// truncated (a fraction above 0.9999 goes up), clipped at FFFFh; vccaux shows its upper ten bits.
TEST_F(E2eTest, VccauxCodeReadBackForConstantVoltages) {
  struct Case {
    const char* volts;
    uint32_t code;
  };
  const Case cases[] = {
      {"0.0", 0x0000},
      {"1.0", 0x5555},                 // 21845.33
      {"1.5", 0x8000},                 // exactly 32768
      {"2.5", 0xD555},                 // 54613.33
      {"2.8", 0xEEEE},                 // 61166.93
      {"1.8310546875", 40000},         // exactly 40000
      {"1.831100463409", 40001},       // 40000.99999: a fraction above .9999 goes up one
      {"1.831095886230", 40000},       // 40000.9: truncated
      {"3.0", 0xFFFF},                 // 65536, clipped
      {"3.2", 0xFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    writeFile(path(kStimulus), stimulus({{0, c.volts}}));
    ExeResult r = run({}, sampler("25 us", 1));
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    std::vector<Reading> got = readings(r.out);
    ASSERT_EQ(got.size(), 1u) << r.out;
    EXPECT_EQ(got[0].dobus, bits(c.code, 16));
    EXPECT_EQ(got[0].vccaux, bits(c.code >> 6, 10));
    EXPECT_EQ(r.err, "");
  }
}

// VCCAUX conversions start about 17 us + k * 20.8 us; each step below is in place before the next
// one and read back at the end of that sequence. The alarm rises above 2.625 V (E000h), clears
// inside the window, rises below about 2.375 V (CAAAh) and clears again.
TEST_F(E2eTest, AlarmRisesOutsideTheWindowAndFallsInside) {
  writeFile(path(kStimulus), stimulus({{0, "2.5"}, {25000, "2.63"}, {45000, "2.6"}, {66000, "2.37"},
                                       {87000, "2.4"}}));
  ExeResult r = run({}, sampler("23 us", 5));
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  std::vector<Reading> got = readings(r.out);
  ASSERT_EQ(got.size(), 5u) << r.out;
  const char* alarm[] = {"0", "1", "0", "1", "0"};
  const uint32_t code[] = {0xD555, 57453, 0xDDDD, 51773, 0xCCCC};  // V * 65536 / 3
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].alarm, alarm[i]);
    EXPECT_EQ(got[i].vccaux, bits(code[i] >> 6, 10));
  }
}

// Without the stimulus file the model warns once and the ADC never converts: vccaux stays 0.
TEST_F(E2eTest, MissingStimulusFileWarnsAndNothingIsConverted) {
  std::filesystem::remove(path(kStimulus));
  ExeResult r = run({}, sampler("30 us", 2));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(contains(r.out,
                       "*** Warning: The analog data file for TAVRIN was not found. Use the SIM_MONITOR_FILE generic "
                       "to specify the input analog data file name or use default name: design.txt."))
      << r.out;
  EXPECT_FALSE(contains(r.out, "Analog Data File Format")) << "no help text for a missing file";
  std::vector<Reading> got = readings(r.out);
  ASSERT_EQ(got.size(), 2u) << r.out;
  for (const Reading& g : got) {
    EXPECT_EQ(g.vccaux, "0000000000");
    EXPECT_EQ(g.alarm, "0");
  }
}

// A header item longer than 12 characters and a column naming no channel: the format help and the
// channel error are reported, the run goes on to the end (stop level none), and the columns that
// do name a channel still drive it.
TEST_F(E2eTest, MalformedHeadersAreReportedAndTheRunGoesOn) {
  struct Case {
    const char* header;
    const char* extra;  // message that only this header gives
  };
  const Case cases[] = {
      {"TIME TEMP VCCINT VCCAUXABCDEFGHIJ VCCAUX",
       "Item \"VCCAUXABCDEFGHIJ\" is longer than the 12 characters it is read into"},
      {"TIME TEMP VCCINT FOO VCCAUX", "Column 4 (FOO) of the input file for TAVRIN names no channel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    writeFile(path(kStimulus), std::string(c.header) + "\n0 25.0 1.0 2.8 2.5\n");
    ExeResult r = run({"-stop-level", "none"}, sampler("25 us", 1));
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.signal, 0);
    EXPECT_TRUE(contains(r.out, c.extra)) << r.out;
    EXPECT_TRUE(contains(r.out, "***** TAVRIN Simulation Analog Data File Format ******")) << r.out;
    EXPECT_TRUE(contains(r.out,
                         "** Failure: 0 fs+0 /tavrin_test/UUT/my_tavrin/:READFILE_P: Analog Data File Error : No "
                         "valid channel name in the input file for TAVRIN."))
        << r.out;
    std::vector<Reading> got = readings(r.out);
    ASSERT_EQ(got.size(), 1u) << r.out;
    EXPECT_EQ(got[0].dobus, bits(0xD555, 16)) << "the VCCAUX column (2.5 V) still converts";
  }
}

}  // namespace

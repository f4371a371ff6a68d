// The checks of register writes through the TAVRIN model's register port: each write of the
// table, on a model with the given register contents, reports exactly the messages listed.
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

// Drives a table of single register writes through the simulated model, one parameterized test per
// row. Each row's register contents are merged into the fixture's map before the model is built,
// because building turns that map into the model's generics. One write is then placed around the
// third clock edge, and the reports captured from standard output are compared with the row's
// list, followed by the stored register. Rows share no state, since each test gets a fresh
// fixture.
struct Case {
  const char* name;
  std::map<int, uint32_t> init;  // registers that differ from the top level's
  // Must lie in 40h to 57h: the final register comparison subtracts 40h to index the register
  // storage and does no range check.
  int address;
  uint32_t data;
  // Listed in the order the model emits them, since the vectors are compared element by element;
  // an empty list demands silence.
  std::vector<std::pair<const char*, std::string>> reports;  // severity, text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Compared character for character, so spelling and double spaces must match the model's output.
// The 48h value shown is the fixture's default 0401h; 49h is 0001h from the rows that use this
// text. It must be defined before the table, which copies it during initialization.
const std::string kSequenceRegisters =
    " Invalid Input Warning : The Control Regiter 48h and 49h are 0000010000000001 and  0000000000000001. Those "
    "registers should be set to 0000h in single channel mode and averaging enabled.";

// Rows that leave 41h alone run with 20C7h, whose bits 13:12 are "10"; 3000h makes them "11", the
// single channel mode. Boundaries come in pairs: for 42h, 0700h puts 7 in bits 15:8 and is
// reported, while 0800h gives 8 and passes.
const Case kCases[] = {
    {"DividerAndLowBits",
     {},
     0x42,
     0x0003,
     {{"Error",
       " Invalid Input Error : The DI bit[1:0] 11  at DADDR 1000010 of TAVRIN is invalid. These must be set to 00."},
      {"Failure",
       " Invalid Input Error : The DI bit[15:8] 00000000  at DADDR 1000010 of TAVRIN is invalid. Bit[15:8] of "
       "Control Register 42h is the ADC Clock divider and must be equal or greater than 8."}}},
    {"DividerEight", {}, 0x42, 0x0800, {}},
    {"DividerSeven",
     {},
     0x42,
     0x0700,
     {{"Failure",
       " Invalid Input Error : The DI bit[15:8] 00000111  at DADDR 1000010 of TAVRIN is invalid. Bit[15:8] of "
       "Control Register 42h is the ADC Clock divider and must be equal or greater than 8."}}},
    {"ReservedRegister",
     {},
     0x44,
     0x8001,
     {{"Error",
       " Invalid Input Error : The DI value 1000000000000001  at DADDR 1000100 of TAVRIN is invalid. These must be "
       "set to 0000."}}},
    {"ReservedRegisterZero", {}, 0x43, 0x0000, {}},
    {"InvalidChannel",
     {},
     0x40,
     0x0006,
     {{"Warning", " Invalid Input Warning : The DI bit[4:0] at DADDR 1000000 is  00110, which is invalid analog channel."}}},
    {"CalibrationChannel", {}, 0x40, 0x0009, {}},
    {"ExternalChannel", {}, 0x40, 0x0003, {}},
    {"LongAcquisitionOnInternalChannel",
     {{0x41, 0x3000}},
     0x40,
     0x0100,
     {{"Warning",
       " Invalid Input Warning : The DI value is 0000000100000000 at DADDR 1000000. Bit[8] of DI must be set to 0. "
       "Long acquistion mode is only allowed for external channels."}}},
    {"LongAcquisitionOnExternalChannel", {{0x41, 0x3000}}, 0x40, 0x0103, {}},
    {"EventModeOnInternalChannel",
     {{0x41, 0x3000}},
     0x40,
     0x0200,
     {{"Warning",
       " Invalid Input Warning : The DI value is 0000001000000000 at DADDR 1000000. Bit[9] of DI must be set to 0. "
       "Event mode timing can only be used with external channels."}}},
    {"AveragingWithOneSequenceRegister", {{0x41, 0x3000}}, 0x40, 0x1000, {}},
    {"AveragingWithBothSequenceRegisters",
     {{0x41, 0x3000}, {0x49, 0x0001}},
     0x40,
     0x1000,
     {{"Warning", kSequenceRegisters}}},
    {"SingleChannelModeOverInternalChannelFlags",
     {{0x40, 0x0300}},
     0x41,
     0x3000,
     {{"Warning",
       " Invalid Input Warning : The Control Regiter 40h value is 0000001100000000. Bit[8] of Control Regiter 40h "
       "must be set to 0. Long acquistion mode is only allowed for external channels."},
      {"Warning",
       " Invalid Input Warning : The Control Regiter 40h value is 0000001100000000. Bit[9] of Control Regiter 40h "
       "must be set to 0. Event mode timing can only be used with external channels."}}},
    {"SingleChannelModeOverExternalChannel", {{0x40, 0x0303}}, 0x41, 0x3000, {}},
    {"SequenceModeWithLongAcquisitionRegister",
     {{0x4E, 0x1001}},
     0x41,
     0x2000,
     {{"Warning",
       " Invalid Input Warning : The Control Regiter 4Eh is 0001000000000001. Bit[15:12] and bit[10:0] of this "
       "register must be set to 0. Long acquistion mode is only allowed for external channels."}}},
    {"SequenceModeWithLowLongAcquisitionBits", {{0x4E, 0x0001}}, 0x41, 0x2000, {}},
    {"SingleChannelModeWithAveraging",
     {{0x40, 0x1000}, {0x49, 0x0001}},
     0x41,
     0x3000,
     {{"Warning", kSequenceRegisters}}},
};

class WriteCheckTest : public BenchTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WriteCheckTest, ReportsExactlyItsMessages) {
  const Case& c = GetParam();
  // Assignment replaces a default or adds a register, leaving the other defaults in place.
  for (const auto& [address, value] : c.init) init[address] = value;
  elaborate();
  write(3, c.address, c.data);
  // Edge 3 is at 50 ns and edge 4 at 70 ns; DEN is high only from 45 to 55 ns, so exactly one
  // transfer is sampled.
  run(edge(4));
  std::vector<Report> want;
  for (const auto& [severity, text] : c.reports)
    want.push_back({severity, ZelkFormatTime(edge(3)), "/my_tavrin/:DRPORT_DO_OUT_P", text});
  EXPECT_EQ(reportsOf(":DRPORT_DO_OUT_P"), want);
  // The checks only report: the register holds what was written.
  EXPECT_EQ(reg(c.address), hex16(c.data));
}

// The row name becomes the test name's suffix, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Writes, WriteCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

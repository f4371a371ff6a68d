// The TAVRIN model's register port on the whole model: reads and writes through DEN, DWE,
// DADDR and DI, with DRDY and DO three DCLK edges later.
#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
namespace bench {
namespace {

using Events = std::vector<Monitor::Event>;

class RegisterPortTest : public BenchTest {
 protected:
  std::vector<Report> portReports() const {
    std::vector<Report> r;
    // std_logic_arith's metavalue warning comes once per program, whichever test meets it first.
    for (const Report& x : reportsOf(":DRPORT_DO_OUT_P"))
      if (x.text.rfind("There is an", 0) != 0) r.push_back(x);
    return r;
  }
  static Report warning(int k, const std::string& text) { return {"Warning", ZelkFormatTime(edge(k)), path(), text}; }
  static Report error(int k, const std::string& text) { return {"Error", ZelkFormatTime(edge(k)), path(), text}; }
  static std::string path() { return "/my_tavrin/:DRPORT_DO_OUT_P"; }
  static std::string undefinedAddress(const std::string& daddr) {
    return " Invalid Input Warning : The DADDR " + daddr + "  is not defined. The data in this location is invalid.";
  }
};

// Reads of control, status and undefined registers, one every fourth edge. The multiplexer
// decides with the address latched before, so reading 57h (0000h) right after the undefined
// 58h still gives sixteen 'X', as does 0Dh after 27h.
TEST_F(RegisterPortTest, ReadsPresentTheRegisterThreeEdgesLater) {
  struct Row {
    int address;
    std::string value;
    bool undefined;
  };
  const std::string X16(16, 'X');
  const Row rows[] = {
      {0x42, hex16(0x0A00), false}, {0x41, hex16(0x20C7), false}, {0x48, hex16(0x0401), false},
      {0x56, hex16(0xCAAA), false}, {0x58, X16, true},             {0x57, X16, false},
      {0x24, hex16(0xFFFF), false}, {0x27, X16, true},             {0x0D, X16, true},
      {0x7F, X16, true},
  };
  elaborate();
  Samples& drdy = sample(model->DRDY);
  std::vector<Report> want;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const int k = 3 + 4 * int(i);
    read(k, rows[i].address);
    if (rows[i].undefined) want.push_back(warning(k, undefinedAddress(address7(rows[i].address))));
  }
  std::vector<int64_t> drdyRises;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const int k = 3 + 4 * int(i);
    run(edge(k + 3) + 1 * kNs);
    EXPECT_EQ(text(model->DO), rows[i].value) << "address " << std::hex << rows[i].address;
    drdyRises.push_back(edge(k + 3) + 100 * kPs);
  }
  run(edge(3 + 4 * int(std::size(rows))) + 1 * kNs);
  EXPECT_EQ(drdy.timesOf(code('1')), drdyRises);
  // DRDY is one DCLK period wide.
  std::vector<int64_t> falls = drdy.timesOf(code('0'));
  ASSERT_EQ(falls.size(), drdyRises.size() + 1);
  EXPECT_EQ(falls[0], 100 * kPs);  // the port leaves 'U'
  for (std::size_t i = 0; i < drdyRises.size(); ++i) EXPECT_EQ(falls[i + 1], drdyRises[i] + 20 * kNs);
  EXPECT_EQ(portReports(), want);
}

// A write is stored at its DEN edge; its own DRDY shows the value just written, a later read
// returns it, and the register copy follows.
TEST_F(RegisterPortTest, WriteThenRead) {
  elaborate();
  write(3, 0x4A, 0x1234);
  read(7, 0x4A);
  write(11, 0x43, 0x0000);
  run(edge(3) + 1 * kNs);
  EXPECT_EQ(reg(0x4A), hex16(0x1234));
  EXPECT_EQ(text(model->seq_avg_reg1), hex16(0x1234));
  run(edge(6) + 1 * kNs);
  EXPECT_EQ(text(model->DO), hex16(0x1234));
  EXPECT_EQ(text(model->DRDY), "1");
  run(edge(10) + 1 * kNs);
  EXPECT_EQ(text(model->DO), hex16(0x1234));
  run(edge(16));
  EXPECT_EQ(reg(0x43), hex16(0));
  EXPECT_EQ(portReports(), std::vector<Report>{});
}

// A write outside 40h-57h is reported by the index check and skipped: no register changes,
// the undefined address has had its warning first, and the port goes on working.
TEST_F(RegisterPortTest, WritesOutsideTheControlRegistersChangeNothing) {
  elaborate();
  const std::vector<unsigned char> controlBefore(model->dr_sram.value(), model->dr_sram.value() + 24 * 16);
  const std::vector<unsigned char> statusBefore(model->data_reg.value(), model->data_reg.value() + 64 * 16);
  write(3, 0x05, 0xFFFF);
  write(7, 0x60, 0xFFFF);
  read(11, 0x42);
  run(edge(14) + 1 * kNs);
  EXPECT_EQ(std::vector<unsigned char>(model->dr_sram.value(), model->dr_sram.value() + 24 * 16), controlBefore);
  EXPECT_EQ(std::vector<unsigned char>(model->data_reg.value(), model->data_reg.value() + 64 * 16), statusBefore);
  EXPECT_FALSE(sim().fatalHappened());
  EXPECT_EQ(text(model->DO), hex16(0x0A00));
  EXPECT_EQ(portReports(), (std::vector<Report>{error(3, "index 5 out of range 64 to 87"),
                                                warning(7, undefinedAddress("1100000")),
                                                error(7, "index 96 out of range 64 to 87")}));
}

// A write whose DADDR holds a metavalue writes nothing, but its checks test the address of
// the last valid DEN (42h here) and show DADDR with the metavalue as '0'.
TEST_F(RegisterPortTest, WriteWithMetavalueAddressIsCheckedAgainstTheLastValidAddress) {
  elaborate();
  read(3, 0x42);
  transfer(7, "100X010", true, 0x0003);
  run(edge(8));
  EXPECT_EQ(reg(0x42), hex16(0x0A00));
  EXPECT_EQ(portReports(),
            (std::vector<Report>{
                error(7, " Invalid Input Error : The DI bit[1:0] 11  at DADDR 1000010 of TAVRIN is invalid. These must "
                         "be set to 00."),
                {"Failure", ZelkFormatTime(edge(7)), path(),
                 " Invalid Input Error : The DI bit[15:8] 00000000  at DADDR 1000010 of TAVRIN is invalid. Bit[15:8] "
                 "of Control Register 42h is the ADC Clock divider and must be equal or greater than 8."}}));
}

// A write to 41h: seq_reset pulses for one DCLK period when the mode bits 13:12 change,
// seq_en_drp whenever the new mode is not "11".
TEST_F(RegisterPortTest, SequenceModePulses) {
  elaborate();
  Monitor& reset = watch(model->seq_reset);
  Monitor& enable = watch(model->seq_en_drp);
  write(3, 0x41, 0x00C7);   // "10" -> "00"
  write(7, 0x41, 0x00C7);   // "00" again
  write(11, 0x41, 0x30C7);  // "00" -> "11"
  run(edge(14));
  EXPECT_EQ(reset.events, (Events{{edge(3), "1"}, {edge(4), "0"}, {edge(11), "1"}, {edge(12), "0"}}));
  EXPECT_EQ(enable.events, (Events{{edge(3), "1"}, {edge(4), "0"}, {edge(7), "1"}, {edge(8), "0"}}));
}

// DEN held for eight edges starts a transfer every fourth edge; two DEN edges in a row give
// one DRDY, with DO showing the register of the second address.
TEST_F(RegisterPortTest, HeldAndBackToBackDen) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  Samples& drdy = sample(m.DRDY);
  stimulus->at(edge(3) - 5 * kNs, m.DEN, "1").at(edge(10) + 5 * kNs, m.DEN, "0");
  stimulus->at(edge(3) - 5 * kNs, m.DADDR, address7(0x42));
  read(13, 0x42);
  read(14, 0x41);
  run(edge(20));
  EXPECT_EQ(drdy.timesOf(code('1')),
            (std::vector<int64_t>{edge(6) + 100 * kPs, edge(10) + 100 * kPs, edge(16) + 100 * kPs}));
  EXPECT_EQ(text(m.DO), hex16(0x20C7));
}

// GSR clears DRDY, DO and the latched address at once; the DRDY stages keep their contents and
// the pending one reaches DRDY on the first edges after GSR is released.
TEST_F(RegisterPortTest, GsrClearsTheOutputsAndHoldsThePipeline) {
  elaborate();
  Pelkor_tavrin_tavrin_v& m = *model;
  Monitor& drdo = watch(m.DO);
  Samples& drdy = sample(m.DRDY);
  read(1, 0x41);
  read(5, 0x42);
  stimulus->at(edge(7) + 5 * kNs, PelkorVcomponents->gsr, "1").at(edge(9) + 5 * kNs, PelkorVcomponents->gsr, "0");
  run(edge(12));
  EXPECT_EQ(drdo.events, (Events{{100 * kPs, hex16(0)}, {edge(4) + 100 * kPs, hex16(0x20C7)},
                                 {edge(7) + 5 * kNs + 100 * kPs, hex16(0)}}));
  EXPECT_EQ(drdy.timesOf(code('1')), (std::vector<int64_t>{edge(4) + 100 * kPs, edge(10) + 100 * kPs}));
  EXPECT_EQ(text(m.daddr_in_lat), "0000000");
}

}  // namespace
}  // namespace bench
}  // namespace tavrin_test

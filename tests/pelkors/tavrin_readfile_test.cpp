// The TAVRIN model's analog stimulus file reader: good files replayed in simulated time, and
// each kind of faulty file with its reports.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pelkors/tavrin_readfile.h"
#include "tests/pelkors/tavrin_conversion_fixture.h"

namespace tavrin_test {
namespace {

namespace fs = std::filesystem;

const std::string kHelpFirst = "***** TAVRIN Simulation Analog Data File Format ******\n";
const std::string kHelpLast = "200  25.6   0.8  0.5  0.3  0.8  0.2\n";
const std::string kNotFound =
    "*** Warning: The analog data file for TAVRIN was not found. Use the SIM_MONITOR_FILE generic to specify the "
    "input analog data file name or use default name: design.txt. \n";
const std::string kNoTime = ":  Analog Data File Error : No TIME label is found in the input file for TAVRIN.\n";
const std::string kNoChannel =
    ": Analog Data File Error : No valid channel name in the input file for TAVRIN. Valid names: TEMP VCCINT VCCAUX "
    "VP VN VAUXP[1] VAUXN[1] .....\n";
const std::string kBadTime =
    ":  Analog Data File Error : The time value should be integer in ns scale and the last time value needs bigger "
    "than simulation time.\n";
const std::string kBadReal = ": *** Analog Data File Error: The data type should be REAL, e.g. 3.0  0.0  -0.5 \n";
const std::string kEmptyLine = "Textio read:: called on empty string or line\n";

class ReadFileTest : public ProcessTest {
 protected:
  void SetUp() override {
    ProcessTest::SetUp();
    char dirTemplate[] = "/tmp/tavrin_readfile_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    dir = dirTemplate;
    sim().setStopLevel(-1);  // the reader goes on after its FAILURE reports
  }
  void TearDown() override {
    ProcessTest::TearDown();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Writes `contents` as the stimulus file and builds the model with the reader reading it.
  void reader(const std::string& contents) {
    const fs::path file = dir / "stimulus.txt";
    std::ofstream(file, std::ios::binary) << contents;
    readerOf(file.string());
  }
  void readerOf(const std::string& name) {
    ZelkConstraints b(1, int32_t(name.size()), Zelk::Ascending);
    model->setGeneric("SIM_MONITOR_FILE", name.data(), &b, ZelkStandardPkg::String);
    build();
    process = add<Pelkor_tavrin_tavrin_v_readfile_p>(":READFILE_P");
  }
  // Runs to `t` with standard output kept.
  void run(int64_t t) {
    capture();
    runUntil(t);
    stdoutText();
  }
  // The P-side value, the N-side value, the difference and the P value of channel i.
  void expectChannel(int32_t i, double p, double n) {
    SCOPED_TRACE("channel " + std::to_string(i));
    EXPECT_EQ(realAt(model->chan_val_tmp, i), p);
    EXPECT_EQ(realAt(model->chan_valn_tmp, i), n);
    EXPECT_EQ(realAt(model->analog_in_diff, i), p - n);
    EXPECT_EQ(realAt(model->analog_in_uni, i), p);
  }
  void expectOnly(const std::map<int32_t, std::pair<double, double>>& named) {
    for (int32_t i = 0; i < 32; ++i) {
      auto it = named.find(i);
      if (it == named.end()) expectChannel(i, 0.0, 0.0);
      else expectChannel(i, it->second.first, it->second.second);
    }
  }
  fs::path dir;
  Pelkor_tavrin_tavrin_v_readfile_p* process = nullptr;
};

// ---- Good files ---------------------------------------------------------------------------------

TEST_F(ReadFileTest, ReplaysDataLinesInSimulatedTime) {
  reader(
      "// analog values of the test\n"
      "   -- indented comment\n"
      "\n"
      "x\n"
      "time Temperature vccint VP vn VAUXP[3] VAUXN[3]\n"
      "0  125.6  1.0  0.7  0.4  0.5  0.1\n"
      "-- between the data lines\n"
      "\n"
      "  200\t25.6 0.8 0.5 0.3 0.8 0.2\n"
      "1\n"
      "// at the end\n");
  run(100 * kNs);
  EXPECT_EQ(stdoutText(), "");
  expectOnly({{0, {125.6, 0.0}}, {1, {1.0, 0.0}}, {3, {0.7, 0.4}}, {19, {0.5, 0.1}}});
  EXPECT_EQ(realAt(model->analog_in_diff, 3), 0.7 - 0.4);
  run(199 * kNs);
  EXPECT_EQ(realAt(model->chan_val_tmp, 0), 125.6);
  run(200 * kNs);
  expectOnly({{0, {25.6, 0.0}}, {1, {0.8, 0.0}}, {3, {0.5, 0.3}}, {19, {0.8, 0.2}}});
  run(1000 * kNs);
  EXPECT_EQ(text(model->sim_file_flag), "0");
  EXPECT_TRUE(process->hasEnded());
  EXPECT_EQ(stdoutText(), "");
}

TEST_F(ReadFileTest, LinesApplyInFileOrderAndPastTimesAtOnce) {
  reader(
      "TIME VCCAUX VCCAUX\n"
      "0 1.0 1.5\n"  // a column named twice: the later one wins
      "0 2.0 2.5\n"  // the same time: this line's values win
      "250 2.6 2.7\n"
      "100 2.8 2.9\n");  // read at 250 ns: takes effect at once
  run(10 * kNs);
  EXPECT_EQ(realAt(model->analog_in_uni, 2), 2.5);
  run(249 * kNs);
  EXPECT_EQ(realAt(model->analog_in_uni, 2), 2.5);
  run(251 * kNs);
  EXPECT_EQ(realAt(model->analog_in_uni, 2), 2.9);
  EXPECT_TRUE(process->hasEnded());
}

TEST_F(ReadFileTest, CarriageReturnLineEndsReadAsLineEnds) {
  reader("TIME VCCAUX\r\n0 2.5\r\n100 2.75\r\n");
  run(200 * kNs);
  EXPECT_EQ(stdoutText(), "");
  expectOnly({{2, {2.75, 0.0}}});
}

TEST_F(ReadFileTest, MissingFileWarnsOnceAndHoldsTheStateMachine) {
  readerOf((dir / "absent.txt").string());
  run(100 * kNs);
  EXPECT_EQ(count(stdoutText(), kNotFound), 1);
  EXPECT_EQ(count(stdoutText(), kHelpFirst), 0);
  EXPECT_EQ(text(model->sim_file_flag), "1");
  expectOnly({});
  EXPECT_TRUE(process->hasEnded());
}

// A directory of the file's name is no file: the same warning as for a missing one.
TEST_F(ReadFileTest, ADirectoryOfTheNameIsAMissingFile) {
  readerOf(dir.string());
  run(100 * kNs);
  EXPECT_EQ(count(stdoutText(), kNotFound), 1);
  EXPECT_EQ(text(model->sim_file_flag), "1");
  EXPECT_TRUE(process->hasEnded());
}

TEST_F(ReadFileTest, FileWithoutHeaderEndsQuietly) {
  reader("// nothing but comments\n\n-- and short lines\nab\n");
  run(100 * kNs);
  EXPECT_EQ(stdoutText(), "");
  expectOnly({});
  EXPECT_TRUE(process->hasEnded());
}

// ---- Faulty files -------------------------------------------------------------------------------

TEST_F(ReadFileTest, HeaderWithoutTimeFailsAfterTheHelpAndGoesOn) {
  reader("VALUE VCCAUX\n0 2.5\n");
  run(100 * kNs);
  const std::string& out = stdoutText();
  EXPECT_EQ(count(out, kHelpFirst), 1);
  EXPECT_EQ(count(out, kNoTime), 1);
  EXPECT_LT(out.find(kHelpLast), out.find(kNoTime));
  // The first column is still read as the time, the second as VCCAUX.
  expectOnly({{2, {2.5, 0.0}}});
}

TEST_F(ReadFileTest, UnknownColumnIsReportedAndItsValuesAreNotStored) {
  reader(
      "TIME VCCAUX FOO VN\n"
      "0 2.5 9.0 0.25\n"
      "100 2.6 9.5 0.5\n");
  run(200 * kNs);
  const std::string& out = stdoutText();
  EXPECT_EQ(count(out, kHelpFirst), 1);
  EXPECT_EQ(count(out, kNoChannel), 1);
  EXPECT_EQ(count(out, "Column 3 (FOO) of the input file for TAVRIN names no channel; its values are not used."), 1);
  // Each data line reaches the column's missing channel: the index check reports it.
  EXPECT_EQ(count(out, "index -1 out of range 0 to 31"), 2);
  expectOnly({{2, {2.6, 0.0}}, {3, {0.0, 0.5}}});
}

TEST_F(ReadFileTest, ItemsLongerThan12CharactersAreCutWithAWarning) {
  reader(
      "TIME TEMPERATURE_SENSOR VCCAUX_SUPPLY_RAIL\n"
      "0 25.0 2.5\n");
  run(100 * kNs);
  const std::string& out = stdoutText();
  EXPECT_EQ(count(out, "Item \"TEMPERATURE_SENSOR\" is longer than the 12 characters"), 1);
  EXPECT_EQ(count(out, "Item \"VCCAUX_SUPPLY_RAIL\" is longer than the 12 characters"), 1);
  // "TEMPERATURE_" begins with TEMP: the temperature; "VCCAUX_SUPPL" names no channel.
  EXPECT_EQ(count(out, kNoChannel), 1);
  EXPECT_EQ(count(out, "Column 3 (VCCAUX_SUPPL)"), 1);
  expectOnly({{0, {25.0, 0.0}}});
}

TEST_F(ReadFileTest, ColumnsBeyond41AreReportedAndNotUsed) {
  std::string header = "TIME";
  std::string line = "0";
  for (int c = 2; c <= 41; ++c) {
    header += " VCCINT";
    line += " " + std::to_string(c) + ".0";
  }
  header += " VCCAUX VP\n";  // columns 42 and 43
  reader(header + line + " 2.5 0.5\n" + "100" + line.substr(1) + " 2.6 0.6\n");
  run(200 * kNs);
  const std::string& out = stdoutText();
  EXPECT_EQ(count(out, "has more than 41 columns (TIME included); column 42 (VCCAUX) and the columns after it are not "
                       "used."),
            1);
  // Mapping the two columns at the header, and reading them on each of the two data lines.
  EXPECT_EQ(count(out, "index 42 out of range 0 to 41"), 3);
  EXPECT_EQ(count(out, "index 43 out of range 0 to 41"), 3);
  expectOnly({{1, {41.0, 0.0}}});
}

TEST_F(ReadFileTest, TrailingBlanksAndCarriageReturnsAreCutWithAWarning) {
  reader(
      "// a comment with trailing blanks   \n"
      "TIME VCCAUX VP \t \n"
      "0 2.5 0.5  \n"
      "   \n"
      "100 2.6 0.6\r\r\n"
      "200 2.7 0.7\n");
  run(300 * kNs);
  const std::string& out = stdoutText();
  EXPECT_EQ(count(out, "ends in blanks, tabs or a carriage return; they are ignored."), 3);
  EXPECT_EQ(count(out, "Line 2 of the input file for TAVRIN ends in"), 1);
  EXPECT_EQ(count(out, "Line 3 of the input file for TAVRIN ends in"), 1);
  EXPECT_EQ(count(out, "Line 5 of the input file for TAVRIN ends in"), 1);
  EXPECT_EQ(count(out, "Error"), 0);
  EXPECT_EQ(count(out, "Failure"), 0);
  expectOnly({{2, {2.7, 0.0}}, {3, {0.7, 0.0}}});
}

TEST_F(ReadFileTest, MissingValuesTakeTheLastValueRead) {
  reader(
      "TIME VCCINT VCCAUX VP\n"
      "0 1.0 2.5 0.5\n"
      "100 1.1\n");
  run(200 * kNs);
  const std::string& out = stdoutText();
  // For each missing value: TEXTIO's empty-line report, then the REAL failure.
  EXPECT_EQ(count(out, kEmptyLine), 2);
  EXPECT_EQ(count(out, kBadReal), 2);
  EXPECT_LT(out.find(kEmptyLine), out.find(kBadReal));
  EXPECT_EQ(count(out, kHelpFirst), 0);
  expectOnly({{1, {1.1, 0.0}}, {2, {1.1, 0.0}}, {3, {1.1, 0.0}}});
}

TEST_F(ReadFileTest, BadValuesAreReported) {
  reader(
      "TIME VCCAUX\n"
      "0 2.5\n"
      "100 abc\n"
      "2x0 2.75\n");  // keeps the time 100 ns: takes effect at once
  run(50 * kNs);
  EXPECT_EQ(realAt(model->analog_in_uni, 2), 2.5);
  run(150 * kNs);
  const std::string& out = stdoutText();
  // The failed READ of the time leaves 2x0 on the line, so VCCAUX's READ of REAL fails on it
  // too and VCCAUX keeps the last value read.
  EXPECT_EQ(count(out, kBadReal), 2);
  EXPECT_EQ(count(out, kBadTime), 1);
  EXPECT_EQ(count(out, kHelpFirst), 1);
  EXPECT_LT(out.find(kHelpFirst), out.find(kBadTime));
  EXPECT_EQ(realAt(model->analog_in_uni, 2), 2.5);
  EXPECT_TRUE(process->hasEnded());
}

}  // namespace
}  // namespace tavrin_test

// STD.TEXTIO: the package object, its scratch buffers, READLINE and WRITELINE with files and
// standard output, and WRITE/READ round trips.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "std/textio.h"
#include "tests/kernel/temp_files.h"

namespace {

// The positions of the literals of SIDE, which the PackageObject test checks against the package.
constexpr unsigned char RIGHT = 0;
constexpr unsigned char LEFT = 1;
constexpr int64_t ns = 1000000;

// The tests carry lines between L and temporary files, whose paths and raw contents come from the
// base class, or between a WRITE and the matching READ. L is shared by the steps of a test, so a
// WRITE adds to whatever an earlier step left in it.
class Textio : public zelk_test::TempFileTest {
 protected:
  Textio() : TempFileTest("textio_") {}
  static void SetUpTestSuite() {
    if (!StdTextio) StdTextio = new Std_textio(ZelkString("TEXTIO"));
  }
  // This override replaces the one of the base class, so the base has to be called by hand, or its
  // clean-up would not run.
  void TearDown() override {
    L.deallocate();
    TempFileTest::TearDown();  // the files of the test
  }

  std::string line() const { return L.isPointerNull() ? "<null>" : L.all()->toString().str(); }
  // Appends to L, or starts a line if L is null. The length comes from the string's size, so NUL
  // characters are kept, and field 0 adds no padding.
  void writeString(const std::string& s) {
    ZelkConstraints bounds(1, int32_t(s.size()), Zelk::Ascending);
    StdTextio->Write7(nullptr, L, s.data(), &bounds, RIGHT, 0);
  }

  // Built anew for each test and dependent on StdTextio, which SetUpTestSuite has created by then.
  ZelkAccessVar L{"L", &StdTextio->Line};
};

TEST_F(Textio, PackageObject) {
  Std_textio& p = *StdTextio;
  EXPECT_STREQ(p.declName(), "TEXTIO");
  EXPECT_TRUE(p.isPackage());
  EXPECT_EQ(p.Line.designatedType(), ZelkStandardPkg::String);
  EXPECT_EQ(p.Text.elementType(), ZelkStandardPkg::String);
  EXPECT_TRUE(p.Text.isText());
  // Stops the test on a wrong count, as the positions looked up next would mean nothing.
  ASSERT_EQ(p.Side.literalCount(), 2);
  EXPECT_EQ(p.Side.position("RIGHT"), 0);
  EXPECT_EQ(p.Side.position("LEFT"), 1);
  EXPECT_EQ(p.Width.low(), 0);
  EXPECT_EQ(p.Width.high(), INT32_MAX);
  // INPUT and OUTPUT are open from elaboration on.
  EXPECT_TRUE(p.INPUT.isOpen());
  EXPECT_EQ(p.INPUT.fileMode(), Zelk::FileRead);
  EXPECT_EQ(p.INPUT.externalName(), "STD_INPUT");
  EXPECT_EQ(p.INPUT.fileType(), &p.Text);
  EXPECT_TRUE(p.OUTPUT.isOpen());
  EXPECT_EQ(p.OUTPUT.fileMode(), Zelk::FileWrite);
  EXPECT_EQ(p.OUTPUT.externalName(), "STD_OUTPUT");
}

TEST_F(Textio, ScratchBuffersGrowToTwiceTheRequest) {
  // Larger than anything asked for before, so that the capacities are known here.
  constexpr int big = 1 << 20;
  // Taken before the first buffer grows, to show later that this pointer has not changed.
  char* b2 = getBuffer2(10);
  char* a = getBuffer1(big);
  // Writes to the full promised capacity, 2 * big bytes, not just to the size asked for.
  std::memset(a, 'a', 2 * std::size_t(big));  // the capacity is twice the request
  EXPECT_EQ(getBuffer1(big + 1), a);
  EXPECT_EQ(getBuffer1(2 * big), a);
  EXPECT_EQ(getBuffer1(100), a);
  // One more than the capacity, so the buffer has to grow; the new capacity is 4 * big + 2. The
  // old pointer `a` is not used after this.
  char* c = getBuffer1(2 * big + 1);
  std::memset(c, 'c', 4 * std::size_t(big) + 2);
  EXPECT_EQ(getBuffer1(4 * big + 2), c);
  // Growing one buffer leaves the other as it was.
  EXPECT_EQ(getBuffer2(10), b2);
  char* d = getBuffer2(3 * big);
  std::memset(d, 'd', 6 * std::size_t(big));
  EXPECT_EQ(getBuffer2(6 * big), d);
  EXPECT_EQ(getBuffer1(4 * big + 2), c);
}

// The file has an empty line, one that ends in "\r\n" and is expected without the '\r', a very
// long one, one with a NUL, and a last line without a newline.
TEST_F(Textio, ReadlineReadsEveryKindOfLine) {
  std::string p = path("lines.txt");
  std::string longLine(100000, 'x');
  // A different last character shows whether the long line arrives whole.
  longLine.back() = 'y';
  // The last piece has a NUL inside, so its length, 9, is given; without it the file would end
  // after the 'x'.
  writeRaw(p, "first\n\n  12 3.5 abc\r\n" + longLine + std::string("\nx\0y\nlast", 9));
  ZelkFileVar f("in_file", &StdTextio->Text, p.c_str(), Zelk::FileRead);

  StdTextio->Readline(nullptr, f, L);
  EXPECT_EQ(line(), "first");
  ZelkStringVar* object = L.all();
  const std::vector<std::string> expected = {"", "  12 3.5 abc", longLine, std::string("x\0y", 3), "last"};
  for (const std::string& e : expected) {
    StdTextio->Readline(nullptr, f, L);
    EXPECT_EQ(line(), e);
    // The line object that L designates takes each new line.
    EXPECT_EQ(L.all(), object);
    EXPECT_EQ(L.all()->constraints()->right(), int32_t(e.size()));
  }

  testing::internal::CaptureStdout();
  // Reading past the end gives a report and leaves the last line in L.
  StdTextio->Readline(nullptr, f, L);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(": already at the end of file, nothing to read\n"), std::string::npos) << out;
  EXPECT_EQ(line(), "last");
}

TEST_F(Textio, ReadlineIntoANullLineThenRead) {
  std::string p = path("items.txt");
  writeRaw(p, "  12 3.5 abc\n");
  ZelkFileVar f("in_file", &StdTextio->Text, p.c_str(), Zelk::FileRead);
  StdTextio->Readline(nullptr, f, L);
  // An assertion, because L.all() is used right after it and needs a line.
  ASSERT_FALSE(L.isPointerNull());
  EXPECT_STREQ(L.all()->declName(), "tline");
  int32_t i = 0;
  double r = 0;
  unsigned char b = 9, good = 0;
  StdTextio->Read9(nullptr, L, i, good);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(i, 12);
  StdTextio->Read11(nullptr, L, r, good);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(r, 3.5);
  StdTextio->Read5(nullptr, L, b, good);
  EXPECT_EQ(good, 0);
  EXPECT_EQ(line(), "abc");
}

// Readline gives two reports, first the wrong mode and then the end of the file, and does not
// create a line.
TEST_F(Textio, ReadlineOnAFileNotOpenForReading) {
  std::string p = path("out_only.txt");
  ZelkFileVar f("RESULTS", &StdTextio->Text, p.c_str(), Zelk::FileWrite);
  testing::internal::CaptureStdout();
  StdTextio->Readline(nullptr, f, L);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("** Error: "), std::string::npos);
  EXPECT_NE(out.find(": This file is not open in read modeText\n"), std::string::npos) << out;
  EXPECT_NE(out.find(": already at the end of file, nothing to read\n"), std::string::npos) << out;
  EXPECT_TRUE(L.isPointerNull());
}

TEST_F(Textio, WritelineToAFile) {
  std::string p = path("results.txt");
  {
    // The block ends the file variable before the contents are read back and before the same path
    // is opened for appending.
    ZelkFileVar f("RESULTS", &StdTextio->Text, p.c_str(), Zelk::FileWrite);
    writeString("abc");
    // 42 in a field of 4 gives "42  ", and the trailing blanks reach the file.
    StdTextio->Write5(nullptr, L, 42, LEFT, 4);
    StdTextio->Writeline(nullptr, f, L);
    EXPECT_TRUE(L.isPointerNull());
    // A null line writes an empty line and stays null.
    StdTextio->Writeline(nullptr, f, L);
    EXPECT_TRUE(L.isPointerNull());
    writeString(std::string("n\0l", 3));
    StdTextio->Writeline(nullptr, f, L);
  }
  EXPECT_EQ(readRaw(p), std::string("abc42  \n\nn\0l\n", 13));

  // Appending to it later.
  ZelkFileVar f("RESULTS", &StdTextio->Text, p.c_str(), Zelk::FileAppend);
  writeString("more");
  StdTextio->Writeline(nullptr, f, L);
  // The file is read while f is still open, so Writeline itself must have passed the text on. The
  // first 13 characters are those checked above.
  EXPECT_EQ(readRaw(p).substr(13), "more\n");
}

// Lines for OUTPUT and the kernel's reports share standard output, and must appear there in the
// order of the calls.
TEST_F(Textio, WritelineToOutputKeepsOrderWithReports) {
  testing::internal::CaptureStdout();
  writeString("before");
  StdTextio->Writeline(nullptr, StdTextio->OUTPUT, L);
  globalKernel.report("between", 0);
  writeString("after");
  StdTextio->Writeline(nullptr, StdTextio->OUTPUT, L);
  std::string out = testing::internal::GetCapturedStdout();
  std::size_t before = out.find("before\n"), between = out.find(": between\n"), after = out.find("after\n");
  ASSERT_EQ(before, 0u) << out;
  ASSERT_NE(between, std::string::npos) << out;
  ASSERT_NE(after, std::string::npos) << out;
  EXPECT_LT(between, after);
  EXPECT_EQ(out.substr(after), "after\n");
}

// The line is given up although it could not be written: L becomes null as after a successful
// Writeline, and the file keeps its contents.
TEST_F(Textio, WritelineOnAFileNotOpenForWriting) {
  std::string p = path("in_only.txt");
  writeRaw(p, "keep\n");
  ZelkFileVar f("in_file", &StdTextio->Text, p.c_str(), Zelk::FileRead);
  writeString("lost");
  testing::internal::CaptureStdout();
  StdTextio->Writeline(nullptr, f, L);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("** Error: "), std::string::npos) << out;
  EXPECT_NE(out.find("not open in write modeText\n"), std::string::npos) << out;
  EXPECT_TRUE(L.isPointerNull());
  EXPECT_EQ(readRaw(p), "keep\n");
}

// READ must give back the exact value WRITE was given. Padding on the left is skipped by the read,
// and padding on the right stays on the line.
TEST_F(Textio, RoundTrips) {
  auto readBack = [&](const std::function<void()>& write, const std::function<void()>& read) {
    // Clears what the round before left, since WRITE would append to it.
    L.deallocate();
    write();
    // Kept for the failure message, because the read removes the text from L.
    std::string text = line();
    read();
    // Only the padding is left.
    EXPECT_EQ(line().find_first_not_of(' '), std::string::npos) << "written as \"" << text << "\"";
  };
  for (int32_t v : {0, 1, -1, 42, INT32_MAX, INT32_MIN}) {
    int32_t back = 7;
    readBack([&] { StdTextio->Write5(nullptr, L, v, RIGHT, 12); }, [&] { StdTextio->Read10(nullptr, L, back); });
    EXPECT_EQ(back, v);
  }
  // With DIGITS 0 the image must have enough digits to give the same double again, even for 1.0 /
  // 3.0.
  for (double v : {0.0, 0.1, -2.5, 1e-5, 123456.789, 3.0, -2.5e300, 1.0 / 3.0}) {
    double back = 7;
    readBack([&] { StdTextio->Write6(nullptr, L, v, LEFT, 30, 0); }, [&] { StdTextio->Read12(nullptr, L, back); });
    EXPECT_EQ(back, v);
  }
  // The unit is ns, so 1 fs is written as a small fraction of one and has to come back as exactly
  // 1.
  for (int64_t v : {int64_t(0), 1500000 * int64_t(1), 2010000 * int64_t(1), -3 * ns, 123456789 * ns, int64_t(1)}) {
    int64_t back = 7;
    readBack([&] { StdTextio->Write8(nullptr, L, v, RIGHT, 0, ns); }, [&] { StdTextio->Read16(nullptr, L, back); });
    EXPECT_EQ(back, v);
  }
  for (unsigned char v : {0, 1}) {
    unsigned char back = 7, bit = 7;
    readBack([&] { StdTextio->Write3(nullptr, L, v, RIGHT, 0); }, [&] { StdTextio->Read6(nullptr, L, back); });
    EXPECT_EQ(back, v);
    readBack([&] { StdTextio->Write1(nullptr, L, v, LEFT, 0); }, [&] { StdTextio->Read2(nullptr, L, bit); });
    EXPECT_EQ(bit, v);
  }
  {
    const std::array<unsigned char, 6> bits = {1, 1, 0, 1, 0, 0};
    std::array<unsigned char, 6> back = {};
    ZelkConstraints bounds(5, 0, Zelk::Descending);
    // Six bits in a field of 9 put three blanks in front, which the read has to skip.
    readBack([&] { StdTextio->Write2(nullptr, L, bits.data(), &bounds, RIGHT, 9); },
             [&] { StdTextio->Read4(nullptr, L, back.data(), &bounds); });
    EXPECT_EQ(back, bits);
  }
  {
    char back[5] = {};
    ZelkConstraints bounds(1, 5, Zelk::Ascending);
    readBack([&] { writeString("hello"); }, [&] { StdTextio->Read14(nullptr, L, back, &bounds); });
    EXPECT_EQ(std::string(back, 5), "hello");
    unsigned char c = 0;
    // Field 0 matters here: Read8 takes the first character even if it is a blank, so padding on
    // the left would be read instead of 'q'.
    readBack([&] { StdTextio->Write4(nullptr, L, 'q', RIGHT, 0); }, [&] { StdTextio->Read8(nullptr, L, c); });
    EXPECT_EQ(c, 'q');
  }
}

}  // namespace

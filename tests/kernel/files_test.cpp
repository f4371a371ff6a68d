// File objects: named files read, written and appended by lines; standard input and output.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/zelk.h"
#include "tests/kernel/temp_files.h"

namespace {

ZelkFileType textType("text", "", ZelkStandardPkg::String, true);

// File names of this test in the temporary directory, removed at the end of the test.
class FilesTest : public zelk_test::TempFileTest {
 protected:
  FilesTest() : TempFileTest("zelk_files_") {}
};

// Reads every line with a buffer of `size` bytes; each entry holds the kept text and the
// returned length.
std::vector<std::pair<std::string, int32_t>> readAll(ZelkFileVar& f, int32_t size) {
  std::vector<std::pair<std::string, int32_t>> lines;
  std::vector<char> buffer(std::size_t(size) + 8, '#');
  while (!f.Endfile()) {
    int32_t n = f.ReadLine(buffer.data(), size);
    int32_t kept = n < size - 1 ? n : size - 1;
    EXPECT_EQ(buffer[std::size_t(kept)], '\0');
    // Nothing beyond the buffer's size is ever touched.
    EXPECT_EQ(std::string(buffer.data() + size, 8), "########");
    lines.emplace_back(std::string(buffer.data(), std::size_t(kept)), n);
  }
  return lines;
}

TEST_F(FilesTest, WriteThenReadBack) {
  std::string p = path("roundtrip.txt");
  {
    ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileWrite);
    ASSERT_TRUE(f.isOpen());
    EXPECT_EQ(f.fileMode(), Zelk::FileWrite);
    EXPECT_EQ(f.fileType(), &textType);
    f.WriteLine("first line");
    f.WriteLine("", 0);
    f.WriteLine("x\0y", 3);
    // Each line is in the file at once, before the file is closed.
    EXPECT_EQ(readRaw(p), std::string("first line\n\nx\0y\n", 16));
  }
  ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileRead);
  EXPECT_EQ(f.fileMode(), Zelk::FileRead);
  auto lines = readAll(f, 64);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, "first line");
  EXPECT_EQ(lines[1].second, 0);
  EXPECT_EQ(lines[2].first, std::string("x\0y", 3));
  EXPECT_EQ(lines[2].second, 3);
  EXPECT_TRUE(f.Endfile());
  char buffer[4];
  EXPECT_EQ(f.ReadLine(buffer, sizeof buffer), -1);
}

TEST_F(FilesTest, LineEndsAndAnUnterminatedLastLine) {
  std::string p = path("ends.txt");
  writeRaw(p, "crlf\r\nlone\rcr\n\r\nlast");
  ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileRead);
  auto lines = readAll(f, 64);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].first, "crlf");
  EXPECT_EQ(lines[1].first, "lone\rcr");
  EXPECT_EQ(lines[2].first, "");
  EXPECT_EQ(lines[3].first, "last");
}

TEST_F(FilesTest, LongLinesAreCutToTheBufferButCountedWhole) {
  std::string p = path("long.txt");
  std::string longLine(100000, 'a');
  longLine[99999] = 'z';
  writeRaw(p, longLine + "\nnext\n" + longLine);
  {
    ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileRead);
    auto lines = readAll(f, 16);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, std::string(15, 'a'));
    EXPECT_EQ(lines[0].second, 100000);
    EXPECT_EQ(lines[1].first, "next");
    EXPECT_EQ(lines[2].second, 100000);
  }
  ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileRead);
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, longLine);
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "next");
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, longLine);
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_TRUE(line.empty());
}

TEST_F(FilesTest, AppendKeepsWhatIsThere) {
  std::string p = path("append.txt");
  writeRaw(p, "one\n");
  {
    ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileAppend);
    EXPECT_EQ(f.fileMode(), Zelk::FileAppend);
    f.WriteLine("two");
  }
  EXPECT_EQ(readRaw(p), "one\ntwo\n");
}

TEST_F(FilesTest, OpenStatuses) {
  ZelkFileVar f("F", &textType, nullptr, 0);
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(f.fileMode(), Zelk::FileClosed);
  EXPECT_TRUE(f.Endfile());
  EXPECT_EQ(f.File_open(path("missing/none.txt").c_str(), Zelk::FileRead), Zelk::NameError);
  EXPECT_EQ(f.File_open(path("missing.txt").c_str(), Zelk::FileRead), Zelk::NameError);
  EXPECT_FALSE(f.isOpen());
  // A directory is no file of its name, in any mode.
  for (int32_t kind : {Zelk::FileRead, Zelk::FileWrite, Zelk::FileAppend}) {
    EXPECT_EQ(f.File_open(testing::TempDir().c_str(), kind), Zelk::NameError) << kind;
    EXPECT_FALSE(f.isOpen());
  }
  EXPECT_EQ(f.File_open(path("bad_kind.txt").c_str(), 3), Zelk::ModeError);
  EXPECT_EQ(f.File_open("STD_INPUT", Zelk::FileWrite), Zelk::ModeError);
  EXPECT_EQ(f.File_open("STD_OUTPUT", Zelk::FileRead), Zelk::ModeError);
  EXPECT_FALSE(f.isOpen());

  std::string p = path("twice.txt");
  ASSERT_EQ(f.File_open(p.c_str(), Zelk::FileWrite), Zelk::OpenOk);
  EXPECT_EQ(f.File_open(p.c_str(), Zelk::FileWrite), Zelk::StatusError);
  f.File_close();
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(f.fileMode(), Zelk::FileClosed);
  f.File_close();  // closing a closed file does nothing
  // A closed file writes and reads nothing.
  f.WriteLine("lost");
  char buffer[8];
  EXPECT_EQ(f.ReadLine(buffer, sizeof buffer), -1);
  EXPECT_EQ(readRaw(p), "");
}

// A line without end is read up to the limit: a Failure names the file and the line, and the
// file is read no further (until it is opened again).
TEST_F(FilesTest, ALineBeyondTheLimitEndsTheReading) {
  ZelkFileVar f("F", &textType, "/dev/zero", Zelk::FileRead);
  ASSERT_TRUE(f.isOpen());
  EXPECT_FALSE(f.Endfile());
  char buffer[8] = "xxxxxxx";
  testing::internal::CaptureStdout();
  EXPECT_EQ(f.ReadLine(buffer, sizeof buffer), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("** Failure: ", 0), 0u) << out;
  EXPECT_NE(out.find(": line 1 of file \"/dev/zero\" is longer than 67108864 characters: the file is read no "
                     "further\n"),
            std::string::npos)
      << out;
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(f.Endfile());
  std::string line = "x";
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_EQ(line, "");
  f.File_close();
  std::string p = path("after.txt");
  writeRaw(p, "after\n");
  ASSERT_EQ(f.File_open(p.c_str(), Zelk::FileRead), Zelk::OpenOk);
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "after");
}

TEST_F(FilesTest, ADeclarationThatCannotOpenIsReported) {
  testing::internal::CaptureStdout();
  ZelkFileVar f("RESULTS", &textType, path("no_dir/results.txt").c_str(), Zelk::FileWrite);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(f.isOpen());
  EXPECT_NE(out.find("** Error"), std::string::npos) << out;
  EXPECT_NE(out.find("RESULTS"), std::string::npos) << out;
}

TEST_F(FilesTest, ReadingAFileOpenForWritingGivesNothing) {
  std::string p = path("wrong_mode.txt");
  ZelkFileVar f("F", &textType, p.c_str(), Zelk::FileWrite);
  EXPECT_TRUE(f.Endfile());
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(f.ReadLine(buffer, sizeof buffer), -1);
  EXPECT_STREQ(buffer, "");
}

TEST_F(FilesTest, StandardOutputKeepsOrderWithReportsAndStaysOpen) {
  testing::internal::CaptureStdout();
  {
    ZelkFileVar out("OUTPUT", &textType, "STD_OUTPUT", Zelk::FileWrite);
    EXPECT_TRUE(out.isOpen());
    out.WriteLine("line one");
    globalKernel.report("a report", 0);
    out.WriteLine("line two");
    out.File_close();
  }
  // Standard output was not closed with the file.
  std::fputs("after\n", stdout);
  std::fflush(stdout);
  std::string text = testing::internal::GetCapturedStdout();
  std::size_t one = text.find("line one\n");
  std::size_t report = text.find("a report\n");
  std::size_t two = text.find("line two\n");
  ASSERT_NE(one, std::string::npos) << text;
  ASSERT_NE(report, std::string::npos) << text;
  ASSERT_NE(two, std::string::npos) << text;
  EXPECT_LT(one, report);
  EXPECT_LT(report, two);
  EXPECT_NE(text.find("after\n"), std::string::npos);
}

TEST_F(FilesTest, StandardInputIsRead) {
  // Standard input replaced by a file for this test.
  std::string p = path("stdin.txt");
  writeRaw(p, "typed\r\n");
  ASSERT_NE(std::freopen(p.c_str(), "rb", stdin), nullptr);
  {
    ZelkFileVar in("INPUT", &textType, "STD_INPUT", Zelk::FileRead);
    EXPECT_EQ(in.fileMode(), Zelk::FileRead);
    auto lines = readAll(in, 32);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, "typed");
  }
  // The file object did not close standard input.
  std::rewind(stdin);
  EXPECT_EQ(std::fgetc(stdin), 't');
}

}  // namespace

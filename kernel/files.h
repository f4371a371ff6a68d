// File objects of the design (TEXTIO's INPUT and OUTPUT, text files it declares) and small
// text utilities.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "kernel/base.h"
#include "kernel/types.h"

namespace Zelk {
// FILE_OPEN_KIND and the open modes: read 1, write 2, append 6.
enum FileMode : int32_t { FileClosed = 0, FileRead = 1, FileWrite = 2, FileAppend = 6 };
// FILE_OPEN_STATUS positions.
enum FileOpenStatus : int32_t { OpenOk = 0, StatusError = 1, NameError = 2, ModeError = 3 };
}  // namespace Zelk

class ZelkFileVar : public ZelkDeclaration {
 public:
  ZelkFileVar() = default;
  // Declares a file and, when `externalName` is not null, opens it with `openKind` (1 read,
  // 2 write, 6 append). "STD_INPUT" and "STD_OUTPUT" are standard input and output.
  ZelkFileVar(const char* name, ZelkFileType* type, const char* externalName, int32_t openKind);
  ZelkFileVar(const ZelkFileVar&) = delete;
  ZelkFileVar& operator=(const ZelkFileVar&) = delete;
  ~ZelkFileVar() override;

  // FILE_OPEN: returns a FILE_OPEN_STATUS position (0 OPEN_OK, 1 STATUS_ERROR when already
  // open, 2 NAME_ERROR when it cannot be opened, 3 MODE_ERROR for a bad kind).
  int32_t File_open(const char* externalName, int32_t openKind);
  void File_close();
  bool isOpen() const { return m_file != nullptr; }

  // The longest line read (64 MiB), far above any real text file's. A longer one (a line
  // without end, such as /dev/zero's) is reported as a Failure naming the file and the line
  // number, and the file is read no further: the read gives nothing, as at the end of the
  // file, and Endfile is true from then on. Memory stays bounded.
  static constexpr int64_t kMaxLineLength = int64_t(64) << 20;

  // Reads the next line without its end of line (LF, CR LF or a final unterminated line)
  // into `buffer` as NUL-terminated text of at most `size` - 1 characters, and returns the
  // line's full length (which may exceed what was kept), or -1 at the end of the file or when
  // the file is not open for reading. NUL bytes in the line are kept as read.
  int32_t ReadLine(char* buffer, int32_t size);
  // Reads the next line whole into `line`; false (and `line` empty) at the end of the file.
  bool ReadLine(std::string& line);
  // Writes `count` characters and an end of line.
  void WriteLine(const char* text, int32_t count);
  void WriteLine(const char* text);
  // ENDFILE: true when no more line can be read (also for a file not open for reading).
  bool Endfile();

  int32_t fileMode() const { return m_mode; }
  ZelkFileType* fileType() const { return m_type; }
  const std::string& externalName() const { return m_external; }

 private:
  ZelkFileType* m_type = nullptr;
  std::FILE* m_file = nullptr;
  std::string m_external;
  int32_t m_mode = Zelk::FileClosed;
  bool m_standard = false;  // standard input or output: never closed
  int64_t m_linesRead = 0;  // since the file was opened
  bool m_readEnded = false; // a line longer than kMaxLineLength was met: read no further

  // Reads one line of the file into `keep`, within kMaxLineLength; its length, or -1 when
  // there is none.
  template <typename Keep>
  int64_t readLine(Keep keep);
};

class ZelkUtils {
 public:
  // Parses an INTEGER literal (optional sign, decimal digits, underscores between digits).
  // On failure `out` is non-zero when the text was a number out of range, else 0.
  static bool getInt(const char* text, int32_t& out);
  // Parses a REAL literal (optional sign, digits, optional fraction and exponent).
  static bool getReal(const char* text, double& out);
  static int strcasecmp(const char* a, const char* b);
  static int strncasecmp(const char* a, const char* b, std::size_t n);
};

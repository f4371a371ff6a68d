// File objects of the design: named files read, written or appended line by line, and the
// standard input and output behind TEXTIO's INPUT and OUTPUT.
#include "kernel/files.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "kernel/report.h"

namespace {

constexpr const char* kStdInput = "STD_INPUT";
constexpr const char* kStdOutput = "STD_OUTPUT";

// Reads one line of `f` up to its end of line (LF, CR LF, or the end of the file for a last
// line without one) and hands each character to `keep`, the CR of a CR LF excepted. Returns
// the line's length, -1 when the file was already at its end, or -2 when the line is longer
// than `limit` characters (read up to there).
template <typename Keep>
int64_t readOneLine(std::FILE* f, int64_t limit, Keep keep) {
  int c = std::getc(f);
  if (c == EOF) return -1;
  int64_t n = 0;
  bool pendingCR = false;  // a CR that belongs to the text unless LF or the end follows
  for (; c != EOF && c != '\n'; c = std::getc(f)) {
    if (pendingCR) {
      keep('\r');
      ++n;
      pendingCR = false;
    }
    if (c == '\r') {
      pendingCR = true;
      continue;
    }
    if (n >= limit) return -2;
    keep(static_cast<char>(c));
    ++n;
  }
  return n;
}

// The open file is a directory (which fopen opens for reading).
bool isDirectory(std::FILE* f) {
  struct stat info;
  return fstat(fileno(f), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

ZelkFileVar::ZelkFileVar(const char* name, ZelkFileType* type, const char* externalName, int32_t openKind)
    : ZelkDeclaration(name), m_type(type) {
  if (!externalName) return;
  // A file declaration with an open kind: the file is opened at elaboration.
  if (File_open(externalName, openKind) != Zelk::OpenOk) {
    std::string text = std::string("cannot open file ") + declName() + " on \"" + externalName + "\"";
    zelkReport(ZelkSeverity::Error, text);
  }
}

ZelkFileVar::~ZelkFileVar() { File_close(); }

int32_t ZelkFileVar::File_open(const char* externalName, int32_t openKind) {
  if (m_file) return Zelk::StatusError;
  if (openKind != Zelk::FileRead && openKind != Zelk::FileWrite && openKind != Zelk::FileAppend)
    return Zelk::ModeError;
  if (!externalName) return Zelk::NameError;
  if (std::strcmp(externalName, kStdInput) == 0) {
    if (openKind != Zelk::FileRead) return Zelk::ModeError;
    m_file = stdin;
    m_standard = true;
  } else if (std::strcmp(externalName, kStdOutput) == 0) {
    if (openKind == Zelk::FileRead) return Zelk::ModeError;
    m_file = stdout;
    m_standard = true;
  } else {
    const char* how = openKind == Zelk::FileRead ? "rb" : openKind == Zelk::FileWrite ? "wb" : "ab";
    m_file = std::fopen(externalName, how);
    if (!m_file) return Zelk::NameError;
    if (isDirectory(m_file)) {
      // Opened for reading, a directory reads nothing: it is no file of that name.
      std::fclose(m_file);
      m_file = nullptr;
      return Zelk::NameError;
    }
    m_standard = false;
  }
  m_external = externalName;
  m_mode = openKind;
  m_linesRead = 0;
  m_readEnded = false;
  return Zelk::OpenOk;
}

void ZelkFileVar::File_close() {
  if (!m_file) return;
  // Standard input and output stay open for the rest of the program.
  if (m_standard) {
    if (m_mode != Zelk::FileRead) std::fflush(m_file);
  } else {
    std::fclose(m_file);
  }
  m_file = nullptr;
  m_standard = false;
  m_mode = Zelk::FileClosed;
}

template <typename Keep>
int64_t ZelkFileVar::readLine(Keep keep) {
  if (!m_file || m_mode != Zelk::FileRead || m_readEnded) return -1;
  const int64_t n = readOneLine(m_file, kMaxLineLength, keep);
  if (n >= 0) ++m_linesRead;
  if (n != -2) return n;
  m_readEnded = true;
  zelkReport(ZelkSeverity::Failure, "line " + std::to_string(m_linesRead + 1) + " of file \"" + m_external +
                                        "\" is longer than " + std::to_string(kMaxLineLength) +
                                        " characters: the file is read no further");
  return -1;
}

int32_t ZelkFileVar::ReadLine(char* buffer, int32_t size) {
  int32_t kept = 0;
  int64_t n = readLine([&](char c) {
    if (kept < size - 1) buffer[kept++] = c;
  });
  if (n < 0) kept = 0;  // nothing read, or a line too long to be read
  if (size > 0) buffer[kept] = '\0';
  if (n > INT32_MAX) n = INT32_MAX;
  return int32_t(n);
}

bool ZelkFileVar::ReadLine(std::string& line) {
  line.clear();
  const bool got = readLine([&](char c) { line.push_back(c); }) >= 0;
  if (!got) line.clear();
  return got;
}

void ZelkFileVar::WriteLine(const char* text, int32_t count) {
  if (!m_file || (m_mode != Zelk::FileWrite && m_mode != Zelk::FileAppend)) return;
  if (text && count > 0) std::fwrite(text, 1, std::size_t(count), m_file);
  std::fputc('\n', m_file);
  // Each line is out at once, so standard output keeps its order with the kernel's reports.
  std::fflush(m_file);
}

void ZelkFileVar::WriteLine(const char* text) { WriteLine(text, text ? int32_t(std::strlen(text)) : 0); }

bool ZelkFileVar::Endfile() {
  if (!m_file || m_mode != Zelk::FileRead || m_readEnded) return true;
  int c = std::getc(m_file);
  if (c == EOF) return true;
  std::ungetc(c, m_file);
  return false;
}

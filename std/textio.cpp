// Package STD.TEXTIO: the package object, its scratch buffers and the line objects it makes.
#include "std/textio.h"

#include <cstdlib>
#include <new>

Std_textio* StdTextio = nullptr;

namespace {

constexpr int64_t BUFF_INITIAL_LEN = 1024;

// A growable scratch buffer: allocated at the first request, replaced by one of twice the
// request whenever a request exceeds it; never freed.
struct ScratchBuffer {
  char* data = nullptr;
  int64_t capacity = BUFF_INITIAL_LEN;

  char* get(int n) {
    if (!data) data = static_cast<char*>(::operator new(std::size_t(capacity)));
    if (n > capacity) {
      ::operator delete(data);
      capacity = 2 * int64_t(n);
      data = static_cast<char*>(::operator new(std::size_t(capacity)));
    }
    return data;
  }
};

ScratchBuffer buf1;
ScratchBuffer buf2;

}  // namespace

char* getBuffer1(int n) { return buf1.get(n); }
char* getBuffer2(int n) { return buf2.get(n); }

Std_textio::Std_textio(const ZelkString& name)
    : Zelk__s6(false, name, "", "", nullptr, Zelk::PackageBlock, 0),
      Line("Line", "", ZelkStandardPkg::String),
      Text("Text", "", ZelkStandardPkg::String, true),
      Side("Side", "", "Right Left"),
      Width("Width", "", 0, ZelkStandardPkg::Integer->high(), Zelk::Ascending, ZelkStandardPkg::Integer),
      INPUT("INPUT", &Text, "STD_INPUT", Zelk::FileRead),
      OUTPUT("OUTPUT", &Text, "STD_OUTPUT", Zelk::FileWrite) {}

// The members go in the reverse order of their construction, then the region base.
Std_textio::~Std_textio() = default;

ZelkStringVar* Std_textio::newLine(const char* text, int32_t count) {
  ZelkConstraints bounds(1, count, Zelk::Ascending);
  // An empty line has no initial characters to copy.
  return new ZelkStringVar("tline", ZelkStandardPkg::String, &bounds, count > 0 ? text : nullptr, false);
}

void Std_textio::appendToLine(ZelkAccessVar& L, const char* text, int32_t count) {
  if (L.isPointerNull())
    L.setValue(newLine(text, count));
  else
    L.all()->append(text, count);
}

// Feeds arbitrary bytes as a LINE to every READ of STD.TEXTIO, with and without GOOD, each on a
// fresh copy of the line. The first byte chooses the length and direction of the array values
// (BIT_VECTOR and STRING); the rest is the line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "std/textio.h"

namespace {

void setUp() {
  // The reports of failed READs go to standard output: drop them so the run stays fast.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  StdTextio = new Std_textio(ZelkString("TEXTIO"));
  ZelkSimulator::instance().setStopLevel(-1);
}

// Runs `read` on a new line object holding the `count` characters of `text`.
void onLine(const char* text, int32_t count, const std::function<void(ZelkAccessVar&)>& read) {
  ZelkAccessVar L{"L", &StdTextio->Line};
  ZelkConstraints bounds(1, count, Zelk::Ascending);
  L.setValue(new ZelkStringVar("tline", ZelkStandardPkg::String, &bounds, count ? text : nullptr, false));
  try {
    read(L);
  } catch (const ZelkError&) {
    // a failed run-time check ends the run: that is a report, not a fault
  }
  if (!L.isPointerNull()) L.deallocate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setUp(), true);
  (void)ready;
  if (size == 0) return 0;
  const int32_t n = data[0] % 16;
  const bool ascending = (data[0] & 0x10) == 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const int32_t count = int32_t(size - 1);
  // An array value of n elements (n 0 gives a null range), its bounds 1 to n or n downto 1.
  const ZelkConstraints vb = ascending ? ZelkConstraints(1, n, Zelk::Ascending)
                                       : ZelkConstraints(n, 1, Zelk::Descending);
  std::vector<unsigned char> bytes(std::size_t(n) + 1);
  std::vector<char> chars(std::size_t(n) + 1);
  unsigned char b = 0, good = 0;
  int32_t i = 0;
  double r = 0;
  int64_t t = 0;
  Std_textio& io = *StdTextio;
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read1(nullptr, L, b, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read2(nullptr, L, b); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read3(nullptr, L, bytes.data(), &vb, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read4(nullptr, L, bytes.data(), &vb); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read5(nullptr, L, b, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read6(nullptr, L, b); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read7(nullptr, L, b, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read8(nullptr, L, b); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read9(nullptr, L, i, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read10(nullptr, L, i); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read11(nullptr, L, r, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read12(nullptr, L, r); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read13(nullptr, L, chars.data(), &vb, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read14(nullptr, L, chars.data(), &vb); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read15(nullptr, L, t, good); });
  onLine(text, count, [&](ZelkAccessVar& L) { io.Read16(nullptr, L, t); });
  return 0;
}

// The subprograms declared in the architecture body of TAVRIN_V: conversions between
// STD_LOGIC_VECTOR, INTEGER, REAL and STRING, an upper-case function, the two procedures that
// cut the lines of the analog data file into items, and the help text of its format.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "pelkors/tavrin_proc.h"
#include "pelkors/tavrin_v.h"
#include "std/textio.h"

namespace {

using tavrin_proc::kU, tavrin_proc::k0, tavrin_proc::k1;
constexpr char kNUL = 0, kHT = 9;
constexpr unsigned char kRight = 0;  // SIDE'(RIGHT)

bool isBlankOrTab(char c) { return c == ' ' || c == kHT; }

// An array result: `bytes` bytes of `data` copied into transient memory, its bounds set.
char* returnString(ZelkConstraints* result, const unsigned char* data, int32_t bytes, int32_t left, int32_t right,
                   int32_t direction) {
  auto* out = static_cast<char*>(ZelkMemPool::getTransientMemory(std::size_t(bytes > 0 ? bytes : 1)));
  if (bytes > 0) std::memcpy(out, data, std::size_t(bytes));
  result->setConstraints(left, right, direction);
  return out;
}

// index := the lower bound of L's string; skip the blanks and tabs from there. The string is
// ascending (a LINE is made from 1 to its length, and what F4Y and F69 leave keeps its
// indices), so its elements lie from the lower bound on.
int64_t skipBlanks(const ZelkStringVar& line) {
  const ZelkConstraints* b = line.constraints();
  const char* text = reinterpret_cast<const char*>(line.value());
  int64_t index = b->low();
  while (index <= b->high() && isBlankOrTab(text[b->offsetOf(int32_t(index))])) ++index;
  return index;
}

// L := new string'(old(index to old'HIGH)): what is left of the line, its indices unchanged;
// the string L designated before is released, since nothing else designates it.
void keepFrom(ZelkAccessVar& L, int64_t index) {
  ZelkAccessVar old_buf("old_buf", L.type());
  old_buf.setValue(L.object());
  ZelkStringVar* old = old_buf.all();
  const ZelkConstraints* b = old->constraints();
  int32_t high = b->high();
  ZelkBaseArrayType::checkRangeOfSliceOp(b->left(), b->right(), b->direction(), int32_t(index), high, Zelk::Ascending);
  const unsigned char* from = old->value() + (index <= high ? b->offsetOf(int32_t(index)) : 0);
  auto* rest = new ZelkStringVar("", ZelkStandardPkg::String, MKConstrArr(1, int32_t(index), high, Zelk::Ascending),
                                 index <= high ? from : nullptr, false);
  L.setValue(rest);
  old_buf.deallocate();
}

// The format help of the analog data file, one text line each.
struct HelpLine {
  const char* text;
  int32_t length;
};
constexpr HelpLine kHelp[13] = {
    {"***** TAVRIN Simulation Analog Data File Format ******", 54},
    {"NAME: design.txt or user file name passed with generic sim_monitor_file", 71},
    {"FORMAT: First line is header line. Valid column name are: TIME TEMP VCCINT VCCAUX VP VN VAUXP[0] VAUXN[0] ....",
     110},
    {"TIME must be in first column.", 29},
    {"Time value need to be integer in ns scale", 41},
    {"Analog  value need to be real and contain a decimal  point '.', zero should be 0.0, 3 should be 3.0", 99},
    {"Each line including header line can not have extra space after the last character/digit.", 88},
    {"Each data line must have same number of columns as the header line.", 67},
    {"Comment line start with -- or //", 32},
    {"Example:", 8},
    {"TIME TEMP VCCINT  VP VN VAUXP[0] VAUXN[0]", 41},
    {"000  125.6  1.0  0.7  0.4  0.3  0.6", 35},
    {"200  25.6   0.8  0.5  0.3  0.8  0.2", 35},
};
static_assert([] {
  for (const HelpLine& h : kHelp)
    if (std::char_traits<char>::length(h.text) != std::size_t(h.length)) return false;
  return true;
}());

}  // namespace

// function (v : STD_LOGIC_VECTOR) return INTEGER
int32_t Pelkor_tavrin_tavrin_v::Fb(const unsigned char* data, const ZelkConstraints* bounds) {
  static Zelk__s4 Vc("int", ZelkStandardPkg::Integer, nullptr, true);
  Vc.setDefaultValue(nullptr);
  // Doubling wraps beyond 32 elements (the model passes at most 16).
  uint32_t value = 0;
  for (int64_t i = bounds->high(); i >= bounds->low(); --i) {
    value *= 2;
    if (data[bounds->offsetOf(int32_t(i))] == k1) value += 1;
  }
  zelkStore<int32_t>(Vc.value(), int32_t(value));
  return zelkLoad<int32_t>(Vc.value());
}

// function (v : STD_LOGIC_VECTOR) return BOOLEAN
bool Pelkor_tavrin_tavrin_v::FM(const unsigned char* data, const ZelkConstraints* bounds) {
  static Zelk__s4 VN("is_valid", ZelkStandardPkg::Boolean, nullptr, true);
  VN.value()[0] = 1;
  for (int64_t i = bounds->high(); i >= bounds->low(); --i) {
    unsigned char e = data[bounds->offsetOf(int32_t(i))];
    if (e != k0 && e != k1) VN.value()[0] = 0;
  }
  return VN.value()[0] != 0;
}

// function (v : STD_LOGIC_VECTOR) return STRING
char* Pelkor_tavrin_tavrin_v::F1i(ZelkConstraints* result, const unsigned char* data, const ZelkConstraints* bounds) {
  static Zelk__s4 V1j("j", ZelkStandardPkg::Integer, nullptr, true);
  static ZelkStringVar V1k("str", ZelkStandardPkg::String, nullptr, nullptr, true);
  const int32_t length = bounds->length();
  V1j.resetValue(&length);
  V1k.resetConstr(length, 1, Zelk::Descending);  // STRING(length downto 1)
  std::memset(V1k.value(), kNUL, std::size_t(V1k.size()));
  for (int64_t i = bounds->high(); i >= bounds->low(); --i) {
    int32_t j = zelkLoad<int32_t>(V1j.value());
    ZelkBaseArrayType::checkRangeOfIndexOp(length, 1, Zelk::Descending, j);
    unsigned char e = data[bounds->offsetOf(int32_t(i))];
    V1k.value()[length - j] = e == kU ? 'U' : e == k0 ? '0' : e == k1 ? '1' : 'X';
    zelkStore<int32_t>(V1j.value(), j - 1);
  }
  return returnString(result, V1k.value(), length, length, 1, Zelk::Descending);
}

// function (i : INTEGER) return REAL: the integer's image and ".0" read back as a REAL.
double Pelkor_tavrin_tavrin_v::F2d(int32_t value) {
  static Zelk__s4 V2e("rl_value", ZelkStandardPkg::Real, nullptr, true);
  static Zelk__s4 V2f("tmpv1", ZelkStandardPkg::Real, nullptr, true);
  static Zelk__s4 V2g("tmpv2", ZelkStandardPkg::Real, nullptr, true);
  static Zelk__s4 V2h("tmpi", ZelkStandardPkg::Integer, nullptr, true);
  V2e.setDefaultValue(nullptr);
  V2f.setDefaultValue(nullptr);
  zelkStore<double>(V2g.value(), 1.0);
  V2h.setDefaultValue(nullptr);
  ZelkAccessVar conline1("conline1", &StdTextio->Line);

  zelkStore<int32_t>(V2h.value(), value);
  Std_textio& io = *StdTextio;
  io.Write5(nullptr, conline1, zelkLoad<int32_t>(V2h.value()), kRight, 0);
  ZelkConstraints pointBounds(1, 3, Zelk::Ascending);
  io.Write7(nullptr, conline1, ".0 ", &pointBounds, kRight, 0);
  io.Write6(nullptr, conline1, zelkLoad<double>(V2g.value()), kRight, 0, 0);
  double tmpv1 = zelkLoad<double>(V2f.value());
  io.Read12(nullptr, conline1, tmpv1);
  zelkStore<double>(V2f.value(), tmpv1);
  zelkStore<double>(V2e.value(), tmpv1);
  // What is left of the text line is not kept.
  conline1.deallocate();
  return zelkLoad<double>(V2e.value());
}

// function (r : REAL) return INTEGER: truncation toward zero.
int32_t Pelkor_tavrin_tavrin_v::F31(double value) {
  Zelk__s4 int_value("int_value", ZelkStandardPkg::Integer, nullptr, false);
  Zelk__s4 tmpt("tmpt", ZelkStandardPkg::Time, nullptr, false);
  Zelk__s4 tmpa("tmpa", ZelkStandardPkg::Real, nullptr, false);
  Zelk__s4 tmpr("tmpr", ZelkStandardPkg::Real, nullptr, false);
  Zelk__s4 int_out("int_out", ZelkStandardPkg::Integer, nullptr, false);

  const double a = ZelkType::Abs(value);
  zelkStore<double>(tmpa.value(), a);
  // tmpt := tmpa * 1 ps: the product truncated to a count of femtoseconds (saturated at
  // TIME'HIGH beyond the 64-bit range; the model passes magnitudes below 65536).
  const double product = a * 1000.0;
  int64_t fs = 0;
  if (std::isnan(product))
    fs = 0;
  else if (product >= 9223372036854775807.0)
    fs = ZelkStandardPkg::MaxLongLong;
  else
    fs = int64_t(product);
  zelkStore<int64_t>(tmpt.value(), fs);
  // int_value := tmpt / 1 ps, its low 32 bits.
  const int32_t n = int32_t(fs / 1000);
  zelkStore<int32_t>(int_value.value(), n);
  const double r = F2d(n);
  zelkStore<double>(tmpr.value(), r);
  // One unit back when the product reached the next integer by rounding.
  int32_t out;
  if (value < 0.0)
    out = r > a ? int32_t(int64_t(1) - n) : int32_t(-int64_t(n));
  else
    out = r > a ? int32_t(int64_t(n) - 1) : n;
  zelkStore<int32_t>(int_out.value(), out);
  return zelkLoad<int32_t>(int_out.value());
}

// function (s : STRING) return STRING: 'a' to 'z' in capitals, up to the first NUL.
char* Pelkor_tavrin_tavrin_v::F46(ZelkConstraints* result, const char* data, const ZelkConstraints* bounds) {
  static ZelkStringVar V47("result", ZelkStandardPkg::String, nullptr, nullptr, true);
  static Zelk__s4 V48("ch", ZelkStandardPkg::Character, nullptr, true);
  const int32_t length = bounds->length();
  V47.resetConstr(1, length, Zelk::Ascending);
  V47.resetValue(data);
  V48.value()[0] = kNUL;
  char* text = V47.getRawData();
  for (int32_t i = 1; i <= length; ++i) {
    V48.value()[0] = static_cast<unsigned char>(text[i - 1]);
    const char ch = static_cast<char>(V48.value()[0]);
    if (ch == kNUL) break;
    if (ch >= 'a' && ch <= 'z') text[i - 1] = static_cast<char>(ch - 32);
  }
  return returnString(result, V47.value(), length, 1, length, Zelk::Ascending);
}

// procedure (L : inout LINE; token : out STRING; token_len : out INTEGER)
void Pelkor_tavrin_tavrin_v::F4Y(Zelk__s7*, ZelkAccessVar& L, char* token, const ZelkConstraints* tokenBounds,
                                 int32_t& token_len) {
  static Zelk__s4 V4Z("index", ZelkStandardPkg::Integer, nullptr, true);
  static Zelk__s4 V50("tk_index", ZelkStandardPkg::Integer, nullptr, true);
  // A null LINE holds no item.
  if (L.isPointerNull()) {
    token_len = 0;
    return;
  }
  const ZelkStringVar& line = *L.all();
  const ZelkConstraints* b = line.constraints();
  const char* text = reinterpret_cast<const char*>(line.value());

  int64_t index = skipBlanks(line);
  int32_t tk_index = 0;
  int32_t kept = 0;  // characters stored in the token
  while (index <= b->high() && !isBlankOrTab(text[b->offsetOf(int32_t(index))])) {
    ++tk_index;
    // An item longer than the token loses its surplus characters: nothing is stored outside
    // the token.
    if (ZelkBaseArrayType::isIndexInRange(tokenBounds->left(), tokenBounds->right(), tokenBounds->direction(),
                                          tk_index)) {
      token[tokenBounds->offsetOf(tk_index)] = text[b->offsetOf(int32_t(index))];
      kept = tk_index;
    }
    ++index;
  }
  zelkStore<int32_t>(V4Z.value(), int32_t(index));
  zelkStore<int32_t>(V50.value(), tk_index);
  if (kept < tk_index) {
    std::string item(text + b->offsetOf(int32_t(index - tk_index)), std::size_t(tk_index));
    std::string message = "Item \"" + item + "\" is longer than the " + std::to_string(tokenBounds->length()) +
                          " characters it is read into: only its first " + std::to_string(kept) +
                          " characters are kept.";
    globalKernel.report(message.c_str(), int32_t(message.size()), 1);
  }
  token_len = kept;
  keepFrom(L, index);
}

// procedure (L : inout LINE): drops the leading blanks and tabs.
void Pelkor_tavrin_tavrin_v::F69(Zelk__s7*, ZelkAccessVar& L) {
  static Zelk__s4 V6a("index", ZelkStandardPkg::Integer, nullptr, true);
  if (L.isPointerNull()) return;
  int64_t index = skipBlanks(*L.all());
  zelkStore<int32_t>(V6a.value(), int32_t(index));
  keepFrom(L, index);
}

// procedure: the format help of the analog data file, written to OUTPUT.
void Pelkor_tavrin_tavrin_v::F6Q(Zelk__s7* process) {
  ZelkAccessVar message_line("message_line", &StdTextio->Line);
  for (const HelpLine& h : kHelp) {
    ZelkConstraints bounds(1, h.length, Zelk::Ascending);
    StdTextio->Write7(process, message_line, h.text, &bounds, kRight, 0);
    StdTextio->Writeline(process, StdTextio->OUTPUT, message_line);
  }
}

/*
 * Turns report calls into lines on standard output and converts times between text and whole
 * femtoseconds. The report and error methods that take a C string meet in deliver, which has emit
 * write the line and then tells the simulator, so that it can decide about stopping. Time, delta
 * and running process are read from the simulator instance for each line. Time parsing collects
 * digits and a decimal scale and leaves the arithmetic to scaleDecimal, which uses integers only,
 * so no floating-point error enters. The time parser's messages echo the user's text through
 * ZelkQuoted, which bounds its length.
 */
#include "kernel/kernel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/files.h"
#include "kernel/header_ops.h"
#include "kernel/process.h"
#include "kernel/simulator.h"

// Its constructor installs it as the report sink during static initialization. The order relative
// to static objects of other source files is not fixed, so their constructors must not count on
// the sink.
ZelkKernel globalKernel;

namespace {
const char* severityName(ZelkSeverity s) {
  switch (s) {
    case ZelkSeverity::Note: return "Note";
    case ZelkSeverity::Warning: return "Warning";
    case ZelkSeverity::Error: return "Error";
    case ZelkSeverity::Failure: return "Failure";
    case ZelkSeverity::Fatal: return "Fatal";
  }
  return "Error";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Digits with single underscores between them, appended to `out` without the underscores.
bool readDigits(const std::string& text, std::size_t& i, std::string& out) {
  if (i >= text.size() || !isDigit(text[i])) return false;
  out += text[i++];
  while (i < text.size()) {
    // An underscore is consumed only when a digit follows. In "1__0" or "1_" reading stops at the
    // underscore, which ZelkParseTime then takes as the start of a unit name and refuses.
    if (isDigit(text[i])) out += text[i++];
    else if (text[i] == '_' && i + 1 < text.size() && isDigit(text[i + 1])) ++i;
    else break;
  }
  return true;
}

const ZelkTimeUnit* findUnit(const std::string& name) {
  for (const ZelkTimeUnit& u : ZelkTimeUnits)
    if (ZelkUtils::strcasecmp(name.c_str(), u.name) == 0) return &u;
  return nullptr;
}

// digits * 10^-scale * unit, rounded to the nearest whole number (halves away from zero), in
// `out`; false beyond TIME'HIGH.
bool scaleDecimal(std::string digits, int64_t scale, int64_t unit, int64_t& out) {
  using U128 = unsigned __int128;
  // Leading zeros go first so that the 19-digit limit counts significant digits only. "0.001"
  // arrives as "0001" with scale 3 and becomes "1", still with scale 3; all zeros become an empty
  // string and the value 0.
  std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string() : digits.substr(first);
  // 19 significant digits hold every TIME'HIGH in fs; further ones are below the femtosecond
  // unless the exponent scales them up, which then overflows anyway.
  if (digits.size() > 19) {
    // Each dropped digit divides the number by ten, so the scale makes up for it: 21 digits with
    // scale 0 become 19 with scale -2.
    scale -= int64_t(digits.size() - 19);
    digits.resize(19);
  }
  constexpr U128 kHigh = U128(INT64_MAX);
  U128 value = 0;
  for (char c : digits) value = value * 10 + U128(c - '0');
  value *= U128(unit);  // below 10^19 * 3.6 * 10^18: fits
  if (value == 0) {
    out = 0;
    return true;
  }
  for (; scale < 0; ++scale) {
    // Tested before multiplying, so the product stays within kHigh. As the value is not zero here,
    // a huge exponent ends the loop after a few rounds.
    if (value > kHigh / 10) return false;
    value *= 10;
  }
  if (scale > 0) {
    // 10^38 is the largest power of ten that 128 bits hold, so the divisor below cannot overflow.
    if (scale > 38) {
      out = 0;  // below 10^38 / 10^39 fs
      return true;
    }
    U128 divisor = 1;
    for (int64_t k = 0; k < scale; ++k) divisor *= 10;
    U128 rest = value % divisor;
    value /= divisor;
    // True when the remainder is at least half the divisor: 1.5 fs is 15 with scale 1, quotient 1
    // and rest 5, and 5 >= 10 - 5 rounds it to 2.
    if (rest >= divisor - rest) ++value;
  }
  if (value > kHigh) return false;
  out = int64_t(value);
  return true;
}

}  // namespace

std::string ZelkFormatTime(int64_t fs) {
  // fs .. sec only: the largest that keeps the value whole.
  const ZelkTimeUnit* best = &ZelkTimeUnits[0];
  // Relies on the table's ascending order: the last unit that divides the time wins. 670100000 fs
  // divides by 1000 but not by 1000000, giving "670100 ps". Zero divides by every unit and
  // therefore stays in fs.
  if (fs != 0)
    for (int i = 1; i < 6; ++i)
      if (fs % ZelkTimeUnits[i].fs == 0) best = &ZelkTimeUnits[i];
  return ZelkString::itoa(fs / best->fs).str() + " " + best->name;
}

// On failure `fs` keeps its old value, and on success `error` does. "1.5e3 ps" gives digits "15"
// and scale 1, the exponent makes the scale -2, and 15 * 1000 * 100 is 1500000 fs.
bool ZelkParseTime(const std::string& text, int64_t& fs, std::string& error, const char* defaultUnit) {
  auto refuse = [&](const char* why) {
    error = "bad time " + ZelkQuoted(text) + ": " + why;
    return false;
  };
  auto badForm = [&] {
    std::string units;
    for (const ZelkTimeUnit& u : ZelkTimeUnits) units += std::string(units.empty() ? "" : " ") + u.name;
    return refuse(("expected a number and one of the units " + units).c_str());
  };
  std::size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  if (!readDigits(text, i, digits)) return badForm();
  int64_t scale = 0;
  if (i < n && text[i] == '.') {
    ++i;
    std::size_t before = digits.size();
    if (!readDigits(text, i, digits)) return badForm();
    scale = int64_t(digits.size() - before);
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool down = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) down = text[i++] == '-';
    std::string exponent;
    if (!readDigits(text, i, exponent)) return badForm();
    // An exponent of more than four digits is far beyond TIME's range either way.
    int64_t e = exponent.size() > 4 ? 99999 : std::stoll(exponent);
    // The scale counts decimal places, so a positive exponent lowers it.
    scale += down ? e : -e;
  }
  while (i < n && isBlank(text[i])) ++i;
  std::size_t unitStart = i;
  while (i < n && !isBlank(text[i])) ++i;
  std::string unitName = text.substr(unitStart, i - unitStart);
  while (i < n && isBlank(text[i])) ++i;
  // Only blanks may follow the unit; "20 ns x" stops at the x and is refused.
  if (i != n) return badForm();
  const ZelkTimeUnit* unit = findUnit(unitName.empty() ? std::string(defaultUnit ? defaultUnit : "fs") : unitName);
  if (!unit) return badForm();
  int64_t magnitude = 0;
  if (!scaleDecimal(digits, scale, unit->fs, magnitude)) return refuse("beyond the range of TIME");
  // The magnitude is at most INT64_MAX, so negating it cannot overflow.
  fs = negative ? -magnitude : magnitude;
  return true;
}

namespace {
// The length of the start of `text` kept when it is cut: kShownLength bytes, less the bytes of
// a UTF-8 character that would be cut in two.
std::size_t shownPrefix(std::string_view text) {
  // The text must be longer than kShownLength, because the byte just after the cut is read. If a
  // three-byte character starts at byte 511, byte 512 is a continuation byte, so the cut moves
  // back to 511 and drops the character whole.
  std::size_t n = kShownLength;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}
std::string lengthNote(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }
}  // namespace

std::string ZelkShown(std::string_view text) {
  if (text.size() <= kShownLength) return std::string(text);
  return std::string(text.substr(0, shownPrefix(text))) + "..." + lengthNote(text);
}

std::string ZelkQuoted(std::string_view text) {
  if (text.size() <= kShownLength) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, shownPrefix(text))) + "...\"" + lengthNote(text);
}

void ZelkKernel::emit(ZelkSeverity severity, const char* text, std::size_t length) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  std::string line = "** ";
  line += severityName(severity);
  line += ": ";
  line += ZelkFormatTime(sim.now());
  line += '+';
  line += std::to_string(sim.delta());
  std::string path;
  if (Zelk__s7* p = sim.currentProcess()) path = p->path();
  else path = m_scope;
  if (!path.empty()) {
    line += ' ';
    line += path;
  }
  line += ": ";
  // Zero bytes are left out of the line; the length, not a terminator, ends the text.
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != '\0') line += text[i];
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void ZelkKernel::deliver(ZelkSeverity severity, const char* text, std::size_t length) {
  // Written and flushed before the simulator is told, so the line is out whatever the simulator
  // does next.
  emit(severity, text, length);
  if (severity == ZelkSeverity::Fatal) ZelkSimulator::instance().noteFatal();
  else ZelkSimulator::instance().noteReport(int32_t(severity));
}

void ZelkKernel::report(const char* text, int32_t severity) { report(text, text ? int32_t(std::strlen(text)) : 0, severity); }

void ZelkKernel::report(const char* text, int32_t length, int32_t severity) {
  // Positions outside 0 to 3 are clamped: -1 counts as 0 and 7 as 3. A null text or a length of
  // zero or less still produces a report, with empty text.
  if (severity < 0) severity = 0;
  if (severity > 3) severity = 3;
  deliver(ZelkSeverity(severity), text ? text : "", text && length > 0 ? std::size_t(length) : 0);
}

void ZelkKernel::error(const char* message, const char*, const char*, const char*) {
  const char* t = message ? message : "";
  deliver(ZelkSeverity::Error, t, std::strlen(t));
}

void ZelkKernel::errorStop(bool stop, const char* text) {
  const char* t = text ? text : "";
  deliver(ZelkSeverity::Error, t, std::strlen(t));
  // Comes on top of the note deliver has already made, so the stop does not depend on the severity
  // at which reports stop the run.
  if (stop) ZelkSimulator::instance().noteErrorStop();
}

void ZelkKernel::fatalError() { fatalError("unexpected failure; the simulation ends"); }

void ZelkKernel::fatalError(const char* text) {
  const char* t = text ? text : "";
  deliver(ZelkSeverity::Fatal, t, std::strlen(t));
}

void ZelkKernel::fatal(const std::string& text) { zelkFatal(text); }

void ZelkKernel::sizeNotMatching(int32_t a, int32_t b, int32_t) {
  zelkReport(ZelkSeverity::Error, "length mismatch: " + std::to_string(a) + " and " + std::to_string(b));
}

const int64_t* ZelkKernel::getSimCurrentTime() const { return ZelkSimulator::instance().nowPointer(); }

Zelk__s7* ZelkKernel::getCurrentProcess() const { return ZelkSimulator::instance().currentProcess(); }



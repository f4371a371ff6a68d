#include "kernel/kernel.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/header_ops.h"
#include "kernel/process.h"
#include "kernel/simulator.h"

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

struct TimeUnit {
  const char* name;
  int64_t fs;
};
constexpr TimeUnit kUnits[] = {{"fs", 1},
                               {"ps", 1000},
                               {"ns", 1000000},
                               {"us", 1000000000},
                               {"ms", 1000000000000},
                               {"sec", 1000000000000000},
                               {"min", 60000000000000000},
                               {"hr", 3600000000000000000}};
}  // namespace

std::string ZelkFormatTime(int64_t fs) {
  // fs .. sec only: the largest that keeps the value whole.
  const TimeUnit* best = &kUnits[0];
  for (int i = 1; i < 6; ++i)
    if (fs % kUnits[i].fs == 0) best = &kUnits[i];
  if (fs == 0) best = &kUnits[0];
  return ZelkString::itoa(fs / best->fs).str() + " " + best->name;
}

bool ZelkParseTime(const std::string& text, int64_t& fs, std::string& error, const char* defaultUnit) {
  std::size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < n && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == '_')) {
    digits = digits || std::isdigit(static_cast<unsigned char>(text[i]));
    ++i;
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E') && i + 1 < n &&
      (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-' || text[i + 1] == '+')) {
    ++i;
    if (text[i] == '-' || text[i] == '+') ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  if (!digits) {
    error = "bad time \"" + text + "\": expected a number and a unit (fs ps ns us ms sec)";
    return false;
  }
  std::string number;
  for (std::size_t k = start; k < i; ++k)
    if (text[k] != '_') number += text[k];
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  std::string unit = text.substr(i);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (unit.empty()) unit = defaultUnit ? defaultUnit : "fs";
  const TimeUnit* found = nullptr;
  for (const TimeUnit& u : kUnits) {
    std::string lower;
    for (char c : unit) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == u.name || (lower == "s" && std::strcmp(u.name, "sec") == 0)) found = &u;
  }
  if (!found) {
    error = "bad time unit \"" + unit + "\": expected fs, ps, ns, us, ms, sec, min or hr";
    return false;
  }
  double value = std::strtod(number.c_str(), nullptr);
  double product = std::round(value * double(found->fs));
  if (!(std::fabs(product) < 9.2e18)) {
    error = "time \"" + text + "\" is out of range";
    return false;
  }
  // Integers are multiplied exactly where they fit.
  bool integral = number.find_first_of(".eE") == std::string::npos;
  if (integral) {
    long long whole = std::strtoll(number.c_str(), nullptr, 10);
    fs = int64_t(whole) * found->fs;
  } else {
    fs = int64_t(product);
  }
  return true;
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
  for (std::size_t i = 0; i < length; ++i)
    if (text[i] != '\0') line += text[i];
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void ZelkKernel::deliver(ZelkSeverity severity, const char* text, std::size_t length) {
  emit(severity, text, length);
  if (severity == ZelkSeverity::Fatal) ZelkSimulator::instance().noteFatal();
  else ZelkSimulator::instance().noteReport(int32_t(severity));
}

void ZelkKernel::report(const char* text, int32_t severity) { report(text, text ? int32_t(std::strlen(text)) : 0, severity); }

void ZelkKernel::report(const char* text, int32_t length, int32_t severity) {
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

void ZelkKernel::processWait(Zelk__s7* process, int64_t delay) { ZelkSimulator::instance().processWait(process, delay); }

void ZelkKernel::lineHook(int32_t line, const char*) { m_lastLine = line; }

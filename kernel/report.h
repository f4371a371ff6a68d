// The report sink: where the kernel's lower layers (types, files, regions) send their
// reports. It knows nothing of the engine; the engine's report writer installs itself as the
// sink, adding the time, the delta and the path of the running process.
#pragma once

#include <cstddef>
#include <string>

// Severity of a report: the SEVERITY_LEVEL position, and Fatal for the kernel's fatal errors.
enum class ZelkSeverity : int32_t { Note = 0, Warning = 1, Error = 2, Failure = 3, Fatal = 4 };

class ZelkReportSink {
 public:
  virtual ~ZelkReportSink() = default;
  // Shows `length` bytes of `text` as a report of `severity` and notes it for the stop rules
  // (Fatal: the simulation has ended).
  virtual void deliver(ZelkSeverity severity, const char* text, std::size_t length) = 0;

  // The sink in use; reports made before one is installed go to standard output bare.
  static ZelkReportSink* current() { return s_current; }
  static void install(ZelkReportSink* sink) { s_current = sink; }

 private:
  static inline ZelkReportSink* s_current = nullptr;
};

// A report of `severity`; the caller goes on.
void zelkReport(ZelkSeverity severity, const std::string& text);
// Reports `text` as Fatal and ends the run by throwing ZelkError.
[[noreturn]] void zelkFatal(const std::string& text);

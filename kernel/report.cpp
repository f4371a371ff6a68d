/*
 * Hands a report to the installed sink, or prints it and flushes at once; a fatal one is reported
 * before the exception is thrown.
 */
#include "kernel/report.h"

#include <cstdio>

#include "kernel/base.h"

void zelkReport(ZelkSeverity severity, const std::string& text) {
  if (ZelkReportSink* sink = ZelkReportSink::current()) {
    sink->deliver(severity, text.data(), text.size());
    return;
  }
  std::fprintf(stdout, "** %s\n", text.c_str());
  std::fflush(stdout);
}

void zelkFatal(const std::string& text) {
  zelkReport(ZelkSeverity::Fatal, text);
  throw ZelkError(text);
}

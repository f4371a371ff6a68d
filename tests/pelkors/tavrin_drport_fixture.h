// Test benches for the TAVRIN model's register port, configuration, clock, sequencer and
// acquisition processes:
// - BenchTest: the whole model as the top level sets it up (its register contents, a stimulus
//   file, DCLK of 20 ns with its first rising edge at 10 ns, the other inputs tied to '0'),
//   with register-port transfers placed around chosen DCLK edges;
// - UnitTest: the model's signals with only the processes a test registers, their inputs
//   driven by a Stimulus;
// and the reports of a run, read back from standard output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pelkors/tavrin_test.h"

namespace tavrin_test {
// Kept apart from the other fixtures of the model's tests, which share the namespace.
namespace bench {

// One report of the kernel: "** <severity>: <time>+<delta> <path>: <text>".
struct Report {
  std::string severity;  // "Note", "Warning", "Error", "Failure", "Fatal"
  std::string time;      // as the kernel writes it: "50 ns"
  std::string path;
  std::string text;
  bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Report& r) {
  return os << "{" << r.severity << " @" << r.time << " " << r.path << ": \"" << r.text << "\"}";
}

inline std::vector<Report> parseReports(const std::string& out) {
  std::vector<Report> reports;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("** ", 0) != 0) continue;
    Report r;
    std::size_t colon = line.find(": ", 3);
    std::size_t plus = line.find('+', colon);
    std::size_t space = line.find(' ', plus);
    std::size_t end = line.find(": ", space);
    if (colon == std::string::npos || plus == std::string::npos || space == std::string::npos ||
        end == std::string::npos)
      continue;
    r.severity = line.substr(3, colon - 3);
    r.time = line.substr(colon + 2, plus - colon - 2);
    r.path = line.substr(space + 1, end - space - 1);
    r.text = line.substr(end + 2);
    reports.push_back(r);
  }
  return reports;
}

// A clock: '0' from time 0, the first rising edge at `firstRise`, then `period` (50 % duty).
class Clock : public Zelk__s7 {
 public:
  Clock(Zelk__s6* region, Zelk__s1& signal, int64_t firstRise, int64_t period)
      : Zelk__s7("clock.vhd", ":clock", region), m_first(firstRise), m_half(period / 2) {
    m_driver = new Zelk__s2(this, &signal, nullptr);
    m_driver->__f5();
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    m_driver->valueBuffer()[0] = resumeState == 1 ? 3 : 2;
    m_driver->__f25();
    globalKernel.processWait(this, resumeState == 0 ? m_first : m_half);
    resumeState = resumeState == 1 ? 2 : 1;
  }

 private:
  Zelk__s2* m_driver;
  int64_t m_first, m_half;
};

// Samples a signal's value at every event: (time, value bytes).
class Samples : public Zelk__s7 {
 public:
  Samples(Zelk__s6* region, Zelk__s1& signal) : Zelk__s7("samples.vhd", ":samples", region), m_signal(signal) {
    m_wait.initialize(this);
    signal.__f4(&m_wait);
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    if (m_started)
      events.push_back({ZelkSimulator::instance().now(),
                        std::vector<unsigned char>(m_signal.value(), m_signal.value() + m_signal.size())});
    m_started = true;
    m_wait.setStatus(true);
  }
  // The times at which the signal took a value with the byte `first` (a std_ulogic or an
  // enumeration position).
  std::vector<int64_t> timesOf(unsigned char first) const {
    std::vector<int64_t> t;
    for (const auto& e : events)
      if (e.value[0] == first) t.push_back(e.time);
    return t;
  }
  // The INTEGER values taken, in order.
  std::vector<int32_t> ints() const {
    std::vector<int32_t> v;
    for (const auto& e : events) v.push_back(zelkLoad<int32_t>(e.value.data()));
    return v;
  }
  struct Event {
    int64_t time;
    std::vector<unsigned char> value;
  };
  std::vector<Event> events;

 private:
  Zelk__s1& m_signal;
  ZelkWaitInfo m_wait;
  bool m_started = false;
};

// Runs the simulation with standard output captured and keeps the reports.
class ReportingTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    sim().setStopLevel(-1);  // the write checks report a FAILURE; keep running
  }
  void run(int64_t until) {
    testing::internal::CaptureStdout();
    runUntil(until);
    std::vector<Report> now = parseReports(testing::internal::GetCapturedStdout());
    reports.insert(reports.end(), now.begin(), now.end());
  }
  // The reports whose path ends in the label (such as ":DRPORT_DO_OUT_P").
  std::vector<Report> reportsOf(const std::string& label) const {
    std::vector<Report> r;
    for (const Report& x : reports)
      if (x.path.size() >= label.size() && x.path.compare(x.path.size() - label.size(), label.size(), label) == 0)
        r.push_back(x);
    return r;
  }
  // Recorders of a signal's events, kept until the end of the test.
  Samples& sample(Zelk__s1& s) { return make<Samples>(model, s); }
  Monitor& watch(Zelk__s1& s) { return make<Monitor>(model, s); }

  std::vector<Report> reports;
};

// The value bytes of an INTEGER, for a Stimulus step.
inline std::vector<unsigned char> intValue(int32_t v) {
  std::vector<unsigned char> b(4);
  zelkStore<int32_t>(b.data(), v);
  return b;
}

// A BIT_VECTOR(0 to 15) generic value: index 0 holds bit 15.
inline std::vector<unsigned char> bitVector16(uint32_t v) {
  std::vector<unsigned char> b;
  for (int i = 15; i >= 0; --i) b.push_back((v >> i) & 1);
  return b;
}

// The whole model with the top level's register contents.
class BenchTest : public ReportingTest {
 protected:
  // INIT_40 .. INIT_57 as the top level gives them; a test may change them before elaborate().
  std::map<int, uint32_t> init = {{0x40, 0x0000}, {0x41, 0x20C7}, {0x42, 0x0A00}, {0x48, 0x0401},
                                  {0x52, 0xE000}, {0x56, 0xCAAA}};

  // DCLK's k-th rising edge (k = 1, 2, ...).
  static int64_t edge(int k) { return 10 * kNs + int64_t(k - 1) * 20 * kNs; }

  void elaborate() {
    static const std::string names = "0123456789ABCDEF";
    for (const auto& [address, value] : init) {
      std::string name = std::string("INIT_") + names[std::size_t(address >> 4)] + names[std::size_t(address & 15)];
      std::vector<unsigned char> b = bitVector16(value);
      model->setGeneric(name.c_str(), b.data(), MKConstr(0, 15, Zelk::Ascending), ZelkStandardPkg::Bit_vector);
    }
    // An analog stimulus file of the header's kind.
    fileName = testing::TempDir() + "tavrin_bench_stimulus.txt";
    std::ofstream(fileName) << "TIME TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n";
    model->setGeneric("SIM_MONITOR_FILE", fileName.data(), MKConstr(1, int32_t(fileName.size()), Zelk::Ascending),
                      ZelkStandardPkg::String);
    model->constructPorts();
    model->vhdlArchImplement();
    clock = std::make_unique<Clock>(model, model->DCLK, 10 * kNs, 20 * kNs);
    stimulus = std::make_unique<Stimulus>(model);
    Pelkor_tavrin_tavrin_v& m = *model;
    for (Zelk__s1* s : {&m.DEN, &m.DWE, &m.RESET, &m.CONVST, &m.CONVSTCLK}) stimulus->at(0, *s, "0");
    stimulus->at(0, m.DADDR, "0000000").at(0, m.DI, hex16(0));
  }

  // The port signals around edge k: DEN (and DWE for a write) '1', DADDR and DI set, from 5 ns
  // before the edge to 5 ns after it.
  void transfer(int k, const std::string& daddr, bool write, uint32_t data = 0) {
    Pelkor_tavrin_tavrin_v& m = *model;
    const int64_t t = edge(k);
    stimulus->at(t - 5 * kNs, m.DEN, "1").at(t + 5 * kNs, m.DEN, "0");
    stimulus->at(t - 5 * kNs, m.DADDR, daddr);
    if (write) {
      stimulus->at(t - 5 * kNs, m.DWE, "1").at(t + 5 * kNs, m.DWE, "0");
      stimulus->at(t - 5 * kNs, m.DI, hex16(data));
    }
  }
  static std::string address7(int a) { return hex16(uint32_t(a)).substr(9); }
  void read(int k, int address) { transfer(k, address7(address), false); }
  void write(int k, int address, uint32_t data) { transfer(k, address7(address), true, data); }

  // Register 40h + k of dr_sram as 16 literals.
  std::string reg(int address) const { return text(model->dr_sram.value() + 16 * (address - 0x40), 16); }

  std::string fileName;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Stimulus> stimulus;
};

// The model's signals with only the processes that a test registers.
class UnitTest : public ReportingTest {
 protected:
  void SetUp() override {
    ReportingTest::SetUp();
    model->constructPorts();
    model->constructObject();
    stimulus = std::make_unique<Stimulus>(model);
  }
  template <class Cls>
  Cls* add(const char* label) {
    Cls* p = new Cls(label, model);
    globalDesign.addProcess(p, 255);
    return p;
  }
  std::unique_ptr<Stimulus> stimulus;
};

}  // namespace bench

// The fixtures, for the tests of other areas of the model that build on them.
using bench::BenchTest;
using bench::bitVector16;
using bench::Report;
using bench::ReportingTest;
using bench::UnitTest;

}  // namespace tavrin_test

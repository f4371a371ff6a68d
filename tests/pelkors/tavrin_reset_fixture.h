// Support for the tests of the TAVRIN model's reset, BUSY, channel-output, ADC-state-machine
// and check processes:
// - PowerUpTest: the whole model with the top level's generics, a stimulus file, the test
//   bench's DCLK (20 ns, first rising edge at 10 ns) and the other inputs tied to '0';
// - ProcessUnitTest: the register-port fixture's UnitTest (the model's signals with only the
//   processes a test registers) with a clock and recorders;
// - a clock process and a recorder of raw values, both with names of their own.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/pelkors/tavrin_drport_fixture.h"

namespace tavrin_test {
// Kept apart from the other fixtures of the model's tests, which share the namespace.
namespace power_up {

using bench::bitVector16;
using bench::Report;
using bench::ReportingTest;
using bench::UnitTest;

// The test bench's clock on a one-bit signal: '0' at time 0, the first rising edge at
// `firstRise`, then a rising edge every `period` (half high, half low).
class TestBenchClock : public Zelk__s7 {
 public:
  TestBenchClock(Zelk__s6* region, Zelk__s1& signal, int64_t firstRise = 10 * kNs, int64_t period = 20 * kNs)
      : Zelk__s7("clock.vhd", ":testbench_clock", region), m_firstRise(firstRise), m_half(period / 2) {
    m_driver = new Zelk__s2(this, &signal, nullptr);
    m_driver->__f5();
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    m_driver->valueBuffer()[0] = m_high ? code('1') : code('0');
    m_driver->__f25();
    globalKernel.processWait(this, m_started ? m_half : m_firstRise);
    m_high = !m_high;
    m_started = true;
  }

 private:
  Zelk__s2* m_driver;
  int64_t m_firstRise, m_half;
  bool m_high = false, m_started = false;
};

// The k-th rising edge of the test bench's clock (k = 1, 2, ...).
constexpr int64_t dclkEdge(int k) { return 10 * kNs + int64_t(k - 1) * 20 * kNs; }

// Every event of a signal after the initialisation: its time and the first byte of the new
// value (a std_ulogic code or an enumeration position), or its INTEGER value.
class ByteRecorder : public Zelk__s7 {
 public:
  ByteRecorder(Zelk__s6* region, Zelk__s1& signal)
      : Zelk__s7("recorder.vhd", ":recorder", region), m_signal(signal) {
    m_wait.initialize(this);
    signal.__f4(&m_wait);
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    if (m_started) {
      const int32_t v = m_signal.type() == ZelkStandardPkg::Integer ? zelkLoad<int32_t>(m_signal.value())
                                                                     : int32_t(m_signal.value()[0]);
      events.push_back({ZelkSimulator::instance().now(), v});
    }
    m_started = true;
    m_wait.setStatus(true);
  }
  struct Event {
    int64_t time;
    int32_t value;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;

 private:
  Zelk__s1& m_signal;
  ZelkWaitInfo m_wait;
  bool m_started = false;
};

inline std::ostream& operator<<(std::ostream& os, const ByteRecorder::Event& e) {
  return os << "{" << e.time << " fs, " << e.value << "}";
}

// The whole model as the top level instantiates it in the test bench.
class PowerUpTest : public ReportingTest {
 protected:
  // INIT_40 .. INIT_57 as the top level gives them (the others 0000h); a test may change them
  // before elaborate().
  std::map<int, uint32_t> init = {{0x40, 0x0000}, {0x41, 0x20C7}, {0x42, 0x0A00}, {0x48, 0x0401},
                                  {0x52, 0xE000}, {0x56, 0xCAAA}};

  void elaborate() {
    static const char hex[] = "0123456789ABCDEF";
    for (int address = 0x40; address <= 0x57; ++address) {
      const std::string name = std::string("INIT_") + hex[address >> 4] + hex[address & 15];
      const auto it = init.find(address);
      const std::vector<unsigned char> b = bitVector16(it == init.end() ? 0 : it->second);
      model->setGeneric(name.c_str(), b.data(), MKConstr(0, 15, Zelk::Ascending), ZelkStandardPkg::Bit_vector);
    }
    // An analog stimulus file that the reader accepts.
    stimulusFile = testing::TempDir() + "tavrin_power_up_stimulus.txt";
    std::ofstream(stimulusFile) << "TIME TEMP VCCINT VCCAUX\n0 25.0 1.0 2.5\n";
    model->setGeneric("SIM_MONITOR_FILE", stimulusFile.data(), MKConstr(1, int32_t(stimulusFile.size()), Zelk::Ascending),
                      ZelkStandardPkg::String);
    model->constructPorts();
    model->vhdlArchImplement();
    clock = std::make_unique<TestBenchClock>(model, model->DCLK);
    stimulus = std::make_unique<Stimulus>(model);
    Pelkor_tavrin_tavrin_v& m = *model;
    for (Zelk__s1* s : {&m.DEN, &m.DWE, &m.RESET, &m.CONVST, &m.CONVSTCLK}) stimulus->at(0, *s, "0");
    stimulus->at(0, m.DADDR, "0000000").at(0, m.DI, hex16(0));
  }
  ByteRecorder& record(Zelk__s1& s) {
    recorders.push_back(std::make_unique<ByteRecorder>(model, s));
    return *recorders.back();
  }

  std::string stimulusFile;
  std::unique_ptr<TestBenchClock> clock;
  std::unique_ptr<Stimulus> stimulus;
  std::vector<std::unique_ptr<ByteRecorder>> recorders;
};

// A UnitTest with recorders and a clock.
class ProcessUnitTest : public UnitTest {
 protected:
  ByteRecorder& record(Zelk__s1& s) {
    recorders.push_back(std::make_unique<ByteRecorder>(model, s));
    return *recorders.back();
  }
  void clockOn(Zelk__s1& s, int64_t firstRise = 10 * kNs, int64_t period = 20 * kNs) {
    clocks.push_back(std::make_unique<TestBenchClock>(model, s, firstRise, period));
  }
  std::vector<std::unique_ptr<ByteRecorder>> recorders;
  std::vector<std::unique_ptr<TestBenchClock>> clocks;
};

// std_ulogic codes, for comparing recorded bytes.
inline constexpr int32_t cU = 0, cX = 1, c0 = 2, c1 = 3;

}  // namespace power_up
}  // namespace tavrin_test

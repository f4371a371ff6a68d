// Support for the tests of the conversion, status-register, alarm and stimulus-file
// processes: the model's signals without its statements, the processes under test registered
// on their own, a clock, a stand-in for the ADC state machine, and value bytes of INTEGER and
// REAL signals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pelkors/tavrin_conversion.h"
#include "pelkors/tavrin_proc.h"
#include "tests/pelkors/tavrin_test.h"

namespace tavrin_test {

inline std::vector<unsigned char> intBytes(int32_t v) {
  std::vector<unsigned char> b(4);
  zelkStore<int32_t>(b.data(), v);
  return b;
}
inline std::vector<unsigned char> realBytes(double v) {
  std::vector<unsigned char> b(8);
  zelkStore<double>(b.data(), v);
  return b;
}
inline int32_t intAt(const Zelk__s1& s, int32_t i = 0) { return zelkLoad<int32_t>(s.value() + 4 * i); }
inline double realAt(const Zelk__s1& s, int32_t i = 0) { return zelkLoad<double>(s.value() + 8 * i); }
// The 16 literals of register n of a REG_FILE or DR_data_reg value.
inline std::string row(const Zelk__s1& s, int32_t n) { return text(s.value() + 16 * n, 16); }
// A BIT_VECTOR(0 to 15) generic value, bit 15 first.
inline std::vector<unsigned char> initBits(uint32_t v) {
  std::vector<unsigned char> b(16);
  for (int i = 0; i < 16; ++i) b[std::size_t(i)] = (v >> (15 - i)) & 1;
  return b;
}

// A clock on a one-bit signal: '0' until `firstRise`, then toggling every `half`.
class Clock : public Zelk__s7 {
 public:
  Clock(Zelk__s6* region, Zelk__s1& signal, int64_t firstRise, int64_t half)
      : Zelk__s7("clock.vhd", ":clock", region), m_firstRise(firstRise), m_half(half) {
    m_driver = new Zelk__s2(this, &signal, nullptr);
    m_driver->__f5();
    m_signal = &signal;
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    if (m_started) {
      m_driver->valueBuffer()[0] = m_signal->value()[0] == code('1') ? code('0') : code('1');
      m_driver->__f25();
    }
    globalKernel.processWait(this, m_started ? m_half : m_firstRise);
    m_started = true;
  }

 private:
  Zelk__s2* m_driver;
  Zelk__s1* m_signal;
  int64_t m_firstRise, m_half;
  bool m_started = false;
};

// A stand-in for the ADC state machine and the conversion start: adc_state takes next_state
// at each rising adcclk (init_state while rst_in is '1'); next_state follows the model's
// transitions, with `acqEdges` rising edges in acq_state before conv_start is raised; a
// conversion ends when conv_end rises.
class AdcStub : public Zelk__s7 {
 public:
  AdcStub(Pelkor_tavrin_tavrin_v* a, int32_t acqEdges)
      : Zelk__s7("stub.vhd", ":adc_stub", a), m(*a), m_acqEdges(acqEdges) {
    W.initialize(this);
    m.adcclk.registerAttrib(7);
    m.adcclk.__f4(&W);
    m.adc_state.__f4(&W);
    m.conv_end.__f4(&W);
    m.rst_in.__f4(&W);
    state = tavrin_proc::newDriver(this, m.adc_state);
    next = tavrin_proc::newDriver(this, m.next_state);
    start = tavrin_proc::newDriver(this, m.conv_start);
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    using namespace tavrin_proc;
    const unsigned char s = bit(m.adc_state);
    if (bit(m.rst_in) == k1) {
      assignBit(state, init_state);
      m_acq = 0;
    } else if (rising(m.adcclk)) {
      assignBit(state, bit(m.next_state));
      if (s == acq_state) ++m_acq;
    }
    if (s != acq_state) m_acq = 0;
    const bool starting = s == acq_state && m_acq >= m_acqEdges;
    assignBit(start, starting ? k1 : k0);
    unsigned char n = init_state;
    switch (s) {
      case init_state: n = acq_state; break;
      case acq_state: n = starting ? conv_state : acq_state; break;
      case conv_state: n = bit(m.conv_end) == k1 ? end_state : conv_state; break;
      default: n = acq_state; break;
    }
    assignBit(next, n);
    W.setStatus(true);
  }

 private:
  Pelkor_tavrin_tavrin_v& m;
  ZelkWaitInfo W;
  Zelk__s2 *state, *next, *start;
  int32_t m_acqEdges;
  int32_t m_acq = 0;
};

// The model's generics, ports and signals, with none of its statements: each test registers
// the processes it examines and drives their inputs itself.
class ProcessTest : public ModelTest {
 protected:
  void TearDown() override {
    stdoutText();
    ModelTest::TearDown();
  }
  // After the generics are set: the ports and signals.
  void build() {
    model->constructPorts();
    model->constructObject();
  }
  void setInit(const char* generic, uint32_t value) {
    const std::vector<unsigned char> v = initBits(value);
    ZelkConstraints b(0, 15, Zelk::Ascending);
    model->setGeneric(generic, v.data(), &b, ZelkStandardPkg::Bit_vector);
  }
  template <class Process>
  Process* add(const char* label) {
    auto* p = new Process(label, model);
    globalDesign.addProcess(p, 255);
    return p;
  }
  // Standard output (reports and the help text) is kept from here on until stdoutText().
  void capture() {
    testing::internal::CaptureStdout();
    m_capturing = true;
  }
  // What was written to standard output while capturing.
  const std::string& stdoutText() {
    if (m_capturing) {
      m_stdout += testing::internal::GetCapturedStdout();
      m_capturing = false;
    }
    return m_stdout;
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
  }

 private:
  std::string m_stdout;
  bool m_capturing = false;
};

}  // namespace tavrin_test

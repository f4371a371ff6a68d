// Shared helpers of the TAVRIN model's tests: the packages the model needs, a fixture that
// builds VCOMPONENTS and the model on a fresh kernel, and small processes that drive and watch
// signals through the kernel's simulation cycle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "ieee/std_logic_arith.h"
#include "ieee/std_logic_signed.h"
#include "kernel/net.h"
#include "kernel/simulator.h"
#include "kernel/zelk.h"
#include "pelkors/tavrin_concurrent.h"
#include "pelkors/tavrin_v.h"
#include "pelkors/vcomponents.h"
#include "std/textio.h"

namespace tavrin_test {

constexpr int64_t kPs = 1000, kNs = 1000000;
inline const std::string kLiterals = "UX01ZWLH-";

inline unsigned char code(char c) { return static_cast<unsigned char>(kLiterals.find(c)); }
// std_ulogic literals, left element first, as value bytes.
inline std::vector<unsigned char> bits(const std::string& s) {
  std::vector<unsigned char> v;
  for (char c : s) v.push_back(code(c));
  return v;
}
inline std::string text(const unsigned char* v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += v[i] < 9 ? kLiterals[v[i]] : '?';
  return s;
}
// The value of a signal of std_ulogic elements as its literals.
inline std::string text(const Zelk__s1& s) { return text(s.value(), s.size()); }
// 16 literals of a register value, bit 15 first.
inline std::string hex16(uint32_t v) {
  std::string s;
  for (int i = 15; i >= 0; --i) s += (v >> i) & 1 ? '1' : '0';
  return s;
}

// The packages below VCOMPONENTS in the start-up order that the model reads (built once:
// they hold no signals, so they outlive the kernel's reset between tests).
inline void buildPackages() {
  if (IeeeStd_logic_1164) return;
  IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  StdTextio = new Std_textio(ZelkString("TEXTIO"));
  IeeeStd_logic_arith = new Ieee_std_logic_arith(ZelkString("std_logic_arith"));
  IeeeStd_logic_signed = new Ieee_std_logic_signed(ZelkString("STD_LOGIC_SIGNED"));
  IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
}

// Drives signals through drivers of its own: each step puts its bytes on its signal (zero
// delay) at its time.
class Stimulus : public Zelk__s7 {
 public:
  explicit Stimulus(Zelk__s6* region) : Zelk__s7("stimulus.vhd", ":stimulus", region) {
    ZelkSimulator::instance().addProcess(this);
  }
  Stimulus& at(int64_t time, Zelk__s1& signal, std::vector<unsigned char> value) {
    Zelk__s2*& d = m_drivers[&signal];
    if (!d) {
      d = new Zelk__s2(this, &signal, nullptr);
      d->__f5();
    }
    m_steps.push_back({time, d, std::move(value)});
    return *this;
  }
  Stimulus& at(int64_t time, Zelk__s1& signal, const std::string& literals) { return at(time, signal, bits(literals)); }
  void execute() override {
    const int64_t now = ZelkSimulator::instance().now();
    int64_t next = -1;
    for (const Step& s : m_steps) {
      if (s.time == now) {
        std::memcpy(s.driver->valueBuffer(), s.value.data(), s.value.size());
        s.driver->__f25();
      } else if (s.time > now && (next < 0 || s.time < next)) {
        next = s.time;
      }
    }
    if (next >= 0) globalKernel.processWait(this, next - now);
  }

 private:
  struct Step {
    int64_t time;
    Zelk__s2* driver;
    std::vector<unsigned char> value;
  };
  std::map<Zelk__s1*, Zelk__s2*> m_drivers;
  std::vector<Step> m_steps;
};

// Runs `onWake` whenever one of its signals has an event (not at initialisation).
class Watcher : public Zelk__s7 {
 public:
  Watcher(Zelk__s6* region, std::vector<Zelk__s1*> signals, std::function<void()> onWake,
          const char* label = ":watcher")
      : Zelk__s7("watcher.vhd", label, region), m_onWake(std::move(onWake)) {
    m_wait.initialize(this);
    for (Zelk__s1* s : signals) s->__f4(&m_wait);
    ZelkSimulator::instance().addProcess(this);
  }
  void execute() override {
    if (m_started) m_onWake();
    m_started = true;
    m_wait.setStatus(true);
  }

 private:
  std::function<void()> m_onWake;
  ZelkWaitInfo m_wait;
  bool m_started = false;
};

// Records every event of a signal: the time and the new value's literals.
class Monitor : public Watcher {
 public:
  Monitor(Zelk__s6* region, Zelk__s1& signal)
      : Watcher(region, {&signal}, [this, &signal] { record(signal); }, ":monitor") {}
  struct Event {
    int64_t time;
    std::string value;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;

 private:
  void record(const Zelk__s1& signal) { events.push_back({ZelkSimulator::instance().now(), text(signal)}); }
};

inline std::ostream& operator<<(std::ostream& os, const Monitor::Event& e) {
  return os << "{" << e.time << " fs, " << e.value << "}";
}

// A fresh kernel with VCOMPONENTS and the model "my_tavrin" built by its factory.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() { buildPackages(); }
  void SetUp() override {
    sim().clearForTests();
    PelkorVcomponents = new Pelkor_vcomponents(ZelkString("VCOMPONENTS"));
    model = createPelkor_tavrin_tavrin_v("my_tavrin");
  }
  void TearDown() override {
    sim().clearForTests();
    m_made.clear();
    delete model;
    delete PelkorVcomponents;
    PelkorVcomponents = nullptr;
  }
  static ZelkSimulator& sim() { return ZelkSimulator::instance(); }
  // Runs until the absolute time `t`.
  void runUntil(int64_t t) { sim().runFor(t - (sim().initialized() ? sim().now() : 0)); }
  // A process or signal of the test's own around the model, freed at the end of the test once
  // the kernel has forgotten the design.
  template <class T, class... Args>
  T& make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& object = *made;
    m_made.push_back(std::move(made));
    return object;
  }

  Pelkor_tavrin_tavrin_v* model = nullptr;

 private:
  std::vector<std::unique_ptr<ZelkDeclaration>> m_made;
};

}  // namespace tavrin_test

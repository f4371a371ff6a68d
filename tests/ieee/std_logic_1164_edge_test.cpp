// IEEE std_logic_1164: rising_edge and falling_edge on signals driven through the kernel's
// simulation cycle, and the resolution of a std_logic net with two drivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ieee/std_logic_1164.h"
#include "kernel/simulator.h"

namespace {

const std::string kLiterals = "UX01ZWLH-";
constexpr int64_t kNs = 1000000;

Ieee_std_logic_1164& pkg() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  return *IeeeStd_logic_1164;
}
unsigned char code(char c) { return static_cast<unsigned char>(kLiterals.find(c)); }
char literal(unsigned char v) { return v < 9 ? kLiterals[v] : '?'; }

// Drives its signal with one value after another, 10 ns apart, starting at time 0.
class Stimulus : public Zelk__s7 {
 public:
  Stimulus(Zelk__s6* region, Zelk__s1* signal, std::string values)
      : Zelk__s7("edge_test", ":stim", region), m_driver(new Zelk__s2(this, signal, nullptr)), m_values(std::move(values)) {
    m_driver->__f5();
  }
  void execute() override {
    if (m_next >= m_values.size()) return;
    m_driver->valueBuffer()[0] = code(m_values[m_next++]);
    m_driver->__f25();
    globalKernel.processWait(this, 10 * kNs);
  }

 private:
  Zelk__s2* m_driver;  // the kernel's
  std::string m_values;
  std::size_t m_next = 0;
};

// What a process saw when it ran: the value and the two edge functions.
struct Seen {
  int64_t time;
  char value;
  bool rising, falling;
};

// process (s): records rising_edge(s) and falling_edge(s) on every wake-up.
class EdgeMonitor : public Zelk__s7 {
 public:
  EdgeMonitor(Zelk__s6* region, Zelk__s1* signal) : Zelk__s7("edge_test", ":monitor", region), m_signal(signal) {
    m_wait.initialize(this);
    signal->__f4(&m_wait);
    signal->registerAttrib(7);
  }
  void execute() override {
    Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
    seen.push_back({ZelkSimulator::instance().now(), literal(m_signal->value()[0]), P.G6w(m_signal, 0, 0),
                    P.G6C(m_signal, 0, 0)});
    m_wait.setStatus(true);
  }
  std::vector<Seen> seen;

 private:
  Zelk__s1* m_signal;
  ZelkWaitInfo m_wait;
};

// Wakes at 5 ns, 15 ns, ...: cycles in which the signal has no event.
class Sampler : public Zelk__s7 {
 public:
  Sampler(Zelk__s6* region, Zelk__s1* signal) : Zelk__s7("edge_test", ":sampler", region), m_signal(signal) {
    signal->registerAttrib(7);
  }
  void execute() override {
    Ieee_std_logic_1164& P = *IeeeStd_logic_1164;
    if (m_started)
      seen.push_back({ZelkSimulator::instance().now(), literal(m_signal->value()[0]), P.G6w(m_signal, 0, 0),
                      P.G6C(m_signal, 0, 0)});
    globalKernel.processWait(this, m_started ? 10 * kNs : 5 * kNs);
    m_started = true;
  }
  std::vector<Seen> seen;

 private:
  Zelk__s1* m_signal;
  bool m_started = false;
};

class StdLogic1164Edges : public ::testing::Test {
 protected:
  void SetUp() override {
    pkg();
    ZelkSimulator::instance().clearForTests();
  }
  void TearDown() override { ZelkSimulator::instance().clearForTests(); }

  Zelk__s6 region{false, "edge", "edge", "test", nullptr, Zelk::ArchitectureBlock, 0};
};

TEST_F(StdLogic1164Edges, RisingAndFallingEdgeOfEachTransition) {
  // From the initial 'U', each value in turn; rising/falling expected for the change into it.
  struct Step {
    char value;
    bool rising, falling;
  } steps[] = {
      {'1', false, false},  // U -> 1
      {'0', false, true},   // 1 -> 0
      {'1', true, false},   // 0 -> 1
      {'H', false, false},  // 1 -> H
      {'L', false, true},   // H -> L
      {'H', true, false},   // L -> H
      {'X', false, false},  // H -> X
      {'1', false, false},  // X -> 1
      {'L', false, true},   // 1 -> L
      {'1', true, false},   // L -> 1
      {'Z', false, false},  // 1 -> Z
      {'1', false, false},  // Z -> 1
      {'0', false, true},   // 1 -> 0
      {'H', true, false},   // 0 -> H
      {'1', false, false},  // H -> 1
      {'W', false, false},  // 1 -> W
      {'0', false, false},  // W -> 0
      {'-', false, false},  // 0 -> -
      {'1', false, false},  // - -> 1
  };
  std::string values;
  for (const Step& s : steps) values += s.value;

  Ieee_std_logic_1164& P = pkg();
  Zelk__s1 clk("clk", &P.std_logic, &region, Zelk::Internal, nullptr);
  Stimulus stim(&region, &clk, values);
  EdgeMonitor monitor(&region, &clk);
  Sampler sampler(&region, &clk);
  for (Zelk__s7* p : {static_cast<Zelk__s7*>(&stim), static_cast<Zelk__s7*>(&monitor),
                      static_cast<Zelk__s7*>(&sampler)})
    ZelkSimulator::instance().addProcess(p);

  ZelkSimulator::instance().runFor(int64_t(std::size(steps)) * 10 * kNs);

  // The run at initialisation, then one wake-up per change.
  ASSERT_EQ(monitor.seen.size(), std::size(steps) + 1);
  EXPECT_EQ(monitor.seen[0].value, 'U');
  EXPECT_FALSE(monitor.seen[0].rising || monitor.seen[0].falling);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Seen& s = monitor.seen[i + 1];
    SCOPED_TRACE(std::string("change to '") + steps[i].value + "' at " + std::to_string(s.time / kNs) + " ns");
    EXPECT_EQ(s.time, int64_t(i) * 10 * kNs);
    EXPECT_EQ(s.value, steps[i].value);
    EXPECT_EQ(s.rising, steps[i].rising);
    EXPECT_EQ(s.falling, steps[i].falling);
  }

  // Without an event in the cycle both are FALSE, also just after a '0' -> '1' change.
  ASSERT_GE(sampler.seen.size(), std::size(steps) - 1);
  for (const Seen& s : sampler.seen) {
    SCOPED_TRACE(std::to_string(s.time / kNs) + " ns");
    EXPECT_FALSE(s.rising);
    EXPECT_FALSE(s.falling);
  }
}

// Every change between two of the nine values: rising_edge and falling_edge as To_X01 of the
// new value and of 'LAST_VALUE define them.
TEST_F(StdLogic1164Edges, EveryChangeAgreesWithToX01) {
  std::string values;
  for (char from : kLiterals)
    for (char to : kLiterals) values += std::string{from, to};

  Ieee_std_logic_1164& P = pkg();
  Zelk__s1 clk("clk", &P.std_logic, &region, Zelk::Internal, nullptr);
  Stimulus stim(&region, &clk, values);
  EdgeMonitor monitor(&region, &clk);
  ZelkSimulator::instance().addProcess(&stim);
  ZelkSimulator::instance().addProcess(&monitor);
  ZelkSimulator::instance().runFor(int64_t(values.size()) * 10 * kNs);

  // The run at initialisation, then one wake-up per change: all 72 changes are among them.
  ASSERT_GT(monitor.seen.size(), 72u);
  std::vector<bool> covered(81, false);
  for (std::size_t i = 1; i < monitor.seen.size(); ++i) {
    const unsigned char last = code(monitor.seen[i - 1].value), now = code(monitor.seen[i].value);
    SCOPED_TRACE(std::string(1, literal(last)) + " -> " + literal(now));
    EXPECT_EQ(monitor.seen[i].rising, P.G4T(now) == code('1') && P.G4T(last) == code('0'));
    EXPECT_EQ(monitor.seen[i].falling, P.G4T(now) == code('0') && P.G4T(last) == code('1'));
    covered[last * 9u + now] = true;
  }
  for (unsigned from = 0; from < 9; ++from)
    for (unsigned to = 0; to < 9; ++to) EXPECT_EQ(covered[from * 9 + to], from != to) << from << " -> " << to;
}

// The kernel resolves a std_logic net with two drivers through the package's function.
TEST_F(StdLogic1164Edges, TwoDriversOnAStdLogicSignal) {
  Ieee_std_logic_1164& P = pkg();
  Zelk__s1 bus("bus", &P.std_logic, &region, Zelk::Internal, nullptr);
  Stimulus a(&region, &bus, "1HLZ0");
  Stimulus b(&region, &bus, "ZLLZ1");
  ZelkSimulator::instance().addProcess(&a);
  ZelkSimulator::instance().addProcess(&b);
  std::string resolved;
  for (int i = 0; i < 5; ++i) {
    ZelkSimulator::instance().runFor(i == 0 ? 1 : 10 * kNs);
    resolved += literal(bus.value()[0]);
  }
  EXPECT_EQ(resolved, "1WLZX");
}

}  // namespace

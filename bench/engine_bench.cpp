// Micro-benchmarks of the simulation engine, on designs written in the generated style.
//   engine_bench                 Google Benchmark timings
//   engine_bench --memory        a 10 ms run of a clocked design: resident memory sampled each ms
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kernel/simulator.h"
#include "kernel/zelk.h"

namespace {

// These are positions in std_ulogic's order U, X, 0, 1, Z, so 1, used by the resolution below, is
// 'X'.
constexpr unsigned char L0 = 2, L1 = 3, Z = 4;
// Times are in femtoseconds: 5 * ns is 5,000,000.
constexpr int64_t ps = 1000, ns = 1000000;

// A process whose behaviour is a closure instead of a subclass. Each activation runs the body from
// its beginning, so what must survive between runs lives in the captured variables, and the body
// has to suspend itself again through processWait or wait.setStatus(true). The bodies capture
// their driver pointers by reference because a driver needs the process as its owner; the pointers
// must therefore be filled in through drive() before the first runFor.
class Proc : public Zelk__s7 {
 public:
  using Body = std::function<void(Proc&)>;
  Proc(const char* label, Zelk__s6* region, Body b) : Zelk__s7("bench.vhd", label, region), body(std::move(b)) {
    wait.initialize(this);
  }
  void execute() override { body(*this); }
  Zelk__s2* drive(Zelk__s1& s) {
    auto* d = new Zelk__s2(this, &s, nullptr);
    d->__f5();
    return d;
  }
  Body body;
  ZelkWaitInfo wait;
};

// A package with a resolved subtype that resolves as IEEE 1164 does for '0', '1' and 'Z'.
class Logic : public Zelk__s6 {
 public:
  Logic() : Zelk__s6(false, "logic", "logic", nullptr, nullptr, Zelk::PackageBlock, 0) {
    new (&vec) ZelkArrayType("std_ulogic_vector", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
    new (&logic) ZelkEnumType("std_logic", "", 0, 8, 1, ZelkStdLogic::Std_ulogic, &vec,
                              static_cast<ZelkResolutionFn>(&Logic::resolve), this);
  }
  unsigned char resolve(const unsigned char* v, const ZelkConstraints* b) {
    unsigned char r = Z;
    // 'Z' gives way to the other value, equal values stay, and a conflict gives 1 ('X'), which no
    // later driver can undo. So {Z, L1} gives 3, {L0, L1} gives 1, and with no drivers the result
    // stays 'Z'.
    for (int32_t i = 0; i < b->length(); ++i) r = r == Z ? v[i] : (v[i] == Z || v[i] == r ? r : 1);
    return r;
  }
  ZelkArrayType vec;
  ZelkEnumType logic;
};

// The simulator is a singleton and Google Benchmark may call a benchmark function several times,
// so the design is cleared at both ends to keep one call's processes out of the next.
struct Design {
  Design() { ZelkSimulator::instance().clearForTests(); }
  ~Design() { ZelkSimulator::instance().clearForTests(); }
  Proc* process(const char* label, Proc::Body b) {
    auto* p = new Proc(label, &top, std::move(b));
    globalDesign.addProcess(p, 255);
    return p;
  }
  // As a member it outlives the destructor's body, so the region still exists while the processes
  // that point to it are cleared.
  Zelk__s6 top{false, "bench", "bench", "a", nullptr, Zelk::ArchitectureBlock, 0};
};

// Two processes hand a token back and forth through two signals with zero delay.
void BM_ZeroDelayPingPong(benchmark::State& state) {
  Design d;
  Zelk__s1 a("a", ZelkStdLogic::Std_ulogic, &d.top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 b("b", ZelkStdLogic::Std_ulogic, &d.top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2 *da = nullptr, *db = nullptr;
  int64_t hops = 0;
  auto* ping = d.process(":ping", [&](Proc& self) {
    // Inverting b makes a change on every hop. Pong copies a to b, so b changes too and wakes
    // ping; an unchanged value would cause no event and the token would stop.
    da->valueBuffer()[0] = b.value()[0] == L0 ? L1 : L0;
    da->__f25();
    // Every thousand hops the token waits 1 ns, so that time advances.
    if (++hops % 1000 == 0) globalKernel.processWait(&self, 1 * ns);
    else self.wait.setStatus(true);
  });
  auto* pong = d.process(":pong", [&](Proc& self) {
    db->valueBuffer()[0] = a.value()[0];
    db->__f25();
    self.wait.setStatus(true);
  });
  da = ping->drive(a);
  db = pong->drive(b);
  b.__f4(&ping->wait);
  a.__f4(&pong->wait);
  for (auto _ : state) ZelkSimulator::instance().runFor(1 * ns);
  // Only ping counts hops, so one item is a full round trip: one run of ping and one of pong.
  state.SetItemsProcessed(hops);
}
BENCHMARK(BM_ZeroDelayPingPong);

// A clock driving 100 processes sensitive to it.
void BM_ClockFanout100(benchmark::State& state) {
  Design d;
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &d.top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s2* dclk = nullptr;
  auto* gen = d.process(":clk", [&](Proc& self) {
    dclk->valueBuffer()[0] = clk.value()[0] == L0 ? L1 : L0;
    dclk->__f25();
    globalKernel.processWait(&self, 5 * ns);
  });
  dclk = gen->drive(clk);
  int64_t runs = 0;
  for (int i = 0; i < 100; ++i) {
    auto* p = d.process(":listener", [&](Proc& self) {
      // Adds only the activations in which clk.__f2() reports true. Two clock toggles per 10 ns
      // iteration give about 200 of them.
      runs += clk.__f2();
      self.wait.setStatus(true);
    });
    clk.__f4(&p->wait);
  }
  for (auto _ : state) ZelkSimulator::instance().runFor(10 * ns);
  state.SetItemsProcessed(runs);
}
BENCHMARK(BM_ClockFanout100);

// An output port assigned after 100 ps with inertial delay, as the model's outputs are.
void BM_InertialOutputDelay(benchmark::State& state) {
  Design d;
  ZelkConstraints b16(15, 0, Zelk::Descending);
  ZelkArrayType vec("v", "", ZelkStdLogic::Std_ulogic, ZelkStandardPkg::Natural);
  Zelk__s1 src("src", &vec, &b16, &d.top, Zelk::Internal, nullptr, true);
  Zelk__s1 out("out", &vec, &b16, &d.top, Zelk::Internal, nullptr, true);
  Zelk__s2 *dsrc = nullptr, *dout = nullptr;
  int32_t n = 0;
  auto* gen = d.process(":src", [&](Proc& self) {
    // Element 0 is the leftmost bit, index 15, so n = 1 sets only element 15. The pattern repeats
    // after 65,536 steps.
    for (int i = 0; i < 16; ++i) dsrc->valueBuffer()[i] = ((n >> (15 - i)) & 1) ? L1 : L0;
    ++n;
    dsrc->__f25();
    globalKernel.processWait(&self, 1 * ns);
  });
  dsrc = gen->drive(src);
  auto* copy = d.process(":out", [&](Proc& self) {
    std::memcpy(dout->valueBuffer(), src.value(), 16);
    // The 100 ps delay is shorter than the 1 ns between source changes, so each output value
    // arrives before the next assignment.
    dout->__f24(0, 16, 100 * ps);
    dout->__f17(100 * ps, 100 * ps);
    self.wait.setStatus(true);
  });
  dout = copy->drive(out);
  src.__f4(&copy->wait);
  for (auto _ : state) ZelkSimulator::instance().runFor(1 * ns);
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_InertialOutputDelay);

// A resolved net with two drivers, one of them released to 'Z' half of the time.
void BM_ResolvedNetTwoDrivers(benchmark::State& state) {
  Design d;
  Logic pkg;
  Zelk__s1 bus("bus", &pkg.logic, &d.top, Zelk::Internal, nullptr);
  Zelk__s2 *d1 = nullptr, *d2 = nullptr;
  int64_t steps = 0;
  auto* p1 = d.process(":d1", [&](Proc& self) {
    d1->valueBuffer()[0] = (steps & 1) ? L1 : L0;
    d1->__f25();
    ++steps;
    globalKernel.processWait(&self, 1 * ns);
  });
  auto* p2 = d.process(":d2", [&](Proc& self) {
    // Testing bit 1 of the shared step count releases this driver for two steps in a row out of
    // four. While it holds '0' against a '1' from the first driver, the bus resolves to 'X'.
    d2->valueBuffer()[0] = (steps & 2) ? Z : L0;
    d2->__f25();
    globalKernel.processWait(&self, 1 * ns);
  });
  d1 = p1->drive(bus);
  d2 = p2->drive(bus);
  for (auto _ : state) ZelkSimulator::instance().runFor(1 * ns);
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ResolvedNetTwoDrivers);

// Linux only. The number follows the six characters of "VmRSS:"; stol skips the blanks before it
// and stops at the unit. The result is -1 if the file can't be read or has no such line.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// 10 ms of a 10 ns clock with a register and an inertial output: the resident size each ms.
int memoryRun() {
  Design d;
  Zelk__s1 clk("clk", ZelkStdLogic::Std_ulogic, &d.top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 cnt("cnt", ZelkStandardPkg::Integer, &d.top, Zelk::Internal, ZelkSA::intToMem(0));
  Zelk__s1 out("out", ZelkStandardPkg::Integer, &d.top, Zelk::Internal, ZelkSA::intToMem(0));
  Zelk__s2 *dclk = nullptr, *dcnt = nullptr, *dout = nullptr;
  auto* gen = d.process(":clk", [&](Proc& self) {
    dclk->valueBuffer()[0] = clk.value()[0] == L0 ? L1 : L0;
    dclk->__f25();
    globalKernel.processWait(&self, 5 * ns);
  });
  dclk = gen->drive(clk);
  auto* reg = d.process(":reg", [&](Proc& self) {
    // The level test leaves out falling edges, so cnt grows once per 10 ns period, about 100,000
    // per simulated millisecond.
    if (clk.__f2() && clk.value()[0] == L1) {
      zelkStore(dcnt->valueBuffer(), zelkLoad<int32_t>(cnt.value()) + 1);
      dcnt->__f25();
      // Makes lost transient memory visible: if it were not reclaimed, the 800,000 edges from 2 ms
      // to 10 ms would add about 200,000 kB.
      ZelkMemPool::getTransientMemory(256);  // as array results do
    }
    self.wait.setStatus(true);
  });
  dcnt = reg->drive(cnt);
  clk.__f4(&reg->wait);
  auto* o = d.process(":out", [&](Proc& self) {
    std::memcpy(dout->valueBuffer(), cnt.value(), 4);
    // The length counts elements, not bytes: one integer here, although the copy above moves four
    // bytes.
    dout->__f24(0, 1, 100 * ps);
    dout->__f17(100 * ps, 100 * ps);
    self.wait.setStatus(true);
  });
  dout = o->drive(out);
  cnt.__f4(&o->wait);
  long first = 0, last = 0;
  for (int ms = 1; ms <= 10; ++ms) {
    ZelkSimulator::instance().runFor(1000000 * ns);
    last = residentKb();
    if (ms == 2) first = last;  // after the first report has set up standard output
    std::printf("%2d ms: resident %ld kB, count %d\n", ms, last, zelkLoad<int32_t>(cnt.value()));
  }
  std::printf("resident growth from 2 ms to 10 ms: %ld kB\n", last - first);
  // The result becomes the exit status, so growth above 64 kB over the last 8 ms fails the run.
  return last - first > 64 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Recognised only as the first argument, and handled before the benchmark library parses the
  // command line.
  if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) return memoryRun();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

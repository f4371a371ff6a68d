// The hot path allocates nothing: once a design has run for a while, further simulated time
// costs no heap allocation.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/kernel/design_fixture.h"

namespace {
std::atomic<long> g_allocations{0};
}

// The replacements below pair malloc with free; GCC cannot see that once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace testdesign;

namespace {

class Allocation : public Fixture {};

TEST_F(Allocation, SteadyStateRunAllocatesNothing) {
  LogicPackage pkg;
  ZelkConstraints b16(15, 0, Zelk::Descending);
  Zelk__s1 clk("clk", &pkg.logic, &top, Zelk::Internal, ZelkSA::charToMem(L0));
  Zelk__s1 bus("bus", &pkg.logicVector, &b16, &top, Zelk::Internal, nullptr, true);
  Zelk__s1 delayed("delayed", &pkg.logicVector, &b16, &top, Zelk::Internal, nullptr, true);
  Zelk__s1 count("count", ZelkStandardPkg::Integer, &top, Zelk::Internal, ZelkSA::intToMem(0));
  Zelk__s2 *dclk = nullptr, *dbus1 = nullptr, *dbus2 = nullptr, *dcount = nullptr;
  auto* gen = process(":clk", [&](Proc& self) {
    dclk->valueBuffer()[0] = (self.resumeState++ % 2) ? L1 : L0;
    dclk->__f25();
    self.waitFor(5 * ns);
  });
  dclk = gen->drive(clk);
  // Two drivers on one resolved bus, one of them through transient memory.
  auto* a = process(":a", [&](Proc& self) {
    if (clk.__f2() && at(clk) == L1) {
      int32_t n = zelkLoad<int32_t>(count.value());
      ZelkConstraints r;
      auto* v = static_cast<unsigned char*>(ZelkBaseArrayType::conCat(nullptr, &r, &pkg.logicVector, 'c', n & 1 ? L1 : L0,
                                                                        'a', bus.value() + 1, MKConstr(14, 0, -1), 'e'));
      std::memcpy(dbus1->valueBuffer(), v, 16);
      dbus1->__f25();
      zelkStore(dcount->valueBuffer(), n + 1);
      dcount->__f24(0, 1, 0);
    }
    self.arm();
  });
  dbus1 = a->drive(bus);
  dcount = a->drive(count);
  clk.__f4(&a->waits[0]);
  auto* z = process(":z", [&](Proc& self) {
    std::memset(dbus2->valueBuffer(), Z, 16);
    dbus2->__f25();
    self.arm();
  });
  dbus2 = z->drive(bus);
  clk.__f4(&z->waits[0]);
  // An inertial copy and a hundred processes sensitive to the clock.
  Zelk__s2* ddelayed = nullptr;
  auto* inertial = process(":inertial", [&](Proc& self) {
    std::memcpy(ddelayed->valueBuffer(), bus.value(), 16);
    ddelayed->__f24(0, 16, 100 * ps);
    ddelayed->__f17(100 * ps, 100 * ps);
    self.arm();
  });
  ddelayed = inertial->drive(delayed);
  bus.__f4(&inertial->waits[0]);
  int wakeups = 0;
  for (int i = 0; i < 100; ++i) {
    auto* p = process(":listener", [&](Proc& self) {
      ++wakeups;
      if (self.resumeState++ == 0) {
        self.waitFor(0);
        return;
      }
      self.arm();
    });
    clk.__f4(&p->waits[0]);
  }
  sim().runFor(1000 * ns);  // warm-up: queues and buffers reach their sizes
  long before = g_allocations.load();
  sim().runFor(100000 * ns);
  long after = g_allocations.load();
  EXPECT_EQ(after - before, 0);
  EXPECT_GT(zelkLoad<int32_t>(count.value()), 10000);
  EXPECT_GT(wakeups, 100 * 20000);
  EXPECT_EQ(at(delayed, 0), at(bus, 0));
}

// Building one design after another (the stimulus fuzzer) costs no memory once the memory
// kept outside process runs is released back to a mark.
TEST_F(Allocation, ElaborationMemoryReleasedToAMarkIsReused) {
  const ZelkArena::Mark mark = ZelkMemPool::permanentMark();
  std::vector<const void*> first;
  for (int i = 0; i < 3; ++i) first.push_back(MKConstr(0, i, Zelk::Ascending));
  first.push_back(ZelkMemPool::getTransientMemory(100000));  // more than a chunk
  ZelkMemPool::releasePermanent(mark);
  std::vector<const void*> again;
  again.reserve(3);
  const long before = g_allocations.load();
  for (int i = 0; i < 3; ++i) again.push_back(MKConstr(0, i, Zelk::Ascending));
  const long after = g_allocations.load();
  ZelkMemPool::releasePermanent(mark);
  EXPECT_EQ(after, before);
  EXPECT_EQ(again, std::vector<const void*>(first.begin(), first.begin() + 3));
}

}  // namespace

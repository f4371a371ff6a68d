// The time queue against a reference heap: same earliest-first order, and among entries due at
// the same time the same order as the standard library's heap of the same pushes and pops.
#include "kernel/time_queue.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Ref {
  int64_t time;
  uintptr_t object;
};
struct Later {
  bool operator()(const Ref& a, const Ref& b) const { return a.time > b.time; }
};

TEST(TimeQueue, PopsInTheOrderOfTheStandardHeapEvenAmongEqualTimes) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    ZelkTimeQueue queue;
    std::vector<Ref> reference;
    const int times = 1 + round % 6;  // few distinct times: many ties
    uintptr_t next = 2;
    for (int step = 0; step < 300; ++step) {
      if (reference.empty() || random() % 3 != 0) {
        const int64_t t = int64_t(random() % unsigned(times)) * 1000;
        const ZelkTimeQueue::Entry e{t, next};
        next += 2;
        queue.push(e);
        reference.push_back({e.time, e.object});
        std::push_heap(reference.begin(), reference.end(), Later{});
      } else {
        ASSERT_FALSE(queue.empty());
        EXPECT_EQ(queue.top().time, reference.front().time);
        ASSERT_EQ(queue.top().object, reference.front().object) << "round " << round << " step " << step;
        queue.pop();
        std::pop_heap(reference.begin(), reference.end(), Later{});
        reference.pop_back();
      }
      ASSERT_EQ(queue.size(), reference.size());
    }
    while (!reference.empty()) {
      ASSERT_EQ(queue.top().object, reference.front().object);
      queue.pop();
      std::pop_heap(reference.begin(), reference.end(), Later{});
      reference.pop_back();
    }
    EXPECT_TRUE(queue.empty());
  }
}

TEST(TimeQueue, TagsProcessesApartFromDrivers) {
  alignas(8) static unsigned char storage[16];
  auto* p = reinterpret_cast<Zelk__s7*>(storage);
  auto* d = reinterpret_cast<Zelk__s2*>(storage + 8);
  const auto wait = ZelkTimeQueue::forProcess(5, p);
  const auto transaction = ZelkTimeQueue::forDriver(5, d);
  EXPECT_TRUE(wait.isProcess());
  EXPECT_EQ(wait.process(), p);
  EXPECT_FALSE(transaction.isProcess());
  EXPECT_EQ(transaction.driver(), d);
}

}  // namespace

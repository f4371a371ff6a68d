// The time queue: earliest first, and among entries due at the same time the order that its own
// sift loops give, pinned by a table of pushes and pops.
#include "kernel/time_queue.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One step of a script: a push of the entry `id` due at `time`, or a pop that must take `id`.
struct Step {
  bool push;
  int64_t time;
  uintptr_t id;
};
constexpr Step push(int64_t time, uintptr_t id) { return {true, time, id}; }
constexpr Step pop(int64_t time, uintptr_t id) { return {false, time, id}; }

// The order of ties is not the order of the pushes: six entries due at 5 leave as 1, 3, 6, then
// after more pushes 4, 2, 8, 5. A change of it changes the order of a time step's lines in
// every trace written.
const Step kScript[] = {
    push(5, 1), push(5, 2), push(5, 3), push(5, 4), push(5, 5), push(5, 6),
    pop(5, 1), pop(5, 3), pop(5, 6),
    push(3, 7), push(5, 8), push(3, 9), push(9, 10), push(3, 11),
    pop(3, 7), pop(3, 9), pop(3, 11), pop(5, 4), pop(5, 2), pop(5, 8), pop(5, 5),
    push(2, 12), push(2, 13), push(1, 14), push(2, 15), push(4, 16), push(2, 17), push(4, 18), push(2, 19),
    pop(1, 14), pop(2, 13), pop(2, 17), pop(2, 12), pop(2, 15), pop(2, 19), pop(4, 18), pop(4, 16), pop(9, 10),
};

TEST(TimeQueue, EqualTimesLeaveInThePinnedOrder) {
  ZelkTimeQueue queue;
  std::size_t size = 0;
  for (const Step& s : kScript) {
    SCOPED_TRACE(testing::Message() << (s.push ? "push " : "pop ") << s.id);
    if (s.push) {
      queue.push({s.time, s.id});
      ++size;
    } else {
      ASSERT_FALSE(queue.empty());
      EXPECT_EQ(queue.top().time, s.time);
      EXPECT_EQ(queue.top().object, s.id);
      queue.pop();
      --size;
    }
    ASSERT_EQ(queue.size(), size);
  }
  EXPECT_TRUE(queue.empty());
}

// Random pushes and pops over few distinct times: each pop takes an entry of the earliest time
// pending, every entry pushed leaves once, and the order of the whole run (a fingerprint of the
// entries in the order popped) is the one pinned, which is also what libstdc++'s std::push_heap
// and std::pop_heap give, whose loops the queue's follow.
TEST(TimeQueue, PopsTheEarliestEntryAndEachEntryOnce) {
  std::mt19937 random(7);
  uint64_t fingerprint = 14695981039346656037u;  // FNV-1a of the entries popped
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ZelkTimeQueue queue;
    std::vector<ZelkTimeQueue::Entry> pending;
    const int times = 1 + round % 6;  // few distinct times: many ties
    uintptr_t next = 2;
    auto popOne = [&] {
      ASSERT_FALSE(queue.empty());
      const ZelkTimeQueue::Entry top = queue.top();
      auto at = std::find_if(pending.begin(), pending.end(), [&](const auto& e) { return e.object == top.object; });
      ASSERT_NE(at, pending.end());
      EXPECT_EQ(at->time, top.time);
      EXPECT_EQ(top.time, std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
                            return a.time < b.time;
                          })->time);
      pending.erase(at);
      queue.pop();
      fingerprint = (fingerprint ^ top.object) * 1099511628211u;
    };
    for (int step = 0; step < 300; ++step) {
      if (pending.empty() || random() % 3 != 0) {
        const ZelkTimeQueue::Entry e{int64_t(random() % unsigned(times)) * 1000, next};
        next += 2;
        queue.push(e);
        pending.push_back(e);
      } else {
        popOne();
      }
      ASSERT_EQ(queue.size(), pending.size());
    }
    while (!pending.empty()) popOne();
    EXPECT_TRUE(queue.empty());
  }
  EXPECT_EQ(fingerprint, 1281504417953589685u);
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

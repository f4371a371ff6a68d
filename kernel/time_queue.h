// The time queue: the drivers with timed transactions and the processes with timed waits, each
// at the time it is due, earliest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class Zelk__s2;
class Zelk__s7;

// A binary heap on the times, the kernel's own code. Entries due at the same time leave it in
// an order that is part of its contract: it decides in which order the nets of one time step
// change, and so the order of their lines in a trace, which must not change from one build or
// standard library to another. It is neither the order of the pushes nor any other simple
// rule, but what these two loops make of the history of pushes and pops:
// - push: the new entry sifts up past the parents due later than it (not past an equal one);
// - pop: the hole left at the root moves down to a leaf along the earlier child, the right one
//   on a tie, and the last entry sifts up from there.
// These are the loops of libstdc++'s std::push_heap and std::pop_heap with a "later than"
// comparison, so the order is that of the traces written before the queue had its own heap.
// tests/kernel/time_queue_test.cpp pins it with a table of pushes and pops.
class ZelkTimeQueue {
 public:
  // A driver or a process (tagged in the low bit) and its time.
  struct Entry {
    int64_t time;
    uintptr_t object;

    bool isProcess() const { return (object & 1u) != 0; }
    Zelk__s2* driver() const { return reinterpret_cast<Zelk__s2*>(object); }
    Zelk__s7* process() const { return reinterpret_cast<Zelk__s7*>(object & ~uintptr_t(1)); }
  };
  // Two words, copied as bytes: an entry is passed in two registers, and the sift loops move
  // it with one pair of loads and stores, four entries to a cache line.
  static_assert(sizeof(Entry) == 16 && std::is_trivially_copyable_v<Entry>);
  static Entry forDriver(int64_t time, Zelk__s2* d) { return {time, reinterpret_cast<uintptr_t>(d)}; }
  static Entry forProcess(int64_t time, Zelk__s7* p) { return {time, reinterpret_cast<uintptr_t>(p) | 1u}; }

  bool empty() const { return m_size == 0; }
  std::size_t size() const { return m_size; }
  const Entry& top() const { return m_entries[0]; }
  void clear() { m_size = 0; }
  void reserve(std::size_t n) {
    if (n > m_capacity) resize(n);
  }

  void push(Entry e) {
    if (m_size == m_capacity) grow();
    siftUp(m_entries.data(), m_size++, e);
  }
  // The push without growth: false when the storage is full.
  bool tryPush(Entry e) {
    if (m_size == m_capacity) return false;
    siftUp(m_entries.data(), m_size++, e);
    return true;
  }

  // Removes the earliest entry (the queue is not empty).
  void pop() {
    const std::size_t len = --m_size;  // entries left
    if (len == 0) return;
    Entry* const h = m_entries.data();
    const Entry last = h[len];
    std::size_t hole = 0;
    std::size_t child = 0;
    while (child < (len - 1) / 2) {
      child = 2 * (child + 1);
      if (h[child].time > h[child - 1].time) --child;
      h[hole] = h[child];
      hole = child;
    }
    if ((len & 1) == 0 && child == (len - 2) / 2) {
      child = 2 * (child + 1);
      h[hole] = h[child - 1];
      hole = child - 1;
    }
    siftUp(h, hole, last);
  }

 private:
  // Puts `e` in the hole or above it, past the parents due later.
  static void siftUp(Entry* h, std::size_t hole, Entry e) {
    while (hole > 0) {
      const std::size_t parent = (hole - 1) / 2;
      if (h[parent].time <= e.time) break;
      h[hole] = h[parent];
      hole = parent;
    }
    h[hole] = e;
  }
  [[gnu::noinline]] void grow() { resize(m_capacity * 2 + 16); }
  void resize(std::size_t n) {
    m_entries.resize(n);
    m_capacity = n;
  }

  std::vector<Entry> m_entries;  // the first m_size hold the heap
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;  // m_entries.size()
};

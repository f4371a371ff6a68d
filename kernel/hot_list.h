// A list the simulation cycle appends to on its hot paths (the drivers queued for the next delta
// cycle, the nets with an event, the processes to run): the append is inline and its growth out
// of line, so that the code around an append keeps its registers. A list that holds each object
// of a known set at most once (each net, each process, in one cycle) reserves room for the set
// and appends without a test; the sanitizer build (ZELK_CHECKED) tests it there, so that a
// list whose room was not reserved fails at once instead of overflowing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

template <typename T>
class ZelkHotList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  ZelkHotList() = default;
  ZelkHotList(const ZelkHotList&) = delete;
  ZelkHotList& operator=(const ZelkHotList&) = delete;

  void push_back(const T& value) {
    if (m_end == m_capacity) grow();
    *m_end++ = value;
  }
  // The append into room reserved for it.
  void pushReserved(const T& value) {
#ifdef ZELK_CHECKED
    if (m_end == m_capacity) [[unlikely]] noRoomReserved(size());
#endif
    *m_end++ = value;
  }
  // The append without growth: false when the list is full.
  bool tryPush(const T& value) {
    if (m_end == m_capacity) return false;
    *m_end++ = value;
    return true;
  }
  T* begin() { return m_storage.get(); }
  T* end() { return m_end; }
  const T* begin() const { return m_storage.get(); }
  const T* end() const { return m_end; }
  T* data() { return m_storage.get(); }
  T& operator[](std::size_t i) { return m_storage[i]; }
  T& back() { return m_end[-1]; }
  std::size_t size() const { return std::size_t(m_end - m_storage.get()); }
  bool empty() const { return m_end == m_storage.get(); }
  void clear() { m_end = m_storage.get(); }
  // Room for n entries at least (twice the room it had when it grows, so that a set that grows
  // one at a time is copied a few times only).
  void reserve(std::size_t n) {
    const std::size_t room = std::size_t(m_capacity - m_storage.get());
    if (n > room) reallocate(std::max(n, 2 * room));
  }

 private:
#ifdef ZELK_CHECKED
  [[noreturn, gnu::noinline]] static void noRoomReserved(std::size_t room) {
    std::fprintf(stderr, "kernel check failed: a hot list appended to beyond the room reserved for it (%zu)\n", room);
    std::abort();
  }
#endif
  [[gnu::noinline]] void grow() { reallocate(std::max<std::size_t>(16, 2 * std::size_t(m_capacity - m_storage.get()))); }
  void reallocate(std::size_t capacity) {
    const std::size_t n = size();
    std::unique_ptr<T[]> storage(new T[capacity]);
    std::copy(m_storage.get(), m_end, storage.get());
    m_storage = std::move(storage);
    m_end = m_storage.get() + n;
    m_capacity = m_storage.get() + capacity;
  }

  std::unique_ptr<T[]> m_storage;
  T* m_end = nullptr;
  T* m_capacity = nullptr;
};

// Kernel memory: transient memory for results, bounds records, and value boxing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kernel/base.h"

// Unaligned-safe reads and writes of scalar values inside value bytes.
template <typename T>
inline T zelkLoad(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}
template <typename T>
inline void zelkStore(void* p, T v) {
  std::memcpy(p, &v, sizeof(T));
}

// A bump allocator over page-sized chunks. Chunks are kept when it is reset, so a steady
// state allocates nothing.
class ZelkArena {
 public:
  ZelkArena() = default;
  ZelkArena(const ZelkArena&) = delete;
  ZelkArena& operator=(const ZelkArena&) = delete;
  ~ZelkArena();

  void* allocate(std::size_t bytes);
  // The unused rest of the chunk being filled: [*next, *end).
  void freeSpan(unsigned char*& next, unsigned char*& end);
  // Takes back what was handed out from the free span, up to `next`.
  void commitSpan(unsigned char* next);
  // Forgets every allocation; the chunks are reused.
  void reset();
  // The point the arena has reached, and the return to it: what was allocated after the mark
  // is forgotten (the chunks are reused).
  struct Mark {
    std::size_t chunk = 0;
    std::size_t used = 0;
  };
  Mark mark() const { return {m_current, m_used}; }
  void rewind(Mark m);
  std::size_t bytesInUse() const;

 private:
  struct Chunk {
    unsigned char* data;
    std::size_t size;
  };
  static constexpr std::size_t kChunk = 64 * 1024;
  std::vector<Chunk> m_chunks;
  std::size_t m_current = 0;  // index of the chunk being filled
  std::size_t m_used = 0;     // bytes used in it
};

class ZelkMemPool {
 public:
  // Scratch memory for a returned array, a concatenation or a boxed value. Obtained while a
  // process or concurrent assignment runs, it lives until that run returns to the kernel;
  // obtained outside any run (package construction, elaboration), it is never reclaimed.
  static void* getTransientMemory(std::size_t bytes) {
    // The common case: a process run taking a little more from the current chunk.
    std::size_t n = (bytes + 15) & ~std::size_t(15);
    if (s_inRun && n != 0 && s_fastEnd - s_fastNext >= std::ptrdiff_t(n)) {
      void* p = s_fastNext;
      s_fastNext += n;
      return p;
    }
    return getTransientMemorySlow(bytes);
  }
  // The return of an array function: a copy of the value (one byte per element, or
  // `elementSize` bytes) in transient memory, with its bounds written into `result`.
  static unsigned char* returnArray(ZelkConstraints* result, const void* value, const ZelkConstraints& bounds,
                                    int32_t elementSize = 1) {
    const std::size_t n = std::size_t(bounds.length() > 0 ? bounds.length() : 0) * std::size_t(elementSize);
    auto* out = static_cast<unsigned char*>(getTransientMemory(n));
    if (n > 0) std::memcpy(out, value, n);
    result->setConstraints(bounds.left(), bounds.right(), bounds.direction());
    return out;
  }
  // `count` bounds records that the caller keeps and refills; never reclaimed.
  static ZelkConstraints* getZelkConstraints(int32_t count);

  // Kernel side: a process run begins (transient memory is reclaimed when it ends).
  static void beginRun() {
    s_inRun = true;
    s_runStart = s_fastNext;
  }
  static void endRun() {
    s_inRun = false;
    // What the run took from the current chunk is given back at once; a run that went on in
    // other chunks resets the arena.
    if (s_spilled) endRunSlow();
    else s_fastNext = s_runStart;
  }
  // Kernel side, between two cycles of a run: what the processes took is given back; the run
  // goes on.
  static void recycleRun() {
    if (s_spilled) endRunSlow();
    else s_fastNext = s_runStart;
  }
  static bool inRun() { return s_inRun; }
  // For tests and fuzzing, which build and drop one design after another: the point the
  // memory obtained outside process runs has reached, and the release of all of it obtained
  // after that point. Whatever uses that memory (the design built since) must be gone.
  static ZelkArena::Mark permanentMark();
  static void releasePermanent(ZelkArena::Mark mark);
  static std::size_t transientBytesInUse();

 private:
  static void* getTransientMemorySlow(std::size_t bytes);
  static void endRunSlow();
  // The free part of the current transient chunk, and where the current run started in it.
  static inline unsigned char* s_fastNext = nullptr;
  static inline unsigned char* s_fastEnd = nullptr;
  static inline unsigned char* s_runStart = nullptr;
  static inline bool s_inRun = false;
  static inline bool s_spilled = false;  // the run went on in another chunk
};

// Boxing of scalar values into bytes, for initial values. The bytes live as transient memory.
class ZelkSA {
 public:
  static const unsigned char* charToMem(int32_t v);
  static const unsigned char* intToMem(int32_t v);
  static const unsigned char* int64ToMem(int64_t v);
  static const unsigned char* doubleToMem(double v);
};

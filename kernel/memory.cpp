/*
 * Serves memory by moving a pointer through chunks, from two arenas: one emptied after process
 * runs, one taken back only by a rewind to a mark. The inline fast path moves s_fastNext without
 * telling the transient arena, whose own fill count then lags behind. So the code here commits
 * that span before it allocates, resets or measures, and reads the span anew once the current
 * chunk may have changed.
 */
#include "kernel/memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

ZelkArena::~ZelkArena() {
  for (auto& c : m_chunks) ::operator delete(c.data);
}

void* ZelkArena::allocate(std::size_t bytes) {
  // Sizes round up to a multiple of 16, so 20 bytes take 32 and later blocks keep their alignment.
  bytes = (bytes + 15) & ~std::size_t(15);
  if (bytes == 0) bytes = 16;
  while (m_current < m_chunks.size()) {
    Chunk& c = m_chunks[m_current];
    if (m_used + bytes <= c.size) {
      void* p = c.data + m_used;
      m_used += bytes;
      return p;
    }
    // The rest of this chunk stays unused until a reset or rewind; chunks kept from earlier are
    // tried next.
    ++m_current;
    m_used = 0;
  }
  std::size_t size = std::max(kChunk, bytes);
  auto* data = static_cast<unsigned char*>(::operator new(size));
  m_chunks.push_back({data, size});
  m_current = m_chunks.size() - 1;
  m_used = bytes;
  return data;
}

void ZelkArena::rewind(Mark m) {
  if (m.chunk > m_current || (m.chunk == m_current && m.used > m_used)) return;  // not behind us
  m_current = m.chunk;
  m_used = m.used;
}

void ZelkArena::freeSpan(unsigned char*& next, unsigned char*& end) {
  if (m_current < m_chunks.size()) {
    next = m_chunks[m_current].data + m_used;
    end = m_chunks[m_current].data + m_chunks[m_current].size;
  } else {
    next = end = nullptr;
  }
}

void ZelkArena::commitSpan(unsigned char* next) {
  if (m_current < m_chunks.size() && next) m_used = std::size_t(next - m_chunks[m_current].data);
}

void ZelkArena::reset() {
  if (m_current == 0 && m_used == 0) return;  // nothing was taken since the last reset
  // Oversized chunks made for one large request are returned; the regular ones are kept.
  std::size_t kept = 0;
  for (auto& c : m_chunks) {
    // The first chunk stays whatever its size: 65536, 100000, 65536 becomes 65536, 65536, but a
    // lone 100000 is kept.
    if (c.size > kChunk && kept > 0) {
      ::operator delete(c.data);
      continue;
    }
    m_chunks[kept++] = c;
  }
  m_chunks.resize(kept);
  m_current = 0;
  m_used = 0;
}

std::size_t ZelkArena::bytesInUse() const {
  std::size_t n = 0;
  // Chunks already left count in full, unused tail included: a first chunk of 65536 and 1008 bytes
  // in the second give 66544.
  for (std::size_t i = 0; i < m_current && i < m_chunks.size(); ++i) n += m_chunks[i].size;
  return n + m_used;
}

namespace {
struct Pools {
  ZelkArena transient;  // reclaimed after each process run
  ZelkArena permanent;  // elaboration results and kept bounds records
};
Pools& pools() {
  static Pools* p = new Pools;  // never destroyed: used until the very end of the program
  return *p;
}
}  // namespace

void* ZelkMemPool::getTransientMemorySlow(std::size_t bytes) {
  Pools& p = pools();
  if (!s_inRun) return p.permanent.allocate(bytes);
  // Without this, the arena would hand out again the bytes that the fast path took.
  p.transient.commitSpan(s_fastNext);
  void* result = p.transient.allocate(bytes);
  p.transient.freeSpan(s_fastNext, s_fastEnd);
  s_spilled = true;
  return result;
}

void ZelkMemPool::endRunSlow() {
  Pools& p = pools();
  p.transient.commitSpan(s_fastNext);
  p.transient.reset();
  p.transient.freeSpan(s_fastNext, s_fastEnd);
  // After recycleRun the run goes on, and its next quick return sets s_fastNext to this start, so
  // it must lie in the new span.
  s_runStart = s_fastNext;
  s_spilled = false;
}

ZelkArena::Mark ZelkMemPool::permanentMark() { return pools().permanent.mark(); }

void ZelkMemPool::releasePermanent(ZelkArena::Mark mark) { pools().permanent.rewind(mark); }

ZelkConstraints* ZelkMemPool::getZelkConstraints(int32_t count) {
  if (count < 1) count = 1;
  auto* c = static_cast<ZelkConstraints*>(pools().permanent.allocate(sizeof(ZelkConstraints) * std::size_t(count)));
  for (int32_t i = 0; i < count; ++i) new (&c[i]) ZelkConstraints();
  return c;
}

std::size_t ZelkMemPool::transientBytesInUse() {
  Pools& p = pools();
  p.transient.commitSpan(s_fastNext);
  return p.transient.bytesInUse();
}

const unsigned char* ZelkSA::charToMem(int32_t v) {
  // Asking for one byte still uses up 16, as getTransientMemory rounds up.
  auto* p = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(1));
  *p = static_cast<unsigned char>(v);
  return p;
}

const unsigned char* ZelkSA::intToMem(int32_t v) {
  auto* p = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(4));
  zelkStore(p, v);
  return p;
}

const unsigned char* ZelkSA::int64ToMem(int64_t v) {
  auto* p = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(8));
  zelkStore(p, v);
  return p;
}

const unsigned char* ZelkSA::doubleToMem(double v) {
  auto* p = static_cast<unsigned char*>(ZelkMemPool::getTransientMemory(8));
  zelkStore(p, v);
  return p;
}

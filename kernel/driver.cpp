// Drivers (Zelk__s2): the projected waveforms of the signal assignments of a process.
#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/kernel.h"
#include "kernel/net.h"
#include "kernel/signal.h"
#include "kernel/simulator.h"

Zelk__s2::Zelk__s2(Zelk__s7* process, Zelk__s1* signal, void*) : m_process(process), m_signal(signal) {
  std::size_t bytes = signal && signal->net() ? signal->net()->value.size() : 0;
  m_buffer.assign(std::max<std::size_t>(bytes, 8), 0);
  if (signal && bytes) std::memcpy(m_buffer.data(), signal->value(), bytes);
  ZelkSimulator::instance().addDriver(this);
}

void Zelk__s2::attachTo(const ZelkNet& net, const std::vector<unsigned char>& initial) {
  const int32_t n = net.elementCount();
  if (!m_declared) {
    m_first = 0;
    m_last = n - 1;
    m_declared = true;
  }
  m_last = std::min(m_last, n - 1);
  m_delta.assign(net.value.size(), 0);
  m_deltaMask.assign(std::size_t(std::max(n, 0)), 0);
  if (m_buffer.size() < net.value.size()) m_buffer.resize(net.value.size());
  m_driving = initial;
  noteSized();
}

void Zelk__s2::__f5() {
  m_first = 0;
  m_last = m_signal && m_signal->net() ? m_signal->net()->elementCount() - 1 : -1;
  m_declared = true;
}

void Zelk__s2::__f5(int32_t first, int32_t last) {
  if (first > last) std::swap(first, last);
  int32_t n = m_signal && m_signal->net() ? m_signal->net()->elementCount() : 0;
  m_first = std::max(0, first);
  m_last = std::min(n - 1, last);
  m_declared = true;
}

void Zelk__s2::assignNow(int32_t firstElem, int32_t count) {
  ZelkNet* net = m_signal->net();
  // Not sized to its net yet (assigned before the start): take its place now.
  if (!sizedTo(*net)) attachTo(*net, net->value);
  const auto& slots = net->slots;
  int32_t n = int32_t(slots.size());
  int32_t last = std::min(n - 1, firstElem + count - 1);
  if (firstElem < 0 || firstElem > last) return;
  int32_t base = slots[std::size_t(firstElem)].offset;
  if (firstElem == 0 && last == n - 1 && !m_deltaQueued && m_pendingTimed == 0 &&
      drivesAlready(m_buffer.data(), m_driving.size()))
    return;
  if (firstElem == 0 && last == n - 1) {
    if (net->value.size() == 1) m_delta[0] = m_buffer[0];
    else std::memcpy(m_delta.data(), m_buffer.data(), net->value.size());
    m_deltaAll = true;
  } else {
    m_deltaLo = std::min(m_deltaLo, firstElem);
    m_deltaHi = std::max(m_deltaHi, last);
    for (int32_t e = firstElem; e <= last; ++e) {
      const ZelkScalarSlot& s = slots[std::size_t(e)];
      std::memcpy(m_delta.data() + s.offset, m_buffer.data() + (s.offset - base), std::size_t(s.size));
      m_deltaMask[std::size_t(e)] = 1;
    }
  }
  if (m_pendingTimed > 0) {
    // A zero-delay assignment deletes every later transaction of those elements.
    for (int32_t e = firstElem; e <= last; ++e) {
      auto& wave = m_waves[std::size_t(e)];
      if (!wave.empty()) {
        const int64_t latest = wave.back().time;
        wave.clear();
        --m_pendingTimed;
        ZelkSimulator::instance().noteCancelled(latest);
      }
    }
    noteQuiet();
  }
  if (!m_deltaQueued) queueForNextDelta();
}

// The usual sizes (an INTEGER, a REAL or TIME, a 16-element vector) without a library call, so
// that this path saves few registers; the others in assignAnySize.
template <std::size_t N>
inline void Zelk__s2::assignFixed() {
  const unsigned char* next = m_buffer.data();
  if (!m_deltaQueued) {
    if (drivesAlready(next, N)) return;
    std::memcpy(m_delta.data(), next, N);
    m_deltaAll = true;
    return queueForNextDelta();
  }
  std::memcpy(m_delta.data(), next, N);
  m_deltaAll = true;
}

void Zelk__s2::assignWhole() {
  const std::size_t size = m_wholeSize;
  if (size == 0 || m_pendingTimed != 0) {
    assignNow(0, int32_t(m_signal->net()->slots.size()));
    return;
  }
  switch (size) {
    case 4: return assignFixed<4>();
    case 8: return assignFixed<8>();
    case 16: return assignFixed<16>();
    default: return assignAnySize(size);
  }
}

void Zelk__s2::assignAnySize(std::size_t size) {
  const unsigned char* next = m_buffer.data();
  if (!m_deltaQueued) {
    if (drivesAlready(next, size)) return;
    queueForNextDelta();
  }
  // Every element takes the buffer's value in the next delta cycle (over any partial
  // assignment made before in this cycle).
  zelkCopyBytes(m_delta.data(), next, size);
  m_deltaAll = true;
}

void Zelk__s2::__f24(int32_t offset, int32_t count, int64_t delay) {
  ZelkSimulator& sim = ZelkSimulator::instance();
  m_lastOffset = offset;
  m_lastCount = 0;
  if (delay < 0) {
    std::string text = "negative delay " + ZelkFormatTime(delay) + " in a signal assignment";
    globalKernel.error(text.c_str());
    return;
  }
  if (delay == 0) {
    assignNow(offset, count);
    return;
  }
  ZelkNet* net = m_signal->net();
  const auto& slots = net->slots;
  int32_t n = int32_t(slots.size());
  int32_t last = std::min(n - 1, offset + count - 1);
  if (offset < 0 || offset > last) return;
  if (m_waves.size() != std::size_t(n)) m_waves.resize(std::size_t(n));
  const int64_t t = ZelkStandardPkg::timeAdd(sim.now(), delay);
  m_lastTime = t;
  if (t == ZelkStandardPkg::MaxLongLong) {
    // "Never": no transaction is queued, and none can be pending at or after it to delete.
    m_lastCount = last - offset + 1;
    return;
  }
  int32_t base = slots[std::size_t(offset)].offset;
  for (int32_t e = offset; e <= last; ++e) {
    const ZelkScalarSlot& s = slots[std::size_t(e)];
    uint64_t v = zelkLoadElement(m_buffer.data() + (s.offset - base), s.size);
    auto& wave = m_waves[std::size_t(e)];
    if (wave.empty()) ++m_pendingTimed;  // counted once, however many it deletes and adds
    if (!wave.empty() && wave.back().time >= t) {
      const int64_t latest = wave.back().time;
      do wave.pop_back();
      while (!wave.empty() && wave.back().time >= t);
      sim.noteCancelled(latest);
    }
    wave.push_back({t, v});
  }
  noteQuiet();
  m_lastCount = last - offset + 1;
  sim.scheduleTimed(this, t);
}

bool Zelk__s2::hasTransactionAt(int64_t time) const {
  if (m_pendingTimed == 0) return false;
  for (const auto& wave : m_waves)
    if (!wave.empty() && wave.front().time == time) return true;
  return false;
}

void Zelk__s2::__f17(int64_t reject, int64_t) {
  if (m_lastCount <= 0) return;
  // A transaction at TIME'HIGH was not queued: it stands after the end of each waveform, with
  // its value still in the buffer.
  const bool never = m_lastTime == ZelkStandardPkg::MaxLongLong;
  const auto& slots = m_signal->net()->slots;
  const int32_t base = slots[std::size_t(m_lastOffset)].offset;
  int64_t windowStart = m_lastTime - std::max<int64_t>(reject, 0);
  for (int32_t e = m_lastOffset; e < m_lastOffset + m_lastCount; ++e) {
    auto& wave = m_waves[std::size_t(e)];
    if (wave.size() < (never ? 1u : 2u)) continue;
    // Old transactions inside the rejection window are removed, except the run of those just
    // before the new one that carry its value.
    std::size_t newest = never ? wave.size() : wave.size() - 1;
    const ZelkScalarSlot& s = slots[std::size_t(e)];
    uint64_t v = never ? zelkLoadElement(m_buffer.data() + (s.offset - base), s.size) : wave[newest].value;
    std::size_t keepFrom = newest;
    while (keepFrom > 0 && wave[keepFrom - 1].time >= windowStart && wave[keepFrom - 1].value == v) --keepFrom;
    std::size_t dropFrom = keepFrom;
    while (dropFrom > 0 && wave[dropFrom - 1].time >= windowStart) --dropFrom;
    if (dropFrom < keepFrom) {
      const int64_t latest = wave[keepFrom - 1].time;
      wave.erase(wave.begin() + std::ptrdiff_t(dropFrom), wave.begin() + std::ptrdiff_t(keepFrom));
      ZelkSimulator::instance().noteCancelled(latest);
    }
    if (wave.empty()) --m_pendingTimed;
  }
  noteQuiet();
}

// numeric_std's "+" on 16-bit UNSIGNED operands, as the designs call it on every clock edge.
#include <benchmark/benchmark.h>

#include <cstring>

#include "ieee/numeric_std.h"
#include "ieee/std_logic_1164.h"
#include "kernel/zelk.h"

namespace {

void setUp() {
  if (!IeeeStd_logic_1164) IeeeStd_logic_1164 = new Ieee_std_logic_1164(ZelkString("std_logic_1164"));
  if (!IeeeNumeric_std) IeeeNumeric_std = new Ieee_numeric_std(ZelkString("NUMERIC_STD"));
}

void toBits(unsigned char* v, uint32_t x) {
  for (int i = 0; i < 16; ++i) v[i] = ((x >> (15 - i)) & 1) ? 3 : 2;  // '1' : '0', left bit first
}

// 256 operands prepared beforehand, so that the loop measures the call alone.
struct Operands {
  unsigned char v[256][16];
  Operands() {
    for (uint32_t i = 0; i < 256; ++i) toBits(v[i], i * 2654435761u >> 16);
  }
};
const Operands operands;

// UNSIGNED(15 downto 0) + UNSIGNED(15 downto 0).
void BM_UnsignedPlusUnsigned16(benchmark::State& state) {
  setUp();
  ZelkConstraints bounds(15, 0, Zelk::Descending), result;
  uint32_t x = 0;
  for (auto _ : state) {
    const unsigned char* a = operands.v[x & 255];
    const unsigned char* b = operands.v[(x * 7 + 3) & 255];
    ZelkMemPool::beginRun();  // results live until the caller returns to the kernel
    benchmark::DoNotOptimize(IeeeNumeric_std->Add46(&result, a, &bounds, b, &bounds));
    ZelkMemPool::endRun();
    ++x;
  }
}
BENCHMARK(BM_UnsignedPlusUnsigned16);

// UNSIGNED(15 downto 0) + NATURAL, the counter's increment.
void BM_UnsignedPlusNatural16(benchmark::State& state) {
  setUp();
  ZelkConstraints bounds(15, 0, Zelk::Descending), result;
  uint32_t x = 0;
  for (auto _ : state) {
    const unsigned char* a = operands.v[x & 255];
    ZelkMemPool::beginRun();
    benchmark::DoNotOptimize(IeeeNumeric_std->Add63(&result, a, &bounds, 1));
    ZelkMemPool::endRun();
    ++x;
  }
}
BENCHMARK(BM_UnsignedPlusNatural16);

}  // namespace

BENCHMARK_MAIN();

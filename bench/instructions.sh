#!/usr/bin/env bash
# Instruction counts of the simulation, with callgrind on the Release build (unlike wall time,
# they do not drift with the machine's load), and the peak resident size:
# - the whole test bench per 20 ns clock period: `tavrin_test -run 10ms` (500,000 periods, the
#   start-up included), without and with `-vcd` (target: at most 2,400 per period, and at most
#   20% more with the trace);
# - the counter (bench/counter.cpp) per 10 ns clock period, over its 1,000,000 cycles
#   (target: at most 1,350);
# - the peak resident size of the test bench after 10 ms and after 100 ms (it stays flat).
# Usage: bash bench/instructions.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" valgrind time >&2
bash "$root/scripts/build.sh" release tavrin_test counter >/dev/null
exe="$root/build/release/tavrin_test"
counter="$root/build/release/bench/counter"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"   # the test bench reads its stimulus file from here

# Instructions executed by a command, as callgrind counts them.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>"$work/cg.err"
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/cg.err"
}
peak_kb() {
  /usr/bin/time -f "%M" "$exe" -run "$1" 2>&1 >/dev/null | tail -n 1
}

plain=$(instructions "$exe" -run 10ms)
traced=$(instructions "$exe" -run 10ms -vcd "$work/run.vcd")
cycles=$(instructions "$counter")
rss10=$(peak_kb 10ms)
rss100=$(peak_kb 100ms)
python3 - "$plain" "$traced" "$cycles" "$rss10" "$rss100" <<'PY'
import sys
plain, traced, cycles, rss10, rss100 = map(int, sys.argv[1:])
periods = 500_000       # 20 ns clock periods in 10 ms
counter_periods = 1_000_000
print(f"test bench, -run 10ms:      {plain:>13,} instructions, {plain / periods:7,.0f} per 20 ns period")
print(f"test bench, -run 10ms -vcd: {traced:>13,} instructions, {traced / periods:7,.0f} per 20 ns period"
      f" ({(traced - plain) * 100 / plain:+.1f}%)")
print(f"counter:                    {cycles:>13,} instructions, {cycles / counter_periods:7,.0f} per 10 ns period")
print(f"peak resident: {rss10 / 1024:.1f} MB after 10 ms, {rss100 / 1024:.1f} MB after 100 ms"
      f" (growth {(rss100 - rss10) / 1024:+.1f} MB)")
PY

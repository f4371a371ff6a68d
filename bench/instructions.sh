#!/usr/bin/env bash
# Instruction counts of the simulation, with callgrind on the Release build (unlike wall time,
# they do not drift with the machine's load), and the peak resident size:
# - the whole test bench per 20 ns clock period: `tavrin_test -run 10ms` (500,000 periods, the
#   start-up included), without and with `-vcd` (target: at most 2,400 per period, and at most
#   20% more with the trace);
# - the counter (bench/counter.cpp) per 10 ns clock period, over its 1,000,000 cycles
#   (target: at most 1,350);
# - the peak resident size of the test bench after 10 ms and after 100 ms (it stays flat);
# - how the cycle scales (bench/scale_bench.cpp, the run alone, without the start-up): per
#   resumption, N processes each on `WAIT ON a, b` with a and b changing together, N = 250,
#   1,000, 4,000; per counter period, the counter replicated K = 1, 10, 100, 1,000 times in one
#   simulation, each copy with its own clock (target: the largest size within 1.5x of the
#   smallest in both).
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

# Scaling: about 200,000 resumptions per size, and 100,000 counter periods.
bash "$root/scripts/build.sh" release scale_bench >/dev/null
scale="$root/build/release/bench/scale_bench"
run_instructions() {
  instructions --toggle-collect='ZelkSimulator::runFor(long)' "$scale" "$@"
}
two_nets=() counters=()
for n in 250 1000 4000; do two_nets+=("$n" "$(run_instructions two-nets "$n" $((200000 / n)))"); done
for k in 1 10 100 1000; do counters+=("$k" "$(run_instructions counters "$k" $((100000 / k)))"); done
python3 - "${two_nets[@]}" -- "${counters[@]}" <<'PY'
import sys
args = sys.argv[1:]
split = args.index("--")
def pairs(xs):
    return [(int(xs[i]), int(xs[i + 1])) for i in range(0, len(xs), 2)]
def line(title, rows, per):
    figures = [(size, count / per(size)) for size, count in rows]
    cells = ", ".join(f"{title} = {size:,}: {value:,.0f}" for size, value in figures)
    print(f"  {cells} (largest/smallest {figures[-1][1] / figures[0][1]:.2f}x)")
print("scaling, N processes on WAIT ON a, b; instructions per resumption:")
line("N", pairs(args[:split]), lambda n: n * (200000 // n))
print("scaling, K counters with their own clocks; instructions per counter period (4 events):")
line("K", pairs(args[split + 1:]), lambda k: k * (100000 // k))
PY

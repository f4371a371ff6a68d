#!/usr/bin/env bash
# Speed and memory of the whole test bench: simulated time per wall-clock second, and the
# peak resident size of a short and a ten times longer run (it must stay flat, and the cost
# must grow linearly with simulated time). Target: 10 ms simulated in under 1 s of wall time,
# the same resident size after 10 ms as after 100 ms.
# Usage: bash bench/testbench_speed.sh [short run in ms]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
short=${1:-10}
long=$((short * 10))
bash "$root/scripts/setup.sh" time >&2
bash "$root/scripts/build.sh" release tavrin_test >/dev/null
exe="$root/build/release/tavrin_test"
cd "$root"   # the test bench reads its stimulus file from here
measure() {
  /usr/bin/time -f "%e %M" "$exe" -run "$1ms" 2>&1 >/dev/null | tail -n 1
}
measure "$short" >/dev/null   # warm-up: the first run after a build is slower
read -r t1 m1 < <(measure "$short")
read -r t2 m2 < <(measure "$long")
python3 - "$short" "$t1" "$m1" "$long" "$t2" "$m2" <<'PY'
import sys
s, t1, m1, l, t2, m2 = sys.argv[1:]
s, l, t1, t2, m1, m2 = int(s), int(l), float(t1), float(t2), int(m1), int(m2)
print(f"{s} ms simulated in {t1:.2f} s, {l} ms in {t2:.2f} s: {l * 1000 / max(t2, 1e-9):.0f} us of simulated time per second")
print(f"cost ratio for 10x the simulated time: {t2 / max(t1, 1e-9):.1f}")
print(f"peak resident: {m1 / 1024:.1f} MB after {s} ms, {m2 / 1024:.1f} MB after {l} ms (growth {(m2 - m1) / 1024:.1f} MB)")
PY

#!/usr/bin/env bash
# The counter design, our build against GHDL 2.0 (Debian's ghdl-llvm), run alternately.
# Prints both median wall times, their ratio (ours / GHDL's) and both peak resident sizes.
# Usage: bash bench/counter_vs_ghdl.sh [runs]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
vhd="$root/bench/counter.vhd"

# GHDL, and GNU time for the peak resident size (measured from a small parent process, so
# that the size of this script's interpreter does not count).
bash "$root/scripts/setup.sh" ghdl-llvm time >&2

bash "$root/scripts/build.sh" release counter >/dev/null
ours="$root/build/release/bench/counter"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cp "$vhd" counter.vhd && ghdl -a --std=93c counter.vhd && ghdl -e --std=93c counter)
theirs="$work/counter"

python3 - "$runs" "$ours" "$theirs" <<'PY'
import statistics, subprocess, sys, time
runs, ours, theirs = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def run(exe):
    start = time.perf_counter()
    p = subprocess.run(["/usr/bin/time", "-f", "%M", exe], capture_output=True, text=True)
    wall = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit(f"{exe} failed ({p.returncode}): {p.stdout}{p.stderr}")
    maxrss = int(p.stderr.strip().splitlines()[-1])
    return wall, maxrss, p.stdout.strip()

times = {"ours": [], "ghdl": []}
rss = {"ours": 0, "ghdl": 0}
lines = {}
for _ in range(runs):
    for name, exe in (("ours", ours), ("ghdl", theirs)):
        wall, maxrss, out = run(exe)
        times[name].append(wall)
        rss[name] = max(rss[name], maxrss)
        lines[name] = out
for name in ("ours", "ghdl"):
    print(f"{name:5s} {lines[name]}")
same = lines["ours"] == lines["ghdl"]
print("output identical" if same else "OUTPUT DIFFERS")
mo, mg = statistics.median(times["ours"]), statistics.median(times["ghdl"])
print(f"median wall time: ours {mo:.3f} s, ghdl {mg:.3f} s, ratio {mo / mg:.3f} (target at most 0.25)")
print(f"peak resident: ours {rss['ours'] / 1024:.1f} MB (target under 10 MB), ghdl {rss['ghdl'] / 1024:.1f} MB")
sys.exit(0 if same else 1)
PY

#!/usr/bin/env bash
# Builds the simulator and runs the test bench from the project root (where the stimulus file
# vccaux_alarm.txt is). Arguments go to tavrin_test; without any it runs scripts/watch.tcl
# (200 us, a line per end of sequence) and writes waves.vcd.
# Example: bash scripts/run.sh -run 1ms -vcd waves.vcd
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" release tavrin_test >/dev/null
cd "$root"
[ $# -gt 0 ] || set -- -vcd waves.vcd -tclbatch scripts/watch.tcl
exec "$root/build/release/tavrin_test" "$@"

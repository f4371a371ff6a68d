#!/usr/bin/env bash
# Builds the simulator (the build's progress on standard error; the first build takes a while)
# and runs the test bench from the project root, where the stimulus file vccaux_alarm.txt is.
# Without arguments it runs scripts/watch.tcl (200 us, a line per end of sequence) and writes
# waves.vcd; arguments go to tavrin_test instead of these, e.g.
#   bash scripts/run.sh -run 1ms -vcd waves.vcd
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
echo "building tavrin_test ..." >&2
bash "$root/scripts/build.sh" release tavrin_test >&2
cd "$root"
[ $# -gt 0 ] || set -- -vcd waves.vcd -tclbatch scripts/watch.tcl
exec "$root/build/release/tavrin_test" "$@"

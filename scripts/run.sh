#!/usr/bin/env bash
# Builds the simulator and runs the test bench. Arguments go to tavrin_test
# (default: -run 200us). Example: bash scripts/run.sh -run 1ms -vcd waves.vcd
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" release tavrin_test >/dev/null
[ $# -gt 0 ] || set -- -run 200us
exec "$root/build/release/tavrin_test" "$@"

#!/usr/bin/env bash
# Builds everything and runs the whole test suite. With --sanitize, under ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=release
[ "${1:-}" = "--sanitize" ] && flavour=sanitize
bash "$root/scripts/build.sh" "$flavour"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/$flavour" --output-on-failure -j "$(nproc)"

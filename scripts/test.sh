#!/usr/bin/env bash
# Builds everything and runs the whole test suite. With --sanitize, under AddressSanitizer (leak
# detection on) and UndefinedBehaviorSanitizer. A skipped test fails the run: every test checks
# the one outcome the design has, and a skip would pass unnoticed as a success.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=release
[ "${1:-}" = "--sanitize" ] && flavour=sanitize
bash "$root/scripts/build.sh" "$flavour"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/$flavour" --output-on-failure -j "$(nproc)"
# ctest counts a skipped GoogleTest test as passed; its output says SKIPPED.
log="$root/build/$flavour/Testing/Temporary/LastTest.log"
skipped=$(grep -E '^\[  SKIPPED \] [^ ]+\.[^ ]+' "$log" | awk '{print $4}' | sort -u || true)
if [ -n "$skipped" ]; then
  echo "skipped tests (a skip is a failure here):" >&2
  echo "$skipped" | sed 's/^/  /' >&2
  exit 1
fi

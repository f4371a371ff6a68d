#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs each for the given number
# of seconds (default 60); exits non-zero when a fuzzer finds anything. Each target starts from
# the seed inputs in fuzz/corpus/<target> and from what earlier runs found, kept in
# build/fuzz/corpus/<target>, where the new inputs go (the tree's seeds stay as they are).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
build=build/fuzz
# clang++ of the LLVM release whose runtime scripts/setup.sh installs.
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
cmake --build "$build" -j 8

# run NAME [libFuzzer options]
run() {
  local name=$1
  shift
  local work="$build/run-$name" corpus="$root/$build/corpus/$name"
  rm -rf "$work"
  mkdir -p "$work" "$corpus"
  echo "== $name: ${seconds}s"
  # -artifact_prefix keeps any crashing input beside the log for a look afterwards.
  if ! (cd "$work" && "../$name" -max_len=2048 -max_total_time="$seconds" -timeout=25 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="./" "$@" \
        "$corpus" "$root/fuzz/corpus/$name" 2>"fuzz.log"); then
    tail -n 60 "$work/fuzz.log" >&2
    echo "$name found a fault; input and log in $work" >&2
    return 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$work/fuzz.log" || true
}

status=0
run textio_read_fuzz || status=1
# The kernel's reset frees what each input's design made (nets, drivers, wait records, the
# reader and the lines of its reads), so leaks are checked there too.
run stimulus_fuzz || status=1
exit $status

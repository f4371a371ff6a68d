#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs each for the given number
# of seconds (default 60) on a fresh corpus; exits non-zero when a fuzzer finds anything.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
# clang++ of the LLVM release whose runtime scripts/setup.sh installs.
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
cmake --build "$build" -j 8

# run NAME SEED [libFuzzer options]: SEED is written as the only input of the fresh corpus.
run() {
  local name=$1 seed=$2
  shift 2
  local work="$build/run-$name"
  rm -rf "$work"
  mkdir -p "$work/corpus"
  printf '%b' "$seed" >"$work/corpus/seed"
  echo "== $name: ${seconds}s"
  # -artifact_prefix keeps any crashing input beside the corpus for a look afterwards.
  if ! (cd "$work" && "../$name" -max_len=2048 -max_total_time="$seconds" -timeout=25 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="./" "$@" corpus 2>"fuzz.log"); then
    tail -n 60 "$work/fuzz.log" >&2
    echo "$name found a fault; input and log in $work" >&2
    return 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$work/fuzz.log" || true
}

status=0
run textio_read_fuzz '\x05  -12 ns 3.5e2 TRUE 10110 x' || status=1
# The model keeps a few objects for the whole program (two unnamed row subtypes, the lines of
# its reads), so leaks are not checked there; the kernel's reset frees the nets, drivers and
# wait records of each input, which keeps the fuzzer's memory flat.
ASAN_OPTIONS=detect_leaks=0 run stimulus_fuzz '// seed\nTIME TEMP VCCINT VP VN VAUXP[1] VAUXN[1]\n0 25.0 1.0 0.5 0.1 0.7 0.2\n1000 26.5 1.1 0.6 0.2 0.8 0.3\n' -detect_leaks=0 || status=1
exit $status

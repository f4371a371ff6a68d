#!/usr/bin/env bash
# Installs with apt-get what is missing: without arguments, what the build and the tests need;
# with package names (the benchmarks' tools), those.
# Usage: bash scripts/setup.sh [PACKAGE...]
set -euo pipefail
# clang and its runtime libraries (the sanitizers and libFuzzer) come from one LLVM release;
# fuzz/run.sh builds with clang++-$llvm.
llvm=14
pkgs=(g++ "clang-$llvm" "libclang-rt-$llvm-dev" cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev tcl-dev
      gtkwave)
[ $# -eq 0 ] || pkgs=("$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# An apt-get that fails (a mirror, or another apt-get holding the package lists' lock, which
# `apt-get update` does not wait for) is tried once more; the install waits for the lock.
retry() {
  "$@" && return 0
  echo "retrying: $*" >&2
  sleep 10
  "$@"
}
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  retry $sudo apt-get update -q
  retry $sudo apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" </dev/null
fi

#!/usr/bin/env bash
# Installs what the build and the tests need, with apt-get, only when something is missing.
set -euo pipefail
# clang and its runtime libraries (the sanitizers and libFuzzer) come from one LLVM release;
# fuzz/run.sh builds with clang++-$llvm.
llvm=14
pkgs=(g++ "clang-$llvm" "libclang-rt-$llvm-dev" cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev tcl-dev
      gtkwave)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# An apt-get that fails (a mirror or the lock busy for a moment) is tried once more.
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
  retry $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

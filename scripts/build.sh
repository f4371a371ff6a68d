#!/usr/bin/env bash
# Configures and builds one flavour: release (default) or sanitize (ASan + UBSan).
# Usage: scripts/build.sh [release|sanitize] [ninja targets...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}; shift || true
case "$flavour" in
  release)  dir="$root/build/release"; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir="$root/build/sanitize"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_SANITIZE=ON -DTAVRIN_BENCH=OFF) ;;
  *) echo "unknown flavour: $flavour (release or sanitize)" >&2; exit 2 ;;
esac
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" -- "$@"

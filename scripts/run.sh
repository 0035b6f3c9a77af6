#!/usr/bin/env bash
# Builds zembra if needed and runs it on the default data directory (or the options given).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
log=build/release-build.log
mkdir -p build
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMBRA_TESTS=OFF -DZEMBRA_BENCH=OFF &&
       cmake --build build/release --target zembra; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
exec build/release/src/start/zembra "$@"

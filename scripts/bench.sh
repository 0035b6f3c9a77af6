#!/usr/bin/env bash
# Builds the benchmarks optimized and runs them; every figure is printed beside its floor
# (us, floor_us, ratio), measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMBRA_TESTS=OFF >/dev/null
cmake --build build/bench --target zembra_bench
exec build/bench/bench/zembra_bench "$@"

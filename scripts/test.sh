#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers, warnings as errors,
# and runs every test: unit and program tests, and the tmux end-to-end tests of the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMBRA_SANITIZE=ON -DZEMBRA_WERROR=ON
cmake --build build/test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# Random bytes as data files and as terminal input, briefly, under the sanitizers.
scripts/fuzz.sh

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under the address and undefined-behaviour
# sanitizers and runs each one briefly from its seed corpus (fuzz/corpus/<target>).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZEMBRA_FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEMBRA_FUZZ=ON -DZEMBRA_SANITIZE=ON -DZEMBRA_TESTS=OFF -DZEMBRA_BENCH=OFF >/dev/null
cmake --build build/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds=fuzz/corpus/${name#fuzz_}
  mkdir -p "$work/$name"
  [ -d "$seeds" ] && cp "$seeds"/* "$work/$name/"
  # The program target reads every data file of an account from one input: its seeds hold
  # them at full size (fuzz/make_seeds.py), and no length control shrinks them back.
  max_len=4096
  if [ "$name" = fuzz_programs ]; then
    max_len=40000
    python3 fuzz/make_seeds.py "$work/$name"
  fi
  echo "fuzzing $name for ${seconds}s"
  (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -max_len="$max_len" \
     -len_control=0 -timeout=10 \
     -print_final_stats=0 "$work/$name" 2>"$work/$name.log") || {
    tail -n 40 "$work/$name.log" >&2
    exit 1
  }
done
echo "fuzzing: no crash"

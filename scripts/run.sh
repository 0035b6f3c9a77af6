#!/usr/bin/env bash
# Builds zembra if needed and runs it on the default data directory (or the options given).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
log=build/release-build.log
mkdir -p build
binary=build/release/src/start/zembra
first=false
if [ ! -x "$binary" ]; then
  first=true
  echo "zembra: building the program once (a minute or two on a fast machine, up to ten on a small one); the log is in $log" >&2
fi
build() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMBRA_TESTS=OFF \
    -DZEMBRA_BENCH=OFF &&
    cmake --build build/release --target zembra
}
# The first build shows its progress (ninja's [done/all]) on one line.
progress() {
  if $first && [ -t 2 ]; then
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] &&
        printf '\r  %s of %s steps' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    done
    printf '\r\033[K' >&2
  else
    cat >>"$log"
  fi
}
: >"$log"
if ! build 2>&1 | progress; then
  cat "$log" >&2
  exit 1
fi
exec "$binary" "$@"

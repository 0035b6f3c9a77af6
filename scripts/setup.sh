#!/usr/bin/env bash
# Installs from Debian's packages what is missing: by default what building and running
# zembra need; with --tests also what the tests, benchmarks and fuzz targets need.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libncurses-dev libhpdf-dev
          # The subcommands: archives, JSON, and SHA-256 from nettle (libarchive's own digests).
          libarchive-dev nlohmann-json3-dev nettle-dev)
if [ "${1:-}" = "--tests" ]; then
  # libclang-rt-dev: the sanitizer runtime of the distribution's own clang, whatever its
  # version.
  # python3: the fuzz seeds and the benchmark tables are made by small scripts.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-dev python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds.
# Sourced by run.sh and test.sh; quick when nothing changed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(cmake g++ make ninja-build lld pkg-config ccache
          qt6-base-dev qt6-charts-dev libgl-dev
          libxlsxwriter-dev libgtest-dev libbenchmark-dev
          fonts-liberation xvfb xauth clang-format
          xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl
          poppler-utils)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

BUILD="$ROOT/build"
# Paths below the checkout are hashed relative to it, so another clone of the
# project reuses the compiler cache.
export CCACHE_BASEDIR="$ROOT"
# CI builds with warnings as errors whatever an earlier configure chose.
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  # Ninja starts a program's files while the libraries it links are still
  # being built; a folder made with make keeps make.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DYARWICK_WERROR=$WERROR
elif [ "${CI:-}" = "true" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DYARWICK_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)"

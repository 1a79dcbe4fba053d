#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, and only what is
# missing. Runs as root, or through sudo when there is one.
set -euo pipefail

PACKAGES=(
  cmake ninja-build clang libclang-rt-14-dev lld g++
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev zlib1g-dev googletest libbenchmark-dev
  wine wine64 xvfb xauth
  python3 netpbm imagemagick libjpeg-turbo-progs libtiff-tools pngcheck
  libpng-dev libjpeg62-turbo-dev icoutils libsqlite3-dev
  libgif-dev libtiff-dev xdotool x11-apps x11-utils x11-xserver-utils ghostscript chromium python3-html5lib fonts-wine wamerican
  hunspell hunspell-en-us sqlite3 git
)
# With "bench" (scripts/bench.sh): the win tree's benchmarks take SQLite's
# amalgamation from the npm registry (scripts/sqlite-src.sh); a Node.js
# installed otherwise brings its own npm. The build and the tests need none.
if [ "${1:-}" = bench ] && ! command -v npm >/dev/null 2>&1; then PACKAGES+=(npm); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root: run this command as root, or install sudo." >&2
      exit 1
    fi
    SUDO=sudo
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

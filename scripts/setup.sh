#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and benchmarks need; uses sudo when not root.
#   bash scripts/setup.sh          # to build, play and test
#   bash scripts/setup.sh --dev    # also the convention checks' tools, the package checkers, the fuzzers'
#                                  # clang and the web toolchain (emscripten)
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libfreetype-dev libpng-dev
      fonts-sil-andika fonts-dejavu-core fonts-noto-color-emoji
      libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev libboost-graph-dev libcli11-dev
      libsqlite3-dev libespeak-ng-dev espeak-ng-data gettext
      librsvg2-bin xvfb xauth libx11-dev)
# --dev: the convention checks' tools, what CI checks the Debian package with, and the fuzz
# preset's compiler and libFuzzer (libclang_rt.fuzzer, in libclang-rt-14-dev), and the web build's
# tools: emscripten, fonttools with brotli for the page's fonts, chromium and node for its tests;
# xdotool for the real-window frame timings (scripts/real_frames.sh).
if [ "${1:-}" = "--dev" ]; then PKGS+=(clang-format python3 imagemagick dpkg-dev appstream desktop-file-utils
                                        clang libclang-rt-14-dev emscripten chromium fonttools python3-brotli xdotool)
  # Node and npm for the browser tests: Debian's, unless the machine already has a node with npm
  # (Debian's npm would replace another packaging of node).
  command -v npm > /dev/null || PKGS+=(nodejs npm)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

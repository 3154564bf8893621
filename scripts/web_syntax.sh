#!/usr/bin/env bash
# Checks that the code both builds share compiles with the web toolchain too: em++ parses every
# shared .cpp and .hpp (-fsyntax-only, nothing is linked), so a desktop-only feature cannot slip
# in. A header is parsed as a source file that includes only it.
#   bash scripts/web_syntax.sh        # needs Debian's emscripten (scripts/setup.sh --dev)
# Prints each failing file with its first errors and a one-line summary; non-zero on a failure.
set -uo pipefail
cd "$(dirname "$0")/.."

# Desktop-only, left out of the pass (one reason each):
DESKTOP_ONLY=(
  src/platform/backend/sdl # the SDL2 window, renderer, fonts and audio device
  src/cli                  # the desktop command line, parsed with CLI11
  src/history              # the game history over SQLite, not in emscripten's sysroot (the web gets its own storage)
  src/main.cpp             # the desktop entry point: the command line and the sdl backend
)

EMXX=${EMXX:-em++}
command -v "$EMXX" > /dev/null || { echo "web syntax: $EMXX not found (apt-get install emscripten)"; exit 2; }

prune=()
for p in "${DESKTOP_ONLY[@]}"; do prune+=(-path "$p" -prune -o); done
# The headers too, each on its own: a header-only library no source file includes is shared code.
mapfile -d '' files < <(find src "${prune[@]}" -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0 | sort -z)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# One empty file first: a broken toolchain (or an emcc that would build its cache of system
# headers) shows up once here, not once per file and in parallel.
echo 'int main() {}' > "$out/warm.cpp"
"$EMXX" -std=c++20 -fsyntax-only "$out/warm.cpp" > "$out/warm.log" 2>&1 || {
  echo "web syntax: $EMXX does not run:"
  cat "$out/warm.log"
  exit 2
}

# Only nlohmann-json's own headers from the host: all of /usr/include would put glibc's headers
# in front of emscripten's own.
mkdir -p "$out/include"
ln -s /usr/include/nlohmann "$out/include/nlohmann"

check() {
  local f=$1 out=$2 log unit=$1
  log="$out/log/${f//\//_}"
  if [[ $f == *.hpp ]]; then
    unit="$log.cpp"
    echo "#include \"${f#src/}\"" > "$unit"
  fi
  # Warnings are errors as in CI's desktop build. Only the deprecation of the toolchain's own
  # <experimental/coroutine> (this emscripten has no <coroutine>) is not ours to fix.
  if ! "$EMXX" -std=c++20 -fsyntax-only -fwasm-exceptions -Wall -Wextra -Wpedantic -Werror \
    -Wno-deprecated-experimental-coroutine -Isrc -isystem "$out/include" "$unit" > "$log" 2>&1; then
    echo "$f" >> "$log.failed"
  fi
}
export -f check
export EMXX
mkdir -p "$out/log"
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -I{} bash -c 'check "$1" "$2"' _ {} "$out"

failed=0
for f in "${files[@]}"; do
  log="$out/log/${f//\//_}"
  if [ -f "$log.failed" ]; then
    failed=$((failed + 1))
    echo "web syntax: $f fails:"
    # Without the line where em++ repeats the whole clang command.
    grep -v "^em++: error: '.*' failed" "$log" | head -n 20
  fi
done
echo "web syntax: ${#files[@]} files, $failed failed"
[ "$failed" -eq 0 ]

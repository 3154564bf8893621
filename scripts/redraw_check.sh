#!/usr/bin/env bash
# Renders a screen script twice, once redrawing only what changed each frame and once with
# --full-redraw, and compares every shot pixel for pixel (compare_shots.sh).
#   bash scripts/redraw_check.sh NUMBLOOM SCRIPT OUT_DIR [SIZE]
set -euo pipefail
bin=${1:?usage: redraw_check.sh NUMBLOOM SCRIPT OUT_DIR [SIZE]}
script=${2:?usage: redraw_check.sh NUMBLOOM SCRIPT OUT_DIR [SIZE]}
out=${3:?usage: redraw_check.sh NUMBLOOM SCRIPT OUT_DIR [SIZE]}
size=${4:-540x960}
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
rm -rf "$out"
# Both runs keep their settings (and what a screen writes beside them, such as an exported
# file whose path a screen shows) in one folder, emptied before each run.
for mode in regions full; do
  mkdir -p "$out/$mode"
  rm -rf "$out/data" && mkdir -p "$out/data"
  extra=()
  [ "$mode" = full ] && extra=(--full-redraw)
  "$bin" --offscreen --ads off --seed 1 --size "$size" --prefs "$out/data/prefs.json" "${extra[@]}" \
    --script "$script" --shots "$out/$mode" >"$out/$mode/log.txt"
done
shots=$(find "$out/full" -name '*.png' | wc -l)
if [ "$shots" -eq 0 ]; then echo "no shots taken from $script"; exit 1; fi
bash "$here/compare_shots.sh" "$out/full" "$out/regions"

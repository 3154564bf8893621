#!/usr/bin/env bash
# Real frames: the game in an X window under Xvfb at 1080x1920 and 2160x3840, a whole Duel, a
# Time game and a 2048 game played by real clicks and keys (xdotool), each size with region
# redraw and with --full-redraw; prints frame work (input to present) from the game's own log.
#   bash scripts/real_frames.sh [NUMBLOOM] [SIZE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/release/numbloom}
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1080x1920 2160x3840)
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/setup.sh --dev)"; exit 1; }
done
for size in "${sizes[@]}"; do
  for mode in "" --full-redraw; do
    xvfb-run -a -s "-screen 0 ${size}x24" python3 "$here/real_frames.py" "$bin" "$size" $mode
  done
done

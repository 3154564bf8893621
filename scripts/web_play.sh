#!/usr/bin/env bash
# Builds the page and serves it on this machine: open the address it prints in a browser (on a
# phone on the same network, use this machine's address). Ctrl+C stops it.
#   bash scripts/web_play.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --dev
cmake --preset web > /dev/null
cmake --build --preset web
port=${1:-8000}
echo "numbloom: http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 -d build/web/web

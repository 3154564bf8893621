#!/usr/bin/env bash
# The browser suite: builds the page (the web preset), installs playwright-core from the lock
# file, and runs web/tests/*.test.mjs in Debian's Chromium, headless. The scripts' replies are
# compared with the desktop build's (build/release/numbloom, built here when missing). The
# page's shots and budgets land in build/web/browser/.
#   bash scripts/web_test.sh          # needs scripts/setup.sh --dev (emscripten, chromium, node)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web > /dev/null
cmake --build --preset web
if [ ! -x build/release/numbloom ]; then
  cmake --preset release > /dev/null
  cmake --build --preset release
fi
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
cd web/tests
node --test --test-concurrency=1 ./*.test.mjs

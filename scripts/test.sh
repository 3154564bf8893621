#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release -DNB_WERROR="${NB_WERROR:-OFF}" > /dev/null
cmake --build --preset release
ctest --preset release

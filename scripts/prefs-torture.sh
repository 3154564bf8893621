#!/usr/bin/env bash
# Games killed while writing one settings file (scripts/prefs_torture.py tells what it checks).
#   bash scripts/prefs-torture.sh BINARY [KILLS] [SEED]
exec python3 "$(dirname "$0")/prefs_torture.py" "$@"

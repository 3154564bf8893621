#!/usr/bin/env bash
# The soak of the real binary through --control (scripts/soak.py tells the rules it checks).
#   bash scripts/soak.sh BINARY [EVENTS] [SEED] [JOBS]
exec python3 "$(dirname "$0")/soak.py" "$@"

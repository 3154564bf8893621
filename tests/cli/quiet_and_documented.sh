#!/usr/bin/env bash
# A normal start prints no debug lines (the push registration) and --verbose prints them; every
# option --help lists is in the man page and the README.
#   quiet_and_documented.sh path/to/numbloom SOURCE_DIR
set -u
game="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
fails=0
fail() {
  echo "FAIL: $*"
  fails=$((fails + 1))
}

printf 'wait 3.5\nexpect panel HomePanel\n' > "$tmp/start.nbs"
run() { "$game" --offscreen --ads off --prefs "$tmp/prefs.json" --script "$tmp/start.nbs" "$@" 2>&1 >/dev/null; }
quiet=$(run) || fail "the start script failed: $quiet"
[ -z "$quiet" ] || fail "a normal start printed: $quiet"
loud=$(run --verbose) || fail "the start script failed with --verbose: $loud"
grep -qF "debug: Received Registration Token: " <<<"$loud" || fail "--verbose did not print the push registration: $loud"

help=$("$game" --help) || fail "--help failed"
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$options" ] || fail "no option found in --help"
for o in $options; do
  grep -qF -- "${o//-/\\-}" "$src/packaging/numbloom.6" || fail "the man page does not describe $o"
  grep -qF -- "$o" "$src/README.md" || fail "README.md does not name $o"
done

[ "$fails" -eq 0 ] && echo "quiet start, verbose start and $(wc -w <<<"$options") documented options: ok"
exit $((fails > 0))

#!/usr/bin/env bash
# Bad input gets a clear message and a non-zero exit, never a crash.
#   bad_input.sh path/to/numbloom
set -u
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
fails=0
passes=0

# expect CODE FRAGMENT -- command...
expect() {
  local want="$1" fragment="$2"
  shift 3
  local out code
  out=$(timeout 60 "$@" 2>&1 < /dev/null)
  code=$?
  if [ "$code" -ne "$want" ] || ! grep -qF -- "$fragment" <<<"$out"; then
    echo "FAIL: $* -> exit $code (wanted $want), output:"
    echo "$out" | head -5
    fails=$((fails + 1))
  else
    passes=$((passes + 1))
  fi
}

printf 'wait 3.5\nexpect panel HomePanel\n' > "$tmp/ok.nbs"
printf 'wait 3.5\nfly to the moon\n' > "$tmp/unknown_command.nbs"
printf 'wait 3.5\ntap NoSuchButton\n' > "$tmp/unknown_object.nbs"
printf 'wait 3.5\nexpect panel AdditionHomePanel\n' > "$tmp/failed_expect.nbs"
mkdir "$tmp/unreadable.nbs"
mkfifo "$tmp/fifo.nbs" "$tmp/fifo.json"
mkdir "$tmp/folder.json"

expect 0 "ok"                       -- "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/ok.nbs"
expect 2 "unknown option --bogus"   -- "$game" --bogus
expect 2 "--seed needs a whole number" -- "$game" --seed tomorrow
expect 2 "--ads is house, off or fail" -- "$game" --ads loud
expect 2 "cannot read script"       -- "$game" --offscreen --script "$tmp/missing.nbs"
expect 2 "cannot read script"       -- "$game" --offscreen --script "$tmp/unreadable.nbs"
expect 1 "unknown command fly"      -- "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/unknown_command.nbs"
expect 1 "script line 2"            -- "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/unknown_object.nbs"
expect 1 "found HomePanel"          -- "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/failed_expect.nbs"
expect 1 "no display"               -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --prefs "$tmp/p.json" --script "$tmp/ok.nbs"
expect 1 "fonts-sil-andika"         -- env NUMBLOOM_FONT="$tmp/none.ttf" "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/ok.nbs"
expect 2 "--script needs a file name" -- "$game" --offscreen --script ""
expect 2 "--prefs needs a file name"  -- "$game" --offscreen --prefs ""
expect 2 "not a regular file"       -- "$game" --offscreen --script /dev/zero
expect 2 "not a regular file"       -- "$game" --offscreen --script "$tmp/fifo.nbs"
expect 2 "not a regular file"       -- "$game" --offscreen --prefs "$tmp/fifo.json" --script "$tmp/ok.nbs"
expect 2 "it is a folder"           -- "$game" --offscreen --prefs "$tmp/folder.json" --script "$tmp/ok.nbs"
expect 2 "--size needs WIDTHxHEIGHT" -- "$game" --offscreen --size 4294967416x4294967416
expect 2 "--size needs WIDTHxHEIGHT" -- "$game" --offscreen --size 540x960x1
expect 2 "--size needs WIDTHxHEIGHT" -- "$game" --offscreen --size " 540x960"
if [ ! -d "$tmp/folder.json" ] || [ ! -p "$tmp/fifo.json" ]; then
  echo "FAIL: a refused --prefs path was moved or replaced"
  fails=$((fails + 1))
fi

# --control answers every input line with one line, whatever the line holds.
replies=$(printf 'wait 3.5\n\n\r\n# note\nwait 1 2\nwait 0x1p4\nframes 100001\npanel\nquit\n' |
  timeout 60 "$game" --offscreen --prefs "$tmp/p.json" --control 2>/dev/null)
want=$'ok\nok\nok\nok\nerror wait needs a number\nerror wait needs a number\nerror frames is at most 100000\nok HomePanel\nok'
if [ "$replies" != "$want" ]; then
  echo "FAIL: --control replies were:"
  echo "$replies" | head -12
  fails=$((fails + 1))
else
  passes=$((passes + 1))
fi

# The game's own quit ends a controlled or scripted run: "ok quit", then exit 0, nothing after.
for how in 'key Ctrl+Q' $'tap OpenExitPanel\ntap ExitYes'; do
  printf 'wait 3.5\n%s\npanel\n' "$how" > "$tmp/quit.nbs"
  for mode in control script; do
    if [ "$mode" = control ]; then
      replies=$(timeout 60 "$game" --offscreen --prefs "$tmp/p.json" --control < "$tmp/quit.nbs" 2>/dev/null)
    else
      replies=$(timeout 60 "$game" --offscreen --prefs "$tmp/p.json" --script "$tmp/quit.nbs" 2>/dev/null < /dev/null)
    fi
    code=$?
    if [ "$code" -ne 0 ] || [ "$(tail -n 1 <<<"$replies")" != "ok quit" ]; then
      echo "FAIL: --$mode with '$how' -> exit $code, replies:"
      echo "$replies" | head -5
      fails=$((fails + 1))
    else
      passes=$((passes + 1))
    fi
  done
done

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]

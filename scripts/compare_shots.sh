#!/usr/bin/env bash
# Compares two folders of screenshots (a run before and after a change): every PNG of the first
# must exist in the second with the same pixels. Prints one line per differing shot with the
# number of differing pixels (ImageMagick's compare), and exits non-zero when any differs.
#   bash scripts/compare_shots.sh OLD_DIR NEW_DIR
set -uo pipefail
old=${1:?usage: compare_shots.sh OLD_DIR NEW_DIR}
new=${2:?usage: compare_shots.sh OLD_DIR NEW_DIR}
compare=/usr/bin/compare
total=0 same=0 bad=0
while IFS= read -r -d '' a; do
  rel=${a#"$old"/}
  b="$new/$rel"
  total=$((total + 1))
  if [ ! -f "$b" ]; then echo "missing: $rel"; bad=$((bad + 1)); continue; fi
  if cmp -s "$a" "$b"; then same=$((same + 1)); continue; fi
  if [ -x "$compare" ]; then
    px=$("$compare" -metric AE "$a" "$b" null: 2>&1 >/dev/null)
    if [ "$px" = "0" ]; then same=$((same + 1)); continue; fi
    echo "differs: $rel ($px pixels)"
  else
    echo "differs: $rel (bytes; install imagemagick for a pixel count)"
  fi
  bad=$((bad + 1))
done < <(find "$old" -name '*.png' -print0 | sort -z)
echo "shots: $total compared, $same identical, $bad differ"
[ "$bad" -eq 0 ]

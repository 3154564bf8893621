#!/usr/bin/env bash
# Formats our C++ with clang-format (.clang-format at the top): src/, tests/, bench/.
#   bash scripts/format.sh           # rewrite files in place
#   bash scripts/format.sh --check   # list unformatted files and fail (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
CF=${CLANG_FORMAT:-clang-format}
command -v "$CF" > /dev/null || { echo "format: $CF not found (apt-get install clang-format)"; exit 2; }
mapfile -d '' files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = "--check" ]; then
  bad=0
  for f in "${files[@]}"; do
    if ! "$CF" --style=file "$f" | cmp -s - "$f"; then echo "format: $f is not formatted"; bad=$((bad + 1)); fi
  done
  echo "format: ${#files[@]} files, $bad not formatted (run: bash scripts/format.sh)"
  [ "$bad" -eq 0 ]
else
  "$CF" --style=file -i "${files[@]}"
fi

#!/usr/bin/env bash
# The translations with gettext's own tools: each po/*.po is well formed (msgfmt --check) and
# translates every text of the template po/numbloom.pot (msgcmp), with no entry left fuzzy.
set -euo pipefail
cd "$(dirname "$0")/../po"
for po in *.po; do
  msgfmt --check -o /dev/null "$po"
  msgcmp --use-untranslated=no "$po" numbloom.pot 2>/dev/null || msgcmp "$po" numbloom.pot
  if grep -q '^#, fuzzy' "$po"; then echo "$po: fuzzy entries" >&2; exit 1; fi
done
echo "translations: $(ls *.po | wc -l) languages complete against numbloom.pot"

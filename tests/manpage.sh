#!/usr/bin/env bash
# The manual page as installed formats without a single warning, names this
# version on its title line with a date, and
# documents every environment variable (its options are held to the table of
# options by Options.TheHelpAndTheManualNameTheTablesOptionsAndNoOther).
# usage: manpage.sh GROFF PAGE VERSION
set -euo pipefail
groff=$1 page=$2 version=$3

command -v "$groff" >/dev/null || { echo "$groff is not installed (scripts/deps test)"; exit 1; }
warnings=$("$groff" -man -ww -z "$page" 2>&1) || { echo "$warnings"; echo "groff failed on $page"; exit 1; }
if [ -n "$warnings" ]; then
  echo "$warnings"
  echo "groff -man -ww -z reports the above on $page"
  exit 1
fi

header=$(grep -m1 '^\.TH ' "$page")
case "$header" in
  ".TH GUTS 6 "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" \"guts $version\""*) ;;
  *) echo "$page: header '$header' does not name guts $version"; exit 1 ;;
esac

for name in NO_COLOR TERM; do
  grep -qF -- "$name" "$page" || { echo "$page does not document $name"; exit 1; }
done

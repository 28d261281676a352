#!/usr/bin/env bash
# Runs a test whose tools may not be installed: when one is missing, says
# which and what installs it, and ends with status 77, which ctest counts as
# skipped (SKIP_RETURN_CODE), not passed. scripts/test fails on a skip.
#   needs.sh TOOL... -- COMMAND [ARGUMENT...]
# A TOOL is a command on PATH, or a file by its absolute path.
set -euo pipefail
missing=()
while (($#)) && [[ $1 != -- ]]; do
  if [[ $1 == /* ]]; then [[ -e $1 ]] || missing+=("$1"); else command -v "$1" >/dev/null || missing+=("$1"); fi
  shift
done
shift
if ((${#missing[@]})); then
  echo "skipped: not installed: ${missing[*]} (scripts/deps test installs it)"
  exit 77
fi
exec "$@"

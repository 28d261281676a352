#!/usr/bin/env bash
# The web edition's test: builds it (scripts/web build), then plays it in
# headless Chromium against the terminal edition (browser.mjs).
#   run.sh SOURCEDIR WEBSCREENS ARTEFACTS [FIGURES]
set -euo pipefail
source=$1 screens=$2 artefacts=$3
shift 3
"$source/scripts/web" build
exec node "$source/tests/web/browser.mjs" "$source/web" "$source/build/web/site" "$screens" \
  "$artefacts" "$@"

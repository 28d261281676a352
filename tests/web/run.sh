#!/usr/bin/env bash
# A test of the web edition: builds it (scripts/web build), then runs one of
# the browser tests in headless Chromium: browser.mjs by default, which plays
# the page against the terminal edition, or the one TEST names.
#   run.sh SOURCEDIR WEBSCREENS ARTEFACTS [FIGURES]
#   TEST=keys.mjs run.sh SOURCEDIR WEBSCREENS ARTEFACTS
# Tests run side by side share one build, made by one of them at a time.
set -euo pipefail
source=$1 screens=$2 artefacts=$3
shift 3
mkdir -p "$source/build"
flock "$source/build/.web.lock" "$source/scripts/web" build
exec node "$source/tests/web/${TEST:-browser.mjs}" "$source/web" "$source/build/web/site" "$screens" \
  "$artefacts" "$@"

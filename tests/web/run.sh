#!/usr/bin/env bash
# A test of the web edition: builds it (build.sh), then runs one of the
# browser tests: browser.mjs by default, which plays the page against the
# terminal edition, or the one TEST names, in headless Chromium, or in
# Firefox ESR with BROWSER=firefox. Skipped (status 77), with a word, when
# the browser or what the build needs is not installed.
#   run.sh SOURCEDIR WEBSCREENS ARTEFACTS [FIGURES]
#   TEST=keys.mjs run.sh SOURCEDIR WEBSCREENS ARTEFACTS
set -euo pipefail
source=$1 screens=$2 artefacts=$3
shift 3
# Where the harness looks for each browser (harness.mjs).
case ${BROWSER:-chromium} in
  chromium)
    [[ -n ${CHROMIUM:-} ]] || command -v chromium >/dev/null || command -v chromium-browser >/dev/null ||
      { echo "skipped: chromium is not installed (scripts/deps test installs it)"; exit 77; } ;;
  firefox)
    [[ -n ${FIREFOX:-} || -e /usr/lib/firefox-esr/firefox-esr || -e /usr/bin/firefox-esr || -e /usr/bin/firefox ]] ||
      { echo "skipped: firefox-esr is not installed (scripts/deps test installs it)"; exit 77; } ;;
esac
exec "$source/tests/web/build.sh" "$source" node "$source/tests/web/${TEST:-browser.mjs}" "$source/web" \
  "$source/build/web/site" "$screens" "$artefacts" "$@"

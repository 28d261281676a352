#!/usr/bin/env bash
# Builds the web edition for a test (the web preset, into build/web), then
# runs the test's command. Installs nothing: without Emscripten, node or the
# npm packages of web/package-lock.json (the tests' too, puppeteer-core and
# axe-core beside xterm.js), which scripts/deps test installs, the test is
# skipped (status 77). Tests run side by side share one build, made by one of
# them at a time.
#   build.sh SOURCEDIR COMMAND [ARGUMENT...]
set -euo pipefail
source=$1
shift
skip() { echo "skipped: $* (scripts/deps test installs it)"; exit 77; }
for tool in em++ node; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
cmp -s "$source/web/package-lock.json" "$source/web/node_modules/.guts-test-lock" 2>/dev/null ||
  skip "the npm packages of web/package-lock.json are not installed"
mkdir -p "$source/build"
exec 9>"$source/build/.web.lock"
flock 9
(cd "$source" && cmake --preset web >/dev/null && cmake --build --preset web)
flock -u 9
exec 9>&-
exec "$@"

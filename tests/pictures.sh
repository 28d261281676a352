#!/usr/bin/env bash
# The README's pictures as a browser shows them: in headless Chromium every
# text of each SVG keeps all its characters, the game's double blanks too
# (`Sam  $4995`), none collapsed into one.
#   pictures.sh PICTURE...
# Chromium from PATH or $CHROMIUM.
set -euo pipefail
chromium=${CHROMIUM:-chromium}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=()
for picture in "$@"; do
  name=$(basename "$picture")
  cp "$picture" "$work/$name"
  names+=("$name")
done
cat >"$work/check.html" <<'EOF'
<!doctype html>
<pre id="out">unloaded</pre>
<script>
const names = location.search.slice(1).split(',');
const lines = [];
let left = names.length;
for (const name of names) {
  const frame = document.createElement('iframe');
  frame.src = name;
  frame.onload = () => {
    const texts = [...frame.contentDocument.querySelectorAll('text')];
    const lost = texts.filter((t) => t.getNumberOfChars() !== t.textContent.length);
    lines.push(`${name}: ${texts.length} texts, ${lost.length} with blanks lost` +
               lost.map((t) => `\n  "${t.textContent}"`).join(''));
    if (--left === 0) document.getElementById('out').textContent = lines.join('\n');
  };
  document.body.appendChild(frame);
}
</script>
EOF
list=$(IFS=,; echo "${names[*]}")
dom=$(timeout 120 "$chromium" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
  --allow-file-access-from-files --virtual-time-budget=10000 --dump-dom \
  "file://$work/check.html?$list" 2>/dev/null)
report=$(perl -0ne 'print $1 if m{<pre id="out">(.*?)</pre>}s' <<<"$dom")
echo "$report"
for name in "${names[@]}"; do
  grep -Eq "^$name: [1-9][0-9]* texts, 0 with blanks lost$" <<<"$report" || exit 1
done

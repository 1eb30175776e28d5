#!/usr/bin/env bash
# example.sh - from a fresh Debian machine to the rectangles of one scanned
# page: installs what building and running the example needs (deps.sh
# example, as root), builds the engine, the recognizer and the tool in
# build/example (no tests) and runs
#     build/example/bin/engblock examples/scan-zh.png --overlay build/example/scan-zh.overlay.png
# on a grey, slightly turned scan with no layout given: the tool binarises
# and straightens it, finds its lines, prints every Latin-text rectangle as
# "left top right bottom" and draws them on the overlay picture.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh example </dev/null
cmake -S . -B build/example -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGBLOCK_TESTS=OFF --log-level=WARNING
cmake --build build/example --target engblock_cli kaviro

tool=build/example/bin/engblock
page=examples/scan-zh.png
overlay=build/example/scan-zh.overlay.png
echo "== $tool $page --overlay $overlay"
set +e
rectangles=$("$tool" "$page" --overlay "$overlay")
code=$?
set -e
if [ $code -ne 0 ]; then
  echo "example: engblock exited with status $code" >&2
  exit $code
fi
count=$(printf '%s' "$rectangles" | grep -c . || true)
echo "left top right bottom (right and bottom exclusive): $count rectangle(s)"
[ -z "$rectangles" ] || printf '%s\n' "$rectangles"
echo "overlay: $overlay"

#!/usr/bin/env bash
# example.sh - from a fresh Debian machine to the rectangles of one page:
# installs what building and running the example needs (deps.sh example, as
# root), builds the engine, the recognizer and the tool in build/example
# (no tests) and runs
#     build/example/bin/engblock examples/page-zh.pbm --layout examples/page-zh.layout.json
# printing every Latin-text rectangle found as "left top right bottom".
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh example </dev/null
cmake -S . -B build/example -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGBLOCK_TESTS=OFF --log-level=WARNING
cmake --build build/example --target engblock_cli kaviro

tool=build/example/bin/engblock
page=examples/page-zh.pbm
layout=examples/page-zh.layout.json
echo "== $tool $page --layout $layout"
set +e
rectangles=$("$tool" "$page" --layout "$layout")
code=$?
set -e
if [ $code -ne 0 ]; then
  echo "example: engblock exited with status $code" >&2
  exit $code
fi
count=$(printf '%s' "$rectangles" | grep -c . || true)
echo "left top right bottom (right and bottom exclusive): $count rectangle(s)"
[ -z "$rectangles" ] || printf '%s\n' "$rectangles"

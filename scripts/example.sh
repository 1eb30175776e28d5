#!/usr/bin/env bash
# example.sh - from a fresh Debian machine to the rectangles of one page:
# installs what is missing (as root), builds build/native and runs
#     build/native/bin/engblock examples/page-zh.pbm --layout examples/page-zh.layout.json
# printing every Latin-text rectangle found as "left top right bottom".
# When that page is not in the repository, a small page drawn by
# scripts/make_example_page.py (build/example/page.pbm) stands in for it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh </dev/null
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

# The tool and the recognizer are what is needed; a test that does not build
# yet must not stop the example.
cmake --preset native --log-level=WARNING -DPython3_EXECUTABLE="$(command -v "$python")"
cmake --build --preset native -- -k 0 || echo "example: parts of build/native did not build; going on with the tool"
tool=build/native/bin/engblock
if [ ! -x "$tool" ]; then
  echo "example: $tool was not built" >&2
  exit 1
fi

page=examples/page-zh.pbm
layout=examples/page-zh.layout.json
if [ ! -f "$page" ] || [ ! -f "$layout" ]; then
  "$python" scripts/make_example_page.py build/example >/dev/null
  page=build/example/page.pbm
  layout=build/example/page.layout.json
fi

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

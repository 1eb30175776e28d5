#!/usr/bin/env bash
# example.sh - from a fresh Debian machine to the rectangles of one scanned
# page: installs what is missing (as root), builds build/native and runs
#     build/native/bin/engblock examples/scan-zh.png --overlay build/example/scan-zh.overlay.png
# on a grey, slightly turned scan with no layout given: the tool binarises
# and straightens it, finds its lines, prints every Latin-text rectangle as
# "left top right bottom" and draws them on the overlay picture.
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

page=examples/scan-zh.png
overlay=build/example/scan-zh.overlay.png
mkdir -p build/example
if [ ! -f "$page" ]; then
  "$python" scripts/make_scan_example.py "build/example/scan-zh.png" >/dev/null
  page=build/example/scan-zh.png
fi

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

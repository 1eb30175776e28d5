#!/usr/bin/env bash
# build.sh - configures and builds the four trees of the project:
#     build/windows  32-bit Windows (mingw-w64 i686): engblock.dll, kaviro.dll,
#                    engblock.exe and the Wine host programs
#     build/asan     Linux, AddressSanitizer and UndefinedBehaviorSanitizer
#     build/native   Linux, optimised, with the Wine tests of build/windows
#     build/tsan     Linux, ThreadSanitizer: the engine, the recognizer and
#                    the thread tests only
#
# Every tree is built even when an earlier one fails (ninja keeps going past
# a broken file), so that as much as possible can be tested; the exit status
# is non-zero when any build failed. Usage: build.sh [native|asan|windows|tsan]...
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Debian's Python, which has the packages the generators and tests import.
extra=()
if [ -x /usr/bin/python3 ]; then
  extra+=(-DPython3_EXECUTABLE=/usr/bin/python3)
fi

trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=(windows asan native tsan)

status=0
for tree in "${trees[@]}"; do
  case "$tree" in
    native) options=(-DENGBLOCK_WINDOWS_BUILD_DIR="$root/build/windows" "${extra[@]}") ;;
    asan | windows) options=("${extra[@]}") ;;
    tsan) options=() ;;  # runs no Python
    *) echo "build: unknown tree $tree (native, asan, windows or tsan)" >&2; exit 2 ;;
  esac
  echo "== build/$tree"
  if ! cmake --preset "$tree" --log-level=WARNING "${options[@]}"; then
    echo "build: configuring build/$tree failed" >&2
    status=1
    continue
  fi
  if ! cmake --build --preset "$tree" -- -k 0; then
    echo "build: building build/$tree failed" >&2
    status=1
  fi
done
exit $status

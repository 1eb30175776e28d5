#!/usr/bin/env bash
# pages_bench.sh - the tool on scanned-size pages: the steps of one A4 1-bit
# PNG page against decoding it alone, and the throughput of a folder of 40
# pages with -j 1 and -j k, k = min(4, cores).
#
#     bash benchmarks/pages_bench.sh [BUILD]      (default build/native)
#
# Draws the pages with pagegen (A4 at 300 dpi, seed 7) into BUILD/pages-bench.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/native}
work=$build/pages-bench
tool=$build/bin/engblock
mkdir -p "$work"
if [ ! -f "$work/png/page-0039.png" ]; then
  /usr/bin/python3 "$root/pagegen/pagegen.py" --seed 7 --pages 40 --size full --out "$work/pbm" >/dev/null
  mkdir -p "$work/png"
  /usr/bin/python3 - "$work" <<'PY'
import glob, os, sys
from PIL import Image
work = sys.argv[1]
for p in sorted(glob.glob(os.path.join(work, "pbm", "*.pbm"))):
    Image.open(p).save(os.path.join(work, "png", os.path.basename(p)[:-4] + ".png"), optimize=True)
PY
fi
echo "== one page, one thread"
"$build/bin/pages_bench" "$work/png/page-0000.png" 15
cores=$(nproc)
k=$(( cores < 4 ? cores : 4 ))
run() {
  local start end
  start=$(date +%s.%N)
  "$tool" "$work/png" -j "$1" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
echo "== 40 pages: -j 1 and -j $k (best of 3)"
best1=999999; bestk=999999
for _ in 1 2 3; do
  t=$(run 1); best1=$(echo "if ($t < $best1) $t else $best1" | bc)
  t=$(run "$k"); bestk=$(echo "if ($t < $bestk) $t else $bestk" | bc)
done
echo "-j 1: $best1 s ($(echo "scale=1; 40 / $best1" | bc) pages/s)"
echo "-j $k: $bestk s ($(echo "scale=1; 40 / $bestk" | bc) pages/s)"
echo "speed-up: $(echo "scale=2; $best1 / $bestk" | bc) (target 0.75 x $k = $(echo "scale=2; 0.75 * $k" | bc))"

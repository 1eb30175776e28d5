#!/usr/bin/env bash
# run_eval.sh - measures the recognizer:
#     1. render_eval.py renders the evaluation sets (fixed seeds) into
#        BUILD/kaviro-eval: isolated glyphs of faces the templates never saw,
#        glyphs of the template faces at other sizes, cells cut from CJK text,
#        and glyphs at cap heights 32 and 30 to 60 pixels for timing; page_cells.py
#        cuts the cells of the example pages (examples/) the engine asks about;
#     2. kaviro_eval (built optimised in BUILD) runs them through the
#        library's CharDistance and prints the report.
# Needs /usr/bin/python3 with python3-pil and the fonts of fonts-dejavu-core,
# fonts-dejavu-extra, fonts-liberation, fonts-freefont-ttf, fonts-noto-cjk,
# fonts-wqy-zenhei, fonts-arphic-uming, fonts-ipafont-gothic,
# fonts-ipafont-mincho and fonts-nanum (scripts/deps.sh installs them).
# Usage: run_eval.sh [BUILD]   (default build/kaviro-eval, configured Release; JOBS
# parallel compile jobs, default 2)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/kaviro-eval}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGBLOCK_TESTS=OFF >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-2}" --target kaviro_eval >/dev/null
/usr/bin/python3 "$here/render_eval.py" "$build/kaviro-eval"
/usr/bin/python3 "$here/page_cells.py" "$root/examples" "$build/kaviro-eval/cells.glyphs"
"$build/bin/kaviro_eval" "$build/kaviro-eval"

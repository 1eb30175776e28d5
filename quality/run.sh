#!/usr/bin/env bash
# run.sh - a generated corpus scored end to end.
#
#     quality/run.sh --build build/native [--pages 30] [--seed 1] [--out DIR] [--scan KINDS] [SCORE OPTIONS]
#
# Generates PAGES pages from SEED with pagegen (into DIR, by default
# BUILD/quality/seed-SEED-PAGES; an existing corpus there is replaced), runs
# BUILD/bin/engblock on every page and prints the quality table. The tool's
# blocks (and with --explain its traces) are kept in DIR.work. Any further
# option goes to quality/score.py (--explain, --list, --per-page, --json F,
# --min-ratio R, --tool-arg=ARG for the tool, --refined: the refined mode
# beside the exact one and each refinement switched off in turn, -j N).
#
# --scan KINDS (comma-separated: clean, grey-jpeg, skew-png, g4-tiff,
# multi-tiff) also writes those scans of every page (pagegen --scan) and
# scores each kind with no layout given, the tool finding the layout, beside
# the clean pages with their true layouts ("clean" is the clean PBM with no
# layout: nothing to generate).
# The recognizer library must be beside the tool unless --allow-no-recognizer
# is given (figures without it are not the engine's).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=""
pages=30
seed=1
out=""
rest=()
scan=""
require=--require-recognizer
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --pages) pages=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --allow-no-recognizer) require=""; shift ;;
    --scan) scan=${scan:+$scan,}$2; shift 2 ;;
    *) rest+=("$1"); shift ;;
  esac
done
if [ -z "$build" ]; then
  echo "usage: quality/run.sh --build BUILD [--pages N] [--seed S] [--out DIR] [score.py options]" >&2
  exit 2
fi
[ -n "$out" ] || out="$build/quality/seed-$seed-$pages"
if [ ! -x /usr/bin/python3 ] || ! /usr/bin/python3 -c "import PIL" 2>/dev/null; then
  echo "run.sh: the page generator needs /usr/bin/python3 with python3-pil (apt-get install -y python3-pil)" >&2
  exit 2
fi

gen=()
if [ -n "$scan" ]; then
  rest+=(--scan "$scan")
  made=$(echo "$scan" | tr ',' '\n' | grep -vx 'clean' | paste -sd, - || true)
  [ -z "$made" ] || gen=(--scan "$made")
fi

rm -rf "$out" "$out.work"
/usr/bin/python3 "$root/pagegen/pagegen.py" --seed "$seed" --pages "$pages" --out "$out" ${gen[@]+"${gen[@]}"} >/dev/null
exec /usr/bin/python3 "$root/quality/score.py" --build "$build" --corpus "$out" --work "$out.work" \
  $require ${rest[@]+"${rest[@]}"}

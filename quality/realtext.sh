#!/usr/bin/env bash
# realtext.sh - the real-text pages (pagegen/realtext) scored in both modes.
#
#     quality/realtext.sh --build build/native [--corpus DIR] [--make] [--seed 1]
#                         [--tuning 60] [--held-out 30] [--part tuning|held-out|both] [SCORE OPTIONS]
#
# With --make, first writes the two parts into DIR (default
# BUILD/realtext: DIR/tuning and DIR/held-out; needs the generator's
# packages, pagegen/realtext/README.md). Then, for each part asked for,
# prints the exact mode's table and the refined mode's (--tool-arg=--refine),
# each with the word kinds (--kinds) and where the missed words are lost
# (--explain). Further options go to quality/score.py.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=""
corpus=""
make=0
seed=1
tuning=60
held=30
part=both
rest=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    --make) make=1; shift ;;
    --seed) seed=$2; shift 2 ;;
    --tuning) tuning=$2; shift 2 ;;
    --held-out) held=$2; shift 2 ;;
    --part) part=$2; shift 2 ;;
    *) rest+=("$1"); shift ;;
  esac
done
if [ -z "$build" ]; then
  echo "usage: quality/realtext.sh --build BUILD [--corpus DIR] [--make] [--part tuning|held-out|both] [score.py options]" >&2
  exit 2
fi
[ -n "$corpus" ] || corpus="$build/realtext"
parts=(tuning held-out)
[ "$part" = both ] || parts=("$part")

for p in "${parts[@]}"; do
  if [ "$make" = 1 ]; then
    count=$tuning
    [ "$p" = tuning ] || count=$held
    rm -rf "$corpus/$p"
    /usr/bin/python3 "$root/pagegen/realtext/realtext.py" --seed "$seed" --part "$p" --pages "$count" \
      --out "$corpus/$p" >/dev/null
  fi
  for mode in exact refined; do
    extra=()
    [ "$mode" = exact ] || extra=(--tool-arg=--refine)
    echo "=== $p, $mode mode"
    /usr/bin/python3 "$root/quality/score.py" --build "$build" --corpus "$corpus/$p" \
      --work "$corpus/$p.$mode.work" --require-recognizer --kinds --explain \
      ${extra[@]+"${extra[@]}"} ${rest[@]+"${rest[@]}"}
    echo
  done
done

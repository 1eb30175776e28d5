#!/usr/bin/env bash
# run.sh - every benchmark figure of docs/benchmarks.md, in one command.
#
#     benchmarks/run.sh BUILD [--wine WINBUILD [--wine-only]] [--pathological] [-- GOOGLE-BENCHMARK-FLAGS]
#
# BUILD is a built native tree (engine_bench, kaviro); WINBUILD a built
# Windows tree (engine_timing.exe, kaviro.dll). Makes the generated pages in
# BUILD/pages when they are missing, prints the machine, runs engine_bench
# natively and, with --wine, engine_timing.exe under Wine on the same pages.
# --wine-only skips the native run (BUILD still holds the pages).
# --pathological adds the two pathological layouts (minutes on the per-pixel
# extraction). Everything printed is also written to BUILD/benchmarks.txt
# (or to $ENGBLOCK_BENCH_OUT).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD [--wine WINBUILD [--wine-only]] [--pathological] [-- FLAGS]" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
shift
wine_build=""
native=1
extra=()
gbench=()
while [ $# -gt 0 ]; do
  case "$1" in
    --wine) wine_build="$(cd "$2" && pwd)"; shift 2 ;;
    --wine-only) native=0; shift ;;
    --pathological) extra+=(--pathological); shift ;;
    --) shift; gbench=("$@"); break ;;
    *) echo "$0: unknown argument $1" >&2; exit 2 ;;
  esac
done

/usr/bin/python3 "$root/benchmarks/make_pages.py" "$build/pages" >/dev/null

{
  echo "== machine"
  date -u '+%Y-%m-%d %H:%M UTC'
  echo "nproc: $(nproc)"
  lscpu | head -20
  echo "commit: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
  if [ "$native" = 1 ]; then
    echo
    echo "== native: $build/bin/engine_bench"
    "$build/bin/engine_bench" --pages "$build/pages" --examples "$root/examples" "${extra[@]}" "${gbench[@]}"
  fi
  if [ -n "$wine_build" ]; then
    prefix="$wine_build/wineprefix"
    if [ ! -d "$prefix" ]; then WINEPREFIX="$prefix" WINEDEBUG=-all wineboot -i >/dev/null 2>&1; fi
    echo
    echo "== Windows (32-bit, Wine $(wine --version)): $wine_build/bin/engine_timing.exe"
    WINEPREFIX="$prefix" WINEDEBUG=-all wine "$wine_build/bin/engine_timing.exe" \
      --pages "Z:$build/pages" --examples "Z:$root/examples" "${extra[@]}" | tr -d '\r'
  fi
} 2>&1 | tee "${ENGBLOCK_BENCH_OUT:-$build/benchmarks.txt}"

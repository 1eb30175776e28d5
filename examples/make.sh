#!/usr/bin/env bash
# make.sh - draws the example pages again with pagegen (needs /usr/bin/python3
# with python3-pil and the fonts of scripts/deps.sh). The pages are
# deterministic: with the same fonts the files come out byte for byte the same.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
gen="/usr/bin/python3 ../pagegen/pagegen.py --size half --out ."
$gen --seed 101 --lang zh --name page-zh
$gen --seed 102 --lang ja --name page-ja
$gen --seed 103 --lang ko --name page-ko
$gen --seed 104 --lang zh --no-latin --name page-zh-nolatin
$gen --seed 105 --lang ja --columns 2 --name page-ja-2col
$gen --seed 106 --lang ko --name page-ko-2
$gen --seed 107 --lang zh --columns 2 --latin-density 0.7 --name page-zh-2col

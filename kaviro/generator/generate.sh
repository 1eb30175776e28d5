#!/usr/bin/env bash
# generate.sh - rebuilds the recognizer's committed template tables,
# kaviro/data/model.cpp, from the template fonts:
#     1. render_templates.py renders the template and calibration glyphs;
#     2. build_model (built natively in BUILD) clusters the templates into
#        prototypes, calibrates the score scale and writes the C++ tables;
#     3. build_index writes the prototypes' summaries of the new tables,
#        kaviro/data/prototype_index.cpp.
# The same fonts give the same model.cpp byte for byte. Needs /usr/bin/python3
# with python3-pil and the fonts of fonts-dejavu-core, fonts-dejavu-extra and
# fonts-liberation. Usage: generate.sh [BUILD]   (default build/kaviro-gen)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/kaviro-gen}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENGBLOCK_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target kaviro_build_model

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/render_templates.py" "$work/templates.glyphs" "$work/calibration.glyphs"
"$build/bin/kaviro_build_model" "$work/templates.glyphs" "$work/calibration.glyphs" "$work/model.cpp"
mv "$work/model.cpp" "$root/kaviro/data/model.cpp"
echo "generate: wrote kaviro/data/model.cpp ($(wc -c <"$root/kaviro/data/model.cpp") bytes)"
# The prototypes' summaries follow the new model (build_index links it).
cmake --build "$build" --target kaviro_build_index
"$build/bin/kaviro_build_index" "$root/kaviro/data/prototype_index.cpp"
echo "generate: wrote kaviro/data/prototype_index.cpp ($(wc -c <"$root/kaviro/data/prototype_index.cpp") bytes)"

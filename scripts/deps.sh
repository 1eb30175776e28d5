#!/usr/bin/env bash
# deps.sh - installs, as root, the Debian packages that one kind of work
# needs, when any is missing:
#     deps.sh example   building the engine, the recognizer and the tool and
#                       running the tool on the bundled example page
#     deps.sh test      everything else the test command needs as well: the
#                       test libraries, the 32-bit Windows cross toolchain,
#                       Wine (with the i386 architecture), Python with the
#                       imaging library, numpy, pytest, Dask and a venv with
#                       pip (the Python module's tests) and the fonts of
#                       the page generators, man (the manual page's test),
#                       and poppler-utils, img2pdf and Tesseract (the tool's
#                       pipeline test)
#     deps.sh quality   the test set and Tesseract's models of Chinese,
#                       Japanese and Korean (quality/read_text.py)
#
# A machine that already has them all is left alone (no apt run), so the
# script is cheap to call before every build.
set -euo pipefail

example=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libleptonica-dev libxml2-dev libtiff-dev libjpeg-dev zlib1g-dev
  libpoppler-private-dev libtesseract-dev tesseract-ocr-eng
)
test=(
  "${example[@]}"
  binutils valgrind
  libgtest-dev libbenchmark-dev
  python3 python3-pil python3-numpy python3-pytest python3-dask python3-distributed
  python3-venv python3-pip python3-setuptools python3-wheel
  mingw-w64 g++-mingw-w64-i686
  wine wine32:i386
  fonts-noto-cjk fonts-wqy-zenhei fonts-arphic-uming fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-nanum fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-freefont-ttf
  man-db poppler-utils img2pdf tesseract-ocr
)
quality=(
  "${test[@]}"
  tesseract-ocr-chi-sim tesseract-ocr-jpn tesseract-ocr-kor
)

case "${1:-}" in
  example) packages=("${example[@]}") ;;
  test) packages=("${test[@]}") ;;
  quality) packages=("${quality[@]}") ;;
  *) echo "usage: deps.sh example|test|quality" >&2; exit 2 ;;
esac

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages present"
  exit 0
fi

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "deps: must run as root to install packages" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Wine's 32-bit half is an i386 package: only the test set asks for it.
for package in "${missing[@]}"; do
  case "$package" in
    *:i386)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
      fi
      ;;
  esac
done
apt-get update -q
apt-get install -y -q "${missing[@]}" </dev/null

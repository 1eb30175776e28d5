#!/usr/bin/env bash
# deps.sh - installs, as root, the Debian packages that the build, the tests,
# the tools and the page generators need, when any is missing.
#
# A machine that already has them all is left alone (no apt run), so the
# script is cheap to call before every build.
set -euo pipefail

packages=(
  cmake ninja-build g++ binutils
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  pkg-config libleptonica-dev libxml2-dev
  python3 python3-pil
  mingw-w64 g++-mingw-w64-i686
  wine wine32:i386
  fonts-noto-cjk fonts-wqy-zenhei fonts-arphic-uming fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-nanum fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-freefont-ttf
)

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
# wine32 is an i386 package.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -q
apt-get install -y -q "${missing[@]}" </dev/null

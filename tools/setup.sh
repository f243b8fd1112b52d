#!/usr/bin/env bash
# Installs every system package that building, testing and the demo need on
# Debian 12. Idempotent: a machine that has them all is left alone.
#   tools/setup.sh [--bench]
# --bench: also the installers the benchmark compares with (tools/bench.sh
# --peers); nothing else needs them.
set -euo pipefail
packages=(g++-mingw-w64-i686 wine wine32:i386 wine64 xvfb xauth x11-utils
          imagemagick pngquant zopfli fonts-wqy-microhei rapidjson-dev cmake ninja-build
          googletest g++ clang libclang-rt-14-dev pkg-config
          libisofs-dev libssl-dev openssl osslsigncode xorriso fuseiso)
if [ "${1:-}" = --bench ]; then packages+=(nsis wixl msitools); fi
sudo=""
if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds setup.exe if needed and runs it from the sample disc (drive D:, a
# CD-ROM) in a Wine prefix of its own.
#   With a display: the install wizard opens for you to click through.
#   Without one (a server, CI), or with --headless: a driver installs the
#   sample disc to drive E: and removes it again inside a private X server,
#   saving a screenshot of every page.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
headless=no
[ "${1:-}" = --headless ] && headless=yes

"$root/tools/setup.sh"
if [ "$headless" = no ] && { [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; }; then
  headless=yes
fi

build="$root/build/win"
echo "== building setup.exe (Windows, Release) in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" --target setup qarn_standin qarn_sample_program e2e_driver -j "$(nproc)"

if [ "$headless" = yes ]; then
  shots="$build/demo/screenshots-$(date +%Y%m%d-%H%M%S)"
  echo "== driving the wizard in a private X server: install the sample disc to E:, then remove it"
  QARN_BUILD_DIR="$build" "$root/tools/screenshots.sh" "$shots"
  echo "== screenshots: $shots"
  exit 0
fi

work="$build/demo"
mkdir -p "$work/disc" "$work/data"
"$root/tests/e2e/stage-disc.sh" "$build/src/app/setup.exe" \
  "$build/examples/programs/qarn_sample_program.exe" "$work/disc"
echo "== preparing the Wine prefix (C: system, D: the sample disc as a CD-ROM, E: data)"
"$root/tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data" managed
eval "$("$root/tools/e2e-prefix.sh" --env "$work/prefix")"
# Wine maps the current folder to a drive; the disc's folder is D:.
cd "$work/disc"
echo "== opening the install wizard from D:\\setup.exe; close it to end the demo"
echo "   the prefix is $WINEPREFIX; E: is $work/data"
wine start /wait /d 'D:\' 'D:\setup.exe'

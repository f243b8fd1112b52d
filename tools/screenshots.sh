#!/usr/bin/env bash
# Saves a screenshot of every page of both wizard windows: the sample disc is
# installed to E: and removed again by the tour driver, inside Wine's own
# desktop window (so title bars show) on a private X server.
#   tools/screenshots.sh [--dpi N] [--high-contrast] [OUTPUT_FOLDER]
# --dpi: the display scaling, as Windows' LogPixels (96 is 100 %, 120 125 %,
# 144 150 %, 192 200 %); the desktop grows with it, as a laptop's does.
# --high-contrast: Windows' high contrast switched on first by a small
# program (SPI_SETHIGHCONTRAST and the high-contrast black colours); Wine
# takes the colours but refuses the switch and goes on reporting high
# contrast off, so the disc carries setup.exe told it is on
# (tests/e2e/highcontrast).
# The build folder is $QARN_BUILD_DIR (default build/win); it is configured
# and built when needed. Screenshots go to OUTPUT_FOLDER (default
# build/screenshots, or build/screenshots-DPI for another DPI), one numbered
# PNG per page, named after the page.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dpi=96
contrast=
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi=${2:?--dpi needs a number}; shift 2 ;;
    --high-contrast) contrast=1; shift ;;
    *) break ;;
  esac
done
[[ "$dpi" =~ ^[0-9]+$ ]] && [ "$dpi" -ge 72 ] || { echo "screenshots.sh: --dpi $dpi is no DPI" >&2; exit 2; }
desktop="$((1024 * dpi / 96))x$((768 * dpi / 96))"
# The whole tour runs on a private X server of its own.
if [ -z "${QARN_IN_PRIVATE_X:-}" ]; then
  QARN_IN_PRIVATE_X=1 QARN_SCREEN=$desktop exec "$root/tools/with-display.sh" --private "$0" --dpi "$dpi" \
    ${contrast:+--high-contrast} "$@"
fi
default_shots=$root/build/screenshots${contrast:+-high-contrast}
[ "$dpi" = 96 ] || default_shots=$default_shots-$dpi
build=$(realpath -m "${QARN_BUILD_DIR:-$root/build/win}")
shots=$(realpath -m "${1:-$default_shots}")

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$build" --target setup qarn_standin e2e_driver ${contrast:+setup_high_contrast qarn_high_contrast}

# The high-contrast colours stay in their prefix: a prefix of its own.
work="$build/screenshots-work${contrast:+-high-contrast}"
e2e="$build/tests/e2e"
mkdir -p "$work/disc" "$work/data" "$shots"
rm -f "$shots"/*.png
program="$build/src/app/setup.exe"
[ -z "$contrast" ] || program="$e2e/setup_high_contrast.exe"
"$root/tests/e2e/stage-disc.sh" "$program" "$e2e/qarn_standin.exe" "$work/disc"
QARN_DPI=$dpi "$root/tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data"
eval "$("$root/tools/e2e-prefix.sh" --env "$work/prefix")"

sync="$WINEPREFIX/drive_c/qarn-tour"
rm -rf "$sync"
mkdir -p "$sync" "$WINEPREFIX/drive_c/qarn-e2e"
cp "$e2e/e2e_driver.exe" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"

if [ -n "$contrast" ]; then
  cp "$e2e/qarn_high_contrast.exe" "$WINEPREFIX/drive_c/qarn-e2e/"
  wine 'C:\qarn-e2e\qarn_high_contrast.exe'
fi

wine_pid=
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

# The driver leaves a request in the sync folder at each page and waits for
# the answer that the picture has been taken.
QARN_TOUR_SYNC='C:\qarn-tour' \
  wine explorer /desktop=shot,$desktop 'C:\qarn-e2e\e2e_driver.exe' --tour >"$work/driver.log" 2>&1 &
wine_pid=$!

deadline=$((SECONDS + 300))
step=1
while [ ! -f "$sync/result.txt" ] && [ $SECONDS -lt $deadline ]; do
  if [ -f "$sync/$step.req" ]; then
    name=$(tail -c +4 "$sync/$step.req" | tr -c 'A-Za-z0-9\n' '-' | tr -s '-' | cut -c1-40)
    shot=$(printf '%s/%02d-%s.png' "$shots" "$step" "${name%-}")
    import -window root "$shot"
    echo "$shot"
    touch "$sync/$step.done"
    step=$((step + 1))
  else
    sleep 0.2
  fi
done
result=$(cat "$sync/result.txt" 2>/dev/null || echo 'FAILED: no answer from the driver in 5 minutes')
echo "tour: $result"
[ "$result" = ok ]

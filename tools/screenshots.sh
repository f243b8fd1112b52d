#!/usr/bin/env bash
# Saves a screenshot of every page of both wizard windows: the sample disc is
# installed to E: and removed again by the tour driver, inside Wine's own
# desktop window (so title bars show) on a private X server.
#   tools/screenshots.sh [OUTPUT_FOLDER]
# The build folder is $QARN_BUILD_DIR (default build/win); it is configured
# and built when needed. Screenshots go to OUTPUT_FOLDER (default
# build/screenshots), one numbered PNG per page, named after the page.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The whole tour runs on a private X server of its own.
if [ -z "${QARN_IN_PRIVATE_X:-}" ]; then
  QARN_IN_PRIVATE_X=1 exec "$root/tools/with-display.sh" --private "$0" "$@"
fi
build=$(realpath -m "${QARN_BUILD_DIR:-$root/build/win}")
shots=$(realpath -m "${1:-$root/build/screenshots}")

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$build" --target setup qarn_standin e2e_driver

work="$build/screenshots-work"
e2e="$build/tests/e2e"
mkdir -p "$work/disc" "$work/data" "$shots"
rm -f "$shots"/*.png
"$root/tests/e2e/stage-disc.sh" "$build/src/app/setup.exe" "$e2e/qarn_standin.exe" "$work/disc"
"$root/tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data"
eval "$("$root/tools/e2e-prefix.sh" --env "$work/prefix")"

sync="$WINEPREFIX/drive_c/qarn-tour"
rm -rf "$sync"
mkdir -p "$sync" "$WINEPREFIX/drive_c/qarn-e2e"
cp "$e2e/e2e_driver.exe" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"

wine_pid=
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

# The driver leaves a request in the sync folder at each page and waits for
# the answer that the picture has been taken.
QARN_TOUR_SYNC='C:\qarn-tour' \
  wine explorer /desktop=shot,1024x768 'C:\qarn-e2e\e2e_driver.exe' --tour >"$work/driver.log" 2>&1 &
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

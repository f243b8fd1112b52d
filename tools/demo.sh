#!/usr/bin/env bash
# Builds setup.exe if needed and runs it from the sample disc (drive D:, a
# CD-ROM) in a Wine prefix of its own.
#   With a display: the install wizard opens for you to click through.
#   Without one (a server, CI), or with --headless: a driver installs the
#   sample disc to drive E: and removes it again inside a private X server,
#   printing each step and saving a screenshot of every page.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
headless=no
[ "${1:-}" = --headless ] && headless=yes

"$root/tools/setup.sh"

build="$root/build/win"
echo "== building setup.exe (Windows, Release) in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" --target setup qarn_standin e2e_driver -j "$(nproc)"

work="$build/demo"
e2e="$build/tests/e2e"
mkdir -p "$work/disc" "$work/data"
"$root/tests/e2e/stage-disc.sh" "$build/src/app/setup.exe" "$e2e/qarn_standin.exe" "$work/disc"
echo "== preparing the Wine prefix (C: system, D: the sample disc as a CD-ROM, E: data)"
"$root/tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data"
eval "$("$root/tools/e2e-prefix.sh" --env "$work/prefix")"
# Wine maps the current folder to a drive; the disc's folder is D:.
cd "$work/disc"

if [ "$headless" = no ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "== opening the install wizard from D:\\setup.exe; close it to end the demo"
  echo "   the prefix is $WINEPREFIX; E: is $work/data"
  wine start /wait /d 'D:\' 'D:\setup.exe'
  exit 0
fi

# Headless: a private X server, Wine's own desktop window on it, and the
# driver walking through install and uninstall. At each page the driver
# leaves a request in the sync folder and waits for the screenshot.
shots="$work/screenshots-$(date +%Y%m%d-%H%M%S)"
sync="$WINEPREFIX/drive_c/qarn-tour"
mkdir -p "$shots" "$WINEPREFIX/drive_c/qarn-e2e"
rm -rf "$sync"
mkdir -p "$sync"
cp "$e2e/e2e_driver.exe" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"

for n in $(seq 90 130); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wine_pid=
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo "== driving the wizard on $DISPLAY: install the sample disc to E:, then remove it"
QARN_TOUR_SYNC='C:\qarn-tour' WINEDEBUG=-all \
  wine explorer /desktop=demo,1024x768 'C:\qarn-e2e\e2e_driver.exe' --tour >"$work/driver.log" 2>&1 &
wine_pid=$!

deadline=$((SECONDS + 300))
step=1
while [ ! -f "$sync/result.txt" ] && [ $SECONDS -lt $deadline ]; do
  if [ -f "$sync/$step.req" ]; then
    name=$(tail -c +4 "$sync/$step.req")
    shot=$(printf '%s/%02d.png' "$shots" "$step")
    import -window root "$shot"
    printf '   step %d: %s  ->  %s\n' "$step" "$name" "$shot"
    touch "$sync/$step.done"
    step=$((step + 1))
  else
    sleep 0.2
  fi
done

result=$(cat "$sync/result.txt" 2>/dev/null || echo "FAILED: no answer from the driver in 5 minutes")
echo "== result: $result"
echo "== screenshots: $shots"
[ "$result" = ok ]

#!/usr/bin/env bash
# Every test: the host build with sanitizers, the Windows build under Wine
# (with one Xvfb for the whole run), and a short fuzz run that gives the same
# answer on every machine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
build=${QARN_BUILD_ROOT:-$root/build}
jobs=$(nproc)

echo "== host build (AddressSanitizer, UBSan)"
cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQARN_SANITIZE=ON >/dev/null
cmake --build "$build/host" -j "$jobs"
(cd "$build/host" && ctest --output-on-failure -j "$jobs")

echo "== Windows build (mingw-w64 i686), tests under Wine"
cmake -S "$root" -B "$build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win" -j "$jobs"
export QARN_WINEPREFIX="$build/win/wineprefix"
"$root/tools/wine-prefix.sh" "$QARN_WINEPREFIX"
trap 'WINEPREFIX="$QARN_WINEPREFIX" wineserver -k 2>/dev/null || true' EXIT
"$root/tools/with-display.sh" bash -c "cd '$build/win' && ctest --output-on-failure -j '$jobs'"

echo "== setup.exe rebuilt from this tree in another folder gives the same bytes"
"$root/tools/reproduce-setup.sh" "$build/win/src/app/setup.exe"

if [ -d "$root/fuzz" ] && [ -f "$root/fuzz/CMakeLists.txt" ]; then
  echo "== fuzzing (short run)"
  CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DQARN_FUZZ=ON \
    -DQARN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build/fuzz" -j "$jobs"
  "$root/tools/fuzz.sh" "$build/fuzz" 300 100000
fi

#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a prefix that lives
# inside the build folder. CTest uses this as CMAKE_CROSSCOMPILING_EMULATOR.
#   wine-run.sh PROGRAM.exe [ARGS...]
# QARN_WINEPREFIX overrides the prefix, WINEARCH its kind (win32 unless set);
# without a DISPLAY a private Xvfb is used.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
shift

find_build_dir() {
  local dir
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ]; do
    [ -f "$dir/CMakeCache.txt" ] && { echo "$dir"; return; }
    dir=$(dirname "$dir")
  done
  echo "${TMPDIR:-/tmp}"
}

if [ -z "${QARN_WINEPREFIX:-}" ]; then
  QARN_WINEPREFIX="$(find_build_dir "$program")/wineprefix"
fi
export WINEPREFIX=$QARN_WINEPREFIX
export WINEARCH=${WINEARCH:-win32}  # the e2e machines may be 64-bit
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs in a fresh prefix, no menu entries in
# the Unix desktop for the shortcuts the tests make.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml=;winemenubuilder.exe=d"}

"$here/wine-prefix.sh" "$WINEPREFIX"

# Wine's services and desktop process start with the handles of the first
# program that needs them and outlive it; given CTest's pipe they would hold
# it open for good. So the program writes to a file, shown once it ends.
# A program that starts while the prefix's previous session is still going
# away has been seen to stall for good at its first window, so each one
# starts on a fresh server, and whatever the one before left running (a
# console host, a stand-in program) goes with the old one. The tests of one
# prefix therefore take turns (CTest's RESOURCE_LOCK).
wineserver -k 2>/dev/null || true
timeout 30 wineserver -w 2>/dev/null || true

output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
"$here/with-display.sh" wine "$program" "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"

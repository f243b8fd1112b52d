#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a prefix that lives
# inside the build folder. CTest uses this as CMAKE_CROSSCOMPILING_EMULATOR.
#   wine-run.sh PROGRAM.exe [ARGS...]
# QARN_WINEPREFIX overrides the prefix; without a DISPLAY a private Xvfb is used.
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
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs in a fresh prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}

"$here/wine-prefix.sh" "$WINEPREFIX"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" wine "$program" "$@"
fi
exec wine "$program" "$@"

#!/usr/bin/env bash
# Runs the scenario driver in the e2e prefix (C: system, D: the sample disc
# as a CD-ROM, E: a data drive), all kept beside the driver in the build.
#   run-e2e.sh [--arch win64] [--windows win7] SETUP_EXE STANDIN_EXE DRIVER_EXE [DRIVER ARGS...]
# --arch win64: a 64-bit prefix, where setup.exe runs under WoW64 as on
# 64-bit Windows; --windows: the Windows version Wine reports. Each kind of
# machine has its prefix and folders of its own.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools="$here/../../tools"
export WINEARCH=win32
unset QARN_WINDOWS_VERSION
machine=""
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) export WINEARCH=$2; machine+="-$2"; shift 2 ;;
    --windows) export QARN_WINDOWS_VERSION=$2; machine+="-$2"; shift 2 ;;
    *) break ;;
  esac
done
setup=$1 standin=$2 driver=$3
shift 3

work="$(cd "$(dirname "$driver")" && pwd)/e2e-work$machine"
mkdir -p "$work/disc" "$work/data"
"$here/stage-disc.sh" "$setup" "$standin" "$work/disc"
"$tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data"
eval "$("$tools/e2e-prefix.sh" --env "$work/prefix")"
# The driver checks that it meets the machine asked for.
export QARN_E2E_ARCH=$WINEARCH QARN_E2E_WINDOWS=${QARN_WINDOWS_VERSION:-}

# The driver runs from C:, the only drive that no scenario rewrites.
mkdir -p "$WINEPREFIX/drive_c/qarn-e2e"
cp "$driver" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"
cd "$WINEPREFIX/drive_c"  # a folder Wine can name: C:
# Through the common wrapper, so Wine's background processes never hold
# CTest's output pipe.
QARN_WINEPREFIX=$WINEPREFIX exec "$tools/wine-run.sh" 'C:\qarn-e2e\e2e_driver.exe' "$@"

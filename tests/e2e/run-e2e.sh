#!/usr/bin/env bash
# Runs the scenario driver in the e2e prefix (C: system, D: the sample disc
# as a CD-ROM, E: a data drive), all kept beside the driver in the build.
#   run-e2e.sh SETUP_EXE STANDIN_EXE DRIVER_EXE [DRIVER ARGS...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools="$here/../../tools"
setup=$1 standin=$2 driver=$3
shift 3

work="$(cd "$(dirname "$driver")" && pwd)/e2e-work"
mkdir -p "$work/disc" "$work/data"
"$here/stage-disc.sh" "$setup" "$standin" "$work/disc"
"$tools/e2e-prefix.sh" "$work/prefix" "$work/disc" "$work/data"
eval "$("$tools/e2e-prefix.sh" --env "$work/prefix")"

# F: is a drive that fills up during an installation, for the scenarios that
# ask for it (QARN_E2E_FULL_DRIVE_WANTED=1; the others see only C:, D:, E:):
# a 4 MiB tmpfs, where this machine lets us mount one. Otherwise the
# scenario is told why.
full="$work/full-drive"
if [ "${QARN_E2E_FULL_DRIVE_WANTED:-}" = 1 ]; then
  mkdir -p "$full"
  refusal=
  mountpoint -q "$full" || refusal=$(mount -t tmpfs -o size=4m tmpfs "$full" 2>&1) || true
  if mountpoint -q "$full"; then
    ln -sfn "$full" "$WINEPREFIX/dosdevices/f:"
    # The drive list comes from the mount manager, which reads the links when
    # it starts: a server still up from an earlier group would not list F:.
    timeout 60 wineserver -w || true
    export QARN_E2E_FULL_DRIVE=F:
  else
    export QARN_E2E_NO_FULL_DRIVE="mount -t tmpfs -o size=4m failed: ${refusal:-unknown reason}"
  fi
else
  export QARN_E2E_NO_FULL_DRIVE="not asked for (QARN_E2E_FULL_DRIVE_WANTED=1, as CTest's e2e_FullDrive does)"
fi

# The driver runs from C:, the only drive that no scenario rewrites.
mkdir -p "$WINEPREFIX/drive_c/qarn-e2e"
cp "$driver" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"
cp "$(dirname "$driver")/planted.dll" "$WINEPREFIX/drive_c/qarn-e2e/planted.dll"
cd "$WINEPREFIX/drive_c"  # a folder Wine can name: C:
# Through the common wrapper, so Wine's background processes never hold
# CTest's output pipe; on an X server of its own, since two Wine sessions on
# one display (this prefix and the unit tests') have been seen to stall a
# window test for good.
status=0
QARN_WINEPREFIX=$WINEPREFIX "$tools/with-display.sh" --private \
  "$tools/wine-run.sh" 'C:\qarn-e2e\e2e_driver.exe' "$@" || status=$?
if [ -n "${QARN_E2E_FULL_DRIVE:-}" ]; then
  rm -f "$WINEPREFIX/dosdevices/f:"
  # So that the next group's mount manager starts without F:.
  timeout 60 wineserver -w || true
fi
# Lazily: a Wine process that lingers may still hold the drive for a moment.
if mountpoint -q "$full" 2>/dev/null; then
  umount -l "$full" || true
fi
exit $status

#!/usr/bin/env bash
# Runs the scenario driver in the e2e prefix (C: system, D: the sample disc
# as a CD-ROM, E: a data drive), all kept beside the driver in the build.
#   run-e2e.sh [--arch win64] [--windows win7] SETUP_EXE STANDIN_EXE DRIVER_EXE [DRIVER ARGS...]
# --arch win64: a 64-bit prefix, where setup.exe runs under WoW64 as on
# 64-bit Windows; --windows: the Windows version Wine reports. Each kind of
# machine has its prefix and folders of its own.
# QARN_E2E_DISC_IMAGE=IMAGE.iso: D: is that image, mounted read-only (a loop
# mount, or fuseiso where the kernel reads no ISO 9660, as in a container),
# instead of the staged folder.
# Each run has an X server of its own: the keyboard goes to the window in
# front, and the windows of other tests (another machine's scenarios, the
# unit tests) must never take the front from the wizard mid-scenario.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools="$here/../../tools"
if [ -z "${QARN_E2E_OWN_DISPLAY:-}" ]; then
  QARN_E2E_OWN_DISPLAY=1 exec "$tools/with-display.sh" --private bash "${BASH_SOURCE[0]}" "$@"
fi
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
eval "$("$tools/e2e-prefix.sh" --env "$work/prefix")"
# No process of the prefix comes from an earlier run or outlives this one:
# Wine's desktop process would stay tied to an X server that is gone.
wineserver -k 2>/dev/null || true
full="$work/full-drive"
image_mount="$work/disc-image"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -f "$WINEPREFIX/dosdevices/f:"
  # Lazily: a Wine process that lingers may still hold the drive for a moment.
  if mountpoint -q "$full" 2>/dev/null; then umount -l "$full" || true; fi
  if mountpoint -q "$image_mount" 2>/dev/null; then
    umount -l "$image_mount" 2>/dev/null || fusermount -u -z "$image_mount" || true
  fi
}
trap cleanup EXIT
mkdir -p "$work/disc" "$work/data"
disc="$work/disc"
if [ -n "${QARN_E2E_DISC_IMAGE:-}" ]; then
  mkdir -p "$image_mount"
  if mountpoint -q "$image_mount"; then umount -l "$image_mount" 2>/dev/null || fusermount -u -z "$image_mount"; fi
  if ! mount -o loop,ro,iocharset=utf8 "$QARN_E2E_DISC_IMAGE" "$image_mount" 2>/dev/null; then
    fuseiso "$QARN_E2E_DISC_IMAGE" "$image_mount"
  fi
  disc="$image_mount"
else
  "$here/stage-disc.sh" "$setup" "$standin" "$disc"
fi
"$tools/e2e-prefix.sh" "$work/prefix" "$disc" "$work/data"
# The driver checks that it meets the machine asked for.
export QARN_E2E_ARCH=$WINEARCH QARN_E2E_WINDOWS=${QARN_WINDOWS_VERSION:-}

# F: is a drive that fills up during an installation, for the scenarios that
# ask for it (QARN_E2E_FULL_DRIVE_WANTED=1; the others see only C:, D:, E:):
# a 4 MiB tmpfs, where this machine lets us mount one. Otherwise the
# scenario is told why. The mount manager reads the drive links when it
# starts, and every run here starts on a fresh server (wine-run.sh).
rm -f "$WINEPREFIX/dosdevices/f:"
if [ "${QARN_E2E_FULL_DRIVE_WANTED:-}" = 1 ]; then
  mkdir -p "$full"
  refusal=
  mountpoint -q "$full" || refusal=$(mount -t tmpfs -o size=4m tmpfs "$full" 2>&1) || true
  if mountpoint -q "$full"; then
    ln -sfn "$full" "$WINEPREFIX/dosdevices/f:"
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
# CTest's output pipe.
QARN_WINEPREFIX=$WINEPREFIX "$tools/wine-run.sh" 'C:\qarn-e2e\e2e_driver.exe' "$@"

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

# The driver runs from C:, the only drive that no scenario rewrites.
mkdir -p "$WINEPREFIX/drive_c/qarn-e2e"
cp "$driver" "$WINEPREFIX/drive_c/qarn-e2e/e2e_driver.exe"
cd "$WINEPREFIX/drive_c"  # a folder Wine can name: C:
run=(wine 'C:\qarn-e2e\e2e_driver.exe' "$@")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}"
fi
exec "${run[@]}"

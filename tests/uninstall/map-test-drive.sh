#!/usr/bin/env bash
# Maps a drive letter of the Wine test prefix to a fresh scratch folder.
#   map-test-drive.sh PREFIX LETTER: FOLDER
# QARN_WINEPREFIX overrides PREFIX, as it does for the test runner.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=${QARN_WINEPREFIX:-$1}
letter=$2
folder=$3
"$here/../../tools/wine-prefix.sh" "$prefix"
rm -rf "$folder"
mkdir -p "$folder"
ln -sfn "$folder" "$prefix/dosdevices/$letter"

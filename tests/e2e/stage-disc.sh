#!/usr/bin/env bash
# Lays out the sample disc in a folder that becomes drive D:: the committed
# description and content, plus the programs built from this tree: setup.exe
# and one program under every name the description gives (the tests' stand-in,
# or the sample program for the demo).
#   stage-disc.sh SETUP_EXE PROGRAM_EXE DISC_FOLDER
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
setup=$1 standin=$2 disc=$3

mkdir -p "$disc"
# The folder stays (it is the drive's root); its content is laid anew.
find "$disc" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
cp -r "$root/examples/sample-disc/." "$disc/"
cp "$setup" "$disc/setup.exe"
mkdir -p "$disc/program" "$disc/companions" "$disc/fonts"
cp "$standin" "$disc/program/禾嶺電子書.exe"
cp "$standin" "$disc/OpenEBook.exe"
cp "$standin" "$disc/companions/數學遊戲樂園.exe"
cp "$standin" "$disc/companions/教具安裝.exe"
cp "$standin" "$disc/fonts/字型安裝.exe"

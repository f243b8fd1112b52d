#!/usr/bin/env bash
# Rebuilds setup.exe from this tree in another folder and compares it with a
# Release build: the same source gives the same bytes wherever it is built.
#   reproduce-setup.sh SETUP_EXE [WORK_FOLDER]
# The tree as it stands (committed or not, ignored files left out) is copied
# to WORK_FOLDER/src and setup.exe alone is built in WORK_FOLDER/build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
setup=$(realpath "$1")
work=${2:-$(mktemp -d /tmp/qarn-reproduce-XXXXXX)}
mkdir -p "$work"
work=$(realpath "$work")
case "$work/" in "$root/"*) echo "reproduce-setup.sh: WORK_FOLDER must lie outside the tree" >&2; exit 64 ;; esac
rm -rf "$work/src" "$work/build"
mkdir -p "$work/src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
   tar --null -T - -cf -) | tar -xf - -C "$work/src"
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQARN_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$work/src/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$work/build" --target setup -j "$(nproc)" >/dev/null
again="$work/build/src/app/setup.exe"
if cmp -s "$setup" "$again"; then
  echo "setup.exe rebuilt in $work: the same $(stat -c %s "$setup") bytes ($(sha256sum "$setup" | cut -c1-16)...)"
  [ -n "${2:-}" ] || rm -rf "$work"
else
  echo "setup.exe rebuilt in $work differs from $setup:" >&2
  cmp -l "$setup" "$again" | head -5 >&2 || true
  exit 1
fi

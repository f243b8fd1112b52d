#!/usr/bin/env bash
# Creates a 32-bit Wine prefix once (safe when several tests start together):
# fonts that show Chinese under the designed face names, no crash dialogs.
#   wine-prefix.sh PREFIX
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$1
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.qarn-ready" ] && exit 0

export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot -i >/dev/null 2>&1 || true
# Wine links the user's Desktop, Documents... to the Unix home folder; the
# shortcuts and canaries of our runs must stay inside the prefix.
for link in "$prefix"/drive_c/users/*/{Desktop,Documents,Downloads,Music,Pictures,Videos}; do
  if [ -L "$link" ]; then rm -f "$link" && mkdir -p "$link"; fi
done
# regedit reads a version-5 file as UTF-16 with CRLF line ends.
reg=$(mktemp --suffix=.reg)
{ printf '\xff\xfe'; sed 's/$/\r/' "$here/wine-prefix.reg" | iconv -f UTF-8 -t UTF-16LE; } >"$reg"
wine regedit /S "$(winepath -w "$reg" 2>/dev/null || echo "$reg")" >/dev/null 2>&1 || true
rm -f "$reg"
wineserver -w || true
touch "$prefix/.qarn-ready"

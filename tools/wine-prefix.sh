#!/usr/bin/env bash
# Creates a Wine prefix once (32-bit unless WINEARCH says otherwise) (safe when several tests start together):
# fonts that show Chinese under the designed face names, no crash dialogs.
#   wine-prefix.sh PREFIX
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$1
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
arch=${WINEARCH:-win32}
# The marker names what the prefix was made from; a prefix made by another
# version of this script, or one that a test run damaged (its profile or
# system folders gone), is made again rather than poisoning later runs.
marker="$arch $(cat "$here/wine-prefix.sh" "$here/wine-prefix.reg" | sha1sum | cut -c1-16)"
intact() {
  [ "$(cat "$prefix/.qarn-ready" 2>/dev/null)" = "$marker" ] || return 1
  [ -d "$prefix/drive_c/windows/system32" ] || return 1
  local user
  for user in "$prefix"/drive_c/users/*/; do
    [ "$(basename "$user")" = Public ] && continue
    [ -d "$user/Desktop" ] && [ -d "$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" ] && return 0
  done
  return 1
}
intact && exit 0
if [ -e "$prefix" ]; then
  echo "wine-prefix.sh: making $prefix again (stale or damaged)" >&2
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
fi

export WINEPREFIX=$prefix WINEARCH=$arch WINEDEBUG=-all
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
echo "$marker" >"$prefix/.qarn-ready"

#!/usr/bin/env bash
# Prepares the Wine prefix in which setup.exe meets a user's machine:
#   C: the system drive, D: the disc (reported as a CD-ROM), E: a data drive,
#   and the disc once more as the network share \\nas\discs.
#   e2e-prefix.sh PREFIX DISC_FOLDER DATA_FOLDER [managed]
# QARN_DPI (default 96; 120, 144, 192 are 125, 150 and 200 %) sets the
# display scaling every program of the prefix sees from then on.
# QARN_WINDOWS_VERSION (win7, win81, win10...) makes Wine report that
# version of Windows; without it, Wine's own default.
# "managed" leaves the windows to the desktop's window manager (a person
# watching); by default they are unmanaged, for private X servers.
# WINEARCH=win64 makes a 64-bit prefix, where the 32-bit setup.exe runs as
# on 64-bit Windows; QARN_WINDOWS_VERSION (win7, win10...) is the Windows
# version that Wine reports, the prefix's default when unset.
# Safe to run again; the caller exports nothing. Print the environment that
# the programs of this prefix need with: e2e-prefix.sh --env PREFIX (under
# the same WINEARCH).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

prefix_env() {
  local prefix=$1
  # HOME points into the prefix: Wine links the user's Desktop and Documents
  # to $HOME, and a scenario that deletes the desktop must never reach the
  # real home folder. No menu entries are written for the shortcuts we make.
  # Wine's HID bus driver polls for game controllers all the time (thousands
  # of system calls a second); no run here needs it.
  echo "export WINEPREFIX='$prefix' WINEARCH=${WINEARCH:-win32} WINEDEBUG=-all"
  echo "export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d;winebus.sys=d'"
  echo "export HOME='$prefix.home'"
}

if [ "${1:-}" = --env ]; then
  prefix_env "$(realpath -m "$2")"
  exit 0
fi

prefix=$(realpath -m "$1")
disc=$(realpath "$2")
data=$(realpath "$3")
eval "$(prefix_env "$prefix")"
mkdir -p "$HOME"

exec 8>"$prefix.e2e-lock"
flock 8
"$here/wine-prefix.sh" "$prefix"

# The user folders must be real folders inside the prefix, not links to $HOME.
for user_dir in "$prefix"/drive_c/users/*/; do
  for entry in "$user_dir"*; do
    if [ -L "$entry" ]; then
      rm "$entry"
      mkdir "$entry"
    fi
  done
done

# Drives: only C:, D: and E:. Z: (the whole Linux file system) is taken away
# so that no path a package names can reach outside the prefix's folders.
dosdevices="$prefix/dosdevices"
for link in "$dosdevices"/?:; do
  case "$(basename "$link")" in c:) ;; *) rm -f "$link" ;; esac
done
ln -sfn "$disc" "$dosdevices/d:"
ln -sfn "$data" "$dosdevices/e:"
# The same disc copied to a school's file server: the share \\nas\discs.
mkdir -p "$dosdevices/unc/nas"
ln -sfn "$disc" "$dosdevices/unc/nas/discs"

# Without a window manager (Xvfb), Wine waits 2 s for one each time a shown
# window is hidden, as the installation run hides the wizard; a desktop's
# window manager answers at once. Unmanaged windows need no answer.
managed=N
[ "${4:-}" = managed ] && managed=Y
if ! grep -q "^\"Managed\"=\"$managed\"" "$prefix/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d $managed /f >/dev/null 2>&1
fi

# Display scaling, as Windows keeps it: LogPixels of the user's desktop.
dpi=${QARN_DPI:-96}
[[ "$dpi" =~ ^[0-9]+$ ]] || { echo "e2e-prefix.sh: QARN_DPI must be a number, not $dpi" >&2; exit 2; }
current=$(awk '/^\[/ { inside = ($0 ~ /^\[Control Panel\\\\Desktop\]/) }
               inside && /^"LogPixels"=dword:/ { sub(/.*dword:/, ""); print }' \
          "$prefix/user.reg" 2>/dev/null || true)
if [ "${current:-00000060}" != "$(printf '%08x' "$dpi")" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  registry_changed=1
fi

# The version of Windows that Wine reports (winecfg keeps it there too).
version=${QARN_WINDOWS_VERSION:-}
current=$(awk '/^\[/ { inside = ($0 ~ /^\[Software\\\\Wine\]/) }
               inside && /^"Version"=/ { sub(/^"Version"="/, ""); sub(/"$/, ""); print }' \
          "$prefix/user.reg" 2>/dev/null || true)
if [ "$current" != "$version" ]; then
  if [ -n "$version" ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$version" /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1 || true
  fi
  registry_changed=1
fi
# The wineserver writes the registry files when it ends: the next run reads
# the settings above from them.
[ -z "${registry_changed:-}" ] || wineserver -w

# The mount manager reads the drive types when it starts, so the value is
# written once and the prefix's wineserver is let go before the next start.
# On a 64-bit machine the 32-bit reg.exe writes to the 32-bit view of
# HKLM\Software (Wow6432Node) unless told otherwise, and the mount manager
# (64-bit) would never see the value.
view=()
[ "$WINEARCH" = win64 ] && view=(/reg:64)
if ! grep -A3 '^\[Software\\\\Wine\\\\Drives\]' "$prefix/system.reg" 2>/dev/null | grep -q '^"d:"="cdrom"'; then
  wine reg add 'HKLM\Software\Wine\Drives' /v d: /t REG_SZ /d cdrom /f "${view[@]}" >/dev/null 2>&1
  wine reg add 'HKLM\Software\Wine\Drives' /v e: /t REG_SZ /d hd /f "${view[@]}" >/dev/null 2>&1
  wineserver -w
fi

#!/usr/bin/env bash
# setup.exe starts on Windows 7 SP1: it imports no DLL and no function that
# came later. Functions newer than that (the per-monitor DPI calls...) are
# looked up at run time instead; this guards against a static import
# creeping in through our code or the toolchain's libraries.
#   imports-run-on-windows7.sh OBJDUMP SETUP_EXE
set -euo pipefail
objdump=$1 program=$2

imports=$("$objdump" -p "$program" | awk '
  /^\tDLL Name:/ { dll = tolower($3); print "dll " dll; next }
  /^$/ { dll = "" }
  dll != "" && NF >= 3 && $2 ~ /^[0-9]+$/ { print "fn " dll " " $3 }')
[ -n "$imports" ] || { echo "no import table read from $program" >&2; exit 1; }

# DLLs Windows 7 does not have (API sets came with Windows 8).
newer_dlls='^dll (shcore\.dll|api-ms-win-.*|ext-ms-win-.*|d3d12\.dll|dxcore\.dll|windows\..*\.dll)$'
# Functions of Windows 8 and later that a program like ours could use.
newer_functions='^fn [^ ]+ (GetDpiForWindow|GetDpiForSystem|GetSystemDpiForProcess|GetDpiFromDpiAwarenessContext|'\
'SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|GetThreadDpiAwarenessContext|'\
'GetWindowDpiAwarenessContext|GetAwarenessFromDpiAwarenessContext|AreDpiAwarenessContextsEqual|'\
'IsValidDpiAwarenessContext|AdjustWindowRectExForDpi|GetSystemMetricsForDpi|SystemParametersInfoForDpi|'\
'EnableNonClientDpiScaling|LogicalToPhysicalPointForPerMonitorDPI|PhysicalToLogicalPointForPerMonitorDPI|'\
'GetDpiForMonitor|SetProcessDpiAwareness|GetProcessDpiAwareness|OpenThemeDataForDpi|LoadIconWithScaleDown|'\
'GetSystemTimePreciseAsFileTime|CreateFile2|CopyFile2|GetCurrentThreadStackLimits|SetThreadDescription|'\
'GetThreadDescription|WaitOnAddress|WakeByAddressSingle|WakeByAddressAll|PrefetchVirtualMemory|'\
'SetDefaultDllDirectories|AddDllDirectory|RemoveDllDirectory|GetPackageFamilyName|GetCurrentPackageId|'\
'CreateRemoteThreadEx|GetProcessMitigationPolicy|SetProcessMitigationPolicy|GetFileInformationByName|'\
'GetPointerType|GetPointerInfo|EnableMouseInPointer|RegisterTouchHitTestingWindow|SetCoalescableTimer)$'

found=$(grep -E "$newer_dlls|$newer_functions" <<<"$imports" || true)
if [ -n "$found" ]; then
  echo "setup.exe would not start on Windows 7 SP1; it imports:" >&2
  echo "$found" >&2
  exit 1
fi
echo "$(grep -c '^fn ' <<<"$imports") imported functions, none newer than Windows 7 SP1"

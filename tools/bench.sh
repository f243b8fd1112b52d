#!/usr/bin/env bash
# Benchmarks setup.exe under Wine against the yardsticks on the same disk and
# prints one table (medians; ratios; targets met or missed):
#   1 install to E: through the wizard vs cp -r and Wine's xcopy /E /I
#   2 removal through the uninstall wizard vs rm -rf and Wine's rmdir /s /q
#   3 start-up to the painted welcome page vs a minimal Win32 window program
#     (and the same program loading the system DLLs setup.exe imports), at
#     96 dpi; and at 144 dpi (150 %) against our own start at 96
#   4 setup.exe stripped size, and its peak working set during the install
#   5 with --peers: the installers a publisher would pick instead, for the
#     same package on the same disc (bench/make-peers.py): NSIS copying from
#     the disc as we do, NSIS with the files inside its exe, and an MSI;
#     each timed between two runs of ours, ratios as medians of the pairs
#
#   tools/bench.sh [--quick] [--startup] [--peers] [--idle] [--reps N]
#
# --quick: a package of 1,000 small and 4 large files, 2 repetitions.
# --startup: only 3 and 4a (a few minutes), for work on the start-up.
# --idle: without the busy loop. With one of the two CPUs idle every Wine
# program here runs several times slower and its speed wanders, so by
# default a nice-19 busy loop keeps one CPU awake for the whole run (it
# yields to any real work); the report says which.
# Runs on a private Xvfb display; one full run takes about 20-25 minutes.
# The package (random content, about 500 MB) is generated once under
# $QARN_BENCH_DIR (default /tmp/qarn-bench) and kept for the next run; the
# build goes to $QARN_BENCH_BUILD (default /tmp/build-bench-win).
# Not a test: nothing here runs in CI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A private X server for the whole run (also when the caller has a display:
# a desktop's own windows would share the measured time).
if [ -z "${QARN_IN_PRIVATE_X:-}" ]; then
  "$root/tools/setup.sh"
  QARN_IN_PRIVATE_X=1 exec "$root/tools/with-display.sh" --private "$0" "$@"
fi

quick=no
startup_only=no
peers=no
idle=no
reps=5
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=yes; reps=2 ;;
    --startup) startup_only=yes; quick=yes ;;
    --peers) peers=yes ;;
    --idle) idle=yes ;;
    --reps) reps=$2; shift ;;
    *) echo "usage: tools/bench.sh [--quick] [--startup] [--peers] [--idle] [--reps N]" >&2
       exit 2 ;;
  esac
  shift
done

keeper=
cleanup() {
  [ -z "$keeper" ] || kill "$keeper" 2>/dev/null || true
  command -v wineserver >/dev/null && { wineserver -k 2>/dev/null || true; }
}
trap cleanup EXIT
if [ $idle = no ]; then
  nice -n 19 bash -c 'while :; do :; done' &
  keeper=$!
fi

"$root/tools/setup.sh" $([ $peers = no ] || echo --bench)

build=${QARN_BENCH_BUILD:-/tmp/build-bench-win}
work=${QARN_BENCH_DIR:-/tmp/qarn-bench}
[ $quick = yes ] && work="$work-quick"
disc="$work/disc" data="$work/data" prefix="$work/prefix"
samples="$work/samples-$(date +%Y%m%d-%H%M%S).txt"
mkdir -p "$disc" "$data"
: >"$samples"

note() { echo "== $*" >&2; }
sample() {
  echo "$1 $2" >>"$samples"
  case "$1" in install_* | remove_*) echo "   $1 $2 ms" >&2 ;; esac
}
info() { echo "info $1 $2" >>"$samples"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
info load_before "$(load) (1/5/15-minute load averages, $(nproc) cores)"
if [ $idle = no ]; then
  info cpu "one CPU kept awake by a nice-19 busy loop for the whole run (--idle leaves it out)"
else
  info cpu "--idle: no busy loop; Wine runs several times slower with a CPU idle"
fi
info wine "$(wine --version 2>/dev/null || echo '?')"

note "building setup.exe, the timing driver and the minimal window (Release) in $build"
cmake -S "$root/bench" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" --target setup bench_driver bench_minwin bench_minwin_dlls -j "$(nproc)" >/dev/null
setup_exe="$build/qarn/src/app/setup.exe"

stripped="$build/setup-stripped.exe"
i686-w64-mingw32-strip -o "$stripped" "$setup_exe"
sample size_stripped "$(stat -c %s "$stripped")"
info setup "$(stat -c %s "$setup_exe") bytes as built, $(stat -c %s "$stripped") stripped"

note "laying out the package on the disc folder $disc"
package=$(python3 "$root/bench/make-package.py" "$disc" $([ $quick = yes ] && echo --quick))
cp "$setup_exe" "$disc/setup.exe"
cp "$build/bench_minwin.exe" "$disc/minimal.exe"
cp "$build/bench_minwin_dlls.exe" "$disc/minimal-dlls.exe"
info package "$package"
info repetitions "$reps"
if [ $peers = yes ]; then
  note "building the peers (NSIS from the disc, NSIS with the files inside, MSI)"
  info peers "$(python3 "$root/bench/make-peers.py" "$disc" "$work/peers")"
  for peer in peer-nsis-disc.exe peer-nsis-inside.exe peer.msi; do
    sample "size_${peer%.*}" "$(stat -c %s "$disc/$peer")"
  done
fi

note "preparing the Wine prefix (C: system, D: the disc as a CD-ROM, E: data)"
"$root/tools/e2e-prefix.sh" "$prefix" "$disc" "$data"
eval "$("$root/tools/e2e-prefix.sh" --env "$prefix")"
mkdir -p "$WINEPREFIX/drive_c/qarn-bench"
cp "$build/bench_driver.exe" "$WINEPREFIX/drive_c/qarn-bench/bench_driver.exe"

# One wineserver for the whole run, on this display: starting it is not
# what we measure. One left over from an earlier run of this prefix goes.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p

driver() {
  local out
  out=$(wine 'C:\qarn-bench\bench_driver.exe' "$@" 2>>"$work/driver.log" | tr -d '\r' | grep '^RESULT ' || true)
  if [ -z "$out" ] || [[ "$out" == *failed=* ]]; then
    echo "bench driver $1 failed: ${out:-no result}" >&2
    return 1
  fi
  echo "${out#RESULT }"
}
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
files_in() { find "$1" -type f 2>/dev/null | wc -l; }
expected_files=$(($(find "$disc/bench/tree" "$disc/bench/big" -type f | wc -l) + 1))

# Leaves E: empty and no shortcut, log or group of the package behind.
clean_machine() {
  rm -rf "${data:?}"/* "$WINEPREFIX/drive_c/QarnBench"
  find "$WINEPREFIX/drive_c/users" \( -name '效能測試*' -o -name 'QarnBench' \) -prune \
    -exec rm -rf {} + 2>/dev/null || true
  sync
}

# Warm-up: the first starts in a new prefix build Wine's caches (fonts,
# the desktop process) and may take longer than the driver waits.
for attempt in 1 2 3 4; do
  driver startup 1 'D:\setup.exe' 'minimal=window:D:\minimal.exe' >/dev/null 2>&1 && break
  note "warm-up $attempt: the welcome page came late; again"
done
clean_machine

# Each measure leaves its copy on E: (or takes it away) and syncs, so that
# no write-back of one falls into the time of the next.
install_ours() {
  local result got
  result=$(driver install 'D:\setup.exe' 'E:\')
  sample install_ours "$(field install_ms "$result")"
  sample ws_install "$(($(field peak_ws_kb "$result") * 1024))"
  sample private_install "$(($(field peak_private_kb "$result") * 1024))"
  got=$(files_in "$data/QarnBench")
  [ "$got" = "$expected_files" ] || { echo "install left $got files, expected $expected_files" >&2; exit 1; }
}
install_calls() {
  local result got
  result=$(driver install-calls 'D:' 'E:\calls')
  sample install_calls "$(field install_calls_ms "$result")"
  got=$(files_in "$data/calls")
  [ "$got" = "$expected_files" ] || { echo "bare calls left $got files, expected $expected_files" >&2; exit 1; }
}
install_wine() {
  local result
  result=$(driver run 'C:\windows\system32\xcopy.exe' 'D:\bench' 'E:\xcopy' /E /I)
  sample install_xcopy "$(field run_ms "$result")"
}
install_native() {
  local start
  start=$(now_ms)
  cp -r "$disc/bench" "$data/cp"
  sample install_cp $(($(now_ms) - start))
}
remove_ours() {
  local result
  result=$(driver remove 'D:\setup.exe' 'E:\QarnBench')
  sample remove_ours "$(field remove_ms "$result")"
  sample ws_remove "$(($(field peak_ws_kb "$result") * 1024))"
  [ ! -e "$data/QarnBench" ] || { echo "removal left $(files_in "$data/QarnBench") files" >&2; exit 1; }
}
remove_calls() {
  local result
  result=$(driver remove-calls 'E:\calls')
  sample remove_calls "$(field remove_calls_ms "$result")"
}
remove_wine() {
  local result
  result=$(driver run 'C:\windows\system32\cmd.exe' /c rmdir /s /q 'E:\xcopy')
  sample remove_rmdir "$(field run_ms "$result")"
}
remove_native() {
  local start
  start=$(now_ms)
  rm -rf "$data/cp"
  sample remove_rm $(($(now_ms) - start))
}

# The order turns from one repetition to the next, so that none of the four
# always runs first after the disk was busy.
orders=("ours calls wine native" "calls wine native ours" "wine native ours calls"
        "native ours calls wine")
[ $startup_only = yes ] || for rep in $(seq "$reps"); do
  order=${orders[$(((rep - 1) % 4))]}
  note "repetition $rep of $reps, order: $order (load $(load))"
  for who in $order; do "install_$who"; sync; done
  for who in $order; do "remove_$who"; sync; done
  clean_machine
done

# The peers, each between two installs of ours (the pair's ratio takes
# ours as the mean of the two); then their silent installs, which we have
# no counterpart for. Every install is checked and cleaned away.
around() {  # around NAME: one more install of ours, its time in $ours_ms
  local result
  result=$(driver install 'D:\setup.exe' 'E:\')
  ours_ms=$(field install_ms "$result")
  ours_ms=${ours_ms%.*}
  sample install_ours_peers "$ours_ms"
  clean_machine
}
check_files() {  # check_files FOLDER WHAT
  local got
  got=$(files_in "$1")
  [ "$got" = "$expected_files" ] || { echo "$2 left $got files, expected $expected_files" >&2; exit 1; }
}
peer_wizard() {  # peer_wizard NAME: NSIS installer peer-NAME.exe through its wizard
  local result ms
  result=$(driver install-nsis "D:\\peer-$1.exe" 'E:\NsisBench')
  ms=$(field install_nsis_ms "$result")
  sample "install_$1" "$ms"
  sample "ws_install_$1" "$(($(field peak_ws_kb "$result") * 1024))"
  check_files "$data/NsisBench" "$1"
  clean_machine
  echo "${ms%.*}"
}
peer_silent() {  # peer_silent NAME FOLDER PROGRAM ARGS...
  local name=$1 folder=$2 result
  shift 2
  result=$(driver run "$@")
  [ "$(field exit "$result")" = 0 ] || { echo "$name ended with $(field exit "$result")" >&2; exit 1; }
  sample "silent_$name" "$(field run_ms "$result")"
  sample "ws_silent_$name" "$(($(field peak_ws_kb "$result") * 1024))"
  check_files "$data/$folder" "silent $name"
}
[ $peers = no ] || [ $startup_only = yes ] || for rep in $(seq "$reps"); do
  note "peers, repetition $rep of $reps (load $(load))"
  around; before=$ours_ms
  for peer in nsis-disc nsis-inside; do
    peer_ms=$(peer_wizard $peer)
    around
    sample "pair_install_$peer" "$(python3 -c "print(($before + $ours_ms) / 2 / $peer_ms)")"
    before=$ours_ms
  done
  peer_silent nsis_disc NsisBench 'D:\peer-nsis-disc.exe' /S '/D=E:\NsisBench'
  clean_machine
  peer_silent nsis_inside NsisBench 'D:\peer-nsis-inside.exe' /S '/D=E:\NsisBench'
  clean_machine
  # msiexec /x needs the INSTALLDIR of the install: without it, it reports
  # success and leaves every file.
  peer_silent msi MsiBench 'C:\windows\system32\msiexec.exe' /i 'D:\peer.msi' /qn 'INSTALLDIR=E:\MsiBench'
  driver run 'C:\windows\system32\msiexec.exe' /x 'D:\peer.msi' /qn 'INSTALLDIR=E:\MsiBench' >/dev/null
  [ ! -e "$data/MsiBench/qarn.mdb" ] || { echo "msiexec /x left the files" >&2; exit 1; }
  clean_machine
done

pairs=$((reps * 3))
# startups SUFFIX SETUP KEY=KIND:PROGRAM...: the driver's start-up rounds,
# as samples start_setup, start_KEY... (and ws_start_...) with SUFFIX.
startups() {
  local suffix=$1 line key
  shift
  while read -r line; do
    line=${line%$'\r'}
    case "$line" in
      "RESULT start_"*_ms=*)
        key=${line#RESULT start_}
        key=${key%%_ms=*}
        sample "start_$key$suffix" "$(field "start_${key}_ms" "$line")"
        sample "ws_start_$key$suffix" "$(($(field peak_ws_kb "$line") * 1024))" ;;
      "RESULT failed="*) echo "start-up: $line" >&2 ;;
    esac
  done < <(wine 'C:\qarn-bench\bench_driver.exe' startup "$pairs" "$@" 2>>"$work/driver.log")
}
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
yardsticks=('minimal=window:D:\minimal.exe' 'minimal_dlls=window:D:\minimal-dlls.exe')
[ $peers = no ] || yardsticks+=('nsis_disc=nsis:D:\peer-nsis-disc.exe'
                               'nsis_inside=nsis:D:\peer-nsis-inside.exe')
note "start-up, $pairs rounds (load $(load))"
startups "" 'D:\setup.exe' "${yardsticks[@]}"
# At 150 % every picture comes from its double-size drawing, reduced.
note "start-up at 144 dpi, $pairs rounds (load $(load))"
set_dpi 144
startups _144 'D:\setup.exe' 'minimal=window:D:\minimal.exe'
set_dpi 96

info load_after "$(load)"
python3 "$root/bench/report.py" "$samples"
echo "samples: $samples"

#!/usr/bin/env bash
# Runs the description fuzzer of a fuzz build for a while.
#   tools/fuzz.sh BUILD_DIR SECONDS [RUNS]
# With RUNS the run is repeatable: a fixed seed and that many inputs (SECONDS
# still bounds it), so that the test command gives the same answer on every
# machine. Without, each run explores from a new seed.
# BUILD_DIR was configured with CC=clang CXX=clang++ -DQARN_FUZZ=ON. The
# committed seeds in fuzz/corpus are only read; what the fuzzer finds new goes
# to BUILD_DIR/fuzz/corpus, crashes to BUILD_DIR/fuzz/artifacts/.
set -euo pipefail
if [ $# -ne 2 ] && [ $# -ne 3 ]; then
  echo "usage: tools/fuzz.sh BUILD_DIR SECONDS [RUNS]" >&2
  exit 64
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
repeatable=()
found=$build/fuzz/corpus
if [ $# -eq 3 ]; then
  repeatable=(-seed=1 -runs="$3")
  # What earlier runs found would change the path this one takes.
  found=$(mktemp -d)
  trap 'rm -rf "$found"' EXIT
fi
fuzzer=$build/fuzz/qarn_fuzz_description
[ -x "$fuzzer" ] || cmake --build "$build" --target qarn_fuzz_description
mkdir -p "$found" "$build/fuzz/artifacts"
# -max_len reaches past the nesting limit; -timeout catches hangs.
"$fuzzer" "${repeatable[@]}" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/json.dict" -artifact_prefix="$build/fuzz/artifacts/" -print_final_stats=1 \
  "$found" "$root/fuzz/corpus"

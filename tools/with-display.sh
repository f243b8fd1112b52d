#!/usr/bin/env bash
# Runs a command with an X display for Wine: the caller's, or a private Xvfb.
#   with-display.sh [--private] COMMAND [ARGS...]
# --private always starts a private server (screenshots and benchmarks must not
# share a desktop). QARN_SCREEN sets a private server's screen size (default
# 1024x768; a window at 200 % needs more). The server picks a free display number itself
# (-displayfd), so runs side by side never meet.
set -euo pipefail
private=0
if [ "${1:-}" = --private ]; then private=1; shift; fi
if [ "$private" = 1 ] || [ -z "${DISPLAY:-}" ]; then
  fifo_dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${QARN_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
  for _ in $(seq 100); do [ -s "$fifo_dir/display" ] && break; sleep 0.1; done
  if [ ! -s "$fifo_dir/display" ]; then
    echo "with-display.sh: Xvfb did not report a display within 10 s" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$fifo_dir/display")"
  ready=0
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
  if [ "$ready" != 1 ]; then
    echo "with-display.sh: X server $DISPLAY did not answer within 5 s" >&2
    exit 1
  fi
fi
"$@"

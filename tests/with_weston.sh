#!/usr/bin/env bash
# Runs a command under a private Wayland compositor (weston's headless backend, 1280 x 800), with
# WAYLAND_DISPLAY and XDG_RUNTIME_DIR set for it and no X display.
set -euo pipefail
work=$(mktemp -d)
weston_pid=
trap 'kill $weston_pid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=spirala-test
weston --backend=headless-backend.so --use-pixman --idle-time=0 --width=1280 --height=800 \
    --socket="$WAYLAND_DISPLAY" --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
unset DISPLAY
"$@"

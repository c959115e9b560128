#!/usr/bin/env bash
# Runs a command on a private virtual X server with a window manager, as on a desktop: windows get
# frames, focus comes back to the main window when a box closes. The screen is 1280 x 800 unless
# SPIRALA_SCREEN gives another (as WIDTHxHEIGHTxDEPTH).
set -euo pipefail
if [ -z "${SPIRALA_IN_XVFB:-}" ]; then
    export SPIRALA_IN_XVFB=1
    # The server chooses a free display and writes its number, so that tests started together
    # never share one, as two "xvfb-run -a" started at the same moment can.
    number=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${SPIRALA_SCREEN:-1280x800x24}" 3>"$number" \
        >/dev/null 2>&1 &
    server=$!
    trap 'kill $server 2>/dev/null || true; rm -f "$number"' EXIT
    for _ in $(seq 300); do
        [ -s "$number" ] && break
        kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$number") "$0" "$@"
    exit
fi
start_wm() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
}
start_wm
trap 'kill $wm 2>/dev/null || true' EXIT
# Wait until the window manager has taken the screen. On a loaded machine the server may not take
# connections yet when this starts, and the window manager then gives up at once: start it again.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || start_wm
    sleep 0.1
done
"$@"

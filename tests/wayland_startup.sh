#!/usr/bin/env bash
# Start-up under a real Wayland compositor (weston's headless backend): with only Wayland
# reachable the window appears there and nothing is printed while it runs; with an X server
# reachable as well, X11 is chosen; an explicit QT_QPA_PLATFORM wins. Run on a private X server
# (with_desktop.sh). Argument: the program.
set -u
program=$1
status=0
work=$(mktemp -d)
weston_pid=
pid=
trap 'kill $pid $weston_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; status=1; }
ok() { echo "ok: $*"; }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=spirala-test
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --width=1280 \
    --height=800 --socket=$socket --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }

# Starts the program in the given environment.
run() {
    env "$@" "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
}
# Repeats a command every 0.2 s until it succeeds, for at most ten seconds.
within() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.2
    done
    "$@"
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}
on_x() { xdotool search --onlyvisible --name 'Archim' >/dev/null 2>&1; }
# Pixels of the red prompt in a screenshot of the compositor's output.
red_on_wayland() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && WAYLAND_DISPLAY=$socket weston-screenshooter) || return 1
    convert "$work"/wayland-screenshot-*.png -fuzz 5% -fill black +opaque 'rgb(255,0,0)' \
        -fill white -opaque 'rgb(255,0,0)' -format '%[fx:mean*w*h]' info: | awk '{ exit !($1 > 100) }'
}

echo "== only Wayland reachable"
run -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket
within red_on_wayland && ok "the window is on the compositor's screen" || fail "no window on Wayland"
kill -0 "$pid" 2>/dev/null && ok "running" || fail "ended: $(cat "$work/stderr")"
stop
[ ! -s "$work/stderr" ] && ok "nothing on standard error" || fail "stderr: $(cat "$work/stderr")"

echo "== X11 and Wayland both reachable: X11 first"
run -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket
within on_x && ok "the window is on the X server" || fail "no window on X11"
! red_on_wayland && ok "and not on Wayland" || fail "the window went to Wayland"
stop
[ ! -s "$work/stderr" ] || fail "stderr: $(cat "$work/stderr")"

echo "== an explicit QT_QPA_PLATFORM wins"
run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket
within red_on_wayland && ! on_x && ok "QT_QPA_PLATFORM=wayland puts it on Wayland" \
    || fail "not on Wayland"
stop

exit $status

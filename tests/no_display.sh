#!/usr/bin/env bash
# Started without a usable display, spirala explains in one sentence how to run it and fails.
set -u
program=$1
status=0

check() {
    local what=$1
    shift
    local err
    err=$("$@" 2>&1 >/dev/null)
    local rc=$?
    if [ $rc -eq 0 ]; then
        echo "FAIL ($what): exit code 0"
        status=1
    elif ! grep -q 'xvfb-run' <<<"$err"; then
        echo "FAIL ($what): no hint on how to run it; stderr was:"
        echo "$err"
        status=1
    elif grep -q 'platform plugin' <<<"$err"; then
        echo "FAIL ($what): Qt's own abort message came through:"
        echo "$err"
        status=1
    else
        echo "ok ($what): exit $rc: $(grep xvfb-run <<<"$err")"
    fi
}

check "no display at all" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
check "a display that cannot be opened" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program"
exit $status

#!/usr/bin/env bash
# Started where no display can be reached, spirala says so in one sentence with a hint on how to
# run it, and fails. Where a display is there but the platform the user chose cannot be used, it
# passes on Qt's own reason instead, and fails without Qt's abort.
set -u
program=$1
status=0

# Runs the program and keeps its exit code and standard error.
run() {
    err=$("$@" 2>&1 >/dev/null)
    rc=$?
}

expect_sentence() {
    local what=$1
    shift
    run "$@"
    if [ $rc -ne 1 ]; then
        echo "FAIL ($what): exit code $rc"
        status=1
    elif ! grep -q 'xvfb-run' <<<"$err" || [ "$(wc -l <<<"$err")" -ne 1 ]; then
        echo "FAIL ($what): not the one sentence with the hint; stderr was:"
        echo "$err"
        status=1
    else
        echo "ok ($what): exit $rc: $err"
    fi
}

expect_qt_reason() {
    local what=$1 reason=$2
    shift 2
    run "$@"
    if [ $rc -ne 1 ]; then
        echo "FAIL ($what): exit code $rc"
        status=1
    elif grep -q 'xvfb-run' <<<"$err" || ! grep -qF "$reason" <<<"$err"; then
        echo "FAIL ($what): Qt's reason did not come through, or the display was blamed; stderr was:"
        echo "$err"
        status=1
    else
        echo "ok ($what): exit $rc: $(grep -F "$reason" <<<"$err")"
    fi
}

expect_sentence "no display at all" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect_sentence "an X display that cannot be opened" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$program"
expect_sentence "neither display can be reached" \
    env -u QT_QPA_PLATFORM DISPLAY=:987 WAYLAND_DISPLAY=no-such-compositor "$program"
expect_qt_reason "QT_QPA_PLATFORM names a platform that is not installed" \
    'Could not find the Qt platform plugin "nosuchplatform"' \
    env QT_QPA_PLATFORM=nosuchplatform "$program"
expect_qt_reason "-platform names a platform that is not installed" \
    'Could not find the Qt platform plugin "nosuchplatform"' \
    env -u QT_QPA_PLATFORM "$program" -platform nosuchplatform
# --help and --version, and their short forms, answer on standard output and succeed, without any
# display.
for option in --help --version -h -v; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform xcb "$option" 2>"${TMPDIR:-/tmp}/spirala-err.$$")
    rc=$?
    err=$(cat "${TMPDIR:-/tmp}/spirala-err.$$")
    rm -f "${TMPDIR:-/tmp}/spirala-err.$$"
    case $option in
        --help | -h) want='Použití: spirala' ;;
        --version | -v) want='spirala [0-9]' ;;
    esac
    if [ $rc -ne 0 ] || [ -n "$err" ] || ! grep -q "^$want" <<<"$out"; then
        echo "FAIL ($option): exit $rc, stdout: $out, stderr: $err"
        status=1
    else
        echo "ok ($option): $(head -n 1 <<<"$out")"
    fi
done
# An unknown option is named in one line on standard error, without any display, and the program
# ends with 2; Qt's own options are not unknown.
for option in --bogus -x; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -style fusion "$option" 2>"${TMPDIR:-/tmp}/spirala-err.$$")
    rc=$?
    err=$(cat "${TMPDIR:-/tmp}/spirala-err.$$")
    rm -f "${TMPDIR:-/tmp}/spirala-err.$$"
    if [ $rc -ne 2 ] || [ -n "$out" ] || [ "$(wc -l <<<"$err")" -ne 1 ] || ! grep -qF "„$option“" <<<"$err" \
        || ! grep -qF -- 'spirala --help' <<<"$err"; then
        echo "FAIL ($option): exit $rc, stdout: $out, stderr: $err"
        status=1
    else
        echo "ok ($option): exit $rc: $err"
    fi
done
expect_sentence "Qt's own options go on to the display" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -style fusion -reverse
exit $status

#!/usr/bin/env bash
# The program as a screen reader meets it: started on a private session bus with the AT-SPI
# registry, its accessibility tree read by accessibility_tree.py. Run on a private X server
# (with_desktop.sh). Argument: the program.
set -u
if [ -z "${SPIRALA_IN_SESSION_BUS:-}" ]; then
    export SPIRALA_IN_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
program=$1
# Qt's bridge speaks to the registry even where no screen reader has asked for it yet.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
/usr/bin/python3 "$(dirname "$0")/accessibility_tree.py"

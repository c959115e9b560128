#!/usr/bin/env bash
# The program among other windows: run on a private X server with a window manager (see
# with_desktop.sh), driven with wmctrl and xdotool and read with xprop and xwininfo as a user's
# desktop would. Argument: the program. The screen is 1280 x 800.
set -u
program=$1
status=0
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null; xrdb -remove 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; status=1; }
ok() { echo "ok: $*"; }
root=$(xwininfo -root | awk '/Window id/ {print $4}')

# Repeats a command every 0.1 s until it succeeds, for at most $1 tenths of a second.
within() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The visible top-level window whose name matches, or nothing.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
box_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# "x y width height" of the frame the window manager put round a window.
frame() {
    local id=$1 parent
    while parent=$(xwininfo -id "$id" -children 2>/dev/null | awk '/Parent window id/ {print $4}'); do
        [ -z "$parent" ] || [ "$parent" = "$root" ] && break
        id=$parent
    done
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
frame_is() { [ "$(frame "$1")" = "$2" ]; }
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED_VERT && xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
alive() { kill -0 "$pid" 2>/dev/null; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }

# Starts the program with the given environment and waits for its window.
start() {
    env "$@" "$program" 2>"$work/stderr" &
    pid=$!
    window=
    within 100 eval 'window=$(window_named "Archim"); [ -n "$window" ]' || { fail "no window"; return 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null
    sleep 0.3
}
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

echo "== placement, caption and task-bar title at 96 dpi"
start
within 30 frame_is "$window" "138 65 1003 670" && ok "frame of 1003 x 670 centred at (138, 65)" \
    || fail "frame is $(frame "$window")"
[ "$(xprop -id "$window" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Archimédova spirála"' ] \
    && ok "caption" || fail "caption: $(xprop -id "$window" _NET_WM_NAME)"
[ "$(xprop -id "$window" _NET_WM_ICON_NAME)" = '_NET_WM_ICON_NAME(UTF8_STRING) = "spirala"' ] \
    && ok "task-bar title" || fail "icon name: $(xprop -id "$window" _NET_WM_ICON_NAME)"

echo "== maximise and restore stand"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
within 30 maximised "$window" || fail "not maximised"
sleep 1
maximised "$window" && frame_is "$window" "0 0 1280 800" && ok "maximised by request, and stays" \
    || fail "maximise undone: $(frame "$window")"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
within 30 frame_is "$window" "138 65 1003 670" && ok "restored to 1003 x 670 at (138, 65)" \
    || fail "restored to $(frame "$window")"
# A double click on the title bar maximises, another restores.
xdotool mousemove 600 75 click --repeat 2 --delay 80 1
within 30 maximised "$window" && sleep 1 && maximised "$window" && ok "title-bar double click maximises" \
    || fail "double click: $(frame "$window")"
xdotool mousemove 600 10 click --repeat 2 --delay 80 1
within 30 frame_is "$window" "138 65 1003 670" && ok "and restores" || fail "restored to $(frame "$window")"

echo "== the user's move and size stand"
# Runs a user's change: the frame leaves the designed place or size, and then stays as it is.
stands() {
    local what=$1 changed
    shift
    "$@"
    within 30 eval '[ "$(frame "$window")" != "138 65 1003 670" ]'
    changed=$(frame "$window")
    sleep 1
    [ "$(frame "$window")" = "$changed" ] && ok "$what ($changed), and left so" \
        || fail "$what ($changed), then $(frame "$window")"
}
stands "moved to" xdotool windowmove "$window" 40 30
stands "resized to" xdotool windowsize "$window" 700 500
stop

echo "== Return presses the focused button, and only there"
start
# A bad angle, so that OK answers with one message; a good coefficient.
xdotool type --delay 20 '2,5'
xdotool key Return Escape Tab Tab Tab
xdotool type --delay 20 '20'
xdotool key Return Escape
sleep 1
[ "$(box_count spirala)" -eq 0 ] && alive && ok "Return and Esc in a field start nothing" \
    || fail "a field's Return or Esc did something"
xdotool key shift+Tab shift+Tab
xdotool key Return
within 30 eval '[ "$(box_count spirala)" -eq 1 ]' && ok "Return on the focused OK runs it" \
    || fail "no message after Return on OK"

echo "== every message box is centred with its frame on the screen"
# Centred on (640, 400): the frame's middle within half a pixel, and still there a moment later.
centred() {
    frame "$box" | awk '{ dx = 2 * $1 + $3 - 1280; dy = 2 * $2 + $4 - 800
        exit !(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) }'
}
check_box() {
    within 30 eval 'box=$(window_named "^spirala$"); [ -n "$box" ]' || return 1
    boxes=$((boxes + 1))
    if ! { within 20 centred && sleep 0.3 && centred; }; then
        off=$((off + 1))
        echo "box $boxes: frame $(frame "$box")"
    fi
    xdotool key Return
    within 30 eval '[ "$(box_count spirala)" -eq 0 ]'
    within 30 active
}
# The first box of a run is placed before its frame is known: ten runs, then ten more boxes.
xdotool key Return
within 30 eval '[ "$(box_count spirala)" -eq 0 ]'
stop
off=0
boxes=0
for run in $(seq 10); do
    start
    xdotool type --delay 10 'x'
    xdotool key Tab Tab Tab
    xdotool type --delay 10 '20'
    xdotool key shift+Tab shift+Tab space
    check_box
    if [ "$run" -eq 10 ]; then
        for _ in $(seq 10); do
            xdotool key space
            check_box || break
        done
    fi
    stop
done
[ "$boxes" -eq 20 ] && [ "$off" -eq 0 ] && ok "20 boxes in 10 runs, each centred" \
    || fail "$boxes boxes opened, $off of them off centre"

echo "== a close request while the question is open closes nothing"
start
xdotool key Tab Tab Tab Tab space
within 30 eval '[ "$(box_count Confirm)" -eq 1 ]' || fail "End asked nothing"
wmctrl -i -c "$window"
sleep 1
alive && [ "$(box_count Confirm)" -eq 1 ] && ok "closing the window during the question: still one question" \
    || fail "the close request closed the program or asked again"
xdotool key Escape
within 30 eval '[ "$(box_count Confirm)" -eq 0 ]'
sleep 0.5
alive && ok "No keeps the program" || fail "No ended the program"
wmctrl -i -c "$window"
within 30 eval '[ "$(box_count Confirm)" -eq 1 ]' || fail "the close box asked nothing"
xdotool key Return
within 50 eval '! alive'
if alive; then
    fail "Yes did not end the program"
    stop
else
    wait "$pid"
    code=$?
    pid=
    [ $code -eq 0 ] && ok "Yes ends it with exit code 0" || fail "exit code $code"
fi

echo "== the boxes are dialogs of the window, to be moved and closed"
# The window manager's hints as Qt sets them (_MOTIF_WM_HINTS: flags, functions, decorations):
# functions and decorations given, and neither minimise nor maximise among them.
no_minimise_or_maximise() {
    xprop -id "$1" _MOTIF_WM_HINTS | awk -F '= ' '{ split($2, v, ", "); exit !(v[1] % 4 == 3 &&
        int(v[2] / 8) % 4 == 0 && int(v[3] / 32) % 4 == 0) }'
}
dialog_of_window() {
    local box=$1 what=$2
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' \
        && ok "$what: a dialog" || fail "$what: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
    [ "$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{ print $NF }')" = "$(printf '0x%x' "$window")" ] \
        && ok "$what: transient for the window" || fail "$what: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    no_minimise_or_maximise "$box" && ok "$what: neither minimise nor maximise" \
        || fail "$what: $(xprop -id "$box" _MOTIF_WM_HINTS)"
}
start
xdotool type --delay 10 'x'
xdotool key Tab Tab Tab
xdotool type --delay 10 '20'
xdotool key shift+Tab shift+Tab space
within 30 eval 'box=$(window_named "^Spirala$"); [ -n "$box" ]' && dialog_of_window "$box" "the message" \
    || fail "OK showed no message"
xdotool key Escape
within 30 eval '[ "$(box_count Spirala)" -eq 0 ]'
within 30 active
xdotool key Tab Tab Tab space
within 30 eval 'box=$(window_named "^Confirm$"); [ -n "$box" ]' && dialog_of_window "$box" "the question" \
    || fail "End asked nothing"
xdotool key Escape
stop

echo "== never larger than the screen"
fits() { frame "$window" | awk '{ exit !($1 >= 0 && $2 >= 0 && $1 + $3 <= 1280 && $2 + $4 <= 800) }'; }
for setting in QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=1.25 "Xft.dpi: 120" "Xft.dpi: 192"; do
    if [[ $setting == Xft* ]]; then
        echo "$setting" | xrdb -merge
        start
    else
        start "$setting"
    fi
    within 30 fits && sleep 0.5 && fits && ok "$setting: frame $(frame "$window")" \
        || fail "$setting: frame $(frame "$window") is larger than the screen"
    stop
    xrdb -remove
done

echo "== fonts made for 192 dpi without Qt's scaling: the outer size stays"
echo "Xft.dpi: 192" | xrdb -merge
start QT_ENABLE_HIGHDPI_SCALING=0
within 30 frame_is "$window" "138 65 1003 670" && ok "frame $(frame "$window")" \
    || fail "frame $(frame "$window")"
stop
xrdb -remove

exit $status

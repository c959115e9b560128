#!/usr/bin/env bash
# A program built for another target, run under its emulator, draws what the native program draws,
# pixel for pixel. Each is started in turn on the same private X server with a window manager
# (with_desktop.sh) at Qt's scale factor SCALE; 800 and 20 are typed in and OK pressed from the
# keyboard (xdotool), and the window's content is taken once the plot's description, read through
# AT-SPI as a screen reader hears it, says that the spiral is complete.
#   same_picture.sh SCALE FOLDER NATIVE_PROGRAM EMULATOR... OTHER_PROGRAM
# The pictures are kept in FOLDER, with the differing pixels marked in a third where they differ.
set -euo pipefail
if [ -z "${SPIRALA_IN_SESSION_BUS:-}" ]; then
    export SPIRALA_IN_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
scale=$1
folder=$2
native=$3
shift 3
here=$(dirname "$0")
mkdir -p "$folder"
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Takes the picture of one program, given as its command, into FOLDER/NAME.png.
picture() {
    local name=$1 window shot settled
    shift
    # The pointer away from the window, so that nothing in it is hovered.
    xdotool mousemove 0 0
    QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" \
        2>"$folder/$name.stderr" &
    pid=$!
    window=$(timeout 120 xdotool search --sync --limit 1 --onlyvisible --name '^Archim') \
        || fail "$name: no window within 120 s"
    xdotool windowactivate --sync "$window"
    xdotool type --delay 80 800
    xdotool key --delay 80 Tab Tab Tab
    xdotool type --delay 80 20
    xdotool key --delay 80 shift+Tab shift+Tab space
    # 134 ticks of 100 ms at least, more where the program runs slower than real time.
    /usr/bin/python3 "$here/wait_description.py" "$pid" image 'Obrázek spirály' \
        'Spirála je hotová, nakreslená do 804°' 300 || fail "$name: the spiral was not completed"
    # The last piece's repaint may follow the description; the picture then stays as it is.
    shot=$folder/$name.png
    settled=
    import -window "$window" "$shot"
    for _ in $(seq 20); do
        sleep 0.5
        import -window "$window" "png:$shot.next"
        if cmp -s <(convert "$shot" rgb:-) <(convert "$shot.next" rgb:-); then
            settled=1
            break
        fi
        mv "$shot.next" "$shot"
    done
    rm -f "$shot.next"
    [ -n "$settled" ] || fail "$name: the picture keeps changing after the spiral is complete"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo "$name: $(identify -format '%w x %h' "$shot") in $shot"
}

picture native "$native"
picture other "$@"
differing=$(compare -metric AE "$folder/native.png" "$folder/other.png" "$folder/difference.png" 2>&1) \
    || fail "$differing pixels differ at scale $scale: see $folder"
rm -f "$folder/difference.png"
echo "ok: the same picture at scale $scale"

#!/usr/bin/env bash
# Takes a screenshot of the program on a virtual X server with a window manager: 800 and 20 typed
# in, OK pressed from the keyboard, and the spiral complete.
#   scripts/screenshot.sh        docs/screenshot.png, at 96 dpi
#   scripts/screenshot.sh 2      docs/screenshot-200.png, with Qt's scale factor 2 on a screen of
#                                twice the size (any factor: 1.25 gives docs/screenshot-125.png)
#   scripts/screenshot.sh --lesson  docs/screenshot-lesson.png: the same with the tip's position
#                                and the polar grid shown (Alt+O, Alt+M)
#   scripts/screenshot.sh --compare docs/screenshot-compare.png: 800 with a = 20, 10, 30 and -20
#                                kept for comparison from the plot's menu, 800 and 25 drawn among
#                                them, the polar grid, the spacing of the turns and a mark at 270°
set -euo pipefail
cd "$(dirname "$0")/.."
lesson=
compare=
if [ "${1:-}" = "--lesson" ]; then
    lesson=1
    shift
elif [ "${1:-}" = "--compare" ]; then
    compare=1
    shift
fi
scale=${1:-1}
percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')
if [ -n "$lesson" ]; then
    out=docs/screenshot-lesson.png
elif [ -n "$compare" ]; then
    out=docs/screenshot-compare.png
elif [ "$percent" -eq 100 ]; then
    out=docs/screenshot.png
else
    out=docs/screenshot-$percent.png
fi

if [ -z "${SPIRALA_IN_XVFB:-}" ]; then
    source scripts/setup.sh
    ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" xvfb xauth openbox x11-utils xdotool imagemagick
    build_project build
    export SPIRALA_SCREEN
    SPIRALA_SCREEN=$(awk -v p="$percent" 'BEGIN { printf "%dx%dx24", 1280 * p / 100, 800 * p / 100 }')
    exec tests/with_desktop.sh "$0" ${lesson:+--lesson} ${compare:+--compare} "$@"
fi

QT_SCALE_FACTOR=$scale ./build/shell/spirala &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name 'Archim' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 0.5
# Types the angle and the coefficient, from the angle field, and presses OK, which keeps the focus.
enter() {
    xdotool type --delay 80 -- "$1"
    xdotool key --delay 80 Tab Tab Tab
    xdotool type --delay 80 -- "$2"
    xdotool key --delay 80 shift+Tab shift+Tab space
}
# Chooses an item of the plot's menu by its place among the items that can act, from the last up.
from_last() {
    xdotool key --delay 150 shift+F10
    for _ in $(seq "$1"); do xdotool key --delay 80 Up; done
    xdotool key --delay 150 Return
}
if [ -n "$compare" ]; then
    # From the last: Promítat, Přehrát znovu, Uložit animaci…, Uložit obrázek jako…, Kopírovat
    # obrázek, Tabulka hodnot, Smazat porovnání once it can act, Přidat do porovnání, the mark's two
    # and Ukazovat vzdálenost závitů.
    enter 800 20
    from_last 7
    for a in 10 30 -20 25; do
        # New input, which puts the focus in the angle field.
        xdotool key --delay 80 Tab space
        enter 800 "$a"
        [ "$a" = 25 ] || from_last 8
    done
    xdotool key --delay 200 alt+r alt+r alt+m
    from_last 11
    sleep 4
    # The vertex at 270°, 25 · 3π/2 below the centre of the plot at (416, 40) in the window.
    xdotool mousemove --window "$window" 696 446 click 1
    # Until the mark's note has gone.
    sleep 3
else
    enter 800 20
    # 134 pieces at 100 ms each, and a little more.
    sleep 15
fi
if [ -n "$lesson" ]; then
    xdotool key --delay 200 alt+o alt+m
    sleep 0.5
fi
mkdir -p docs
import -frame -window "$window" "$out"
echo "wrote $out"

#!/usr/bin/env bash
# Takes a screenshot of the program on a virtual X server with a window manager: 800 and 20 typed
# in, OK pressed from the keyboard, and the spiral complete.
#   scripts/screenshot.sh        docs/screenshot.png, at 96 dpi
#   scripts/screenshot.sh 2      docs/screenshot-200.png, with Qt's scale factor 2 on a screen of
#                                twice the size (any factor: 1.25 gives docs/screenshot-125.png)
#   scripts/screenshot.sh --lesson  docs/screenshot-lesson.png: the same with the tip's position
#                                and the polar grid shown (Alt+O, Alt+M)
set -euo pipefail
cd "$(dirname "$0")/.."
lesson=
if [ "${1:-}" = "--lesson" ]; then
    lesson=1
    shift
fi
scale=${1:-1}
percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')
if [ -n "$lesson" ]; then
    out=docs/screenshot-lesson.png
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
    exec tests/with_desktop.sh "$0" ${lesson:+--lesson} "$@"
fi

QT_SCALE_FACTOR=$scale ./build/shell/spirala &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name 'Archim' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool type --delay 80 800
xdotool key --delay 80 Tab Tab Tab
xdotool type --delay 80 20
xdotool key --delay 80 shift+Tab shift+Tab space
# 134 pieces at 100 ms each, and a little more.
sleep 15
if [ -n "$lesson" ]; then
    xdotool key --delay 200 alt+o alt+m
    sleep 0.5
fi
mkdir -p docs
import -frame -window "$window" "$out"
echo "wrote $out"

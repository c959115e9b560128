#!/usr/bin/env bash
# Takes docs/screenshot.png: the program on a virtual X server with a window manager, 800 and 20
# typed in, OK pressed from the keyboard, and the spiral complete.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SPIRALA_IN_XVFB:-}" ]; then
    source scripts/setup.sh
    ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" xvfb xauth openbox x11-utils xdotool imagemagick
    build_project build
    exec tests/with_desktop.sh "$0"
fi

./build/shell/spirala &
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
mkdir -p docs
import -frame -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"

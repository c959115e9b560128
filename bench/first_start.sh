#!/usr/bin/env bash
# The time from a fresh clone to the program's first window, with the Debian packages already
# installed: clones this repository into a temporary folder, runs ./run.sh there on a private Xvfb
# and stops the clock when the window "Archimédova spirála" is mapped. Prints the seconds. An
# argument names another commit to clone, to compare with an earlier version.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$root" "$work/spirala"
cd "$work/spirala"
git checkout -q "${1:-HEAD}"
# The packages are installed first, untimed: the figure is the build and the start.
source scripts/setup.sh
ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" xvfb xauth xdotool
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    start=$(date +%s.%N)
    ./run.sh >"$0/run.log" 2>&1 &
    xdotool search --sync --onlyvisible --name "Archimédova spirála" >/dev/null
    end=$(date +%s.%N)
    kill %1 2>/dev/null || true
    awk -v s="$start" -v e="$end" "BEGIN { printf \"fresh clone to the first window: %.1f s\\n\", e - s }"
    echo "build steps: $(grep -o "^\[[0-9]*/[0-9]*\]" "$0/run.log" | tail -n 1)"
' "$work"

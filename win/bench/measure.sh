#!/usr/bin/env bash
# Measures the Windows program under wine on a private display: start-up against a bare window
# with one label, each speed's time to the end of 800/20, the drawing tick, and the sizes of the
# program and its packages. Run from the repository's root after building build-win/. With
# EARLIER=FOLDER, a folder that holds an earlier build's spirala.exe and bench_tick.exe, the earlier
# build is measured in the same run, taking turns with this one, to compare a change with.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Arguments go to spirala_measure (--start-up-only).
earlier=()
if [ -n "${EARLIER:-}" ]; then
    earlier=(--earlier "$(realpath "$EARLIER/spirala.exe")")
fi
build=build-win
cmake --build "$build" --target spirala packages barewindow barewindow_manifest spirala_measure \
    bench_tick >/dev/null
prefix=$PWD/$build/wineprefix-bench
run() { tests/with_desktop.sh win/wine.sh --prefix "$prefix" --display-server "$@"; }
run "$build/win/bench/spirala_measure.exe" --program "$PWD/$build/win/spirala.exe" \
    --bare "$PWD/$build/win/bench/barewindow.exe" \
    --bare-manifest "$PWD/$build/win/bench/barewindow_manifest.exe" "${earlier[@]}" "$@"
run "$build/win/bench/bench_tick.exe"
if [ -n "${EARLIER:-}" ]; then
    echo "the earlier build's tick:"
    run "$EARLIER/bench_tick.exe"
fi
for file in "$build"/win/spirala.exe "$build"/win/packages/spirala-*-x64.zip \
    "$build"/win/packages/spirala-*-x64.msi; do
    echo "$(basename "$file"): $(stat -c %s "$file") bytes"
done

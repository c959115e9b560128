#!/usr/bin/env bash
# Installs what is missing, builds, and starts Spirála. With --web: builds the web edition,
# build-wasm/web/spirala.html, and its packages beside it, spirala-scorm.zip for a learning platform
# and spirala-web.zip for a school's web server, and opens the page in the default browser when
# there is a display. With
# --windows: builds the Windows program, its zip and its installer in build-win/, and starts the
# program under wine when there is a display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

if [ "${1:-}" = "--web" ]; then
    ensure_packages "${SPIRALA_WEB_PACKAGES[@]}"
    configure_web
    cmake --build build-wasm --target spirala_html spirala_packages
    page="$PWD/build-wasm/web/spirala.html"
    echo "Its packages: $PWD/build-wasm/web/spirala-scorm.zip (a learning platform's SCORM package)"
    echo "and $PWD/build-wasm/web/spirala-web.zip (for a school's web server)"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null; then
        echo "Opening $page"
        exec xdg-open "$page"
    fi
    echo "The web edition is ready: $page"
    echo "Open it in any browser, or copy the one file wherever it is needed."
    exit 0
fi

if [ "${1:-}" = "--windows" ]; then
    ensure_packages "${SPIRALA_WINDOWS_PACKAGES[@]}"
    configure_windows
    cmake --build build-win --target spirala packages
    program="$PWD/build-win/win/spirala.exe"
    echo "The Windows program: $program"
    echo "Its packages: $(ls "$PWD"/build-win/win/packages/spirala-*-x64.{zip,msi} | tr '\n' ' ')"
    if [ -n "${DISPLAY:-}" ]; then
        exec win/wine.sh --prefix "$PWD/build-win/wineprefix" "$program"
    fi
    exit 0
fi

ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}"
# Only the program itself: the tests and benchmarks are test.sh's.
configure_project build
cmake --build build --target spirala
exec ./build/shell/spirala "$@"

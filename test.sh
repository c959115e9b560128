#!/usr/bin/env bash
# Installs what is missing (the Czech and German locales the tests run in too), builds with
# warnings as errors, checks the formatting and runs every test headless; then builds again with
# clang's AddressSanitizer and UndefinedBehaviorSanitizer and the software extended arithmetic,
# and runs the whole suite there, with the fuzzer of the number conversion for a bounded time; then
# builds the core's tests and the web edition with emscripten, runs the core's tests under node,
# with the checksums every target must compute, and the web edition's tests in Chromium and Firefox
# ESR, with those of its packages for a learning platform and a school's web server; then
# cross-builds for arm64, runs the core's tests (their checksums again) and the offscreen suites
# under qemu-aarch64, compares the arm64 program's pictures with the native program's at
# ratios 1 and 2, and checks the arm64 package; then cross-builds the Windows program with mingw-w64
# and runs, under wine, the core's tests (their checksums again) and the program's own end to end,
# at 96 and 144 dpi, checks its zip and installer, and installs, runs and removes the installer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

ensure_arm64_architecture
ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" clang-format xvfb xauth openbox x11-utils \
    x11-xserver-utils wmctrl xdotool weston imagemagick desktop-file-utils appstream lintian man-db \
    file clang libclang-rt-14-dev dbus-daemon at-spi2-core python3-pyatspi \
    "${SPIRALA_WEB_PACKAGES[@]}" chromium firefox-esr "${SPIRALA_ARM64_PACKAGES[@]}" \
    "${SPIRALA_WINDOWS_PACKAGES[@]}"
ensure_locales
# A folder of its own, so that run.sh's build in build/ stays as it is.
build_project build-ci -DSPIRALA_WERROR=ON

echo "== clang-format"
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== tests"
ctest --test-dir build-ci --output-on-failure

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer, with the software arithmetic, and the fuzzer"
CC=clang CXX=clang++ build_project build-asan -DSPIRALA_WERROR=ON -DSPIRALA_SANITIZE=ON -DSPIRALA_FUZZ=ON \
    -DSPIRALA_SOFT_EXTENDED=ON
ctest --test-dir build-asan --output-on-failure

echo "== the core's tests in WebAssembly, with their stored checksums"
configure_web -DSPIRALA_WERROR=ON
cmake --build build-wasm
ctest --test-dir build-wasm --output-on-failure

echo "== the web edition in Chromium and Firefox ESR"
(cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
SPIRALA_HTML="$PWD/build-wasm/web/spirala.html" SPIRALA_TEST_HTML="$PWD/build-wasm/web/spirala-test.html" \
    SPIRALA_CORE_TABLES="$PWD/build-ci/tests/spirala_core_tables" \
    node --test --test-concurrency=1 web/tests/*.test.js

echo "== arm64: cross-built, its tests under qemu-aarch64, its pictures against the native program's, and its package"
configure_arm64 -DSPIRALA_WERROR=ON "-DSPIRALA_NATIVE_BUILDS=$PWD/build-ci;$PWD/build-asan"
cmake --build build-arm64
ctest --test-dir build-arm64 --output-on-failure

echo "== Windows: cross-built with mingw-w64, its tests under wine against both native builds, and its packages"
configure_windows -DSPIRALA_WERROR=ON
cmake --build build-win
ctest --test-dir build-win --output-on-failure

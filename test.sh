#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the formatting and runs every
# test headless. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" clang-format xvfb xauth openbox x11-utils \
    desktop-file-utils appstream dpkg-dev file
build_project -DSPIRALA_WERROR=ON

echo "== clang-format"
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== tests"
ctest --test-dir build --output-on-failure

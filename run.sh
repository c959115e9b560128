#!/usr/bin/env bash
# Installs what is missing, builds, and starts Spirála.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}"
# Only the program itself: the tests and benchmarks are test.sh's.
configure_project build
cmake --build build --target spirala
exec ./build/shell/spirala "$@"

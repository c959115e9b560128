#!/usr/bin/env bash
# Installs what is missing, builds, and starts Spirála.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}"
build_project build
exec ./build/shell/spirala "$@"

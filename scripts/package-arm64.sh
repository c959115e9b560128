#!/usr/bin/env bash
# Builds the Debian package for arm64 (Raspberry Pi OS and Debian 12 on arm64) on an x86-64 Debian
# 12 machine: installs what is missing (the arm64 architecture for dpkg, the cross compiler, Qt for
# arm64), cross-builds the program into build-arm64/ and writes build-arm64/spirala_<version>_arm64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_arm64_architecture
ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" "${SPIRALA_ARM64_PACKAGES[@]}"
configure_arm64
# Says now, not after the build, when the package's maintainer would be one that lintian rejects.
cmake -P packaging/maintainer.cmake build-arm64
# The program and what the package carries beside it; the tests are test.sh's.
cmake --build build-arm64 --target spirala package_documents
(cd build-arm64 && cpack -G DEB)

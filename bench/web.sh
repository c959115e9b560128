#!/usr/bin/env bash
# Builds the web edition and measures it in headless Chromium: the size of spirala.html and the
# time from navigation to a ready page, side by side with a plain page of the same controls in the
# same run (median of 11 each, or N), and their ratio. Usage: bench/web.sh [--runs=N]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${SPIRALA_WEB_PACKAGES[@]}" chromium
configure_web
cmake --build build-wasm --target spirala_html
(cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node bench/web_startup.mjs build-wasm/web/spirala.html "$@"

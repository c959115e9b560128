#!/usr/bin/env bash
# Runs the core's tests natively and in WebAssembly and compares the checksum lines they print:
#   same_checksums.sh <native core_tests> <command running the WebAssembly core_tests...>
set -euo pipefail
native=$1
shift
checksums() { "$@" --test-case='checksum*' | grep '^checksum '; }
native_sums=$(checksums "$native")
wasm_sums=$(checksums "$@")
echo "native:"
echo "$native_sums"
echo "WebAssembly:"
echo "$wasm_sums"
if [ "$native_sums" != "$wasm_sums" ]; then
    echo "the checksums differ" >&2
    exit 1
fi
echo "the same"

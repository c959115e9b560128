#!/usr/bin/env bash
# Runs the core's tests natively and for another target (in WebAssembly under node, or for another
# processor under its emulator) and compares the checksum lines they print:
#   same_checksums.sh <native core_tests> <command running the other target's core_tests...>
set -euo pipefail
native=$1
shift
# A Windows program ends its lines with a carriage return too.
checksums() { "$@" --test-case='checksum*' | tr -d '\r' | grep '^checksum '; }
native_sums=$(checksums "$native")
other_sums=$(checksums "$@")
echo "native:"
echo "$native_sums"
echo "other target ($*):"
echo "$other_sums"
if [ "$native_sums" != "$other_sums" ]; then
    echo "the checksums differ" >&2
    exit 1
fi
echo "the same"

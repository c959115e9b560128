#!/usr/bin/env bash
# The tables of constants in core/ are byte for byte what their scripts generate.
set -euo pipefail
cd "$(dirname "$0")/../../core"
status=0
for table in numbers/pow10 arithmetic/trig; do
    if python3 "${table%/*}/gen_${table#*/}_tables.py" | diff -u "${table}_tables.h" -; then
        echo "${table}_tables.h: as its script writes it"
    else
        echo "${table}_tables.h differs from what its script writes" >&2
        status=1
    fi
done
exit $status

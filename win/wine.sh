#!/usr/bin/env bash
# Runs a Windows program under wine: wine.sh [--prefix FOLDER] PROGRAM [ARGUMENTS...]. The prefix
# is the folder given (else WINEPREFIX, else wine's own), made on first use, once, however many runs
# start together. No Mono or Gecko installer is offered, and wine's own messages stay quiet unless
# WINEDEBUG asks for them. The program's exit code is the script's.
set -euo pipefail
if [ "${1:-}" = "--prefix" ]; then
    export WINEPREFIX=$2
    shift 2
fi
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG=${WINEDEBUG:--all}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ -n "${WINEPREFIX:-}" ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            "$wine" wineboot --init >/dev/null 2>&1
            "$(dirname "$wine")/wineserver" -w || true
            # Windows' own fonts, as wine ships them (fonts-wine), where programs look for them.
            if [ -d /usr/share/wine/fonts ]; then
                ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
            fi
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"

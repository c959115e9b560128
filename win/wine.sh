#!/usr/bin/env bash
# Runs a Windows program under wine:
#   wine.sh [--prefix FOLDER [--dpi N] [--display-server]] PROGRAM [ARGUMENTS...]
# The prefix is the folder given (else WINEPREFIX, else wine's own), made on first use, once,
# however many runs start together, for a screen of N pixels per inch (96 unless given). With
# --display-server, a wine server left running in the prefix is stopped first: wine's desktop, which
# the screen's pixels are read from, then belongs to this run's display. No Mono or Gecko installer is offered, and wine's own messages stay quiet unless
# WINEDEBUG asks for them. The program's exit code is the script's.
set -euo pipefail
if [ "${1:-}" = "--prefix" ]; then
    export WINEPREFIX=$2
    shift 2
fi
dpi=96
if [ "${1:-}" = "--dpi" ]; then
    dpi=$2
    shift 2
fi
own_server=false
if [ "${1:-}" = "--display-server" ]; then
    own_server=true
    shift
fi
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG=${WINEDEBUG:--all}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ -n "${WINEPREFIX:-}" ] && [ ! -f "$WINEPREFIX/.spirala-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.spirala-ready" ]; then
            "$wine" wineboot --init >/dev/null 2>&1
            "$(dirname "$wine")/wineserver" -w || true
            # Windows' own fonts, as wine ships them (fonts-wine), where programs look for them.
            if [ -d /usr/share/wine/fonts ]; then
                ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
            fi
            if [ "$dpi" != 96 ]; then
                for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
                    "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
                done
                "$(dirname "$wine")/wineserver" -w || true
            fi
            touch "$WINEPREFIX/.spirala-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
if $own_server; then
    "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
fi
exec "$wine" "$@"

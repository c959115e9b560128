#!/usr/bin/env bash
# Installs the MSI silently in a fresh wine prefix, as a school's administrator would, checks what
# it put where, has the installed program draw 800/20 exactly, and removes it silently again:
#   install_msi.sh <wine.sh> <prefix> <msi> <spirala_e2e.exe>
# Runs on a display (tests/with_desktop.sh).
set -euo pipefail
wine_sh=$1 prefix=$2 msi=$3 driver=$4
fail() {
    echo "$*" >&2
    exit 1
}
rm -rf "$prefix"
wine() { "$wine_sh" --prefix "$prefix" "$@"; }
# Until wine's server has ended, writing the registry to its files.
settled() { WINEPREFIX=$prefix "$(dirname "$(command -v wine64 || echo /usr/lib/wine/wine64)")/wineserver" -w; }
windows_path() { echo "Z:${1//\//\\}"; }
drive_c=$prefix/drive_c
installed=$drive_c/Program\ Files/Spirala
# The shortcuts of all users, or wine's user's where it keeps them there.
shortcuts() { find "$drive_c" -name 'Archimédova spirála.lnk'; }
uninstall_entry() {
    grep -a -A30 '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{' \
        "$prefix/system.reg" | grep -a '^"DisplayName"="Archim' || true
}

wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i failed"
settled
[ -f "$installed/spirala.exe" ] || fail "no spirala.exe in Program Files"
[ -f "$installed/LICENSE.txt" ] || fail "no LICENSE.txt in Program Files"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
[ -n "$(uninstall_entry)" ] || fail "no entry in Programs and Features"
grep -a -A30 'Uninstall\\\\{' "$prefix/system.reg" | grep -a -q '^"Publisher"="the Spir' ||
    fail "no publisher in Programs and Features"
grep -a -A30 'Uninstall\\\\{' "$prefix/system.reg" | grep -a -q '^"DisplayVersion"="1.0.0"' ||
    fail "no version in Programs and Features"
echo "installed: $(cd "$installed" && echo *), shortcut $(shortcuts | sed "s|$drive_c/||")"

"$wine_sh" --prefix "$prefix" --display-server "$driver" \
    --program 'C:\Program Files\Spirala\spirala.exe' -tc='OK draws*' -sc='800 and 20'

wine msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed"
settled
[ ! -e "$installed" ] || fail "Program Files still holds: $(ls -A "$installed")"
[ -z "$(shortcuts)" ] || fail "the shortcut is still there"
[ -z "$(uninstall_entry)" ] || fail "Programs and Features still lists it"
! grep -a -q '^\[Software\\\\Spirala\]' "$prefix/system.reg" || fail "its registry key is still there"
echo "installed, drawn and removed"

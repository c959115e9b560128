#!/usr/bin/env bash
# Checks the Windows packages as made: check_packages.sh <spirala.exe> <zip> <msi> <version>
# The portable program needs no DLL but the system's and is at most 3 MB; the zip holds it with the
# read-me and the licence; the installer's tables install it per machine into Program Files with a
# Start-menu shortcut, one component for each file, under the program's fixed upgrade code.
set -euo pipefail
exe=$1 zip=$2 msi=$3 version=$4
fail() {
    echo "$*" >&2
    exit 1
}

size=$(stat -c %s "$exe")
echo "spirala.exe: $size bytes"
[ "$size" -le $((3 * 1024 * 1024)) ] || fail "spirala.exe is larger than 3 MB"
# The DLLs every Windows has; nothing of the compiler's own. Those loaded as the program starts are
# in its import table; those loaded when first called are named among its strings, as all are.
system_dlls='^(kernel32|user32|gdi32|gdiplus|comctl32|ole32|oleaut32|oleacc|shell32|comdlg32|winmm|msvcrt|advapi32)\.dll$'
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
echo "imports: $(echo $dlls)"
named=$(x86_64-w64-mingw32-strings "$exe" | grep -i '\.dll$' | tr 'A-Z' 'a-z' | sort -u)
echo "loads: $(echo $named)"
for dll in $dlls $named; do
    [[ $dll =~ $system_dlls ]] || fail "spirala.exe imports $dll, which Windows does not bring"
done

listing=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(printf 'spirala-%s/CTIMNE.txt\nspirala-%s/LICENSE.txt\nspirala-%s/spirala.exe\n' \
    "$version" "$version" "$version" | sort)
[ "$listing" = "$expected" ] || fail "the zip holds: $listing"
unzip -p "$zip" "spirala-$version/spirala.exe" | cmp - "$exe" || fail "the zip's program is another"

table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
property() { table Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }
[ "$(property ProductName)" = "Archimédova spirála" ] || fail "product name: $(property ProductName)"
[ "$(property ProductVersion)" = "$version" ] || fail "product version: $(property ProductVersion)"
[ "$(property Manufacturer)" = "the Spirála developers" ] || fail "publisher: $(property Manufacturer)"
upgrade_code={6F815128-7A9C-4802-A4CF-3ED8F4C81385}
[ "$(property UpgradeCode | tr a-z A-Z)" = "$upgrade_code" ] ||
    fail "upgrade code: $(property UpgradeCode)"
[ "$(property ALLUSERS)" = 1 ] || fail "not per machine"
[ "$(property ARPPRODUCTICON)" = spirala.ico ] || fail "no icon in Programs and Features"
# A newer version replaces this one, an older one is refused.
table Upgrade | grep -q "^$upgrade_code"$'\t\t'"$version"$'\t' || fail "no upgrade of older versions"
table Upgrade | grep -q "^$upgrade_code"$'\t'"$version"$'\t' || fail "an older version does not refuse"
table Directory | grep -q $'^INSTALLDIR\tProgramFiles64Folder\tSpirala$' || fail "not into Program Files"
table Shortcut | grep -q $'^StartMenu\tProgramMenuFolder\tArchimédova spirála\t' ||
    fail "no Start-menu shortcut: $(table Shortcut)"
table Shortcut | grep -q $'\tspirala.ico\t' || fail "the shortcut has no icon"
# One component for each file, each file its component's key path.
files=$(table File | cut -f1,2 | sort)
[ "$files" = $'LICENSE.txt\tLicence\nspirala.exe\tProgram' ] || fail "files: $files"
for component in Program:spirala.exe Licence:LICENSE.txt; do
    table Component | awk -F'\t' -v c="${component%%:*}" -v k="${component#*:}" \
        '$1 == c && $6 == k { found = 1 } END { exit !found }' ||
        fail "component ${component%%:*} has not ${component#*:} as its key path"
done
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "not a 64-bit package"
[ "$(property ProductLanguage)" = 1029 ] || fail "not in Czech"
echo "the packages are as designed"

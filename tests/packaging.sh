#!/usr/bin/env bash
# Checks the desktop integration files, an installation into a temporary prefix and the Debian
# package built from it. Arguments: the build folder and the application id.
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

echo "== menu entry and AppStream metadata"
desktop-file-validate "$build/shell/$id.desktop"
appstreamcli validate --no-net "$build/shell/$id.metainfo.xml"

expected="usr/bin/spirala
usr/share/applications/$id.desktop
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/metainfo/$id.metainfo.xml"

echo "== installation into a temporary prefix"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -x "$work/root/usr/bin/spirala" ] || fail "the program is not executable"
file "$work/root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32, 4-bit colormap' \
    || fail "the 32 x 32 icon is not a 16-colour picture"
grep -qx "Exec=spirala" "$work/root/usr/share/applications/$id.desktop" || fail "menu entry runs something else"
grep -qx "Icon=$id" "$work/root/usr/share/applications/$id.desktop" || fail "menu entry names another icon"

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/spirala_*_amd64.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort)
[ "$packaged" = "$expected" ] || fail "package contents differ:
$(diff <(echo "$expected") <(echo "$packaged"))"
[ "$(dpkg-deb -f "$deb" Package)" = spirala ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "package section"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation2; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
dpkg-deb -x "$deb" "$work/deb"
cmp -s "$work/deb/usr/share/applications/$id.desktop" "$work/root/usr/share/applications/$id.desktop" \
    || fail "the packaged menu entry differs from the installed one"
echo "ok: $(basename "$deb"), Depends: $depends"

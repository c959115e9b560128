#!/usr/bin/env bash
# Checks the desktop integration files, the manual pages, an installation into a temporary prefix
# and the Debian package built from it, as a distribution's packager would: lintian, appstreamcli
# and man find nothing to warn about. Arguments: the build folder and the application id.
set -euo pipefail
build=$1
id=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

echo "== menu entry and AppStream metadata"
desktop-file-validate "$build/shell/$id.desktop"
appstream=$(appstreamcli validate --pedantic --no-net "$build/shell/$id.metainfo.xml" 2>&1) \
    || fail "appstreamcli: $appstream"
[ "$(grep -c . <<<"$appstream")" -eq 1 ] || fail "appstreamcli has remarks: $appstream"
grep -q '<project_license>MIT</project_license>' "$build/shell/$id.metainfo.xml" || fail "no licence"
grep -q 'example\.' "$build/shell/$id.metainfo.xml" && fail "a placeholder address is left"
release=$(sed -n '/^## [^ ]* (\([0-9-]*\))$/{s//\1/p;q}' "$source_dir/CHANGELOG.md")
grep -q "date=\"$release\"" "$build/shell/$id.metainfo.xml" || fail "release date is not $release"

echo "== manual pages"
for page in "$build"/packaging/man1/spirala.1 "$build"/packaging/cs-man1/spirala.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page")
    grep -q 'QT_QPA_PLATFORM' <<<"$rendered" || fail "$page lacks the environment"
done

expected="usr/bin/spirala
usr/share/applications/$id.desktop
usr/share/doc/spirala/changelog.gz
usr/share/doc/spirala/copyright
usr/share/doc/spirala/pruvodce-pro-ucitele.md
usr/share/doc/spirala/screenshot-lesson.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/cs/man1/spirala.1.gz
usr/share/man/man1/spirala.1.gz
usr/share/metainfo/$id.metainfo.xml"

echo "== installation into a temporary prefix"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -x "$work/root/usr/bin/spirala" ] || fail "the program is not executable"
grep -q '32 x 32, 4-bit colormap' <<<"$(file "$work/root/usr/share/icons/hicolor/32x32/apps/$id.png")" \
    || fail "the 32 x 32 icon is not a 16-colour picture"
grep -qx "Exec=spirala" "$work/root/usr/share/applications/$id.desktop" || fail "menu entry runs something else"
grep -qx "Icon=$id" "$work/root/usr/share/applications/$id.desktop" || fail "menu entry names another icon"

echo "== Debian package"
# The maintainer is whoever builds the package; this one is the test's, at a reserved domain, given
# to cpack, which wins over the environment's.
maintainer="Spirála packaging test <packaging-test@spirala.invalid>"
DEBFULLNAME="Not the maintainer" DEBEMAIL=not-the-maintainer@spirala.invalid \
    cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" -D CPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer" \
    >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
# The package is for the architecture of the program it carries, a cross build's too.
case $(readelf -h "$build/shell/spirala" | sed -n 's/^ *Machine: *//p') in
    AArch64) arch=arm64 ;;
    'Advanced Micro Devices X86-64') arch=amd64 ;;
    *) fail "no Debian architecture known for $(readelf -h "$build/shell/spirala" | grep Machine)" ;;
esac
deb=$(ls "$work"/pkg/spirala_*_"$arch".deb) || fail "no package for $arch: $(ls "$work/pkg")"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "package architecture"
version=$(dpkg-deb -f "$deb" Version)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort)
[ "$packaged" = "$expected" ] || fail "package contents differ:
$(diff <(echo "$expected") <(echo "$packaged"))"
[ "$(dpkg-deb -f "$deb" Package)" = spirala ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "package section"
# sed reads the whole description: head would leave dpkg-deb writing into a closed pipe.
synopsis=$(dpkg-deb -f "$deb" Description | sed -n 1p)
[ ${#synopsis} -le 80 ] || fail "synopsis longer than 80: $synopsis"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins qt6-wayland \
    qt6-translations-l10n fonts-liberation2; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
# Installable on a bare Debian system of the package's architecture: apt resolves its dependencies
# from the distribution's lists for that architecture, as if nothing were installed.
resolved=$(apt-get install -s --no-install-recommends -o APT::Architecture="$arch" \
    -o APT::Architectures::="$arch" -o Dir::State::status=/dev/null "$deb" 2>&1) \
    || fail "not installable on a bare $arch system (are the package lists for $arch there?): $resolved"
grep -q "^Conf spirala ($version local-deb \[$arch\])" <<<"$resolved" || fail "apt: $resolved"
for dep in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    grep -q "^Conf $dep " <<<"$resolved" || fail "apt does not install $dep with the package"
done
dpkg-deb -x "$deb" "$work/deb"
cmp -s "$work/deb/usr/share/applications/$id.desktop" "$work/root/usr/share/applications/$id.desktop" \
    || fail "the packaged menu entry differs from the installed one"
# The package's changelog is a Debian changelog of the version, dated as CHANGELOG.md dates it.
changelog=$(dpkg-parsechangelog -l "$work/deb/usr/share/doc/spirala/changelog.gz" 2>&1) \
    || fail "the changelog is no Debian changelog: $changelog"
grep -qx "Version: $version" <<<"$changelog" || fail "changelog version: $changelog"
[ "$(date -u -d "$(sed -n 's/^Date: //p' <<<"$changelog")" +%F)" = "$release" ] || fail "changelog date"
# Maintainer and changelog name the same maintainer, the one given.
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "maintainer: $(dpkg-deb -f "$deb" Maintainer)"
grep -qxF "Maintainer: $maintainer" <<<"$changelog" || fail "changelog signed otherwise: $changelog"
# Hardened as the distribution builds: fortified, stack protector, PIE, full RELRO.
program="$work/deb/usr/bin/spirala"
grep -q 'BIND_NOW' <<<"$(readelf -d "$program")" || fail "not linked with bind-now"
grep -q 'GNU_RELRO' <<<"$(readelf -l "$program")" || fail "no RELRO"
grep -q 'pie executable' <<<"$(file "$program")" || fail "not PIE"
symbols=$(readelf -W --dyn-syms "$program")
grep -q '__fprintf_chk' <<<"$symbols" || fail "not fortified"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"

echo "== lintian"
# Only information tags may remain, and none on hardening (fortified functions, bind-now); no
# overrides are kept.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -qE '^[EW]: |hardening' <<<"$report"; then
    fail "lintian:
$report"
fi
echo "ok: $(basename "$deb"), Depends: $depends"
[ -z "$report" ] || echo "lintian information: $report"

echo "== the maintainer, taken when the package is made"
# Without one given to cpack or at configure (SPIRALA_MAINTAINER), DEBFULLNAME and DEBEMAIL count
# as they are when cpack runs, however long ago the folder was configured; the changelog is signed
# with the same. A folder configured with SPIRALA_MAINTAINER keeps it.
configured=$(sed -n 's/^SPIRALA_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
maintainer="Spirála packaging test <from-environment@spirala.invalid>"
DEBFULLNAME="Spirála packaging test" DEBEMAIL=from-environment@spirala.invalid \
    cpack --config "$build/CPackConfig.cmake" -B "$work/env" >"$work/env.log" 2>&1 \
    || fail "cpack: $(cat "$work/env.log")"
deb=$(ls "$work"/env/spirala_*_"$arch".deb) || fail "no package: $(ls "$work/env")"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "${configured:-$maintainer}" ] \
    || fail "maintainer: $(dpkg-deb -f "$deb" Maintainer), not ${configured:-$maintainer}"
dpkg-deb -x "$deb" "$work/env/deb"
signed=$(dpkg-parsechangelog -l "$work/env/deb/usr/share/doc/spirala/changelog.gz" -S Maintainer)
[ "$signed" = "${configured:-$maintainer}" ] || fail "changelog signed by $signed"
grep -q 'lintian rejects' "$work/env.log" && fail "a remark on a maintainer that is fine: $(cat "$work/env.log")"
# Without DEBEMAIL the maintainer is the local user, here one that lintian rejects (root, as id -un
# says in the test's stead): one line says so and what to set, both as a script before a build and
# from cpack.
if [ -z "$configured" ]; then
    mkdir "$work/bin"
    printf '#!/bin/sh\necho root\n' >"$work/bin/id"
    chmod +x "$work/bin/id"
    notice=$(env -u DEBEMAIL -u DEBFULLNAME PATH="$work/bin:$PATH" \
        cmake -P "$source_dir/packaging/maintainer.cmake" "$build" 2>&1)
    [ "$(grep -c . <<<"$notice")" -eq 1 ] || fail "the notice is not one line: $notice"
    grep -q '^The package.s maintainer would be root <root@.*DEBFULLNAME and DEBEMAIL' <<<"$notice" \
        || fail "no notice of a maintainer lintian rejects: $notice"
    env -u DEBEMAIL -u DEBFULLNAME PATH="$work/bin:$PATH" \
        cpack --config "$build/CPackConfig.cmake" -B "$work/root-pkg" >"$work/root.log" 2>&1 \
        || fail "cpack: $(cat "$work/root.log")"
    grep -qxF "$notice" "$work/root.log" || fail "cpack makes the package without a notice: $(cat "$work/root.log")"
    notice=$(DEBFULLNAME="Spirála packaging test" DEBEMAIL=from-environment@spirala.invalid PATH="$work/bin:$PATH" \
        cmake -P "$source_dir/packaging/maintainer.cmake" "$build" 2>&1)
    [ -z "$notice" ] || fail "a notice although DEBEMAIL is set: $notice"
fi

echo "== build folders configured again"
# The set-up configures a folder afresh when its cache is gone (a common way to configure again)
# or was made with another toolchain (a folder handed from run.sh to test.sh's clang and back),
# and keeps whatever else is in the folder; a folder that needs nothing is left alone. Here with the
# toolchain of the folder under test, and with clang++ (g++ where that is clang).
source "$source_dir/scripts/setup.sh"
folder="$work/folder"
toolchain=$(cache_entry "$build" CMAKE_TOOLCHAIN_FILE)
compiler=$(cache_entry "$build" CMAKE_CXX_COMPILER)
own() {
    if [ -n "$toolchain" ]; then
        configure_project "$folder" "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "$@" >"$work/configure.log" 2>&1
    else
        CXX=$compiler configure_project "$folder" "$@" >"$work/configure.log" 2>&1
    fi || fail "configure: $(cat "$work/configure.log")"
}
own "-DSPIRALA_MAINTAINER=Configured <configured@spirala.invalid>"
grep -qF 'set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Configured <configured@spirala.invalid>")' \
    "$folder/CPackConfig.cmake" || fail "the maintainer given at configure is not the package's"
echo "kept" >"$folder/notes.txt"
touch "$work/stamp"
own
[ "$folder/CMakeCache.txt" -ot "$work/stamp" ] || fail "a configured folder is configured again: $(cat "$work/configure.log")"
rm "$folder/CMakeCache.txt"
own
[ -f "$folder/CMakeCache.txt" ] || fail "no cache after configuring again"
[ "$(cache_entry "$folder" CMAKE_HOME_DIRECTORY)" = "$source_dir" ] || fail "configured for another source"
cmake --build "$folder" --target package_documents >"$work/build.log" 2>&1 || fail "build: $(cat "$work/build.log")"
other=clang++
[[ $(cached_toolchain "$folder") != *clang* ]] || other=g++
if command -v "$other" >/dev/null; then
    CXX=$other configure_project "$folder" >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
    [ "$(cached_toolchain "$folder")" = "$(readlink -f "$(command -v "$other")")" ] \
        || fail "not configured afresh with $other: $(cat "$work/configure.log")"
    own
    [ "$(cached_toolchain "$folder")" = "$(CXX=$compiler requested_toolchain ${toolchain:+"-DCMAKE_TOOLCHAIN_FILE=$toolchain"})" ] \
        || fail "not configured afresh with the folder's own toolchain: $(cat "$work/configure.log")"
else
    echo "no $other: a folder handed to another compiler is not tried"
fi
[ "$(cat "$folder/notes.txt")" = kept ] || fail "a file of the folder's is gone"
echo "ok: configured afresh without a cache and with another toolchain"

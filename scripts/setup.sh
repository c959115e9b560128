# Sourced by run.sh and test.sh: installs the Debian packages that are missing, then configures and
# builds the project in build/. Quick when everything is already in place.

# Packages needed to build and run the program.
SPIRALA_BUILD_PACKAGES=(g++ cmake ninja-build dpkg-dev scdoc qt6-base-dev libxcb1-dev qt6-qpa-plugins
    qt6-wayland qt6-translations-l10n fonts-liberation2 doctest-dev libgif-dev)

# Packages needed to build the web edition, spirala.html; dpkg-dev unpacks giflib's source package.
SPIRALA_WEB_PACKAGES=(emscripten cmake ninja-build python3 dpkg-dev)

# Packages to cross-build for arm64 and to run the arm64 program's tests under user-mode emulation:
# Debian's cross compiler, Qt and libxcb for arm64 beside the host's (multiarch), and qemu.
SPIRALA_ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 libxcb1-dev:arm64
    libgif-dev:arm64)

# Packages to cross-build the Windows program and its packages, and to run it and its tests: Debian's
# mingw-w64 compiler (POSIX threads), wine with Windows' fonts on a virtual X server, msitools and
# wixl for the MSI; dpkg-dev unpacks giflib's source package, as for the web edition.
SPIRALA_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 fonts-wine msitools wixl cmake
    ninja-build python3 dpkg-dev xvfb xauth openbox unzip)

# Runs a command as root: as it is when this is root, through sudo otherwise. The first argument
# says what for, should there be no sudo: as_root "to install x" apt-get install x.
as_root() {
    local purpose=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Not root, and no sudo $purpose." >&2
        return 1
    fi
}

# Lets dpkg install arm64 packages beside the host's, once; the next ensure_packages of an arm64
# package then reads the package lists of arm64 too.
ensure_arm64_architecture() {
    dpkg --print-foreign-architectures | grep -qx arm64 && return 0
    as_root "to add the arm64 architecture to dpkg" dpkg --add-architecture arm64
}

# Installs whichever of the given packages are not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    as_root "to install ${missing[*]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        as_root "to install ${missing[*]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The locales the tests run the program in, besides C: Czech, its users', and German, another with
# a decimal comma.
SPIRALA_TEST_LOCALES=(cs_CZ.UTF-8 de_DE.UTF-8)

# Generates whichever of the tests' locales are missing, from the sources in Debian's locales
# package: each is enabled in /etc/locale.gen, so that locale-gen, which rebuilds every locale from
# that list, here and whenever the package is upgraded, keeps it.
ensure_locales() {
    local name available missing=()
    available=$(locale -a)
    for name in "${SPIRALA_TEST_LOCALES[@]}"; do
        # locale -a writes cs_CZ.UTF-8 as cs_CZ.utf8.
        grep -qx "${name%%.*}.utf8" <<<"$available" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    ensure_packages locales || return 1
    echo "Generating the locales ${missing[*]}"
    for name in "${missing[@]}"; do
        if grep -Eq "^#? *$name UTF-8\$" /etc/locale.gen; then
            as_root "to enable $name in /etc/locale.gen" \
                sed -Ei "s/^# *($name UTF-8)\$/\\1/" /etc/locale.gen || return 1
        else
            echo "$name UTF-8" | as_root "to add $name to /etc/locale.gen" tee -a /etc/locale.gen \
                >/dev/null || return 1
        fi
    done
    as_root "to generate the locales ${missing[*]}" locale-gen >/dev/null
}

# Lets apt fetch source packages, once: Debian 12 lists only binary packages, so a deb-src twin of
# the distribution's entries is added (deb822 or one-line format, whichever it uses) and the lists
# read again.
ensure_source_lists() {
    apt-cache showsrc giflib 2>/dev/null | grep -q '^Package: giflib' && return 0
    local list=/etc/apt/sources.list.d/spirala-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root "to add Debian's source packages to apt" tee "$list.sources" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            as_root "to add Debian's source packages to apt" tee "$list.list" >/dev/null
    fi
    echo "Reading the lists of Debian's source packages"
    as_root "to read the lists of source packages" env DEBIAN_FRONTEND=noninteractive \
        apt-get update -qq
}

# Unpacks giflib's sources from Debian's source package into a folder, once: the web build compiles
# them to WebAssembly, as it has no Debian library to link.
ensure_giflib_source() {
    local dir=$1 tmp status
    [ -f "$dir/egif_lib.c" ] && return 0
    ensure_packages dpkg-dev && ensure_source_lists || return 1
    tmp=$(mktemp -d) || return 1
    (cd "$tmp" && apt-get source -qq -o "APT::Sandbox::User=$(id -un)" giflib) &&
        rm -rf "$dir" && mkdir -p "$(dirname "$dir")" && mv "$tmp"/giflib-*/ "$dir"
    status=$?
    rm -rf "$tmp"
    return $status
}

# Configures a build folder when it needs it: configure_project <folder> [cmake arguments...], the
# folder in the project's or an absolute path. CC and CXX choose the compiler of a folder that is not
# cross-built. A folder is configured afresh when it has no build.ninja or no CMakeCache.txt, or when
# its cache was made for another source folder or with another toolchain than the one asked for now
# (see requested_toolchain): its CMakeCache.txt and CMakeFiles/ go first, whatever else is in it
# stays. A folder that is configured already only gets the cmake arguments, if there are any, but
# for the toolchain's, which count at a fresh configure.
configure_project() {
    configure_with command RelWithDebInfo "$@"
}

# configure_project, with the command that runs cmake at a fresh configure (emcmake, or command for
# cmake itself) and the build type it sets: configure_with <launcher> <build type> <folder> [cmake
# arguments...].
configure_with() {
    local launcher=$1 type=$2 root dir asked made arg rerun=()
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    dir=$(folder_path "$3")
    shift 3
    asked="$(readlink -m "$root") with $(requested_toolchain "$@")"
    if [ -f "$dir/CMakeCache.txt" ]; then
        made="$(readlink -m "$(cache_entry "$dir" CMAKE_HOME_DIRECTORY)") with $(cached_toolchain "$dir")"
        if [ "$made" != "$asked" ]; then
            echo "Configuring ${dir#"$root/"} afresh: its cache was made for $made, this is for $asked"
            rm -f "$dir/CMakeCache.txt"
        fi
    fi
    if [ ! -f "$dir/build.ninja" ] || [ ! -f "$dir/CMakeCache.txt" ]; then
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
        "$launcher" cmake -S "$root" -B "$dir" -G Ninja "-DCMAKE_BUILD_TYPE=$type" "$@"
        return
    fi
    for arg in "$@"; do
        case $arg in
            -DCMAKE_TOOLCHAIN_FILE[:=]* | -DCMAKE_CXX_COMPILER[:=]*) ;;
            *) rerun+=("$arg") ;;
        esac
    done
    if [ ${#rerun[@]} -gt 0 ]; then
        cmake -S "$root" -B "$dir" "${rerun[@]}" >/dev/null
    fi
}

# The absolute path of a build folder given as configure_project takes it: folder_path <folder>.
folder_path() {
    case $1 in
        /*) echo "$1" ;;
        *) echo "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/$1" ;;
    esac
}

# The value of an entry in a build folder's cache: cache_entry <folder> <name>.
cache_entry() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# The toolchain that a configure with these cmake arguments asks for: the toolchain file among them,
# or else the C++ compiler, from CMAKE_CXX_COMPILER among them, CXX, or cmake's default, c++; as a
# path with its symbolic links resolved: requested_toolchain [cmake arguments...].
requested_toolchain() {
    local arg toolchain="" compiler=${CXX:-c++}
    for arg in "$@"; do
        case $arg in
            -DCMAKE_TOOLCHAIN_FILE[:=]*) toolchain=${arg#*=} ;;
            -DCMAKE_CXX_COMPILER[:=]*) compiler=${arg#*=} ;;
        esac
    done
    if [ -n "$toolchain" ]; then
        readlink -m "$toolchain"
    else
        compiler=${compiler%% *}
        readlink -m "$(command -v "$compiler" || echo "$compiler")"
    fi
}

# The toolchain that a build folder's cache was made with, in requested_toolchain's terms:
# cached_toolchain <folder>.
cached_toolchain() {
    local path
    path=$(cache_entry "$1" CMAKE_TOOLCHAIN_FILE)
    [ -n "$path" ] || path=$(cache_entry "$1" CMAKE_CXX_COMPILER)
    [ -z "$path" ] || readlink -m "$path"
}

# Configures a build folder as configure_project does and builds everything in it: build_project
# <folder> [cmake arguments...].
build_project() {
    configure_project "$@"
    cmake --build "$(folder_path "$1")"
}

# Configures the arm64 build folder, build-arm64/, with the cross toolchain of cmake/; further cmake
# arguments as configure_project takes them.
configure_arm64() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    configure_project build-arm64 "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/aarch64-linux-gnu.cmake" "$@"
}

# Installs the page's bundler, esbuild as web/package-lock.json pins it, into web/node_modules/,
# with npm from the registry; once, and again when the lock file changes.
ensure_page_bundler() {
    local web
    web=$(cd "$(dirname "${BASH_SOURCE[0]}")/../web" && pwd)
    cmp -s "$web/package-lock.json" "$web/node_modules/.installed-lock.json" && return 0
    command -v npm >/dev/null || ensure_packages nodejs npm || return 1
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error) &&
        cp "$web/package-lock.json" "$web/node_modules/.installed-lock.json"
}

# Configures the emscripten build folder, build-wasm/: the web edition and the core's tests in
# WebAssembly, with giflib's sources unpacked in build-wasm/giflib/; further cmake arguments as
# configure_project takes them, and the page's bundler in web/node_modules/. The toolchain is the
# one emcmake gives cmake (it prints the arguments it adds to a command). Debian's emscripten runs
# its JavaScript tools with node, which finds their modules only in Debian's folder; NODE_PATH stays
# set for the builds that follow.
configure_web() {
    local toolchain
    export NODE_PATH=/usr/share/nodejs
    ensure_giflib_source "$(folder_path build-wasm)/giflib" || return 1
    ensure_page_bundler || return 1
    toolchain=$(emcmake printf '%s\n' 2>/dev/null | sed -n 's/^-DCMAKE_TOOLCHAIN_FILE=//p')
    if [ -z "$toolchain" ]; then
        echo "emcmake names no toolchain file: is emscripten installed?" >&2
        return 1
    fi
    configure_with emcmake MinSizeRel build-wasm "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "$@"
}

# Configures the Windows build folder, build-win/, with the mingw-w64 toolchain of cmake/ and
# giflib's sources unpacked in build-win/giflib/; further cmake arguments as configure_project takes
# them. Its tests run under wine in build-win/wineprefix/.
configure_windows() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    ensure_giflib_source "$(folder_path build-win)/giflib" || return 1
    configure_with command MinSizeRel build-win \
        "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/x86_64-w64-mingw32.cmake" "$@"
}

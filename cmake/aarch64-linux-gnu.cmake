# Cross-building for arm64 (Debian's arm64, Raspberry Pi OS) on an x86-64 Debian machine: Debian's
# cross compiler, the arm64 libraries of a multiarch installation (dpkg --add-architecture arm64,
# then qt6-base-dev:arm64 and libxcb1-dev:arm64), and the host's own moc, rcc and uic.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The package's program is stripped with binutils that know arm64.
set(CMAKE_STRIP aarch64-linux-gnu-strip)
set(CMAKE_OBJCOPY aarch64-linux-gnu-objcopy)
# Libraries and their CMake packages from /usr/lib/aarch64-linux-gnu; pkg-config reads arm64's too.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(QT_HOST_PATH /usr)
# Tests run under user-mode emulation, called explicitly (no binfmt_misc needed). Without -L, so that
# the program gets the multiarch loader together with the multiarch libc it was linked for: the
# cross toolchain's loader beside libc6:arm64 hangs every program that starts a thread.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

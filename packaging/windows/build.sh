#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, built on this Debian machine: Qt for Windows (once, cached) and
# GoogleTest for Windows, then Quorvel; the whole test suite runs under Wine; then the
# installer (NSIS) and the portable zip land in build-windows/.
#   QUORVEL_WINDOWS_CACHE  where the Windows libraries are kept (default /var/cache/quorvel-windows)
#   --no-tests             builds and packs without running the suite
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${QUORVEL_WINDOWS_CACHE:-/var/cache/quorvel-windows}"
run_tests=1
[ "${1:-}" = "--no-tests" ] && run_tests=0
export QUORVEL_WINDOWS_CACHE="$cache"

source "$root/tools/install-deps.sh"
quorvel_install_deps g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis zip \
    qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools libgtest-dev googletest xauth xvfb
source "$here/debian-sources.sh"
toolchain="$here/mingw-w64-x86_64.cmake"
version="$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
mkdir -p "$cache/src"

"$here/qt-for-windows.sh"
qt="$cache/qt6"

# A library built once with the cross compiler into the cache: NAME SOURCE-DIR [CMAKE ARGS].
build_cached() {
    local name="$1" source="$2"
    shift 2
    [ -f "$cache/$name/.complete" ] && return 0
    cmake -S "$source" -B "$cache/$name-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/$name" \
        -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" -DQT_HOST_PATH=/usr "$@"
    cmake --build "$cache/$name-build" --parallel "$(nproc)"
    cmake --install "$cache/$name-build"
    touch "$cache/$name/.complete"
}
build_cached googletest /usr/src/googletest -DBUILD_SHARED_LIBS=OFF -Dgtest_force_shared_crt=ON

# Wine runs the tests in a prefix of the build's own; the libraries' DLLs are found by WINEPATH.
export WINEPREFIX="$cache/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mingw_runtime="/usr/lib/gcc/x86_64-w64-mingw32/12-posix"
export WINEPATH="$(winepath -w "$qt/bin" 2>/dev/null);$(winepath -w "$mingw_runtime" 2>/dev/null);$(winepath -w /usr/x86_64-w64-mingw32/lib 2>/dev/null)"
[ -d "$WINEPREFIX" ] || wineboot --init > /dev/null 2>&1

build="$root/build-windows"
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# -O2 as on Linux: GCC 12's -O3 warns falsely of overlapping copies inside std::string.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUORVEL_WERROR=ON \
    "${launcher[@]}" \
    -DCMAKE_PREFIX_PATH="$qt;$cache/googletest" -DCMAKE_FIND_ROOT_PATH="$qt;$cache/googletest" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" > /dev/null
cmake --build "$build" --parallel "$(nproc)"
# Qt's Polish catalogue beside the programs, where the packed program has it too.
mkdir -p "$build/bin/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$build/bin/translations/"
if [ "$run_tests" = 1 ]; then
    # The offscreen platform of Qt for Windows reads its fonts from one folder; the metric twins
    # of the Windows fonts (Liberation) and DejaVu stand in, as fontconfig has them on Linux.
    fonts="$build/test-fonts"
    mkdir -p "$fonts"
    cp /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
    # Without a console window Qt for Windows logs (and Qt Test reports) to the debugger
    # only; the test logs are wanted in CTest's output.
    QT_QPA_FONTDIR="$(winepath -w "$fonts")" QT_FORCE_STDERR_LOGGING=1 \
        ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
fi
"$here/package.sh" "$build" "$qt"
if [ "$run_tests" = 1 ]; then
    # The installed program against the Linux one on the same inputs.
    linux="$build/linux-cli"
    cmake -S "$root" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF \
        "${launcher[@]}" > /dev/null
    cmake --build "$linux" --target quorvel-cli --parallel "$(nproc)"
    # Wine shows Windows programs on an X server, and Qt for Windows starts its windows
    # platform even for the command line's printing: a virtual screen of the test's own.
    xvfb-run -a "$here/installer-test.sh" "$build/Quorvel-$version-setup.exe" \
        "$linux/bin/quorvel-cli"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6 for 64-bit Windows from Debian's own qt6-base source, once, into a cache folder
# outside the repository. The source's version matches the host tools a cross build needs
# (qt6-base-dev-tools). A second run finds the finished install and returns at once; an
# interrupted build resumes where it stopped.
#   QUORVEL_WINDOWS_CACHE  the cache folder (default /var/cache/quorvel-windows)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${QUORVEL_WINDOWS_CACHE:-/var/cache/quorvel-windows}"
prefix="$cache/qt6"
stamp="$prefix/.complete"
[ -f "$stamp" ] && exit 0

source "$here/../../tools/install-deps.sh"
quorvel_install_deps g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools dpkg-dev
source "$here/debian-sources.sh"
mkdir -p "$cache/src"
source_dir="$(quorvel_debian_source qt6-base "$cache/src")"

build_dir="$cache/qt6-build"
mkdir -p "$build_dir"
# Two traps of Qt 6.4.2 here: Debian's source lacks the pen-tablet headers (tabletevent off),
# and the Windows platform plugin needs OpenGL (desktop OpenGL through opengl32 stays on).
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=ON \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
fi
cmake --build "$build_dir" --parallel "$(nproc)"
cmake --install "$build_dir"
touch "$stamp"

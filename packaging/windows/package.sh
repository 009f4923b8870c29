#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the Windows program with everything it needs to run on a machine without Qt, then
# makes the installer (NSIS) and the portable zip of the same files.
#   package.sh BUILD-DIR QT-PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(realpath "$1")" qt="$(realpath "$2")"
version="$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
stage="$build/stage"
rm -rf "$stage"
mkdir -p "$stage"

# The installed layout the program recognises: programs in bin\, its own files in
# share\quorvel\ (copied into the user's application data at the first start).
bin="$stage/installed/bin"
share="$stage/installed/share/quorvel"
mkdir -p "$bin" "$share"
cp "$build/bin/quorvel.exe" "$build/bin/quorvel-cli.exe" "$bin/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Network; do
    cp "$qt/bin/$dll.dll" "$bin/"
done
mingw_runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
cp "$mingw_runtime/libgcc_s_seh-1.dll" "$mingw_runtime/libstdc++-6.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$bin/"
for plugin in platforms/qwindows styles/qwindowsvistastyle tls/qschannelbackend \
              tls/qcertonlybackend imageformats/qico; do
    if [ -f "$qt/plugins/$plugin.dll" ]; then
        mkdir -p "$bin/$(dirname "$plugin")"
        cp "$qt/plugins/$plugin.dll" "$bin/$plugin.dll"
    fi
done
mkdir -p "$bin/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$bin/translations/"
cp "$root"/data/* "$share/"
cp /usr/share/hamradio-files/cty.csv "$share/"
cp "$here/cty-licence.txt" "$share/"
cp "$root/LICENSE" "$stage/installed/LICENSE.txt"

# The portable program: the same files in one folder, the program's own files beside it.
portable="$stage/Quorvel-$version"
mkdir -p "$portable"
cp -r "$bin"/. "$portable/"
cp "$share"/* "$portable/"
cp "$root/LICENSE" "$portable/LICENSE.txt"
rm -f "$build/Quorvel-$version-windows.zip"
(cd "$stage" && zip -qr -X "$build/Quorvel-$version-windows.zip" "Quorvel-$version")

makensis -V2 -DVERSION="$version" -DSTAGE="$stage/installed" \
    -DOUTFILE="$build/Quorvel-$version-setup.exe" "$here/quorvel.nsi"
echo "$build/Quorvel-$version-setup.exe"
echo "$build/Quorvel-$version-windows.zip"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel (release) and starts the desktop program with the given arguments.
# Without a display it prints the score of the sample log with quorvel-cli instead.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
quorvel_install_deps

build_dir=build-release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF > /dev/null
cmake --build "$build_dir" -j "$(nproc)" > /dev/null

if [ -x "$build_dir/bin/quorvel" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec "$build_dir/bin/quorvel" "$@"
fi
if [ -x "$build_dir/bin/quorvel" ]; then
    echo "Brak ekranu (DISPLAY nie jest ustawione): wynik przykładowego dziennika z quorvel-cli."
fi
exec "$build_dir/bin/quorvel-cli" score "$build_dir/bin/sample.csv"

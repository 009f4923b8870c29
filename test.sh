#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel and runs every test through CTest.
#   ./test.sh             the plain suite
#   ./test.sh --sanitize  the same suite built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
quorvel_install_deps

build_dir=build-test
cmake_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-sanitize
    cmake_options+=(-DQUORVEL_SANITIZE=ON)
fi

cmake -S . -B "$build_dir" -G Ninja "${cmake_options[@]}" > /dev/null
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

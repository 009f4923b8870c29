#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the head of every source file that lacks it (idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"
git ls-files -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*' 'tools/*' 'packaging/*' CMakeLists.txt '*.sh' '.ci/run' |
while read -r file; do
    [ -f "$file" ] || continue
    case "$file" in tests/fixtures/*|fuzz/corpus/*) continue ;; esac
    head -n 3 "$file" | grep -q "SPDX-License-Identifier" && continue
    case "$file" in
        *.cpp|*.h|*.c) sed -i "1i // $tag" "$file" ;;
        *.sh|*.py|*/run|*CMakeLists.txt|*.cmake)
            if head -n 1 "$file" | grep -q '^#!'; then sed -i "1a # $tag" "$file"; else sed -i "1i # $tag" "$file"; fi ;;
    esac
done

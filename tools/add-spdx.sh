#!/usr/bin/env bash
# Puts the licence line into the first comment of the named source files, once:
#   tools/add-spdx.sh FILE...
# C++ and CMake files and shell scripts get it as their first line (after a #! line); a file
# that already names its licence is left alone, so running it twice changes nothing.
set -euo pipefail
line='SPDX-License-Identifier: GPL-3.0-or-later'
for file in "$@"; do
    grep -q 'SPDX-License-Identifier:' "$file" && continue
    case $file in
    *.cpp | *.h) comment="// $line" ;;
    *.sh | *.cmake | *CMakeLists.txt | *.py) comment="# $line" ;;
    *)
        echo "add-spdx.sh: no comment style known for $file" >&2
        exit 1
        ;;
    esac
    if head -n 1 "$file" | grep -q '^#!'; then
        sed -i "1a $comment" "$file"
    else
        sed -i "1i $comment" "$file"
    fi
done

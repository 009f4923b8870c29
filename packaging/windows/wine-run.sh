#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's emulator for the Windows build: runs one Windows program under Wine with the
# environment build.sh prepared, and hands back its exit code.
# Wine keeps the host's QT_* variables out of a Windows program's environment and passes
# WINEQT_* under the QT_* name instead: a test's own settings (QT_QPA_PLATFORM=offscreen) go
# that way.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
exec wine "$@"

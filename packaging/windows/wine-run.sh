#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's emulator for the Windows build: runs one Windows program under Wine with the
# environment build.sh prepared, and hands back its exit code.
exec wine "$@"

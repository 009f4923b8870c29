#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a user meets it: installed silently into a fresh Wine prefix (no build
# folder on its DLL path), the installed quorvel-cli.exe gives the same files and the same
# score as the Linux program on the same inputs, and the uninstaller removes what it
# installed and leaves the user's logs.
#   installer-test.sh SETUP-EXE LINUX-QUORVEL-CLI
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
setup="$(realpath "$1")"
linux_cli="$(realpath "$2")"

work="$(mktemp -d)"
trap 'wineserver -k > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wineboot --init > /dev/null 2>&1

fail() {
    echo "installer test: $*" >&2
    exit 1
}

wine "$setup" /S
installed="$WINEPREFIX/drive_c/Program Files/Quorvel"
win_cli="$installed/bin/quorvel-cli.exe"
[ -f "$win_cli" ] || fail "nothing installed at $installed"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel/Quorvel.lnk" ] ||
    fail "no Start-menu entry"

# Each side works in its own folder on inputs of the same names; Linux names its program
# folder, Windows uses the one the installed program seeds in the user's application data.
linux_home="$work/linux-home"
mkdir -p "$linux_home" "$work/linux" "$work/windows"
cp "$root/data/quorvel.csv" "$linux_home/"
linux() { (cd "$work/linux" && "$linux_cli" --home "$linux_home" "$@"); }
windows() { (cd "$work/windows" && wine "$win_cli" "$@"); }
copy_inputs() {
    local side
    for side in linux windows; do
        cp "$root/data/sample.csv" "$work/$side/log.csv"
        cp "$root/data/sample.adi" "$work/$side/confirmed.adi"
    done
}
same_file() {
    cmp "$work/linux/$1" "$work/windows/$1" || fail "$1 differs between Linux and Windows"
}

copy_inputs
[ "$(linux score log.csv --json)" = "$(windows score log.csv --json)" ] ||
    fail "score --json differs"
for side in linux windows; do
    $side import log.csv confirmed.adi --confirmed-by qsl,lotw,eqsl > /dev/null
done
same_file log.csv
same_file log.csv.bak
for side in linux windows; do
    $side report log.csv report.txt --call SP3XYZ --date 18-12-2026 > /dev/null
    $side verify log.csv --date 18-12-2026 > /dev/null
    $side print log.csv sheet.jsonl --sheet --ops --call SP3XYZ --date 18-12-2026 > /dev/null
    $side print log.csv band.jsonl --band 20m --list entities --layout normal --kind complete \
        --ops --call SP3XYZ --date 18-12-2026 > /dev/null
done
for file in report.txt log.csv sheet.jsonl band.jsonl; do same_file "$file"; done

# A log of the previous version, converted in place with its backup.
for side in linux windows; do
    {
        printf 'Znak;Call-80m;Date-80m;Weryf-80m\r\n'
        for row in $(seq 1 393); do printf ' |OLD|Old;C%d;2001-01-01;V;;;;;;;;;;;;\r\n' "$row"; done
        for row in $(seq 1 7); do printf ';;;;;;;;;;;;;;;\r\n'; done
        for zone in $(seq 1 40); do printf ' |%d|zone;;;;;;;;;;;;;;;\r\n' "$zone"; done
    } > "$work/$side/old.csv"
    $side convert old.csv > /dev/null
done
same_file old.csv
same_file old.csv~

# The uninstaller takes what it installed; the user's logs stay, also one saved in the
# program's folder.
cp "$work/windows/log.csv" "$installed/my-log.csv"
# As Windows runs it: the uninstaller copies itself away and goes on from there (so that it
# can remove itself); wineserver -w waits until every program of the prefix has ended.
wine "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed/bin" ] && [ ! -e "$installed/share" ] && [ ! -e "$installed/uninstall.exe" ] ||
    fail "the uninstaller left installed files"
[ -f "$installed/my-log.csv" ] || fail "the uninstaller removed the user's log"
[ -f "$work/windows/log.csv" ] || fail "the uninstaller removed a log"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel" ] ||
    fail "the Start-menu entries stayed"
echo "installer test: installed, same outputs as Linux, uninstalled leaving the logs"

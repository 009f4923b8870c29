#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a packager runs, one per call, each skipped (exit 77, with the reason) when its
# tool is not installed:
#
#   package-checks.sh lintian   CPACK BUILD_DIR FLAGS
#                                                lintian on the .deb: no error, no warning;
#                                                with FLAGS "hardened" (a build made with the
#                                                distribution's flags) the programs hardened
#                                                (PIE, relro, now, SSP)
#   package-checks.sh appstream BUILD_DIR        appstreamcli validate on the metainfo
#   package-checks.sh desktop   SOURCE_DIR       desktop-file-validate on the desktop entry
#   package-checks.sh manpages  BUILD_DIR        both pages open with man -l, without
#                                                warnings, and name every option --help names
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" > /dev/null || {
        echo "SKIP: $1 is not installed (package $2; tools/install-deps.sh installs it)"
        exit 77
    }
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check=$1
shift
case $check in
lintian)
    need lintian lintian
    cpack=$1 build_dir=$2 flags=${3:-hardened}
    "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/pkg" \
        > "$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
    deb=$(find "$scratch/pkg" -maxdepth 1 -name 'quorvel_*.deb' | head -n 1)
    [ -f "$deb" ] || fail "no package built"
    # Every tag of severity warning or error, pedantic and informational ones shown too.
    lintian --allow-root --display-info --fail-on error,warning "$deb" | tee "$scratch/lintian.log" ||
        fail "lintian reports errors or warnings on $(basename "$deb")"
    ! grep -E '^[EW]: ' "$scratch/lintian.log" > /dev/null || fail "lintian reports errors or warnings"
    # The distribution's hardening, read from the packaged programs themselves. Sanitizer
    # builds are made without those flags on purpose, so there is nothing to read there.
    if [ "$flags" != hardened ]; then
        echo "hardening not checked: this build does not use the distribution's flags (sanitizer, fuzzing or Debug)"
    elif command -v readelf > /dev/null && command -v nm > /dev/null; then
        dpkg-deb -x "$deb" "$scratch/root"
        for program in "$scratch"/root/usr/bin/*; do
            name=$(basename "$program")
            # Read whole before grep -q, which would otherwise cut readelf off (pipefail).
            elf=$(readelf -h -l -d "$program"; nm -D --undefined-only "$program")
            grep -q 'Type: *DYN' <<< "$elf" || fail "$name is not PIE"
            grep -q GNU_RELRO <<< "$elf" || fail "$name has no RELRO"
            grep -q -E 'BIND_NOW|FLAGS_1.*NOW' <<< "$elf" || fail "$name is not linked with BIND_NOW"
            grep -q __stack_chk_fail <<< "$elf" || fail "$name has no stack protector"
        done
        echo "hardening: PIE, RELRO, BIND_NOW and the stack protector in every program"
    fi
    ;;
appstream)
    need appstreamcli appstream
    build_dir=$1
    metainfo=$(find "$build_dir/packaging" -maxdepth 1 -name '*.metainfo.xml' | head -n 1)
    [ -f "$metainfo" ] || fail "no metainfo in $build_dir/packaging"
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "$(basename "$metainfo") is not valid"
    ;;
desktop)
    need desktop-file-validate desktop-file-utils
    entry=$1/packaging/quorvel.desktop
    out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out" >&2; fail "desktop entry invalid"; }
    [ -z "$out" ] || { echo "$out" >&2; fail "desktop-file-validate has remarks"; }
    ;;
manpages)
    need man man-db
    build_dir=$1
    cli=$build_dir/bin/quorvel-cli
    for page in quorvel quorvel-cli; do
        gz=$build_dir/man/$page.1.gz
        [ -f "$gz" ] || fail "$page.1.gz not built"
        # gzip -9n: no name and no time stamp in the header (bytes 4..9 flags and mtime zero).
        [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' \n')" = 0000000000 ] || fail "$page.1.gz keeps a name or a time stamp"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" > "$scratch/$page.txt" 2> "$scratch/$page.err" ||
            fail "man -l $page.1.gz failed"
        [ ! -s "$scratch/$page.err" ] || { cat "$scratch/$page.err" >&2; fail "man warns about $page.1"; }
        grep -q "^NAZWA" "$scratch/$page.txt" || fail "$page.1 has no NAZWA section"
    done
    # Whatever an option --help lists, the page describes: the two come from one source.
    "$cli" --help > "$scratch/help.txt"
    commands=$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p; s/^  \([a-z][a-z-]*\)$/\1/p' "$scratch/help.txt" | sort -u)
    [ -n "$commands" ] || fail "quorvel-cli --help lists no command"
    for command in $commands; do
        grep -q "^ *$command " "$scratch/quorvel-cli.txt" || grep -q "^   $command$" "$scratch/quorvel-cli.txt" ||
            fail "quorvel-cli.1 lacks the command $command"
        "$cli" "$command" --help > "$scratch/command.txt" || fail "$command --help failed"
        for option in $(grep -o -E '^  --[a-z-]+' "$scratch/command.txt"); do
            grep -q -e "$option" "$scratch/quorvel-cli.txt" || fail "quorvel-cli.1 lacks $command $option"
        done
    done
    echo "commands checked: $(echo $commands)"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo PASS

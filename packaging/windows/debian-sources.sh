#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows build scripts: fetches and unpacks a Debian source package from the
# machine's own mirrors through an apt configuration of the build alone (its own source list
# and package lists under the cache folder); the system's apt sources stay untouched.

# The deb-src lines for the mirrors the machine already uses (both apt source formats).
quorvel_source_lines() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        grep -E '^deb ' "$file" | sed 's/^deb /deb-src /' || true
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'function flush() { if (uri != "") { n = split(suites, s, " ");
                 for (i = 1; i <= n; i++) print "deb-src " uri " " s[i] comps }; uri = "" }
             /^URIs:/ { uri = $2 } /^Suites:/ { $1 = ""; suites = $0 }
             /^Components:/ { $1 = ""; comps = $0 } /^$/ { flush() } END { flush() }' "$file"
    done
}

# quorvel_debian_source PACKAGE DEST: unpacks PACKAGE's source into DEST/PACKAGE-VERSION once
# and prints that folder.
quorvel_debian_source() {
    local package="$1" dest="$2"
    local apt_dir="$dest/apt"
    local found
    found="$(find "$dest" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
    if [ -n "$found" ]; then
        echo "$found"
        return 0
    fi
    mkdir -p "$apt_dir/lists/partial"
    # Only the main archive: security and third-party lines may carry no sources.
    quorvel_source_lines | grep -v -e '-security' > "$apt_dir/sources.list"
    local options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
                   -o "Dir::State::lists=$apt_dir/lists" -o "APT::Sandbox::User=root")
    apt-get "${options[@]}" update -qq >&2
    (cd "$dest" && apt-get "${options[@]}" source --download-only "$package" >&2 \
        && dpkg-source --no-check -x "$(ls "${package}"_*.dsc | head -n 1)" >&2)
    find "$dest" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1
}

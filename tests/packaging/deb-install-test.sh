#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a build tree (or takes the one named by $QUORVEL_DEB), unpacks it
# into a scratch root with dpkg-deb -x and runs the installed tools from there with HOME and
# the XDG directories in a scratch home, as an unprivileged user when run as root. Checks
# the package's contents and metadata, that the tools work from the install, that the
# settings and error list go to the user's directories, and that nothing was written
# outside that home (traced with strace when it can attach).
#
#   deb-install-test.sh CPACK BUILD_DIR SOURCE_DATA_DIR "quorvel-cli[;quorvel]"
set -euo pipefail

cpack=$1
build_dir=$2
source_data=$3
IFS=';' read -r -a programs <<< "$4"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

# --- the package ---------------------------------------------------------------------
deb=${QUORVEL_DEB:-}
if [ -z "$deb" ]; then
    "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/pkg" \
        > "$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
    deb=$(find "$scratch/pkg" -maxdepth 1 -name 'quorvel_*.deb' | head -n 1)
fi
[ -f "$deb" ] || fail "no package found"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "package name is $(field Package)"
[ "$(field Section)" = hamradio ] || fail "section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
depends=$(field Depends)
echo "depends: $depends"
for needed in libqt6core6 libqt6widgets6 libqt6printsupport6 fonts-liberation2; do
    grep -q "$needed" <<< "$depends" || fail "Depends lacks $needed"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share/quorvel
for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program missing"
done
for file in "$source_data"/*; do
    cmp -s "$file" "$share/$(basename "$file")" || fail "share/quorvel/$(basename "$file") missing or different"
done
[ -f "$root/usr/share/applications/quorvel.desktop" ] || fail "desktop entry missing"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/quorvel.svg" ] || fail "icon missing"
grep -q '^Categories=.*HamRadio' "$root/usr/share/applications/quorvel.desktop" ||
    fail "desktop entry not in HamRadio"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$root/usr/share/applications/quorvel.desktop" || fail "desktop entry invalid"
fi
for doc in usr/share/doc/quorvel/copyright usr/share/doc/quorvel/changelog.Debian.gz \
    usr/share/man/man1/quorvel.1.gz usr/share/man/man1/quorvel-cli.1.gz; do
    [ -f "$root/$doc" ] || fail "$doc missing"
done
find "$root/usr/share/metainfo" -name '*.metainfo.xml' | grep -q . || fail "no AppStream metainfo"
grep -q '^Exec=quorvel %f$' "$root/usr/share/applications/quorvel.desktop" ||
    fail "the desktop entry does not pass the file (%f)"
unexpected=$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr ! -name DEBIAN)
[ -z "$unexpected" ] || fail "files outside /usr: $unexpected"

# --- an ordinary user's home ---------------------------------------------------------
home=$scratch/home
mkdir -p "$home/run" "$home/tmp"
chmod 700 "$home/run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
user_env=(env -i "PATH=$root/usr/bin:/usr/bin:/bin" "HOME=$home" LANG=C.UTF-8
    "XDG_CONFIG_HOME=$home/.config" "XDG_DATA_HOME=$home/.local/share"
    "XDG_CACHE_HOME=$home/.cache" "XDG_STATE_HOME=$home/.local/state"
    "XDG_RUNTIME_DIR=$home/run" "TMPDIR=$home/tmp" QT_QPA_PLATFORM=offscreen
    ASAN_OPTIONS=detect_leaks=0)

tracer=()
if command -v strace > /dev/null && strace -o /dev/null true 2> /dev/null; then
    mkdir "$scratch/trace"
    tracer=(strace -f -ff -qq -y -e status=successful -o "$scratch/trace/run"
        -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,chmod,fchmodat,chown,lchown,fchownat,utimensat,mknod,mknodat)
else
    echo "strace cannot attach here: checking the install tree only"
fi

find "$root" -printf '%p %s %m %T@\n' | sort > "$scratch/root.before"

run=0
installed() {
    run=$((run + 1))
    local status=0
    (cd "$home" && "${tracer[@]}" "${user_env[@]}" "${as_user[@]}" "$@") \
        > "$scratch/out.$run" 2> "$scratch/err.$run" || status=$?
    if [ $status -ne 0 ]; then
        cat "$scratch/out.$run" "$scratch/err.$run" >&2
        fail "$* exited with $status"
    fi
}

installed quorvel-cli --version
version=$(field Version)
grep -qx "quorvel-cli ${version%%-*}" "$scratch/out.$run" || fail "--version says $(cat "$scratch/out.$run")"

# The installed score of the installed sample is the build tree's.
installed quorvel-cli score "$share/sample.csv"
"$build_dir/bin/quorvel-cli" --home "$share" score "$share/sample.csv" > "$scratch/score.expected"
cmp -s "$scratch/out.$run" "$scratch/score.expected" || {
    diff "$scratch/score.expected" "$scratch/out.$run" >&2
    fail "installed score differs"
}

installed quorvel-cli new "$home/log.csv"
[ -s "$home/log.csv" ] || fail "new wrote no log"
[ -d "$home/.config/quorvel" ] || fail "no settings directory in the XDG config home"
[ -d "$home/.local/share/quorvel" ] || fail "no data directory in the XDG data home"

if "$root/usr/bin/quorvel-cli" --help | grep -q '^  import '; then
    installed quorvel-cli import "$home/log.csv" "$share/sample.adi"
    [ -f "$home/.local/share/quorvel/bledy.txt" ] || fail "error list not in the XDG data home"
fi

for program in "${programs[@]}"; do
    [ "$program" = quorvel ] || continue
    installed quorvel --version
    grep -q "${version%%-*}" "$scratch/out.$run" || fail "quorvel --version says $(cat "$scratch/out.$run")"
done

# --- nothing written outside the home --------------------------------------------------
find "$root" -printf '%p %s %m %T@\n' | sort > "$scratch/root.after"
cmp -s "$scratch/root.before" "$scratch/root.after" || {
    diff "$scratch/root.before" "$scratch/root.after" >&2
    fail "the install tree changed"
}

if [ ${#tracer[@]} -gt 0 ]; then
    outside=$scratch/outside
    : > "$outside"
    for trace in "$scratch"/trace/run.*; do
        while IFS= read -r line; do
            case $line in
            open* | creat*)
                [[ $line == creat* || $line =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND ]] || continue
                ;;
            esac
            # Absolute names given, and every file and directory strace resolved (-y).
            grep -o -E '"/[^"]*"|<[^<>]*>' <<< "$line" | tr -d '"<>' | while IFS= read -r path; do
                case $path in
                "$home" | "$home"/* | /proc/self/fd/* | /dev/null | /dev/tty | /dev/pts/* | pipe:* | socket:* | anon_inode:*) ;;
                /*) echo "$path  <-  $line" >> "$outside" ;;
                esac
            done
        done < "$trace"
    done
    [ ! -s "$outside" ] || { cat "$outside" >&2; fail "written outside the home"; }
fi

echo "written in the home:"
(cd "$home" && find . -type f ! -path './run/*' | sort)
echo "PASS"

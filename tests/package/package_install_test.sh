#!/usr/bin/env bash
# Installs the Debian package as a user of a fresh Debian would, with
# `apt-get install --no-install-recommends ./ravune_….deb`, into a minimal Debian root of its own
# (debootstrap --variant=minbase, run once and kept in the build folder, then copied for every
# run), and starts the installed programs there: ravune-calc, and the window on the xcb platform
# under Xvfb, which the test waits to see mapped, ends with SIGTERM, and whose settings file it
# finds where the window writes it. The machine itself is not changed.
# Usage: package_install_test.sh <cpack> <build folder> <version>
# Exits 77, which CTest counts as skipped, when not run as root (debootstrap, chroot and apt-get
# need it) or where debootstrap, Xvfb or xwininfo are missing (scripts/test installs them).
# The root comes from the mirror this machine's apt takes its release from, or from
# RAVUNE_DEBIAN_MIRROR.
set -euo pipefail
cpack="$1"
build="$2"
version="$3"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the package is installed into a Debian root of the test's own, which needs root"
    exit 77
fi
for tool in debootstrap Xvfb xwininfo dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is missing (scripts/lib/dependencies.sh installs it for scripts/test)"
        exit 77
    fi
done

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

scratch="$(mktemp -d)"
xvfb=""
window=""
cleanup() {
    [ -n "$window" ] && kill -KILL "$window" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
fi
deb="$scratch/out/ravune_${version}_$(dpkg --print-architecture).deb"

# The minimal Debian root of this machine's release, made once per build folder; a half-made one
# (an interrupted debootstrap) is never used.
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
base="$build/tests/package/debian-$codename"
if [ ! -d "$base" ]; then
    echo "Making a minimal Debian $codename root in $base (once per build folder)"
    rm -rf "$base.partial"
    mirror="${RAVUNE_DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI)' \
        "Release: $codename" 'Created-By: Packages' 2>/dev/null | head -n 1)}"
    if [ -z "$mirror" ]; then
        echo "FAILED: apt knows no mirror of Debian $codename here; set RAVUNE_DEBIAN_MIRROR"
        exit 1
    fi
    if ! debootstrap --variant=minbase "$codename" "$base.partial" "$mirror" \
        >"$scratch/debootstrap.log" 2>&1; then
        tail -n 20 "$scratch/debootstrap.log"
        echo "FAILED: debootstrap could not make a Debian root"
        exit 1
    fi
    mv "$base.partial" "$base"
fi

# A copy for this run: what the installation brings is this run's alone.
root="$scratch/root"
cp -a "$base" "$root"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
if ! in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" \
    >"$scratch/apt.log" 2>&1 </dev/null; then
    tail -n 30 "$scratch/apt.log"
    echo "FAILED: apt-get install --no-install-recommends ./$(basename "$deb")"
    exit 1
fi
passed "apt-get install --no-install-recommends ./$(basename "$deb")"
# The packages downloaded are kept for the next run's copy.
cp -n "$root"/var/cache/apt/archives/*.deb "$base/var/cache/apt/archives/" 2>/dev/null || true
echo "installed with it: $(in_root dpkg-query -W -f='${Package}\n' | wc -l) packages in the root," \
    "$(du -sh --exclude=proc "$root" | cut -f 1) on disk"

check_same "the installed ravune-calc calculates" "$(printf 'A+B=+468.0\nA/B=+3.141592920353')" \
    "$(in_root ravune-calc --digits 16 --ops '+/' 355 113)"
check_same "the installed ravune-calc's version" "ravune-calc (Ravune) $version" \
    "$(in_root ravune-calc --version | head -n 1)"
check "the bash completion is installed" test -s "$root/usr/share/bash-completion/completions/ravune-calc"
echo "the xcb platform plugin: $(in_root dpkg-query --search '*/qt6/plugins/platforms/libqxcb.so' || echo 'not installed')"

# The window on the xcb platform, on an X server of the test's own (the display number Xvfb
# picks itself, so that parallel runs do not meet). The program in the root reaches it through
# the server's abstract socket, which a chroot does not hide.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    cat "$scratch/xvfb.log"
    echo "FAILED: Xvfb did not start"
    exit 1
fi
display=":$(head -n 1 "$scratch/display")"
mkdir -p -m 0700 "$root/tmp/runtime"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime ravune >"$scratch/window.out" 2>"$scratch/window.err" &
window=$!
mapped=""
for _ in $(seq 300); do
    kill -0 "$window" 2>/dev/null || break
    if xwininfo -display "$display" -root -tree 2>/dev/null | grep -q '"Untitled - ravune"'; then
        mapped=yes
        break
    fi
    sleep 0.1
done
check "the window opens on the xcb platform" test -n "$mapped"
kill -TERM "$window" 2>/dev/null || true
status=0
wait "$window" || status=$?
window=""
check_same "the window ends on SIGTERM with status 0" 0 "$status"
check_same "the window says nothing on standard error" "" "$(cat "$scratch/window.err")"
check "the window writes its settings to ~/.config/ravune/ravune.ini" \
    test -s "$root/root/.config/ravune/ravune.ini"

check_summary

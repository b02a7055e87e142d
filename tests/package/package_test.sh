#!/usr/bin/env bash
# Builds the Debian package from a build folder with cpack and checks what a Debian user gets:
# its control fields (Depends computed from the programs names Qt 6), its files with their
# modes, the programs run from an extracted copy, and lintian's verdict where lintian is
# installed. Changes nothing on the system: the package is only listed and extracted into a
# temporary folder, never installed.
# Usage: package_test.sh <cpack> <build folder> <source folder> <version>
# Exits 77, which CTest counts as skipped, where dpkg-deb is missing.
set -euo pipefail
cpack="$1"
build="$2"
source="$3"
version="$4"

if ! command -v dpkg-deb >/dev/null; then
    echo "SKIPPED: dpkg-deb is missing, so no Debian package can be built or read here"
    exit 77
fi
for tool in dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: $tool is missing; cpack needs it to compute Depends (scripts/lib/dependencies.sh installs it)"
        exit 1
    fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack -G DEB"
    exit 1
fi
architecture="$(dpkg --print-architecture)"
deb="$scratch/out/ravune_${version}_${architecture}.deb"
if [ ! -f "$deb" ]; then
    ls -l "$scratch/out"
    echo "FAILED: cpack made no $(basename "$deb")"
    exit 1
fi

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
check_same Package ravune "$(field Package)"
check_same Version "$version" "$(field Version)"
check_same Architecture "$architecture" "$(field Architecture)"
check_same Section math "$(field Section)"
check "Maintainer is a name and an address" grep -qxE '[^<>]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>' <<<"$(field Maintainer)"
description="$(field Description)"
check "Description has a summary" test -n "$(head -n 1 <<<"$description")"
check "Description has a long part" test "$(wc -l <<<"$description")" -ge 3
# The Qt 6 libraries and GMP (exact mode) each come through dpkg-shlibdeps with the version
# they were built with.
depends="$(field Depends)"
echo "Depends: $depends"
versioned_depends="$(tr ',' '\n' <<<"$depends" | sed -nE 's/^ *([^ ]+) \(>= [^)]+\)$/\1/p')"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 libgmp10; do
    check "Depends names $library with a version" grep -qxF "$library" <<<"$versioned_depends"
done
# The xcb platform plugin, which Qt loads at run time, comes with a package that Depends names
# (no Recommends: apt-get install --no-install-recommends leaves those out).
if xcb_package="$(dpkg-query --search '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | cut -d : -f 1)" &&
    [ -n "$xcb_package" ]; then
    check "Depends names $xcb_package, which holds the xcb platform plugin" \
        grep -qxF "$xcb_package" <<<"$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ ]+).*/\1/')"
else
    failed "no installed package holds the xcb platform plugin (libqxcb.so)"
fi

# Every file with its mode and owner, and nothing else; every folder 0755 and root's.
id=org.ravune.Ravune
wanted_files="$(sort <<EOF
-rwxr-xr-x root/root ./usr/bin/ravune
-rwxr-xr-x root/root ./usr/bin/ravune-calc
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/bash-completion/completions/ravune-calc
-rw-r--r-- root/root ./usr/share/doc/ravune/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/ravune/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- root/root ./usr/share/man/man1/ravune-calc.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/ravune.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/zsh/vendor-completions/_ravune-calc
EOF
)"
listing="$(dpkg-deb --contents "$deb")"
echo "$listing"
check_same "files" "$wanted_files" "$(awk '$1 !~ /^d/ { print $1, $2, $6 }' <<<"$listing" | sort)"
check_same "folders not 0755 root/root" "" "$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' <<<"$listing")"

# The extracted copy: stripped programs that run from where they lie.
root="$scratch/root"
dpkg-deb --extract "$deb" "$root"
for program in ravune ravune-calc; do
    check_same "$program: debugging sections" "" "$(readelf --section-headers "$root/usr/bin/$program" | grep -o '\.debug_[a-z]*' | sort -u || true)"
done
check_same "ravune-calc --version" "ravune-calc (Ravune) $version" "$("$root/usr/bin/ravune-calc" --version | head -n 1)"
check_same "ravune-calc 355 113" "$(printf 'A+B=+468.0\nA/B=+3.141592920353')" \
    "$("$root/usr/bin/ravune-calc" --digits 16 --ops '+/' 355 113)"
# No display: the offscreen platform lets the window program start far enough to answer.
check_same "ravune --version" "ravune (Ravune) $version" "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/ravune" --version | head -n 1)"

# The documentation: the licence as LICENSE has it, and the same version everywhere it is named.
doc="$root/usr/share/doc/ravune"
check "copyright names the authors" grep -qx 'Copyright: 2026 the Ravune authors' "$doc/copyright"
# The stand-alone License paragraph, the last one, with its indent and " ." lines undone.
licence_paragraph="$(awk '/^License: Expat$/ { n = 0; next }
    { line[++n] = $0 }
    END { for (i = 1; i <= n; i++) { l = line[i]; sub(/^ /, "", l); if (l == ".") l = ""; print l } }' "$doc/copyright")"
check_same "licence text in copyright" "$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")" "$licence_paragraph"
if gzip -dc "$doc/changelog.gz" >"$scratch/changelog"; then
    check_same "changelog's latest version" "$version" "$(dpkg-parsechangelog --file "$scratch/changelog" --show-field Version)"
else
    failed "changelog.gz is not there or not gzip"
fi
# AppStream lists the newest release first.
check_same "metainfo's latest release" "$version" \
    "$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1 | cut -d '"' -f 2)"
for page in ravune ravune-calc; do
    check "$page.1.gz names $version" grep -qF "\"$page $version\"" <<<"$(gzip -dc "$root/usr/share/man/man1/$page.1.gz" | head -n 1)"
done

# lintian's own tags: errors fail the test, warnings and notes are listed.
if command -v lintian >/dev/null; then
    check "lintian finds no error" lintian --fail-on error --display-info --pedantic "$deb"
else
    echo "note: lintian is not installed, so its checks were not run"
fi

check_summary

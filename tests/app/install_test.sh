#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop and a packager see:
# the two programs, the desktop entry (desktop-file-validate), the AppStream metainfo
# (appstreamcli validate --no-net, as its screenshot's address is a placeholder that must not
# be fetched), the icons in the hicolor theme and the manual pages (groff with warnings on).
# Usage: install_test.sh <build folder>
set -eu
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

passes=0
failures=0
check() {
    if "$@"; then
        echo "ok: $*"
        passes=$((passes + 1))
    else
        echo "FAILED: $*"
        failures=$((failures + 1))
    fi
}
id=org.ravune.Ravune
for file in bin/ravune bin/ravune-calc \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/ravune.1 share/man/man1/ravune-calc.1; do
    check test -s "$prefix/$file"
done
check test -x "$prefix/bin/ravune"
check test -x "$prefix/bin/ravune-calc"
check desktop-file-validate "$prefix/share/applications/$id.desktop"
check appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check grep -qx 'Categories=Qt;Utility;Calculator;' "$prefix/share/applications/$id.desktop"
check grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
for page in ravune ravune-calc; do
    check sh -c "groff -man -Tutf8 -ww -z '$prefix/share/man/man1/$page.1' 2>&1 | grep -q . && exit 1 || exit 0"
done
check sh -c "'$prefix/bin/ravune' --version | grep -qx 'ravune 1.0.0.1'"
check sh -c "'$prefix/bin/ravune-calc' --version | grep -qx 'ravune-calc 1.0.0.1'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

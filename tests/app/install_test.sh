#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop and a packager see:
# the two programs, the desktop entry (desktop-file-validate), the AppStream metainfo
# (appstreamcli validate --no-net: a test fetches nothing), the icons in the hicolor theme, the
# compressed manual pages (groff with warnings on), the copyright file, the changelog and the
# shell completions.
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
    share/man/man1/ravune.1.gz share/man/man1/ravune-calc.1.gz \
    share/doc/ravune/copyright share/doc/ravune/changelog.gz \
    share/bash-completion/completions/ravune-calc share/zsh/vendor-completions/_ravune-calc; do
    check test -s "$prefix/$file"
done
check test -x "$prefix/bin/ravune"
check test -x "$prefix/bin/ravune-calc"
check desktop-file-validate "$prefix/share/applications/$id.desktop"
check appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check grep -qx 'Categories=Qt;Utility;Calculator;' "$prefix/share/applications/$id.desktop"
check grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
# A file argument in Exec only for an entry that declares the document types it opens.
check sh -c "! grep -q '^Exec=.*%[fFuU]' '$prefix/share/applications/$id.desktop' || grep -q '^MimeType=' '$prefix/share/applications/$id.desktop'"
# The words a desktop's search should find the program by.
for keyword in radix base hexadecimal binary 'long numbers'; do
    check sh -c "grep '^Keywords=' '$prefix/share/applications/$id.desktop' | tr ';=' '\\n\\n' | grep -qx '$keyword'"
done
check grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml"
# No placeholder address left for a software centre to show or fetch.
check sh -c "! grep -q 'example\\.' '$prefix/share/metainfo/$id.metainfo.xml' '$prefix/share/applications/$id.desktop'"
for page in ravune ravune-calc; do
    check gzip -t "$prefix/share/man/man1/$page.1.gz"
    check sh -c "gzip -dc '$prefix/share/man/man1/$page.1.gz' | groff -man -Tutf8 -ww -z 2>&1 | grep -q . && exit 1 || exit 0"
done
check sh -c "'$prefix/bin/ravune' --version | head -n 1 | grep -qx 'ravune (Ravune) 1.0.0.1'"
check sh -c "'$prefix/bin/ravune-calc' --version | head -n 1 | grep -qx 'ravune-calc (Ravune) 1.0.0.1'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

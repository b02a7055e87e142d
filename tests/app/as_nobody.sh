#!/bin/sh
# Runs the named cases of a test program as the user nobody when the tests run as root, whose
# reads and writes go past the permissions those cases are about; as root the program skips
# them. Exit 77 (skipped) when they already ran, or when nobody cannot reach the build.
# Usage: as_nobody.sh TEST_PROGRAM GTEST_FILTER
set -eu
program="$1"
filter="$2"
[ "$(id -u)" = 0 ] || { echo "not root: the cases ran with the rest"; exit 77; }
command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 77; }
as_nobody() { env HOME=/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
as_nobody test -x "$program" || { echo "nobody cannot run $program"; exit 77; }
cd /tmp
as_nobody "$program" --gtest_filter="$filter"

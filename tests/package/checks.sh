# The checks of the package tests, sourced: each says "ok: <what>" or "FAILED: <what>" and is
# counted; check_summary prints the counts and fails when any check did.
passes=0
failures=0
passed() { echo "ok: $1"; passes=$((passes + 1)); }
failed() { echo "FAILED: $1"; failures=$((failures + 1)); }
check() { # check <what> <command>...: passes when the command does
    local what="$1"
    shift
    if "$@"; then passed "$what"; else failed "$what: $*"; fi
}
check_same() { # check_same <what> <wanted> <got>
    if [ "$2" = "$3" ]; then
        passed "$1"
    else
        failed "$1"
        printf 'wanted:\n%s\ngot:\n%s\n' "$2" "$3"
    fi
}
check_summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

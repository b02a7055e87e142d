# Debian packages the build and the tests need, and the one function that installs the
# missing ones: with apt-get when run as root, otherwise by printing the line to run.
# Sourced by scripts/run, scripts/test, scripts/bench, scripts/fuzz and scripts/package. clang
# is Debian's default clang, and libclang-rt-dev the fuzzing and sanitizer runtimes of that same
# clang; dpkg-dev (dpkg-shlibdeps) and file are what cpack needs to compute the package's
# Depends, and lintian checks the package. qt6-base-private-dev lets a GUI test turn accessibility
# on, as a screen reader's bridge does.

RAVUNE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
    libgmp-dev clang libclang-rt-dev
    desktop-file-utils appstream groff-base
    dpkg-dev file lintian
)

ravune_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

ravune_install_dependencies() {
    local missing
    mapfile -t missing < <(ravune_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
    else
        echo "Some packages are missing. Install them with:" >&2
        echo "    sudo apt-get install ${missing[*]}" >&2
        return 1
    fi
}

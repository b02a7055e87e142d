# The Debian packages each script needs, in named lists, and the one function that installs the
# missing ones: with apt-get when run as root, otherwise by printing the line to run. Sourced by
# scripts/run, scripts/test, scripts/bench, scripts/fuzz and scripts/package; each installs the
# build list and its own.

# Building Ravune and running its two programs (scripts/run). The window's xcb platform plugin
# comes with Qt's libqt6gui6, and a font with fontconfig.
RAVUNE_BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgmp-dev
)

# The fuzz targets (scripts/fuzz, and the fuzz build of scripts/test): Debian's default clang,
# and libclang-rt-dev, the fuzzing and sanitizer runtimes of that same clang.
RAVUNE_FUZZ_PACKAGES=(
    clang libclang-rt-dev
)

# The benchmarks (scripts/bench): Google Benchmark; jq reads their results and util-linux's
# taskset pins them to one core.
RAVUNE_BENCH_PACKAGES=(
    libbenchmark-dev jq util-linux
)

# The Debian package (scripts/package): dpkg-dev (dpkg-shlibdeps) and file are what cpack needs
# to compute the package's Depends.
RAVUNE_PACKAGE_PACKAGES=(
    dpkg-dev file
)

# Every test of scripts/test, on top of the build, the fuzz list and the package list: GoogleTest,
# Google Benchmark (the release build compiles the benchmarks too), a font for the window tests
# on the offscreen platform, the validators of the desktop entry, the metainfo and the manual
# pages, lintian for the package, and for the package's installation test debootstrap, Xvfb and
# xwininfo (x11-utils); zsh reads the zsh completion; Qt's private headers let a window test
# turn accessibility on, as a screen reader's bridge does.
RAVUNE_TEST_PACKAGES=(
    "${RAVUNE_FUZZ_PACKAGES[@]}" "${RAVUNE_PACKAGE_PACKAGES[@]}"
    libgtest-dev libbenchmark-dev fonts-dejavu-core qt6-base-private-dev
    desktop-file-utils appstream groff-base lintian
    debootstrap xvfb x11-utils zsh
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
    mapfile -t missing < <(ravune_missing_packages "$@" | sort -u)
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

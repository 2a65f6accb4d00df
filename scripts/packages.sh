# The Debian packages of every script, in one place: each script installs the
# group it needs with install_missing, and CI installs them all (.ci/run).
# Nothing installs packages from inside a test.

# Building Morvella.exe; git reads the tree and its history.
PACKAGES_BUILD="cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 git"
# Running Windows programs under Wine in a display of their own; the German
# session of the end-to-end cases and the sessions of the double-byte code
# pages make their locales from the locales sources.
PACKAGES_WINE="wine wine64 xvfb locales"
# The fuzzing run (scripts/fuzz.sh).
PACKAGES_FUZZ="clang libclang-rt-14-dev"
# The release (scripts/release.sh): the zip, and Authenticode signing.
PACKAGES_RELEASE="$PACKAGES_BUILD zip osslsigncode"
# The release's test: a throwaway certificate authority, the zip opened, the
# package manifests validated against their schemas.
PACKAGES_RELEASE_TEST="$PACKAGES_RELEASE openssl unzip python3-jsonschema python3-yaml"
# The test command (scripts/test.sh): host tests, fuzzing, Windows tests under Wine.
PACKAGES_TEST="$PACKAGES_BUILD $PACKAGES_WINE $PACKAGES_FUZZ $PACKAGES_RELEASE_TEST g++ googletest"
# The benchmark (bench/run.sh): its timer uses Xlib and XTest.
PACKAGES_BENCH="$PACKAGES_BUILD $PACKAGES_WINE g++ libx11-dev libxtst-dev"
# README's picture of the window (scripts/screenshot.sh).
PACKAGES_SCREENSHOT="$PACKAGES_BUILD $PACKAGES_WINE imagemagick x11-utils"

MORVELLA_PACKAGES=$(printf '%s\n' $PACKAGES_TEST $PACKAGES_BENCH $PACKAGES_RELEASE $PACKAGES_SCREENSHOT | sort -u | tr '\n' ' ')

# Installs whichever of the given packages are missing.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

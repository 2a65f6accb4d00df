#!/bin/bash
# Builds the release: dist/Morvella-<version>-win64.zip (Morvella.exe,
# README.txt, LICENSE.txt) and its SHA-256 checksum file beside it. Unsigned,
# the zip is reproducible: fixed order, fixed time stamps, no extra attributes.
#
#   MORVELLA_SIGN_PKCS12     a PKCS#12 file: Morvella.exe is signed with its
#                            certificate (Authenticode, SHA-256) before zipping
#   MORVELLA_SIGN_PASSWORD   that file's password
#   MORVELLA_SIGN_TIMESTAMP  an RFC 3161 time-stamp server for the signature
#   MORVELLA_RELEASE_URL     the https folder the zip is published in: winget's
#                            and Scoop's manifests are written to dist/ as well
#
# Options: --build-dir DIR zips the Morvella.exe already built in DIR (a win64
# build directory) instead of building it; --dist DIR writes there, not dist/.
# Whatever fails leaves no zip, checksum or manifest of this version behind,
# not even an earlier run's.
set -euo pipefail

fail() {
    echo "release.sh: $*" >&2
    exit 1
}

# Kept from every program this script starts, from the first on: the
# password reaches osslsigncode through a descriptor, never its command line
# or environment.
password=${MORVELLA_SIGN_PASSWORD-}
unset MORVELLA_SIGN_PASSWORD

build_dir=
dist=
while [ $# -gt 0 ]; do
    case $1 in
        --build-dir) build_dir=$(realpath -m -- "${2:?--build-dir needs a directory}"); shift 2 ;;
        --dist) dist=$(realpath -m -- "${2:?--dist needs a directory}"); shift 2 ;;
        *) fail "unknown argument '$1' (see the comment at the top of scripts/release.sh)" ;;
    esac
done
# Named from where the script was started, as the options are.
pkcs12=${MORVELLA_SIGN_PKCS12:+$(realpath -m -- "$MORVELLA_SIGN_PKCS12")}
cd "$(dirname "$0")/.."
dist=${dist:-dist}

version=$(sed -n 's/^project(Morvella VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="Morvella-$version-win64"
# An earlier run's files of this version go first, so that no failure below
# leaves them looking like this run's.
rm -rf "$dist/$name.zip" "$dist/$name.zip.sha256" "$dist/winget" "$dist/scoop"

# Everything the environment asks for is checked before anything is built.
release_url=${MORVELLA_RELEASE_URL-}
if [ -n "$release_url" ]; then
    # The manifests' installer links are this folder and the zip's name; a
    # package manager takes no other scheme, and a quote or space would break
    # the files they are written into.
    url_pattern=$'^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[^][:space:]"\'\\\\<>?#]*)?$'
    [[ $release_url =~ $url_pattern ]] ||
        fail "MORVELLA_RELEASE_URL must be the https:// address of the folder the zip is published in, without query or fragment (got '$release_url')"
    release_url=${release_url%/}
fi
timestamp=${MORVELLA_SIGN_TIMESTAMP-}
if [ -n "$pkcs12" ]; then
    [ -f "$pkcs12" ] && [ -r "$pkcs12" ] || fail "MORVELLA_SIGN_PKCS12 names no readable file: '$pkcs12'"
elif [ -n "$password" ] || [ -n "$timestamp" ]; then
    fail "MORVELLA_SIGN_PASSWORD or MORVELLA_SIGN_TIMESTAMP is set, but MORVELLA_SIGN_PKCS12 names no certificate to sign with"
fi

. scripts/packages.sh
install_missing $PACKAGES_RELEASE

if [ -z "$build_dir" ]; then
    cmake --preset win64 >/dev/null
    cmake --build --preset win64 --target Morvella
    build_dir=build/win64
fi
exe=$build_dir/app/Morvella.exe
[ -f "$exe" ] || fail "no Morvella.exe in '$build_dir/app'"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/zip"

if [ -n "$pkcs12" ]; then
    signing=(osslsigncode sign -pkcs12 "$pkcs12" -h sha256 -n Morvella)
    if [ -n "$password" ]; then signing+=(-readpass /dev/fd/3); fi
    if [ -n "$timestamp" ]; then signing+=(-ts "$timestamp"); fi
    # osslsigncode writes a new file; on any failure it stays in the stage.
    if ! "${signing[@]}" -in "$exe" -out "$stage/zip/Morvella.exe" 3< <(printf '%s' "$password") \
        >"$stage/sign.log" 2>&1; then
        cat "$stage/sign.log" >&2
        case $(cat "$stage/sign.log") in
            *"Wrong password?"*) why="MORVELLA_SIGN_PASSWORD is not the password of '$pkcs12'" ;;
            *PKCS#12*) why="'$pkcs12' cannot be read as a PKCS#12 file" ;;
            *"timestamping failed"*) why="the time-stamp server '$timestamp' gave no time stamp" ;;
            *) why="osslsigncode failed, as it says above" ;;
        esac
        fail "cannot sign Morvella.exe: $why; nothing was made"
    fi
    chmod --reference="$exe" "$stage/zip/Morvella.exe"
else
    echo "Not signed: MORVELLA_SIGN_PKCS12 is not set, so the zip holds the unsigned Morvella.exe."
    cp "$exe" "$stage/zip/"
fi

# What a Windows user opens from the zip: README's part for users (up to the
# commands for developers) without the picture, which a text editor cannot
# show, and the licence; as text files with CRLF line ends that Notepad of
# every Windows from 7 on shows as they are, the README marked as UTF-8.
awk '
    NR == 1 { printf "\357\273\277" }
    /^## Commands/ { exit }
    /^!\[/ { next }
    /^$/ { blanks++; next }
    /^Version [0-9.]+ \(/ { sub(/ \(.*/, ".") }
    { if (blanks && printed) printf "\r\n"; blanks = 0; printed = 1; printf "%s\r\n", $0 }
' README.md >"$stage/zip/README.txt"
sed 's/$/\r/' LICENSE >"$stage/zip/LICENSE.txt"
touch -d "@$(git log -1 --format=%ct)" "$stage/zip"/*

mkdir -p "$dist"
(cd "$stage/zip" && TZ=UTC zip -X -q -D "$stage/$name.zip" Morvella.exe README.txt LICENSE.txt)
(cd "$stage" && sha256sum "$name.zip" >"$name.zip.sha256")
hash=$(cut -d' ' -f1 "$stage/$name.zip.sha256")

if [ -n "$release_url" ]; then
    # winget's multi-file manifest (what its community repository takes) and a
    # Scoop bucket's app manifest, both for the command morvella. winget is
    # held to the user's scope: a machine-wide portable goes under Program
    # Files, where the picker cannot write its files beside itself.
    id=Morvella.Morvella
    summary="A tiny date picker for scripts: pick a day, get it in a file"
    url="$release_url/$name.zip"
    mkdir "$stage/winget" "$stage/scoop"
    cat >"$stage/winget/$id.yaml" <<EOF
# yaml-language-server: \$schema=https://aka.ms/winget-manifest.version.1.10.0.schema.json
PackageIdentifier: $id
PackageVersion: '$version'
DefaultLocale: en-US
ManifestType: version
ManifestVersion: 1.10.0
EOF
    cat >"$stage/winget/$id.installer.yaml" <<EOF
# yaml-language-server: \$schema=https://aka.ms/winget-manifest.installer.1.10.0.schema.json
PackageIdentifier: $id
PackageVersion: '$version'
MinimumOSVersion: 6.1.7601
InstallerType: zip
Scope: user
NestedInstallerType: portable
NestedInstallerFiles:
- RelativeFilePath: Morvella.exe
  PortableCommandAlias: morvella
Installers:
- Architecture: x64
  InstallerUrl: '$url'
  InstallerSha256: '${hash^^}'
ManifestType: installer
ManifestVersion: 1.10.0
EOF
    cat >"$stage/winget/$id.locale.en-US.yaml" <<EOF
# yaml-language-server: \$schema=https://aka.ms/winget-manifest.defaultLocale.1.10.0.schema.json
PackageIdentifier: $id
PackageVersion: '$version'
PackageLocale: en-US
Publisher: The Morvella developers
PackageName: Morvella
PackageUrl: '$release_url/'
License: MIT
ShortDescription: '$summary'
ManifestType: defaultLocale
ManifestVersion: 1.10.0
EOF
    cat >"$stage/scoop/morvella.json" <<EOF
{
    "version": "$version",
    "description": "$summary",
    "homepage": "$release_url/",
    "license": "MIT",
    "architecture": {
        "64bit": {
            "url": "$url",
            "hash": "$hash"
        }
    },
    "bin": [["Morvella.exe", "morvella"]]
}
EOF
fi

# Into place last, the zip after everything it is described by.
for made in winget scoop "$name.zip.sha256"; do
    if [ -e "$stage/$made" ]; then mv "$stage/$made" "$dist/"; fi
done
mv "$stage/$name.zip" "$dist/"
cat "$dist/$name.zip.sha256"

#!/bin/bash
# scripts/release.sh on an exe built already (BUILD_DIR/app/Morvella.exe):
# the zip a Windows user opens, one signed with a throwaway certificate
# authority's code-signing certificate, the package manifests against the
# schemas in SCHEMAS, and the bad input that must leave nothing behind.
#
#   release-test.sh BUILD_DIR SCHEMAS
set -uo pipefail
build=$(realpath "$1")
schemas=$(realpath -m "$2")
[ -f "$build/app/Morvella.exe" ] || { echo "release: no Morvella.exe built in $1"; exit 1; }
[ -d "$schemas/winget-1.10.0" ] && [ -d "$schemas/scoop" ] || { echo "release: no schemas in $2"; exit 1; }
# Debian's python, whose packages hold the schema validator and the YAML
# parser (a python found first on PATH may have neither).
python=/usr/bin/python3
here=$(cd "$(dirname "$0")" && pwd)
release=$here/../../scripts/release.sh
exe=$build/app/Morvella.exe
version=$(sed -n 's/^project(Morvella VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
name=Morvella-$version-win64
url=https://downloads.example.org/morvella/$version/

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# release.sh stages in TMPDIR: whatever it leaves there is left on a failure too.
mkdir "$work/tmp"
export TMPDIR=$work/tmp
unset MORVELLA_SIGN_PKCS12 MORVELLA_SIGN_PASSWORD MORVELLA_SIGN_TIMESTAMP MORVELLA_RELEASE_URL

passed=0 failed=0
expect() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}
absent() {
    local path
    for path; do [ ! -e "$path" ] || return 1; done
}
no_crlf_missing() { ! LC_ALL=C grep -q $'[^\r]$\|^$' "$1"; }
nothing_left() {
    local dist=$1
    [ -z "$(ls -A "$TMPDIR")" ] && [ -z "$(find "$dist" -name '*.exe')" ] &&
        absent "$dist/$name.zip" "$dist/$name.zip.sha256" "$dist/winget" "$dist/scoop"
}
unzipped() {
    rm -rf "$work/unzipped"
    mkdir "$work/unzipped"
    (cd "$work/unzipped" && unzip -q "$1")
}

# The unsigned release with its manifests.
plain=$work/plain
MORVELLA_RELEASE_URL=$url "$release" --build-dir "$build" --dist "$plain" >"$work/out" 2>&1
expect "the unsigned release is made" [ $? -eq 0 ]
expect "an unsigned release says so in one line" [ "$(grep -c 'Not signed' "$work/out")" -eq 1 ]
expect "the checksum file covers the zip" sh -c "cd '$plain' && sha256sum --quiet -c '$name.zip.sha256'"
expect "the zip holds the exe, README.txt and LICENSE.txt" \
    [ "$(unzip -Z1 "$plain/$name.zip" | tr '\n' ' ')" = "Morvella.exe README.txt LICENSE.txt " ]
unzipped "$plain/$name.zip"
z=$work/unzipped
expect "the unsigned zip holds the reproducible exe" cmp -s "$z/Morvella.exe" "$exe"
expect "every line of README.txt ends with CRLF" no_crlf_missing "$z/README.txt"
expect "README.txt is marked as UTF-8" [ "$(head -c3 "$z/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ]
expect "README.txt names the version" grep -q "^Version $version\.$(printf '\r')\$" "$z/README.txt"
expect "README.txt keeps the users' part" grep -q "Run only when user is logged on" "$z/README.txt"
expect "README.txt keeps the keys" grep -q "^## Keys and mouse" "$z/README.txt"
expect "README.txt shows no picture the zip lacks" bash -c "! grep -q 'docs/\|\.png' '$z/README.txt'"
expect "README.txt leaves out the developers' part" bash -c "! grep -q 'scripts/\|CMake\|Developer notes' '$z/README.txt'"
expect "every line of LICENSE.txt ends with CRLF" no_crlf_missing "$z/LICENSE.txt"
expect "LICENSE.txt is LICENSE" cmp -s <(tr -d '\r' <"$z/LICENSE.txt") "$here/../../LICENSE"
expect "the manifests validate and carry the zip's hash" "$python" "$here/check_manifests.py" "$plain" "$schemas" "$url"

again=$work/again
"$release" --build-dir "$build" --dist "$again" >/dev/null 2>&1
expect "the unsigned zip is reproducible" cmp -s "$plain/$name.zip" "$again/$name.zip"
expect "no manifest without a release URL" absent "$again/winget" "$again/scoop"

# A throwaway certificate authority and its code-signing certificate, in a
# PKCS#12 file with a password.
pki=$work/pki
mkdir "$pki"
cat >"$pki/ext.cnf" <<'EOF'
[ca]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[signer]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
password="throwaway pass-$RANDOM"
make_ca() {
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$pki/$1.key" -out "$pki/$1.pem" -days 2 \
        -subj "/CN=Morvella test authority $1" -config "$pki/ext.cnf" -extensions ca 2>/dev/null
}
make_ca authority && make_ca stranger &&
    openssl req -newkey rsa:2048 -nodes -keyout "$pki/signer.key" -out "$pki/signer.csr" \
        -subj "/CN=Morvella test signer" 2>/dev/null &&
    openssl x509 -req -in "$pki/signer.csr" -CA "$pki/authority.pem" -CAkey "$pki/authority.key" -CAcreateserial \
        -days 2 -extfile "$pki/ext.cnf" -extensions signer -out "$pki/signer.pem" 2>/dev/null &&
    openssl pkcs12 -export -inkey "$pki/signer.key" -in "$pki/signer.pem" -certfile "$pki/authority.pem" \
        -out "$pki/signer.p12" -passout fd:3 3< <(printf '%s' "$password")
expect "the throwaway certificates are made" [ $? -eq 0 ]

# osslsigncode as release.sh calls it, recording what any process of the
# machine could read of it: its command line and environment.
mkdir "$work/bin"
cat >"$work/bin/osslsigncode" <<EOF
#!/bin/bash
{ printf '%s\n' "\$@"; env; } >>"$work/osslsigncode-seen"
exec "$(command -v osslsigncode)" "\$@"
EOF
chmod +x "$work/bin/osslsigncode"

signed=$work/signed
PATH=$work/bin:$PATH MORVELLA_SIGN_PKCS12=$pki/signer.p12 MORVELLA_SIGN_PASSWORD=$password MORVELLA_RELEASE_URL=$url \
    "$release" --build-dir "$build" --dist "$signed" >"$work/out" 2>&1
expect "the signed release is made" [ $? -eq 0 ] || cat "$work/out"
expect "a signed release does not say it is unsigned" bash -c "! grep -q 'Not signed' '$work/out'"
expect "the password is on no command line or environment" bash -c "! grep -qF -- '$password' '$work/osslsigncode-seen'"
unzipped "$signed/$name.zip"
expect "the exe in the zip verifies against the authority" \
    osslsigncode verify -CAfile "$pki/authority.pem" -in "$z/Morvella.exe" >"$work/verify" 2>&1
expect "its signature digest is SHA-256" grep -q "Message digest algorithm *: SHA256" "$work/verify"
expect "it does not verify against another authority" \
    bash -c "! osslsigncode verify -CAfile '$pki/stranger.pem' -in '$z/Morvella.exe' >/dev/null 2>&1"
osslsigncode remove-signature -in "$z/Morvella.exe" -out "$work/unsigned.exe" >/dev/null 2>&1
expect "without its signature it is the reproducible exe" cmp -s "$work/unsigned.exe" "$exe"
expect "the signed zip's checksum file covers it" sh -c "cd '$signed' && sha256sum --quiet -c '$name.zip.sha256'"
expect "the signed zip's manifests validate and carry its hash" \
    "$python" "$here/check_manifests.py" "$signed" "$schemas" "$url"

# Bad input, each over the signed release's outputs: a failure must not leave
# the last release's files looking like its own.
printf 'not a PKCS#12 file\n' >"$pki/junk.p12"
while IFS='|' read -r what pkcs12 pass timestamp why; do
    cp -r "$signed" "$work/failing"
    MORVELLA_SIGN_PKCS12=$pkcs12 MORVELLA_SIGN_PASSWORD=$pass MORVELLA_SIGN_TIMESTAMP=$timestamp MORVELLA_RELEASE_URL=$url \
        "$release" --build-dir "$build" --dist "$work/failing" >"$work/out" 2>&1
    expect "$what: refused" [ $? -ne 0 ]
    expect "$what: says why" grep -qF "release.sh: $why" "$work/out"
    expect "$what: leaves no zip, exe or manifest" nothing_left "$work/failing"
    rm -rf "$work/failing" "${TMPDIR:?}"/*
done <<EOF
a wrong password|$pki/signer.p12|not $password||cannot sign Morvella.exe: MORVELLA_SIGN_PASSWORD is not the password of '$pki/signer.p12'
no password for a protected file|$pki/signer.p12|||cannot sign Morvella.exe: MORVELLA_SIGN_PASSWORD is not the password
a file that is not PKCS#12|$pki/junk.p12|$password||cannot sign Morvella.exe: '$pki/junk.p12' cannot be read as a PKCS#12 file
a PKCS#12 file that is not there|$pki/missing.p12|$password||MORVELLA_SIGN_PKCS12 names no readable file: '$pki/missing.p12'
a time-stamp server that does not answer|$pki/signer.p12|$password|http://127.0.0.1:9|cannot sign Morvella.exe: the time-stamp server 'http://127.0.0.1:9' gave no time stamp
EOF

# A URL a package manager would not take is refused before anything is built
# or installed: none of the tools the release uses is started.
for tool in cmake zip osslsigncode apt-get sudo dpkg-query; do
    printf '#!/bin/sh\necho %s >>"%s"\nexit 1\n' "$tool" "$work/started" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
for bad in http://downloads.example.org/morvella/ "https://downloads.example.org/my releases/" ftp://example.org/ \
    "downloads.example.org/morvella" "https://downloads.example.org/get?file="; do
    cp -r "$signed" "$work/failing"
    PATH=$work/bin:$PATH MORVELLA_RELEASE_URL=$bad "$release" --dist "$work/failing" >"$work/out" 2>&1
    expect "'$bad': refused" [ $? -ne 0 ]
    expect "'$bad': says why" grep -q "^release.sh: MORVELLA_RELEASE_URL must be" "$work/out"
    expect "'$bad': nothing is built, installed or made" absent "$work/started"
    expect "'$bad': leaves no zip, exe or manifest" nothing_left "$work/failing"
    rm -rf "$work/failing"
done

echo "release: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

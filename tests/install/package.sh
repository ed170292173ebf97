#!/usr/bin/env bash
# The Debian package: built by cpack from the build tree, it passes lintian without an error or
# a warning, carries the manual page, the changelog and the copyright file, and depends on what
# the program loads at run time besides the libraries it links.
#
#   package.sh BUILD_DIR WORKDIR VERSION
set -uo pipefail
build=$1 work=$2 version=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$work"/pennolo_"$version"-*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package pennolo_$version-*.deb in $work"

contents=$(dpkg-deb --contents "$deb")
for file in ./usr/share/man/man1/pennolo.1.gz ./usr/share/doc/pennolo/changelog.Debian.gz \
    ./usr/share/doc/pennolo/copyright ./usr/bin/pennolo; do
    grep -q " $file\( \|\$\)" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6sql6-sqlite libqt6svg6 libqt6widgets6 fonts-liberation2; do
    grep -qE "(^|, )$needed( |,|\$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

lintian --fail-on error,warning --display-level '>=warning' "$deb"
status=$?
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "$deb")"
echo "$(basename "$deb") passes lintian"

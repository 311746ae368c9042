#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: scripts/package-test.sh BUILD_DIR
# Builds the Debian package from a finished build (as `make package` does) and holds it to
# lintian: any error or warning fails. Slow, so `make test` runs it only with KW_PACKAGE_TEST=1.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Keywright VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/keywright_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }

fields=$(dpkg-deb -f "$deb" Package Version Section Depends Recommends Installed-Size)
echo "$fields"
grep -q '^Section: utils$' <<<"$fields" || { echo "FAIL: section is not utils" >&2; exit 1; }
grep -q '^Depends: .*libqt6widgets6' <<<"$fields" || { echo "FAIL: Qt Widgets not among the dependencies" >&2; exit 1; }
grep -q '^Recommends: .*qt6-wayland' <<<"$fields" || { echo "FAIL: Qt's Wayland platform not recommended" >&2; exit 1; }
grep -q '^Recommends: .*qt6-translations-l10n' <<<"$fields" || { echo "FAIL: Qt's translations not recommended" >&2; exit 1; }
for list in diceware wfrench; do
  grep -q "^Recommends: .*\b$list\b" <<<"$fields" || { echo "FAIL: the word lists of $list not recommended" >&2; exit 1; }
done
listing=$(dpkg-deb -c "$deb")
for file in ./usr/bin/KeyWr ./usr/share/man/man1/KeyWr.1.gz \
            ./usr/share/man/de/man1/KeyWr.1.gz ./usr/share/man/fr/man1/KeyWr.1.gz \
            "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/keywright/libkeywright-window.so" \
            ./usr/share/applications/example.brindlewick.Keywright.desktop \
            ./usr/share/doc/keywright/copyright; do
  grep -q " $file\$" <<<"$listing" || { echo "FAIL: $file not in the package" >&2; exit 1; }
done

# Infos are shown but pass; errors and warnings fail.
lintian --info --fail-on error,warning "$deb"
echo "PASS: $(basename "$deb") lintian-clean"

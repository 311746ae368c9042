#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: install_layout_test.sh BUILD_DIR SOURCE_DIR APP_ID
# Installs the build into a temporary DESTDIR under /usr and holds the file list against the
# layout a desktop expects; then checks what the files say of each other: the entry starts
# the installed program and names the installed icon, the AppStream file launches the entry,
# every PNG's own size matches its folder, and the manual page renders without warnings.
set -euo pipefail
build=$1 source=$2 id=$3
tmp=$(mktemp -d /tmp/keywright-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" \
  || { cat "$tmp/install.log"; fail "cmake --install failed"; }
root="$tmp/root/usr"

# The sizes the art script renders are the sizes installed.
sizes=$(sed -n 's/^icon_sizes=(\(.*\))$/\1/p' "$source/res/art/make-art.sh")
[ -n "$sizes" ] || fail "no icon_sizes in make-art.sh"
{
  echo bin/KeyWr
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo share/man/man1/KeyWr.1.gz
  echo share/doc/keywright/changelog.gz
  echo share/doc/keywright/copyright
} | sort >"$tmp/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$tmp/actual"
diff -u "$tmp/expected" "$tmp/actual" || fail "installed files differ from the layout"
[ -z "$(cd "$tmp/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"

[ -x "$root/bin/KeyWr" ] || fail "KeyWr is not executable"
entry="$root/share/applications/$id.desktop"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec | cut -d' ' -f1)" = KeyWr ] || fail "Exec does not start KeyWr: $(key Exec)"
[ "$(key Icon)" = "$id" ] || fail "Icon is not the installed icon name: $(key Icon)"
[ "$(key GenericName)" = "Password Generator" ] || fail "GenericName: $(key GenericName)"
[ "$(key Categories)" = "Utility;Security;Qt;" ] || fail "Categories: $(key Categories)"
meta="$root/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$meta" || fail "AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" \
  || fail "AppStream file does not launch $id.desktop"
grep -q '<binary>KeyWr</binary>' "$meta" || fail "AppStream file does not provide KeyWr"
grep -q '<release version="2.1"' "$meta" || fail "AppStream file lacks release 2.1"

# Width and height from the PNG header (bytes 16 to 23, big-endian).
for s in $sizes; do
  png="$root/share/icons/hicolor/${s}x${s}/apps/$id.png"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                  awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "${s}x${s} icon is ${w}x${h}"
done

man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/KeyWr.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "manual page warnings: $man_warnings"
gzip -t "$root/share/doc/keywright/changelog.gz" || fail "changelog.gz is damaged"
echo "PASS: $(wc -l <"$tmp/actual") files"

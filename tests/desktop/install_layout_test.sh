#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: install_layout_test.sh BUILD_DIR SOURCE_DIR APP_ID PRIVATE_LIBDIR
# Installs the build into a temporary DESTDIR under /usr and holds the file list against the
# layout a desktop expects; then checks what the files say of each other: the entry starts
# the installed program and names the installed icon, the AppStream file launches the entry,
# every PNG's own size matches its folder, and the manual pages render without warnings. The
# installed program works on the command line without Qt's GUI libraries and opens the window
# from its private library.
set -euo pipefail
build=$1 source=$2 id=$3 libdir=$4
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
  echo "$libdir/libkeywright-window.so"
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo share/man/man1/KeyWr.1.gz
  echo share/man/de/man1/KeyWr.1.gz
  echo share/man/fr/man1/KeyWr.1.gz
  echo share/doc/keywright/changelog.gz
  echo share/doc/keywright/copyright
  for f in password-rules.json password-rules-schema.json LICENSE.md README.md; do
    echo "share/keywright/site-rules/$f"
  done
} | sort >"$tmp/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$tmp/actual"
diff -u "$tmp/expected" "$tmp/actual" || fail "installed files differ from the layout"
[ -z "$(cd "$tmp/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"

[ -x "$root/bin/KeyWr" ] || fail "KeyWr is not executable"
entry="$root/share/applications/$id.desktop"
key() { sed -n "/^\[Desktop Entry\]/,/^\[Desktop Action/ s/^$1=//p" "$entry"; }
[ "$(key Exec | cut -d' ' -f1)" = KeyWr ] || fail "Exec does not start KeyWr: $(key Exec)"
grep -qx 'Exec=KeyWr --site-window' "$entry" || fail "no desktop action opens the site window"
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

# Each manual page, the translations too, renders cleanly and has the NAME line that whatis
# and apropos read (man-db knows the German and French headings of that section).
for page in man1 de/man1 fr/man1; do
  page="$root/share/man/$page/KeyWr.1.gz"
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "manual page warnings in $page: $man_warnings"
  whatis=$(lexgrog "$page" 2>&1) || fail "no NAME line man-db can read in $page: $whatis"
  grep -q '"KeyWr - ' <<<"$whatis" || fail "NAME line of $page: $whatis"
done
gzip -t "$root/share/doc/keywright/changelog.gz" || fail "changelog.gz is damaged"

# The command line: neither the program file nor a run with arguments brings in Qt Gui or
# Widgets (nor what they pull in: X, Wayland, OpenGL, fonts).
gui='libQt6(Gui|Widgets|DBus|XcbQpa)|libX|libxcb|libwayland|libGL|libEGL|libfontconfig|libfreetype'
needed=$(readelf -d "$root/bin/KeyWr" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -q '^libQt6Core' <<<"$needed" || fail "KeyWr does not link Qt Core: $needed"
! grep -Eq "$gui" <<<"$needed" || fail "KeyWr links GUI libraries: $(grep -E "$gui" <<<"$needed")"
export XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$XDG_CONFIG_HOME"
LD_DEBUG=libs "$root/bin/KeyWr" --generate 1 --length 8 >"$tmp/password" 2>"$tmp/cli-libs" \
  || fail "KeyWr --generate failed: $(grep -v '^ *[0-9]*:' "$tmp/cli-libs")"
[ "$(wc -c <"$tmp/password")" = 9 ] || fail "KeyWr --generate printed: $(cat "$tmp/password")"
loaded=$(sed -n 's/.*calling init: //p' "$tmp/cli-libs")
grep -q 'libQt6Core' <<<"$loaded" || fail "no library list from LD_DEBUG: $loaded"
! grep -Eq "$gui" <<<"$loaded" || fail "the command line loaded: $(grep -E "$gui" <<<"$loaded")"

# The translations are built into the program, so nothing is installed for them, and the
# installed program speaks German and French all the same (Qt's part from Qt's translations).
for lang in "de_DE.UTF-8:Aufruf: KeyWr" "fr_FR.UTF-8:Utilisation : KeyWr"; do
  usage=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${lang%%:*}" "$root/bin/KeyWr" --help \
    | head -n1)
  [ "${usage#"${lang#*:}"}" != "$usage" ] || fail "KeyWr --help under ${lang%%:*} begins: $usage"
done

# The window: started from the installed private library, closed by SIGTERM as by its close
# box, so that it stores the options.
LD_DEBUG=libs QT_QPA_PLATFORM=offscreen "$root/bin/KeyWr" 2>"$tmp/window-libs" &
window=$!
for _ in $(seq 100); do
  grep -q "calling init: $root/$libdir/libkeywright-window.so" "$tmp/window-libs" && break
  sleep 0.1
done
grep -q "calling init: $root/$libdir/libkeywright-window.so" "$tmp/window-libs" \
  || { kill "$window"; fail "the window's library was not loaded from $libdir"; }
sleep 1
kill -TERM "$window"
status=0
wait "$window" || status=$?
[ "$status" = 0 ] || fail "the window ended with $status: $(grep -v '^ *[0-9]*:' "$tmp/window-libs")"
[ -s "$XDG_CONFIG_HOME/Brindlewick/KeyWr.ini" ] || fail "the window stored no options"
echo "PASS: $(wc -l <"$tmp/actual") files"

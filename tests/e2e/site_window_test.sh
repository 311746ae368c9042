#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window for a site's rules, driven as a user drives it under X11 (Xvfb with openbox): opened
# from the main window's own menu, a known site's subdomain typed, Generate from the keyboard,
# Copy read back from the clipboard and seen cleared after the delay typed, and the options
# stored in a group of their own, the main window's untouched. Screenshots are kept with
# E2E_SHOTS=DIR.
# Usage: site_window_test.sh KEYWR DPI
KEYWR=$(realpath "$1")
DPI=${2:-96}
source "$(dirname "$0")/lib.sh"
TITLE="Passwords for a site"
shot() { [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && import -window "$1" "$E2E_SHOTS/site_window_${DPI}_$2.png" || true; }
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

start_x "$DPI"
start_app
# The window menu from a right click on the free area beside the banner.
geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
xdotool mousemove --window "$WINDOW" $(( width - 20 )) $(( height * 30 / 247 )) click 3
sleep 0.5
key p
wait_window "$TITLE"
SITE_WINDOW=$FOUND
sleep 0.5

# The site field has the focus: a subdomain of a known site finds its rules.
type_text "login.act.org"
key alt+a ctrl+a
type_text "2"
shot "$SITE_WINDOW" typed
key Return
sleep 0.5
shot "$SITE_WINDOW" generated
key alt+c
sleep 0.3
copied=$(clipboard)
# act.org: 8 to 64 characters, a lower and an upper case letter, a digit and one of !#$%&*@^;
# no length given, 20.
[ "${#copied}" = 20 ] || fail "the copy is not one password of 20 characters: '$copied'"
for class in '[a-z]' '[A-Z]' '[0-9]' '[!#$%&*@^]'; do
  grep -q -- "$class" <<<"$copied" || fail "the copy '$copied' lacks $class"
done
! grep -q '[^a-zA-Z0-9!#$%&*@^]' <<<"$copied" || fail "the copy '$copied' holds a character the rules do not allow"
xclip -selection clipboard -o -t TARGETS | grep -qx 'x-kde-passwordManagerHint' ||
  fail "the copy lacks the clipboard managers' secret hint"
for _ in $(seq 40); do [ -z "$(clipboard)" ] && break; sleep 0.1; done
[ -z "$(clipboard)" ] || fail "the clipboard still holds the password after 2 seconds"
shot "$SITE_WINDOW" cleared

# A second copy, and the window closed with Escape before the delay: the clipboard is cleared.
key alt+a ctrl+a
type_text "30"
key alt+c
sleep 0.3
[ "$(clipboard)" = "$copied" ] || fail "the second copy is not the password: '$(clipboard)'"
key Escape
wait_gone "$TITLE"
sleep 0.3
[ -z "$(clipboard)" ] || fail "closing the window left the password on the clipboard"

# The main window stays; closing it stores both groups.
click_close_button
wait_exit
grep -qx 'SiteText=login.act.org' "$SETTINGS_FILE" || fail "the site was not stored: $(cat "$SETTINGS_FILE")"
grep -qx 'ClearSeconds=30' "$SETTINGS_FILE" || fail "the delay was not stored: $(cat "$SETTINGS_FILE")"
[ "$(sed -n '/^\[Generator\]/,/^\[/p' "$SETTINGS_FILE" | grep -c '=')" = 5 ] ||
  fail "the window's group does not hold its 5 values: $(cat "$SETTINGS_FILE")"
[ "$(sed -n '/^\[Settings\]/,/^\[/p' "$SETTINGS_FILE" | grep -c '=')" = 13 ] ||
  fail "the main window's group does not hold its 13 values: $(cat "$SETTINGS_FILE")"
echo "PASS"

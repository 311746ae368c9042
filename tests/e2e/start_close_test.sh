#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a real X server: it opens, closes through the Close button and through
# the window manager, stores its 13 settings, and a second start shows what was stored.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# First run: the defaults, changed through the keyboard, closed with the Close button.
start_app
[ "$(xdotool getwindowname "$WINDOW")" = "Keywright" ] || fail "wrong title"
key alt+n                       # tick Numerals
key alt+u                       # tick Upper case
key Tab Tab Tab Tab             # Upper case -> ... -> Length box
key ctrl+a
type_text 12
click_close_button
wait_exit
[ -f "$SETTINGS_FILE" ] || fail "no settings file at $SETTINGS_FILE"
count=$(grep -cE '^(UpperCaseChecked|LowerCaseChecked|NumeralsChecked|DubiousChecked|LengthValue|SpecialChecked|OtherChecked|PrononceChecked|PrononceValue|OtherStringsValue|ShowPassword|BannerClicked|PasswordsQuantity)=' "$SETTINGS_FILE")
[ "$count" = 13 ] || fail "expected 13 values, found $count: $(cat "$SETTINGS_FILE")"
grep -q '^\[Settings\]' "$SETTINGS_FILE" || fail "no [Settings] group"
[ "$(setting NumeralsChecked)" = 1 ] || fail "NumeralsChecked not stored"
[ "$(setting UpperCaseChecked)" = 1 ] || fail "UpperCaseChecked not stored"
[ "$(setting LengthValue)" = 12 ] || fail "LengthValue not stored: $(setting LengthValue)"
[ "$(setting PasswordsQuantity)" = 6 ] || fail "PasswordsQuantity changed"

# Second run, closed through the window manager (its Alt+F4): closing stores what the controls
# show, so the untouched values survive only if the second start showed them.
start_app
key alt+n                       # untick Numerals, so this close must store a change
xdotool key --clearmodifiers alt+F4
wait_exit
[ "$(setting NumeralsChecked)" = 0 ] || fail "close through the window manager did not store"
[ "$(setting UpperCaseChecked)" = 1 ] || fail "UpperCaseChecked lost on the second start"
[ "$(setting LengthValue)" = 12 ] || fail "LengthValue lost on the second start"

# Qt's own window options open the window, not the command line; -display names the server
# with DISPLAY unset.
start_app -style fusion
xdotool key --clearmodifiers alt+F4
wait_exit
start_app -platform xcb -reverse
xdotool key --clearmodifiers alt+F4
wait_exit
APP_ENV="-u DISPLAY" start_app --display "$DISPLAY"
xdotool key --clearmodifiers alt+F4
wait_exit
echo "PASS"

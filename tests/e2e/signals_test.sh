#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The session ends under a running program: SIGTERM, then SIGHUP, to a KeyWr whose options
# were changed through the window close it as its close box does, so the changes are in the
# settings file and the program ends normally. SIGTERM also while a box is open over it, and
# while the list's context menu is open.
# On X11 task bars find the desktop entry by the window's class, which the entry names.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# Sends a signal and waits for the program to end; fails unless it ended normally.
signal_app() {
  local status=0
  kill "-$1" "$APP_PID"
  for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "KeyWr did not end on SIG$1"
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" = 0 ] || fail "KeyWr ended with status $status on SIG$1: $(cat "$E2E_TMP/app.log")"
}

start_app
entry="$(dirname "$0")/../../res/desktop/example.brindlewick.Keywright.desktop"
wm_class=$(xprop -id "$WINDOW" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ -n "$wm_class" ] && [ "$wm_class" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] \
  || fail "window class '$wm_class' is not the desktop entry's StartupWMClass"
key alt+n                       # tick Numerals
key alt+e                       # tick Exclude dubious symbols
signal_app TERM
[ "$(setting NumeralsChecked)" = 1 ] || fail "SIGTERM lost NumeralsChecked"
[ "$(setting DubiousChecked)" = 1 ] || fail "SIGTERM lost DubiousChecked"

# SIGHUP: the options of the last run are shown, changed again, and stored.
start_app
key alt+n                       # untick Numerals
key alt+u                       # tick Upper case
key Tab Tab Tab Tab             # Upper case -> Lower -> Numerals -> Dubious -> Length
key ctrl+a
type_text 17
signal_app HUP
[ "$(setting NumeralsChecked)" = 0 ] || fail "SIGHUP lost NumeralsChecked"
[ "$(setting UpperCaseChecked)" = 1 ] || fail "SIGHUP lost UpperCaseChecked"
[ "$(setting LengthValue)" = 17 ] || fail "SIGHUP lost the typed Length: $(setting LengthValue)"
[ "$(setting DubiousChecked)" = 1 ] || fail "SIGHUP lost DubiousChecked of the first run"

# SIGTERM with the collision warning open over the window: the box is answered, then the
# window closes and stores. Numerals only, length 1, 20 of them: ten digits cannot make 20.
start_app
key alt+e                       # untick Exclude dubious symbols
key alt+u                       # untick Upper case
key alt+n                       # tick Numerals
click_control 11 66 10 10       # untick Lower case (the click gives it the focus)
key Tab Tab Tab                 # Lower -> Numerals -> Dubious -> Length
key ctrl+a
type_text 1
key Tab
key ctrl+a
type_text 20
key Tab
key alt+g
wait_warning_box
signal_app TERM
[ "$(setting LengthValue)" = 1 ] || fail "SIGTERM over a box lost Length: $(setting LengthValue)"
[ "$(setting PasswordsQuantity)" = 20 ] || fail "SIGTERM over a box lost Quantity"
[ "$(setting LowerCaseChecked)" = 0 ] || fail "SIGTERM over a box lost LowerCaseChecked"

# SIGTERM with the list's context menu open: the menu goes with the window, which closes and
# stores as its close box does.
rm "$SETTINGS_FILE"             # the defaults: six passwords of six lower-case letters
start_app
key alt+n                       # tick Numerals
key alt+g
windows_before=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)
click_row 0 3
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)" -gt "$windows_before" ] && break
  sleep 0.1
done
[ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)" -gt "$windows_before" ] \
  || fail "the context menu did not open"
signal_app TERM
[ "$(setting NumeralsChecked)" = 1 ] || fail "SIGTERM over the context menu lost NumeralsChecked"
echo "PASS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main journey on a real Wayland compositor (headless sway) at one output scale: the window
# maps as a native client with the program's app_id; Generate; every row copied and read back
# byte for byte with its clipboard-history hint; the right-click menu's Copy; the test dialog's
# right attempt, placed over its owner; Save through the save dialog to a file of mode 0600 that
# holds the same rows; About from the window menu and its link; the compositor's close stores a
# changed option. Screenshots along the way are kept with E2E_SHOTS=DIR.
# Usage: wayland_journey_test.sh KEYWR SCALE
KEYWR=$(realpath "$1")
SCALE=${2:-1}
source "$(dirname "$0")/wayland_lib.sh"

export QT_QPA_PLATFORMTHEME=generic     # Qt's own save dialog, whatever the desktop
source "$(dirname "$0")/recording_opener.sh"
mkdir -p "$E2E_TMP/work"
cd "$E2E_TMP/work"

start_sway "$SCALE"
start_input
start_app

[ "$(window_field "$APP_ID" Keywright shell)" = xdg_shell ] ||
  fail "the window is not a native Wayland window: $(window_field "$APP_ID" Keywright shell)"
shot "scale${SCALE}_start"

# Reads the clipboard as a clipboard manager does, into FILE; fails unless it holds EXPECTED.
expect_clipboard() {
  local file="$E2E_TMP/$1" expected=$2
  wl-paste --no-newline >"$file" || fail "nothing on the clipboard after $1"
  printf '%s' "$expected" >"$E2E_TMP/expected"
  cmp -s "$file" "$E2E_TMP/expected" ||
    fail "clipboard after $1: $(od -c "$file" | head -5) expected $(od -c "$E2E_TMP/expected" | head -5)"
}
crlf() { local IFS=$'\n'; local joined="$*"; printf '%s' "${joined//$'\n'/$'\r\n'}"; }
# row_point N: the middle of the text of row N of the list (rows 18 pixels high at 96 dpi).
row_point() {
  window_rect Keywright
  echo $(( WIN_X + 40 )) $(( WIN_Y + WIN_H * 147 / 247 + 2 + 9 + 18 * $1 ))
}

# Six passwords of six lower-case letters (the defaults); the first row clicked, all selected
# and copied.
keys -M alt -k g -m alt
# shellcheck disable=SC2046
click_at $(row_point 0)
keys -M ctrl -k a -k c -m ctrl
wl-paste --no-newline >"$E2E_TMP/all" || fail "Ctrl+C placed nothing on the clipboard"
mapfile -t rows < <(tr -d '\r' <"$E2E_TMP/all"; echo)
[ "${#rows[@]}" = 6 ] || fail "select all copied ${#rows[@]} rows: $(od -c "$E2E_TMP/all" | head)"
for row in "${rows[@]}"; do [[ $row =~ ^[a-z]{6}$ ]] || fail "not a password of the defaults: '$row'"; done
expect_clipboard all "$(crlf "${rows[@]}")"
types=$(wl-paste --list-types)
grep -qx 'text/plain;charset=utf-8' <<<"$types" || fail "no UTF-8 text among: $types"
grep -qx 'x-kde-passwordManagerHint' <<<"$types" || fail "no password hint among: $types"
[ "$(wl-paste --no-newline --type x-kde-passwordManagerHint)" = secret ] ||
  fail "the password hint is not 'secret'"
shot "scale${SCALE}_selected"

# The right-click menu on row 4, where the mouse is, after a click on row 2: the right click
# selects row 4, "&Copy" copies it.
# shellcheck disable=SC2046
click_at $(row_point 2)
# shellcheck disable=SC2046
click_at $(row_point 4) right
shot "scale${SCALE}_row_menu"
keys -k c
expect_clipboard menu "${rows[4]}"

# Alt+T tests row 4: the test dialog comes up over the main window; the right attempt is
# "Correct", and No ends the test, handing the focus back to the main window. Three rounds: the
# hand-back once raced the compositor's own.
for round in 1 2 3; do
  keys -M alt -k t -m alt
  wait_window "Test new password"
  wait_focused "Test new password"
  if [ "$round" = 1 ]; then
    window_rect Keywright
    read -r main_x main_y main_w main_h <<<"$WIN_X $WIN_Y $WIN_W $WIN_H"
    window_rect "Test new password"
    centre_x=$(( WIN_X + WIN_W / 2 )) centre_y=$(( WIN_Y + WIN_H / 2 ))
    [ "$centre_x" -gt "$main_x" ] && [ "$centre_x" -lt $(( main_x + main_w )) ] &&
      [ "$centre_y" -gt "$main_y" ] && [ "$centre_y" -lt $(( main_y + main_h )) ] ||
      fail "the test dialog ($WIN_X,$WIN_Y ${WIN_W}x$WIN_H) is not over its owner ($main_x,$main_y ${main_w}x$main_h)"
    shot "scale${SCALE}_test_dialog"
  fi
  type_text "${rows[4]}"
  keys -k Return
  wait_window Correct
  [ "$round" = 1 ] && shot "scale${SCALE}_correct"
  keys -k n
  wait_gone Correct
  wait_gone "Test new password"
  wait_focused Keywright
done

# Save: the Save button shares its mnemonic with "Special symbols", so it is clicked.
click_control 178 129 43 14
wait_window "Save As"
wait_focused "Save As"
shot "scale${SCALE}_save_dialog"
type_text passwords
keys -k Return
wait_gone "Save As"
FILE="$E2E_TMP/work/passwords.txt"
for _ in $(seq 50); do [ -s "$FILE" ] && break; sleep 0.1; done
[ -f "$FILE" ] || fail "passwords.txt was not written: $(ls -la)"
[ "$(stat -c %a "$FILE")" = 600 ] || fail "mode $(stat -c %a "$FILE"), expected 600"
printf '%s\r\n' "${rows[@]}" >"$E2E_TMP/expected_file"
cmp -s "$FILE" "$E2E_TMP/expected_file" || fail "the saved file differs: $(od -c "$FILE" | head -5)"
for _ in $(seq 50); do [ -s "$OPENED" ] && break; sleep 0.1; done
[ "$(cat "$OPENED" 2>/dev/null)" = "$FILE" ] || fail "the opener got: $(cat "$OPENED" 2>/dev/null)"
wait_focused Keywright

# The window menu from a right click on the dialog's free area, beside the banner: the title bar
# belongs to the compositor. "&About Keywright..." opens About; its link goes to the opener.
window_rect Keywright
click_at $(( WIN_X + WIN_W - 20 )) $(( WIN_Y + WIN_H * 30 / 247 )) right
shot "scale${SCALE}_window_menu"
keys -k a
wait_window "About Keywright"
wait_focused "About Keywright"
shot "scale${SCALE}_about"
window_rect "About Keywright"
click_at $(( WIN_X + WIN_W * (2 * 57 + 101) / 470 )) $(( WIN_Y + WIN_H * (2 * 39 + 8) / 110 ))
for _ in $(seq 50); do [ "$(wc -l <"$OPENED")" -ge 2 ] && break; sleep 0.1; done
[ "$(tail -n1 "$OPENED")" = "https://brindlewick.example/keywr.php?source=keywr126" ] ||
  fail "the About link opened: $(cat "$OPENED")"
keys -k Return
wait_gone "About Keywright"
wait_focused Keywright

# The wait cursor shows during a long Generate, though the work holds the event loop: the
# pointer rests on the dialog's free area, beside the banner, which nothing repaints.
click_control 97 105 43 14      # Quantity
keys -M ctrl -k a -m ctrl
type_text 100000
click_control 37 105 25 14      # Length
keys -M ctrl -k a -m ctrl
type_text 99
window_rect Keywright
spot_x=$(( WIN_X + WIN_W - 30 )) spot_y=$(( WIN_Y + WIN_H * 15 / 247 ))
pointer move "$spot_x" "$spot_y"
sleep 0.5
cursor_shot() { grim -c -g "$(( spot_x - 20 )),$(( spot_y - 20 )) 40x40" "$E2E_TMP/$1.png"; }
cursor_shot idle_cursor
wtype -s "$WTYPE_WAIT" -M alt -k g -m alt &
press=$!
busy=0 idle_again=0
for sample in $(seq 600); do
  cursor_shot cursor
  if ! cmp -s "$E2E_TMP/idle_cursor.png" "$E2E_TMP/cursor.png"; then
    [ "$busy" = 1 ] || cp "$E2E_TMP/cursor.png" "$E2E_TMP/shots/scale${SCALE}_busy_cursor.png"
    busy=1
  elif [ "$busy" = 1 ]; then
    idle_again=1        # the press is over
    break
  fi
  kill -0 "$press" 2>/dev/null || [ "$sample" -lt 150 ] || break
done
wait "$press"
[ "$busy" = 1 ] || fail "the pointer kept its idle cursor all through a Generate of 100000 rows"
[ "$idle_again" = 1 ] || fail "the wait cursor stayed after the Generate"

# A changed option, then the compositor's close: the option is stored as by the close box.
keys -M alt -k n -m alt
shot "scale${SCALE}_before_close"
swaymsg -q "[app_id=\"$APP_ID\" title=\"^Keywright\$\"]" kill
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the compositor's close did not end the program"
wait "$APP_PID" || fail "KeyWr ended with $?"
APP_PID=""
[ "$(setting NumeralsChecked)" = 1 ] || fail "Numerals not stored after the compositor's close: $(cat "$SETTINGS_FILE" 2>&1)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The password list on a real desktop: rows selected with the mouse and the keyboard reach the
# real clipboard through Ctrl+C, Ctrl+Insert and the right-click menu, exactly and with CR LF
# between rows only; Alt+T tests the selected password, typed back from the test dialog's own
# box; Clear brings back the hint the empty list showed at start; the wheel brings the ends of
# rows wider than the list into view.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# The list's client area as a picture.
list_shot() {
  import -window "$WINDOW" -crop "$(( WIDTH - 8 ))x$(( HEIGHT - LIST_Y - 8 ))+4+$(( LIST_Y + 4 ))" +repage "$E2E_TMP/$1.png"
}

clipboard() { xclip -selection clipboard -o > "$E2E_TMP/$1"; }
# Fails unless the clipboard file holds exactly the given bytes.
expect_clipboard() {
  local file=$1 expected=$2
  printf '%s' "$expected" > "$E2E_TMP/expected"
  cmp -s "$E2E_TMP/$file" "$E2E_TMP/expected" ||
    fail "clipboard after $file: $(od -c "$E2E_TMP/$file" | head -5) expected $(od -c "$E2E_TMP/expected" | head -5)"
}

start_app
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
LIST_Y=$(( HEIGHT * 147 / 247 ))
list_shot empty_at_start

# Six passwords of six lower-case letters (the defaults).
key alt+g
click_row 0
key ctrl+a
key ctrl+c
clipboard all
mapfile -t rows < <(tr -d '\r' < "$E2E_TMP/all"; echo)
[ "${#rows[@]}" = 6 ] || fail "select all copied ${#rows[@]} rows: $(od -c "$E2E_TMP/all" | head)"
for row in "${rows[@]}"; do [[ $row =~ ^[a-z]{6}$ ]] || fail "not a password of the defaults: '$row'"; done
crlf() { local IFS=$'\n'; local joined="$*"; printf '%s' "${joined//$'\n'/$'\r\n'}"; }
expect_clipboard all "$(crlf "${rows[@]}")"

# The mouse: a click on row 1, Shift+click on row 3.
click_row 1
xdotool keydown shift; click_row 3; xdotool keyup shift
key ctrl+c
clipboard mouse
expect_clipboard mouse "$(crlf "${rows[@]:1:3}")"

# The keyboard: Home, then Shift+Down twice; Ctrl+Insert.
key Home
key shift+Down shift+Down
key ctrl+Insert
clipboard keyboard
expect_clipboard keyboard "$(crlf "${rows[@]:0:3}")"

# Ctrl+C while an edit box has the focus copies nothing, not even the box's own text.
key shift+Tab                   # list -> Close
key alt+o                       # tick Other: the own-symbols box is enabled
xdotool mousemove --window "$WINDOW" $(( WIDTH * 230 / 312 )) $(( HEIGHT * 83 / 247 )) click 1
type_text 'xyz'
key ctrl+a
key ctrl+c
clipboard edit_box
expect_clipboard edit_box "$(crlf "${rows[@]:0:3}")"

# The right-click menu on row 4: the click selects it, "&Copy" copies it.
click_row 4 3
key c
clipboard menu
expect_clipboard menu "${rows[4]}"

# Each copy is marked as a secret, so that clipboard managers keep it out of their history.
targets=$(xclip -selection clipboard -t TARGETS -o)
grep -qx 'x-kde-passwordManagerHint' <<<"$targets" || fail "no password hint among: $targets"
[ "$(xclip -selection clipboard -t x-kde-passwordManagerHint -o)" = secret ] ||
  fail "the password hint is not 'secret'"

# Alt+T tests row 4: the password is read from the dialog's box 1023 and typed back.
key alt+t
wait_window "Test new password"
TEST=$FOUND
key shift+Tab                   # the retype box -> box 1023, its text selected
key ctrl+c
clipboard shown
expect_clipboard shown "${rows[4]}"
key Tab
type_text "${rows[4]}"
key Return
wait_window Correct
key n                           # No: the test dialog ends
wait_gone Correct
wait_gone "Test new password"
xdotool search --onlyvisible --name '^Test new password$' >/dev/null 2>&1 && fail "test dialog $TEST still open"

# Clear: the list shows what it showed at start (given a few moments to repaint).
xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || true
sleep 0.3
key alt+a
for _ in $(seq 20); do
  list_shot empty_after_clear
  diff=$(compare -metric AE "$E2E_TMP/empty_at_start.png" "$E2E_TMP/empty_after_clear.png" null: 2>&1 || true)
  [ "$diff" = 0 ] && break
  sleep 0.25
done
[ "$diff" = 0 ] || fail "the list after Clear differs from the empty list at start in $diff pixels"

# Passwords wider than the list: the rows run past its right edge, and the wheel brings their
# ends into view.
click_control 37 105 25 14      # the Length box
key ctrl+a
type_text 99
key alt+g
# Dark pixels of the rows' text in the last 6 pixels of the list's width (a row's text ends
# about as far as the width of one character before its column's end).
ink_at_right() {
  local w
  w=$(identify -format '%w' "$E2E_TMP/$1.png")
  convert "$E2E_TMP/$1.png" -crop "6x$(( 6 * 18 ))+$(( w - 6 ))+0" -colorspace gray \
    -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
for _ in $(seq 20); do
  list_shot wide_start
  ink=$(ink_at_right wide_start)
  [ "$ink" -gt 0 ] && break
  sleep 0.25
done
[ "$ink" -gt 0 ] || fail "rows of 99 letters do not reach the list's edge"
xdotool mousemove --window "$WINDOW" 200 $(( LIST_Y + 40 ))
for _ in 1 2 3; do xdotool click 5; sleep 0.1; done
for _ in $(seq 20); do
  list_shot wide_end
  ink=$(ink_at_right wide_end)
  [ "$ink" = 0 ] && break
  sleep 0.25
done
[ "$ink" = 0 ] || fail "the wheel did not bring the ends of the rows into view ($ink dark pixels at the edge)"

click_close_button
wait_exit
echo "PASS"

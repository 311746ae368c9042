#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Saving the list through the real save dialog: a name typed without its extension, the file on
# disk with its bytes and mode, the desktop's opener (a recording xdg-open first on PATH) given
# the absolute path, the question before a file is replaced, a cancelled dialog, and the
# clipboard's copy of every row against the file.
# Usage: save_test.sh KEYWR
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# Qt's own save dialog, whatever desktop the machine has, so that xdotool can type into it.
export QT_QPA_PLATFORMTHEME=generic
OPENED="$E2E_TMP/opened.log"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/work"
cat >"$E2E_TMP/bin/xdg-open" <<RECORDER
#!/bin/sh
printf '%s:%s\n' "\$#" "\$*" >>"$OPENED"
RECORDER
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
cd "$E2E_TMP/work"      # the save dialog starts in the program's working folder
FILE="$E2E_TMP/work/passwords.txt"

opened_count() { [ -f "$OPENED" ] && wc -l <"$OPENED" || echo 0; }
wait_opened() {
  for _ in $(seq 50); do [ "$(opened_count)" -ge "$1" ] && return; sleep 0.1; done
  fail "the opener was not called $1 time(s): $(cat "$OPENED" 2>/dev/null)"
}

# Waits until N windows titled "Save As" are shown (the dialog, then its question), and
# activates the newest.
wait_save_windows() {
  local found=""
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null || true)
    [ "$(grep -c . <<<"$found")" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$(grep -c . <<<"$found")" -ge "$1" ] || fail "expected $1 window(s) titled Save As"
  xdotool windowactivate --sync "$(tail -n1 <<<"$found")" >/dev/null 2>&1 || true
  sleep 0.3
}
wait_save_closed() { wait_gone "Save As"; }

# The Save button shares its mnemonic S with "Special symbols", so Alt+S only moves the focus
# between the two, as a dialog does with a shared mnemonic: the button is clicked instead.
press_save() { click_control 178 129 43 14; }

# Every line ROW CR LF, each row six lower-case letters (the default options), all distinct.
check_rows() {
  local rows=$1
  [ "$(stat -c %s "$FILE")" = $((rows * 8)) ] || fail "size $(stat -c %s "$FILE"), expected $((rows * 8))"
  LC_ALL=C grep -qvxE '[a-z]{6}'$'\r' "$FILE" && fail "a line is not six letters and CR LF: $(od -c "$FILE" | head)"
  [ "$(tr -d '\r' <"$FILE" | sort -u | wc -l)" = "$rows" ] || fail "rows repeat or are missing"
}

start_app
key alt+g                       # six passwords of six lower-case letters
press_save
wait_save_windows 1
type_text passwords
key Return
wait_save_closed
wait_opened 1
[ -f "$FILE" ] || fail "passwords.txt was not written: $(ls -la)"
check_rows 6
[ "$(stat -c %a "$FILE")" = 600 ] || fail "mode $(stat -c %a "$FILE"), expected 600"
[ "$(sed -n 1p "$OPENED")" = "1:$FILE" ] || fail "the opener got: $(cat "$OPENED")"

# A second save onto the same name asks first; No leaves the file and the dialog, Yes replaces
# the file, which keeps the mode it had.
chmod 640 "$FILE"
key alt+g                       # six more rows
press_save
wait_save_windows 1
type_text passwords
key Return
wait_save_windows 2
key alt+n
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^Save As$' | wc -l)" = 1 ] || fail "No did not go back to the dialog"
check_rows 6
key Return
wait_save_windows 2
key alt+y
wait_save_closed
wait_opened 2
check_rows 12
[ "$(stat -c %a "$FILE")" = 640 ] || fail "the replaced file's mode changed to $(stat -c %a "$FILE")"
[ "$(sed -n 2p "$OPENED")" = "1:$FILE" ] || fail "the opener got: $(cat "$OPENED")"

# Cancel writes and opens nothing.
before=$(md5sum <"$FILE")
press_save
wait_save_windows 1
key Escape
wait_save_closed
sleep 0.5
[ "$(md5sum <"$FILE")" = "$before" ] || fail "a cancelled save changed the file"
[ "$(opened_count)" = 2 ] || fail "a cancelled save opened something: $(cat "$OPENED")"
[ "$(ls "$E2E_TMP/work")" = passwords.txt ] || fail "a cancelled save left a file: $(ls "$E2E_TMP/work")"
kill -0 "$APP_PID" || fail "the program ended"

# Every row selected and copied: the clipboard holds the file without its last CR LF.
click_control 4 150 30 8        # the first row of the list
key ctrl+a
key alt+c
xclip -o -selection clipboard >"$E2E_TMP/clipboard.txt" 2>/dev/null || fail "the clipboard is empty"
head -c -2 "$FILE" >"$E2E_TMP/expected.txt"
cmp -s "$E2E_TMP/clipboard.txt" "$E2E_TMP/expected.txt" ||
  fail "clipboard and file differ: $(od -c "$E2E_TMP/clipboard.txt" | head -3)"
echo "PASS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A FIFO where the settings file belongs, with nothing writing to it, reads as a damaged file:
# the command line and the window start at once on the default options, never wait on it, and
# leave it a FIFO. Every run is bounded, so a program that waits fails instead of hanging.
KEYWR=$1
source "$(dirname "$0")/lib.sh"

mkdir -p "$(dirname "$SETTINGS_FILE")"
mkfifo "$SETTINGS_FILE"

# The command line: the defaults are six lower-case letters.
rc=0
out=$(timeout 10 "$KEYWR" --generate 3 2>"$E2E_TMP/err") || rc=$?
[ "$rc" != 124 ] || fail "the command line waited on the FIFO"
[ "$rc" = 0 ] || fail "the command line exited $rc: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/err" ] || fail "the command line said: $(cat "$E2E_TMP/err")"
[ "$(grep -cE '^[a-z]{6}$' <<<"$out")" = 3 ] || fail "not three passwords of the defaults: $out"
rc=0
out=$(timeout 10 "$KEYWR" --strength 2>"$E2E_TMP/err") || rc=$?
[ "$rc" = 0 ] || fail "--strength exited $rc: $(cat "$E2E_TMP/err")"
grep -q '^Each password: 28.2 bits' <<<"$out" || fail "--strength not on the defaults: $out"

# The window: it opens, takes a change, and closes when asked, the FIFO left as it was.
start_x
APP_ENV="" start_app
[ "$(timeout 5 xdotool getwindowname "$WINDOW")" = Keywright ] || fail "no window"
key alt+u
click_close_button
wait_exit
[ -p "$SETTINGS_FILE" ] || fail "the FIFO was replaced: $(ls -l "$SETTINGS_FILE")"
[ -z "$(ls "$(dirname "$SETTINGS_FILE")" | grep -v '^KeyWr.ini$')" ] ||
  fail "files left beside it: $(ls -a "$(dirname "$SETTINGS_FILE")")"
echo "PASS"

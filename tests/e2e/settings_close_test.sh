#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options stored when the window closes with Alt+F4 while the settings file is not free:
# locked by another process for 8 seconds, the save waits its turn and stores the change; in a
# folder that takes no file, the user is told which file and why, and OK tries again once the
# folder takes files again. Every wait is bounded.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x
FOLDER=$(dirname "$SETTINGS_FILE")
mkdir -p "$FOLDER"
printf '[Settings]\nUpperCaseChecked=0\nLengthValue=12\n' >"$SETTINGS_FILE"

# Round 1: another process holds the lock for 8 seconds as the window closes.
start_app
key alt+u                                  # tick Upper case
flock "$SETTINGS_FILE.lock" sleep 8 &
HOLDER=$!
for _ in $(seq 50); do flock -n "$SETTINGS_FILE.lock" true 2>/dev/null || break; sleep 0.1; done
key alt+F4
for _ in $(seq 300); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "KeyWr did not exit after the lock was freed"
wait "$APP_PID" || true
wait "$HOLDER" || true
[ "$(setting UpperCaseChecked)" = 1 ] || fail "the change was lost: $(cat "$SETTINGS_FILE")"
[ "$(setting LengthValue)" = 12 ] || fail "LengthValue changed: $(cat "$SETTINGS_FILE")"
[ -z "$(xdotool search --onlyvisible --name '^KeyWr$' 2>/dev/null)" ] || fail "a box was shown"
[ "$(ls -A "$FOLDER")" = KeyWr.ini ] || fail "left beside the file: $(ls -A "$FOLDER")"

# Round 2: the folder takes no file (immutable, which binds root too; else read-only).
deny() { chattr +i "$FOLDER" 2>/dev/null || chmod 555 "$FOLDER"; }
allow() { chattr -i "$FOLDER" 2>/dev/null || true; chmod 755 "$FOLDER"; }
trap 'allow; cleanup' EXIT
start_app
key alt+u                                  # untick Upper case
deny
touch "$FOLDER/probe" 2>/dev/null && { rm -f "$FOLDER/probe"; allow; echo "SKIP: the folder cannot be denied"; exit 0; }
key alt+F4
wait_window KeyWr
BOX=$FOUND
import -window "$BOX" "$E2E_TMP/settings_not_stored.png"
[ "$(setting UpperCaseChecked)" = 1 ] || fail "the file changed while denied"
allow
xdotool windowactivate --sync "$BOX" >/dev/null 2>&1 || true
sleep 0.3
key Return                                 # OK: try again
wait_exit
[ "$(setting UpperCaseChecked)" = 0 ] || fail "OK did not store the change: $(cat "$SETTINGS_FILE")"
echo "PASS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test dialog's boxes on a real desktop. The "Correct" box asks Yes or No and has no other
# answer: Escape and the window manager's close (Alt+F4) leave it and the test dialog open, and
# Yes and No still work after them; Alt+F4 closes the "Invalid password." box, which has OK.
# After each round of Test, the right password and No, the main window is the active one again,
# so that the next Alt+T reaches it.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# Waits for the main window to become the active one; fails naming the one that is.
expect_main_active() {
  local active=""
  for _ in $(seq 30); do
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [ "$active" = "$WINDOW" ] && return
    sleep 0.1
  done
  fail "$1: the active window is '$active' ($(xdotool getwindowname "$active" 2>/dev/null || true)), not the main window $WINDOW"
}

# Fails unless a window of the title is still on screen.
expect_shown() {
  xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || fail "$2: the window titled $1 closed"
}

start_app
key alt+g                       # six passwords of six lower-case letters
click_row 0
key ctrl+c
password=$(xclip -selection clipboard -o)
[[ $password =~ ^[a-z]{6}$ ]] || fail "no password copied from the first row: '$password'"

for round in 1 2 3 4 5; do
  key alt+t
  wait_window "Test new password"
  if [ "$round" = 1 ]; then
    # The window manager's close does reach a box here: it closes one that has OK.
    type_text "$password-"
    key Return
    wait_window "Invalid password."
    key alt+F4
    wait_gone "Invalid password."
    expect_shown "Test new password" "Alt+F4 on the OK box"
    key ctrl+a                  # the wrong attempt, selected again
  fi
  type_text "$password"
  key Return
  wait_window Correct
  if [ "$round" = 1 ]; then
    key Escape
    sleep 0.5
    expect_shown Correct "Escape"
    expect_shown "Test new password" "Escape"
    key alt+F4
    sleep 0.5
    expect_shown Correct "Alt+F4"
    expect_shown "Test new password" "Alt+F4"
    key y                       # Yes: the box goes, the test dialog stays for another attempt
    wait_gone Correct
    expect_shown "Test new password" "Yes"
    type_text "$password"
    key Return
    wait_window Correct
  fi
  key n                         # No: the box and the test dialog end
  wait_gone Correct
  wait_gone "Test new password"
  expect_main_active "round $round"
done

click_close_button
wait_exit
echo "PASS"

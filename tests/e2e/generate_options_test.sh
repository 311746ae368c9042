#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Typing into the Length and Quantity boxes, leaving them, pressing Generate by Alt+G and Enter,
# answering the real collision warning, and the clamped values in the settings file.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# First run: out-of-range values are held in range when the boxes are left.
start_app
key Tab Tab Tab Tab             # Upper case -> Lower -> Numerals -> Dubious -> Length (text selected)
type_text 250
key Tab                         # -> Quantity, text selected
type_text 0
key Tab                         # -> Special symbols
key alt+g
key Return                      # Enter presses the default button, Generate
click_close_button
wait_exit
[ "$(setting LengthValue)" = 99 ] || fail "Length 250 not held at 99: $(setting LengthValue)"
[ "$(setting PasswordsQuantity)" = 1 ] || fail "Quantity 0 not held at 1: $(setting PasswordsQuantity)"

# Second run: numerals only, length 1. Ten digits exist, so a press of 20 ends in the warning,
# and with the run's collisions at 20 the next press warns at once.
start_app
key alt+n                       # tick Numerals (focus moves there)
click_control 11 66 10 10       # untick Lower case at its box (the click gives it the focus)
key Tab Tab Tab                 # Lower -> Numerals -> Dubious -> Length
type_text 1
key Tab
type_text 20
key Tab
key alt+g
wait_warning_box
key Return
wait_box_closed
key alt+g
wait_warning_box
key Return
wait_box_closed
kill -0 "$APP_PID" || fail "the program ended with the warning"
click_close_button
wait_exit
[ "$(setting NumeralsChecked)" = 1 ] || fail "Numerals not stored"
[ "$(setting LowerCaseChecked)" = 0 ] || fail "Lower case not stored"
[ "$(setting LengthValue)" = 1 ] || fail "Length not stored: $(setting LengthValue)"
[ "$(setting PasswordsQuantity)" = 20 ] || fail "Quantity not stored: $(setting PasswordsQuantity)"
echo "PASS"

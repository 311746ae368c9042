#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real mouse click that takes the focus from a box holding no number: "Enter an integer."
# shows once, and the click still does its work: "&Other (your symbols)" is ticked and the
# own-symbols box takes typing; Close still closes, storing the last good quantity.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

start_app
click_control 97 105 43 14      # into the Quantity box
key ctrl+a
type_text abc
click_control 162 66 79 10      # on "Other (your symbols)"
wait_integer_box
key Return
sleep 0.5
[ "$(integer_boxes)" = 0 ] || fail "a second message box followed the click"
type_text 7                     # the focus is back in Quantity, its text selected
click_control 175 77 121 12     # into the own-symbols box, enabled by the click on Other
type_text xyz
click_close_button
wait_exit
[ "$(setting OtherChecked)" = 1 ] || fail "the click on Other was lost: OtherChecked=$(setting OtherChecked)"
[ "$(setting OtherStringsValue)" = xyz ] || fail "the own-symbols box did not take typing: '$(setting OtherStringsValue)'"
[ "$(setting PasswordsQuantity)" = 7 ] || fail "Quantity not stored: $(setting PasswordsQuantity)"

# Close clicked while the box holds letters: one message, then the program ends.
start_app
click_control 97 105 43 14
key ctrl+a
type_text xy
click_close_button
wait_integer_box
key Return
wait_exit
[ "$(setting PasswordsQuantity)" = 7 ] || fail "the last good quantity not stored: $(setting PasswordsQuantity)"
echo "PASS"

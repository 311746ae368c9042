#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real mouse click that takes the focus from a Length or Quantity box holding a number out of
# range: the value is held in range before the click does its work, on Generate as on Close.
# Then the keyboard after "Enter an integer.": what the user types replaces the box's text.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

length_box() { click_control 37 105 25 14; }
quantity_box() { click_control 97 105 43 14; }
generate_button() { click_control 2 129 43 14; }

# type_into CLICK TEXT: clicks a box with the function CLICK, then types TEXT over what it held.
type_into() {
  "$1"
  key ctrl+a
  type_text "$2"
}

# The rows of the list, one a line, copied through the real clipboard.
copied_rows() {
  click_row 0
  key ctrl+a
  key ctrl+c
  xclip -selection clipboard -o | tr -d '\r'
  echo
}

# Quantity 0, then a click on Generate: one password, and 1 stored.
start_app
type_into quantity_box 0
generate_button
mapfile -t rows < <(copied_rows)
[ "${#rows[@]}" = 1 ] || fail "Quantity 0 then Generate made ${#rows[@]} rows, not 1"
[ "$(integer_boxes)" = 0 ] || fail "a message box showed"
click_close_button
wait_exit
[ "$(setting PasswordsQuantity)" = 1 ] || fail "Quantity 0 stored as $(setting PasswordsQuantity)"

# Length 0, then a click on Generate: one-character passwords.
start_app
type_into length_box 0
generate_button
mapfile -t rows < <(copied_rows)
[ "${#rows[@]}" -ge 1 ] || fail "Length 0 then Generate made no row"
for row in "${rows[@]}"; do [[ $row =~ ^[a-z]$ ]] || fail "not a one-character password: '$row'"; done
click_close_button
wait_exit
[ "$(setting LengthValue)" = 1 ] || fail "Length 0 stored as $(setting LengthValue)"

# Out of range, then a click on Close.
close_case() {  # BOX TYPED KEY EXPECTED
  start_app
  type_into "$1" "$2"
  click_close_button
  wait_exit
  [ "$(setting "$3")" = "$4" ] || fail "$3: typed $2, then Close: stored $(setting "$3"), not $4"
}
close_case quantity_box 0 PasswordsQuantity 1
close_case length_box 0 LengthValue 1
close_case quantity_box 100001 PasswordsQuantity 100000

# An empty Length box left by Tab: "Enter an integer.", OK, then 42 typed replaces the text.
start_app
type_into length_box 7
key BackSpace
key Tab
wait_integer_box
key Return
sleep 0.5
type_text 42
key Tab
click_close_button
wait_exit
[ "$(setting LengthValue)" = 42 ] || fail "42 typed after the message stored as $(setting LengthValue)"
echo "PASS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: focus_states_test.sh KEYWR DPI LOCALE. The real window under X11 at DPI dots per inch in
# the locale's language: every control that takes the keyboard focus looks different focused
# and unfocused (by more than a text cursor would); the own-symbols box and the level slider
# look different disabled and enabled; the banner fills its strip in the main and the test
# dialog. Screenshots are kept with E2E_SHOTS=DIR.
KEYWR=$1
DPI=$2
LOCALE=$3
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/focus_lib.sh"
SHOTS="$E2E_TMP/shots"
mkdir -p "$SHOTS"
keep_shots() { if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$SHOTS"/*.png "$E2E_SHOTS"/; fi; }
trap 'keep_shots; cleanup' EXIT

start_x "$DPI"
export LANG=$LOCALE LANGUAGE="" LC_ALL="" LC_MESSAGES=""
start_app
# Nothing under the pointer: no hover look. Clicks rather than mnemonics, which differ between
# the languages.
park_pointer() { xdotool mousemove 1279 1023; sleep 0.3; }
park_pointer

tab() { key Tab; }
# shot NAME: the window's client area into $SHOTS/NAME.png.
shot() { import -window "$WINDOW" "$SHOTS/$1.png"; }

# Disabled against enabled: the defaults leave the box and the slider disabled.
shot disabled
click_control 162 66 10 10  # the check boxes of Other and Pronouncing: a click beside their
click_control 162 93 10 10  # texts would not tick them
park_pointer
shot enabled
for control in "$OTHER_SYMBOLS" "$SLIDER"; do
  differs disabled enabled "$control" 312 247 ||
    fail "control at units $control looks the same disabled and enabled ($DIFFERING pixels differ)"
done
banner_fills disabled 37 247 || fail "the main dialog's banner leaves a band under it: $BANNER_ROW"

# Tab from the Pronouncing box around the whole dialog, one shot per control focused; each
# control's focused shot against the next one, where it has lost the focus.
walk_focus main "${MAIN_CYCLE[@]}"
check_focus_walk main 312 247 "${MAIN_CYCLE[@]}"

# The list with rows: Generate, then the focus on the list and its first row selected.
# shellcheck disable=SC2086  # a rectangle is four words
click_control $GENERATE
park_pointer
shot rows_unfocused
for _ in $(seq "$TABS_TO_LIST"); do key Tab; done
key End Home
shot rows_focused
differs rows_focused rows_unfocused "$LIST" 312 247 || fail "the list with rows shows no focus"

# The test dialog: the retype box has the focus first.
# shellcheck disable=SC2086
click_control $TEST
park_pointer
TEST_WINDOW=""
for _ in $(seq 100); do
  TEST_WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$WINDOW" | head -n1 || true)
  [ -n "$TEST_WINDOW" ] && break
  sleep 0.1
done
[ -n "$TEST_WINDOW" ] || fail "the test dialog did not open"
xdotool windowactivate --sync "$TEST_WINDOW" >/dev/null 2>&1 || true
sleep 0.4
WINDOW_SAVED=$WINDOW
WINDOW=$TEST_WINDOW
walk_focus test "${TEST_CYCLE[@]}"
check_focus_walk test 312 106 "${TEST_CYCLE[@]}"
banner_fills test_0 36 106 || fail "the test dialog's banner leaves a band under it: $BANNER_ROW"
key Escape
WINDOW=$WINDOW_SAVED
sleep 0.3
click_close_button
wait_exit
echo PASS

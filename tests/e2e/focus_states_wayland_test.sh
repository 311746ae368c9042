#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: focus_states_wayland_test.sh KEYWR SCALE LOCALE. The checks of focus_states_test.sh on a
# headless sway at that output scale, in the locale's language: every control that takes the
# keyboard focus looks different focused and unfocused; the own-symbols box and the level slider
# look different disabled and enabled; the banner fills its strip. Screenshots are kept with
# E2E_SHOTS=DIR.
KEYWR=$(realpath "$1")
SCALE=$2
LOCALE=$3
source "$(dirname "$0")/wayland_lib.sh"
source "$(dirname "$0")/focus_lib.sh"
SHOTS="$E2E_TMP/shots"

start_sway "$SCALE"
start_input
export LANG=$LOCALE LANGUAGE="" LC_ALL="" LC_MESSAGES=""
start_app
# Off the window: no hover look. Clicks rather than mnemonics, which differ between the
# languages.
park_pointer() { pointer move $(( ${LAYOUT_SIZE%x*} - 1 )) $(( ${LAYOUT_SIZE#*x} - 1 )); sleep 0.3; }
park_pointer

tab() { keys -k Tab; }
# shot NAME: the focused window's client area into $SHOTS/NAME.png.
SHOT_TITLE=Keywright
shot() {
  window_rect "$SHOT_TITLE"
  grim -g "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" "$SHOTS/$1.png"
}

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

walk_focus main "${MAIN_CYCLE[@]}"
check_focus_walk main 312 247 "${MAIN_CYCLE[@]}"

# shellcheck disable=SC2086  # a rectangle is four words
click_control $GENERATE
park_pointer
shot rows_unfocused
for _ in $(seq "$TABS_TO_LIST"); do tab; done
keys -k End -k Home
shot rows_focused
differs rows_focused rows_unfocused "$LIST" 312 247 || fail "the list with rows shows no focus"

# shellcheck disable=SC2086
click_control $TEST
park_pointer
for _ in $(seq 100); do
  SHOT_TITLE=$(focused_title)
  [ -n "$SHOT_TITLE" ] && [ "$SHOT_TITLE" != Keywright ] && break
  sleep 0.1
done
[ "$SHOT_TITLE" != Keywright ] || fail "the test dialog did not take the focus"
sleep 0.3
walk_focus test "${TEST_CYCLE[@]}"
check_focus_walk test 312 106 "${TEST_CYCLE[@]}"
banner_fills test_0 36 106 || fail "the test dialog's banner leaves a band under it: $BANNER_ROW"
keys -k Escape
wait_focused Keywright
echo PASS

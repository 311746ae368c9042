#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: wayland_session_test.sh KEYWR SCALE LOCALE. The window in the session a user has, on a
# headless sway at that output scale, in the locale's language:
# - started from a console (XDG_SESSION_TYPE=tty, no DISPLAY, only WAYLAND_DISPLAY), it opens as
#   a native Wayland window;
# - it is no wider than the output, and no wider than in English;
# - the hand cursor over the banner stays a hand once the banner's tool tip shows;
# - a save that fails (a symbol beyond Latin-1) shows its box without marking the window urgent.
# Screenshots are kept with E2E_SHOTS=DIR.
KEYWR=$(realpath "$1")
SCALE=$2
LOCALE=$3
source "$(dirname "$0")/wayland_lib.sh"
export QT_QPA_PLATFORMTHEME=generic  # Qt's own save dialog, whatever the desktop
source "$(dirname "$0")/recording_opener.sh"
mkdir -p "$E2E_TMP/work"
cd "$E2E_TMP/work"

start_sway "$SCALE"
start_input
export XDG_SESSION_TYPE=tty LANGUAGE="" LC_ALL="" LC_MESSAGES=""

# The English window's width, then the window in the locale's language, with the own symbols
# holding the euro sign.
LANG=C.UTF-8 start_app
window_rect Keywright
english_width=$WIN_W
swaymsg -q "[app_id=\"$APP_ID\" title=\"^Keywright\$\"]" kill
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID" || fail "KeyWr ended with $?"
APP_PID=""
printf '[Settings]\nOtherChecked=1\nOtherStringsValue=\\x20ac\nLowerCaseChecked=0\nLengthValue=3\nPasswordsQuantity=1\n' \
  >"$SETTINGS_FILE"
LANG=$LOCALE start_app
[ "$(window_field "$APP_ID" Keywright shell)" = xdg_shell ] ||
  fail "started from a console, the window is not a native Wayland window"
window_rect Keywright
read -r layout_w _ <<<"${LAYOUT_SIZE/x/ }"
[ "$WIN_W" -le "$layout_w" ] || fail "the window is $WIN_W wide on an output $layout_w wide"
[ "$WIN_W" -le "$english_width" ] || fail "the window is $WIN_W wide, $english_width in English"
shot "session_${SCALE}_${LOCALE%%.*}"

# The hand over the banner, before its tool tip shows and once it has. A click stops the
# banner's animation first (and opens its page, which the recording opener takes), so that only
# the cursor can change the spot: sway draws the cursor into the output, where grim shoots it.
window_rect Keywright
spot_x=$(( WIN_X + WIN_W / 4 )) spot_y=$(( WIN_Y + WIN_H * 18 / 247 ))
click_at "$spot_x" "$spot_y"
park_x=$(( WIN_X + WIN_W - 20 )) park_y=$(( WIN_Y + WIN_H * 18 / 247 ))  # beside the banner
pointer move "$park_x" "$park_y"
sleep 1
# The cursor's spot, above where the tool tip shows (below the pointer).
spot() { grim -g "$(( spot_x - 12 )),$(( spot_y - 4 )) 24x16" "$E2E_TMP/shots/$1.png"; }
spot no_cursor
pointer move "$spot_x" "$spot_y"
sleep 0.3
spot hand_before_tip
sleep 2.5  # the tool tip shows after about 0.7 s
shot "tip_${SCALE}"
spot hand_with_tip
pointer move "$park_x" "$park_y"
cmp -s "$E2E_TMP/shots/no_cursor.png" "$E2E_TMP/shots/hand_before_tip.png" &&
  fail "no cursor drawn over the banner"
changed=$(compare -metric AE "$E2E_TMP/shots/hand_before_tip.png" "$E2E_TMP/shots/hand_with_tip.png" null: 2>&1 || true)
[ "${changed%% *}" = 0 ] ||
  fail "the cursor over the banner changed once its tool tip showed ($changed pixels); see tip_${SCALE}"

# Generate, then Save: the file cannot hold the euro sign, and the box says so while the main
# window stays as it was, not urgent.
click_control 2 129 43 14     # Generate
click_control 178 129 43 14   # Save
save_title=$(focused_title)
for _ in $(seq 100); do
  save_title=$(focused_title)
  [ -n "$save_title" ] && [ "$save_title" != Keywright ] && break
  sleep 0.1
done
[ "$save_title" != Keywright ] || { shot no_save; fail "no save dialog (focused: $save_title)"; }
type_text passwords
keys -k Return
wait_window KeyWr
wait_focused KeyWr
sleep 1
shot "save_error_${SCALE}_${LOCALE%%.*}"
[ "$(window_field "$APP_ID" Keywright urgent)" = False ] ||
  fail "the box of a failed save marked the main window urgent"
keys -k Return
wait_gone KeyWr
wait_focused Keywright
[ "$(window_field "$APP_ID" Keywright urgent)" = False ] || fail "the main window is urgent"
echo PASS

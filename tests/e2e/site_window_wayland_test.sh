#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window for a site's rules on a headless sway at one output scale, driven as a user drives
# it: opened from the main window's own menu (a right click on its free area), a known site's
# subdomain typed, Generate with Enter, Copy read back with wl-paste and seen cleared after the
# delay typed, and cleared again when the window closes. Screenshots are kept with E2E_SHOTS=DIR.
# Usage: site_window_wayland_test.sh KEYWR SCALE
KEYWR=$(realpath "$1")
SCALE=${2:-1}
source "$(dirname "$0")/wayland_lib.sh"
TITLE="Passwords for a site"
clipboard() { wl-paste --no-newline 2>/dev/null || true; }

start_sway "$SCALE"
start_input
start_app
window_rect Keywright
click_at $(( WIN_X + WIN_W - 20 )) $(( WIN_Y + WIN_H * 30 / 247 )) right
shot "scale${SCALE}_site_menu"
keys -k p
wait_window "$TITLE"
wait_focused "$TITLE"

type_text "login.act.org"
keys -M alt -k a -m alt
keys -M ctrl -k a -m ctrl
type_text "2"
keys -k Return
shot "scale${SCALE}_site_generated"
keys -M alt -k c -m alt
copied=$(clipboard)
[[ $copied =~ ^[a-zA-Z0-9!#$%\&*@^]{20}$ ]] || fail "the copy is not a password of act.org's rules: '$copied'"
for class in '[a-z]' '[A-Z]' '[0-9]' '[!#$%&*@^]'; do
  grep -q -- "$class" <<<"$copied" || fail "the copy '$copied' lacks $class"
done
wl-paste --list-types | grep -qx 'x-kde-passwordManagerHint' || fail "the copy lacks the secret hint"
for _ in $(seq 40); do [ -z "$(clipboard)" ] && break; sleep 0.1; done
[ -z "$(clipboard)" ] || fail "the clipboard still holds the password after 2 seconds"
shot "scale${SCALE}_site_cleared"

keys -M alt -k a -m alt
keys -M ctrl -k a -m ctrl
type_text "30"
keys -M alt -k c -m alt
[ "$(clipboard)" = "$copied" ] || fail "the second copy is not the password: '$(clipboard)'"
keys -k Escape
wait_gone "$TITLE"
sleep 0.3
[ -z "$(clipboard)" ] || fail "closing the window left the password on the clipboard"
echo PASS

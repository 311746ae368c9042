#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The banner and About on a real desktop: the main window's banner strip shows the banner
# picture pixel for pixel (at 96 dpi; scaled to the strip at more); Alt+B opens About, whose link hands its page to the desktop's opener
# (a recording xdg-open first on PATH) and leaves BannerClicked alone; Enter closes it. A click on
# the banner hands the main page to the opener, and the settings file then holds BannerClicked=1.
# Each is clicked twice in quick succession, as a double click: one page each all the same.
KEYWR=$1
DPI=${2:-96}
ART="$(cd "$(dirname "$0")/../../res/art" && pwd)"
source "$(dirname "$0")/lib.sh"
start_x "$DPI"

source "$(dirname "$0")/recording_opener.sh"

# Waits until the opener has been called N times in all, then, once a further call would have
# come, checks that none did and the last address it got.
expect_opened() {
  local count=$1 address=$2
  for _ in $(seq 50); do
    [ -f "$OPENED" ] && [ "$(wc -l <"$OPENED")" -ge "$count" ] && break
    sleep 0.1
  done
  [ -f "$OPENED" ] || fail "the opener was never called (expected $address)"
  sleep 1
  [ "$(wc -l <"$OPENED")" = "$count" ] || fail "opener calls: $(cat "$OPENED"), expected $count"
  [ "$(tail -n1 "$OPENED")" = "$address" ] || fail "opened '$(tail -n1 "$OPENED")', expected '$address'"
}

# The pointer well away from the banner, so that no tool tip covers it.
xdotool mousemove 1270 1010
start_app

# The banner strip: at 96 dpi the picture's 468 x 60 pixels at the window's top left corner;
# at more, the picture smoothly scaled to the strip's height, in proportion.
import -window "$WINDOW" "$E2E_TMP/window.png"
if [ "$DPI" = 96 ]; then
  convert "$E2E_TMP/window.png" -crop 468x60+0+0 +repage "$E2E_TMP/banner.png"
  diff=$(compare -metric AE "$E2E_TMP/banner.png" "$ART/banner-135.gif" null: 2>&1 || true)
  [ "$diff" = 0 ] || fail "the banner strip differs from the banner picture in $diff pixels"
else
  read -r window_h < <(identify -format '%h\n' "$E2E_TMP/window.png")
  strip_h=$(( window_h * 37 / 247 ))
  strip_w=$(( 468 * strip_h / 60 ))
  convert "$E2E_TMP/window.png" -crop "${strip_w}x${strip_h}+0+0" +repage "$E2E_TMP/banner.png"
  convert "$ART/banner-135.gif[0]" -resize "${strip_w}x${strip_h}!" "$E2E_TMP/expected.png"
  error=$(compare -metric RMSE "$E2E_TMP/banner.png" "$E2E_TMP/expected.png" null: 2>&1 || true)
  error=${error#*(}
  error=${error%)*}
  awk -v e="$error" 'BEGIN { exit !(e < 0.08) }' ||
    fail "the banner strip (${strip_w}x$strip_h) is not the banner picture scaled: error $error"
fi

# About from its mnemonic; the link in the middle of its template rectangle (57, 39, 101 x 8 of
# the dialog's 235 x 55 units).
key alt+b
wait_window "About Keywright"
ABOUT=$FOUND
# Placed and shown by the window manager before it is clicked.
xdotool windowactivate --sync "$ABOUT" >/dev/null 2>&1 || true
sleep 0.5
geometry=$(xdotool getwindowgeometry --shell "$ABOUT")
width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$ABOUT" $(( width * (2 * 57 + 101) / 470 )) $(( height * (2 * 39 + 8) / 110 )) \
  click --repeat 2 --delay 80 1
expect_opened 1 "https://brindlewick.example/keywr.php?source=keywr126"
xdotool search --onlyvisible --name '^About Keywright$' >/dev/null 2>&1 || fail "the link click closed About"
key Return
wait_gone "About Keywright"

# The banner; then the close box stores the settings.
xdotool mousemove --window "$WINDOW" 234 30 click --repeat 2 --delay 80 1
sleep 0.2
expect_opened 2 "https://brindlewick.example/keywr.html?source=keywr20"
click_close_button
wait_exit
[ "$(setting BannerClicked)" = 1 ] || fail "BannerClicked is '$(setting BannerClicked)' after a banner click"
echo "PASS at $DPI dpi"

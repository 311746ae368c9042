#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The dialogs through the bus that screen readers read: a session bus of the test's own with the
# accessibility bus launcher on it, the real program in a private Xvfb with Qt's accessibility
# always on, and atspi_tree.py (CHECK: tree, generate or language) reading the dialogs over
# AT-SPI with the system's Python, where pyatspi lives. The pages the links open go to a
# recording xdg-open. The language check starts the program under LANG and nothing else.
#   atspi_test.sh KEYWR CHECK [LANG]
# Whatever bus the caller has, the test runs again inside a session bus of its own, which goes
# when the test ends.
if [ -z "${KW_ATSPI_SESSION:-}" ]; then
  KW_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
KEYWR=$1
CHECK=$2
LANGUAGE_ASKED=${3:-}
source "$(dirname "$0")/lib.sh"
# An accessibility bus named by the caller's environment would not be ours.
unset AT_SPI_BUS_ADDRESS

stop_bus() {
  if [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null; then
    wait "$BUS_PID" 2>/dev/null || true
  fi
}
trap 'cleanup; stop_bus' EXIT

source "$(dirname "$0")/recording_opener.sh"
export KW_OPENED="$OPENED"

start_x
xdotool mousemove 1270 1010  # no tool tip over the controls
# Started once the display is up, so that the launcher also names its bus on the screen.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
BUS_PID=$!
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
  bus_up && break
  kill -0 "$BUS_PID" 2>/dev/null || fail "the accessibility bus launcher ended: $(cat "$E2E_TMP/bus.log")"
  sleep 0.1
done
bus_up || fail "the accessibility bus launcher did not take its name: $(cat "$E2E_TMP/bus.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ -n "$LANGUAGE_ASKED" ]; then
  APP_ENV="-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$LANGUAGE_ASKED" start_app
else
  start_app
fi
# shellcheck disable=SC2086  # the language, when given, is one more word
timeout 150 /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" "$CHECK" $LANGUAGE_ASKED ||
  fail "the $CHECK check failed; the program said: $(cat "$E2E_TMP/app.log")"

click_close_button
wait_exit
if [ "$CHECK" = tree ]; then
  [ "$(setting BannerClicked)" = 1 ] || fail "BannerClicked is '$(setting BannerClicked)' after the banner's press"
fi
echo "PASS $CHECK"

# SPDX-License-Identifier: MIT
# Shared helpers for the end-to-end tests: a private X server with a window manager, a private
# settings folder, and the real program driven by xdotool.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/keywright-e2e.XXXXXX)
export XDG_CONFIG_HOME="$E2E_TMP/config"
export HOME="$E2E_TMP/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
SETTINGS_FILE="$XDG_CONFIG_HOME/Brindlewick/KeyWr.ini"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
  # SIGTERM closes the program as its close box does, storing its settings: let it finish
  # before its folder goes.
  if [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
  # The server gone, display number and socket included, before the next test picks one.
  if [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null; then
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# start_x [DPI]: the screen's dots per inch (default 96), given to the X server and, as the
# desktop does, to programs through the Xft.dpi resource.
start_x() {
  local fdfile="$E2E_TMP/display" dpi=${1:-96}
  exec 9>"$fdfile"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -dpi "$dpi" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fdfile")"
  # The window manager is up once it owns the screen's manager selection. A window manager
  # that could not reach a server just come up is started again.
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        # Set while the window manager holds the server open: it resets when its last client
        # goes.
        echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
        return
      fi
      kill -0 "$WM_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$WM_PID" 2>/dev/null || true
  done
  fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# start_app [ARGUMENT...]: starts the program with those arguments and waits for its window
# titled "Keywright"; sets APP_PID and WINDOW. APP_ENV, when set, runs it under env with those
# words (e.g. "-u DISPLAY").
start_app() {
  # shellcheck disable=SC2086  # APP_ENV is words for env
  env ${APP_ENV:-} "$KEYWR" "$@" >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  for _ in $(seq 150); do
    WINDOW=$(xdotool search --onlyvisible --name '^Keywright$' 2>/dev/null | head -n1 || true)
    [ -n "$WINDOW" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "KeyWr exited early: $(cat "$E2E_TMP/app.log")"
    sleep 0.1
  done
  [ -n "$WINDOW" ] || fail "no window titled Keywright appeared"
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || true
  for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ] && break; sleep 0.1; done
  sleep 0.3
}

# Clicks the centre of a control given by its template rectangle in dialog units, scaled by the
# window's size (the dialog is 312 x 247 units).
click_control() {
  local x=$1 y=$2 w=$3 h=$4 geometry width height
  geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
  width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
  height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
  xdotool mousemove --window "$WINDOW" $(( width * (2 * x + w) / 624 )) $(( height * (2 * y + h) / 494 )) click 1
  sleep 0.2
}
click_close_button() { click_control 266 129 43 14; }

# click_row N [BUTTON]: clicks row N (from 0) of the password list. The list starts at 147 of the
# dialog's 247 units, and a row of an icon and a line of text is 18 pixels high at 96 dpi.
row_y() {
  local height
  height=$(xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^HEIGHT=//p')
  echo $(( height * 147 / 247 + 2 + 9 + 18 * $1 ))
}
click_row() { xdotool mousemove --window "$WINDOW" 40 "$(row_y "$1")" click "${2:-1}"; sleep 0.3; }

key() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

# Waits for the program to end by itself; fails if it does not.
wait_exit() {
  for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" || true; APP_PID=""; return; }; sleep 0.1; done
  fail "KeyWr did not exit"
}

# Waits for a second top-level window titled "Keywright" (the collision warning box); sets BOX.
wait_warning_box() {
  BOX=""
  for _ in $(seq 100); do
    BOX=$(xdotool search --onlyvisible --name '^Keywright$' 2>/dev/null | grep -vx "$WINDOW" | head -n1 || true)
    [ -n "$BOX" ] && break
    sleep 0.1
  done
  [ -n "$BOX" ] || fail "no warning box appeared"
  xdotool windowactivate --sync "$BOX" >/dev/null 2>&1 || true
  sleep 0.3
}

# Waits until the warning box has gone.
wait_box_closed() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Keywright$' 2>/dev/null | grep -qvx "$WINDOW" || return 0
    sleep 0.1
  done
  fail "the warning box did not close"
}

# Waits for the "Enter an integer." box, captioned with the program's name; sets BOX.
wait_integer_box() {
  wait_window KeyWr
  BOX=$FOUND
  xdotool windowactivate --sync "$BOX" >/dev/null 2>&1 || true
  sleep 0.3
}

# Counts the program's message boxes open now.
integer_boxes() { xdotool search --onlyvisible --name '^KeyWr$' 2>/dev/null | wc -l; }

setting() { grep -E "^$1=" "$SETTINGS_FILE" | head -n1 | cut -d= -f2-; }

wait_window() {  # NAME: waits for a visible window of that title; sets FOUND
  FOUND=""
  for _ in $(seq 100); do
    FOUND=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$FOUND" ] && return
    sleep 0.1
  done
  fail "no window titled $1 appeared"
}
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window titled $1 did not close"
}

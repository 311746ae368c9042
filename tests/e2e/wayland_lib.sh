# SPDX-License-Identifier: MIT
# Shared helpers for the end-to-end tests on Wayland: a private headless sway, a private settings
# folder, and the real program as a native Wayland client, driven by wtype and a virtual mouse.
# sway refuses to run as root, so under root (as in CI) it runs as an unprivileged user that is
# created once; the program and the tools stay with the caller and reach the compositor by the
# socket's full path.
set -euo pipefail
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

E2E_TMP=$(mktemp -d /tmp/keywright-wl.XXXXXX)
chmod 755 "$E2E_TMP"
export XDG_CONFIG_HOME="$E2E_TMP/config"
export HOME="$E2E_TMP/home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR" "$E2E_TMP/shots"
chmod 700 "$XDG_RUNTIME_DIR"
SETTINGS_FILE="$XDG_CONFIG_HOME/Brindlewick/KeyWr.ini"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY SWAYSOCK
export XDG_SESSION_TYPE=wayland
COMPOSITOR_USER=keywright-e2e

fail() {
  echo "FAIL: $*" >&2
  [ -f "$E2E_TMP/app.log" ] && sed 's/^/app: /' "$E2E_TMP/app.log" >&2
  exit 1
}

cleanup() {
  if [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  [ -n "${POINTER_PID:-}" ] && kill "$POINTER_PID" 2>/dev/null || true
  [ -n "${KEYBOARD_PID:-}" ] && kill "$KEYBOARD_PID" 2>/dev/null || true
  if [ -n "${SWAY_PID:-}" ] && kill "$SWAY_PID" 2>/dev/null; then
    wait "$SWAY_PID" 2>/dev/null || true
  fi
  # E2E_SHOTS=DIR keeps the screenshots for a person to look at.
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$E2E_TMP"/shots/*.png "$E2E_SHOTS"/ 2>/dev/null; fi
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# start_sway SCALE: one headless output of 1280 x 1024 pixels at that scale; sets WAYLAND_DISPLAY
# (a full path) and SWAYSOCK.
start_sway() {
  local scale=${1:-1} run="$E2E_TMP/sway-run" as=()
  mkdir -p "$run"
  chmod 700 "$run"
  if [ "$(id -u)" = 0 ]; then
    id -u "$COMPOSITOR_USER" >/dev/null 2>&1 ||
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$COMPOSITOR_USER"
    chown "$COMPOSITOR_USER" "$run"
    as=(runuser -u "$COMPOSITOR_USER" --)
  fi
  cat > "$E2E_TMP/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0 scale $scale
seat seat0 hide_cursor 0
focus_follows_mouse no
EOF
  "${as[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$E2E_TMP/sway.conf" \
    >"$E2E_TMP/sway.log" 2>&1 &
  SWAY_PID=$!
  local sock="" display=""
  for _ in $(seq 100); do
    sock=$(find "$run" -maxdepth 1 -type s -name 'sway-ipc.*.sock' 2>/dev/null | head -n1)
    display=$(find "$run" -maxdepth 1 -type s -name 'wayland-*' 2>/dev/null | head -n1)
    [ -n "$sock" ] && [ -n "$display" ] && break
    kill -0 "$SWAY_PID" 2>/dev/null || fail "sway did not start: $(cat "$E2E_TMP/sway.log")"
    sleep 0.1
  done
  [ -n "$sock" ] && [ -n "$display" ] || fail "sway did not start: $(cat "$E2E_TMP/sway.log")"
  export WAYLAND_DISPLAY="$display" SWAYSOCK="$sock"
  # A fractional scale (1.5) leaves a layout of whole logical pixels, rounded down.
  LAYOUT_SIZE=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1280 / s, 1024 / s }')
  for _ in $(seq 50); do swaymsg -t get_outputs >/dev/null 2>&1 && return; sleep 0.1; done
  fail "sway does not answer on $SWAYSOCK"
}

# The compositor's tree as JSON.
tree() { swaymsg -t get_tree; }

# window_field APP_ID TITLE FIELD: a field of the window with that app_id and title, from sway's
# tree ("" when there is none).
window_field() {
  tree | /usr/bin/python3 -c '
import json, sys
app_id, title, field = sys.argv[1:4]
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("app_id") == app_id and node.get("name") == title:
        value = node
        for part in field.split("."):
            value = value[part]
        print(json.dumps(value) if isinstance(value, (dict, list)) else value)
        break
' "$@"
}
APP_ID=example.brindlewick.Keywright

# wait_window TITLE: waits for a window of the program with that title.
wait_window() {
  for _ in $(seq 150); do
    [ -n "$(window_field "$APP_ID" "$1" id)" ] && return
    [ -z "${APP_PID:-}" ] || kill -0 "$APP_PID" 2>/dev/null || fail "KeyWr exited early"
    sleep 0.1
  done
  fail "no window titled $1 appeared"
}
wait_gone() {
  for _ in $(seq 100); do
    [ -z "$(window_field "$APP_ID" "$1" id)" ] && return
    sleep 0.1
  done
  fail "the window titled $1 did not close"
}
focused_title() {
  tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
print(next((n.get("name") or "" for n in walk(json.load(sys.stdin)) if n.get("focused")), ""))'
}
wait_focused() {
  for _ in $(seq 100); do [ "$(focused_title)" = "$1" ] && return; sleep 0.1; done
  fail "the window titled $1 did not take the focus (focused: '$(focused_title)')"
}

# start_app [ARGUMENT...]: the program as a Wayland client; waits for its main window.
start_app() {
  "$KEYWR" "$@" >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  wait_window Keywright
  wait_focused Keywright
}

# keys WTYPE-ARGUMENT...: one wtype call. wtype's keyboard reaches the window only about a second
# after it connects, so it waits first, and a whole sequence goes through one call.
keys() { wtype -s "$WTYPE_WAIT" "$@"; sleep 0.3; }
type_text() { wtype -s "$WTYPE_WAIT" -d 30 "$1"; sleep 0.3; }
WTYPE_WAIT=${WTYPE_WAIT:-300}

# start_input: a virtual mouse and keyboard for the seat, which the headless backend leaves
# without any. A keyboard is held for the whole test: when the last one goes, as each wtype call
# ends, the program loses the keyboard focus and its open menus close.
start_input() {
  wtype -s 86400000 &
  KEYBOARD_PID=$!
  coproc POINTER { /usr/bin/python3 "$E2E_DIR/wayland_pointer.py" "$LAYOUT_SIZE"; }
  local answer=""
  read -r -t 10 answer <&"${POINTER[0]}" || true
  [ "$answer" = ready ] || fail "no virtual pointer: $answer"
}
pointer() {
  local answer=""
  echo "$*" >&"${POINTER[1]}"
  read -r -t 10 answer <&"${POINTER[0]}" || true
  [ "$answer" = ok ] || fail "the virtual pointer did not take '$*'"
}

# click_at X Y [BUTTON]: a click at a point of the output, in logical pixels; BUTTON is left
# (the default), right or middle.
click_at() {
  pointer move "$1" "$2"
  sleep 0.1
  pointer click "${3:-left}"
  sleep 0.3
}

# window_rect TITLE: the client area of the program's window of that title, in logical pixels
# of the output: sets WIN_X WIN_Y WIN_W WIN_H.
window_rect() {
  local rect inner
  rect=$(window_field "$APP_ID" "$1" rect)
  inner=$(window_field "$APP_ID" "$1" window_rect)
  [ -n "$rect" ] || fail "no window titled $1"
  read -r WIN_X WIN_Y WIN_W WIN_H < <(/usr/bin/python3 -c '
import json, sys
r, w = json.loads(sys.argv[1]), json.loads(sys.argv[2])
print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])' "$rect" "$inner")
}

# click_control X Y W H [BUTTON]: clicks the centre of a control of the main window given by its
# template rectangle in dialog units (the dialog is 312 x 247 units).
click_control() {
  window_rect Keywright
  click_at $(( WIN_X + WIN_W * (2 * $1 + $3) / 624 )) $(( WIN_Y + WIN_H * (2 * $2 + $4) / 494 )) "${5:-left}"
}

shot() { grim "$E2E_TMP/shots/$1.png"; }

setting() { grep -E "^$1=" "$SETTINGS_FILE" | head -n1 | cut -d= -f2-; }

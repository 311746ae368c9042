#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two windows of the program open at once: they open apart, however they were started, and each
# stores only what its user changed, so neither undoes the other's options whichever closes
# last. The settings file is read back from disk after each round.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x "${2:-96}"

PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; sleep 1; cleanup' EXIT

# wait_for_window NAME PID: sets NAME_PID and NAME_WINDOW once that program's window shows.
wait_for_window() {
  local pid=$2 window=""
  for _ in $(seq 150); do
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Keywright$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "KeyWr exited early: $(cat "$E2E_TMP/$1.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window for $1"
  printf -v "${1}_PID" '%s' "$pid"
  printf -v "${1}_WINDOW" '%s' "$window"
}

# open_window NAME: starts one program and waits for its window.
open_window() {
  "$KEYWR" >"$E2E_TMP/$1.log" 2>&1 &
  PIDS+=("$!")
  wait_for_window "$1" "$!"
}

# use NAME: makes that window the active one, for key and click_close_button.
use() {
  WINDOW=${1}_WINDOW
  WINDOW=${!WINDOW}
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || true
  for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW" ] && break; sleep 0.1; done
  sleep 0.3
}

# close NAME: its Close button; waits for that program to end.
close() {
  use "$1"
  click_close_button
  local pid=${1}_PID
  pid=${!pid}
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; return; }; sleep 0.1; done
  fail "$1 did not exit"
}

position() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }

expect() {
  local name=$1 value=$2
  [ "$(setting "$name")" = "$value" ] || fail "$3: $name is '$(setting "$name")', not $value"
}

# end NAME: ends that program by SIGTERM, as a logout does.
end() {
  local pid=${1}_PID
  pid=${!pid}
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; return; }; sleep 0.1; done
  fail "$1 did not exit"
}

# Placement, before any settings file exists: two copies started from a shell at once, or one
# right after the other, or at once from a session whose runtime folder refuses files (one left
# from another user's session after su; /proc refuses even root), each window read half a second
# after it shows, when the window manager has placed it. Several tries, since a fault here may
# depend on timing.
for try in 1 2 3; do
  for how in together after refusing; do
    if [ "$how" != after ]; then
      runtime=${XDG_RUNTIME_DIR:-}
      [ "$how" = refusing ] && runtime=/proc
      XDG_RUNTIME_DIR=$runtime "$KEYWR" >"$E2E_TMP/A.log" 2>&1 &
      A_PID=$!
      XDG_RUNTIME_DIR=$runtime "$KEYWR" >"$E2E_TMP/B.log" 2>&1 &
      B_PID=$!
      PIDS+=("$A_PID" "$B_PID")
      wait_for_window A "$A_PID"
      wait_for_window B "$B_PID"
    else
      open_window A
      open_window B
    fi
    sleep 0.5
    [ "$(position "$A_WINDOW")" != "$(position "$B_WINDOW")" ] ||
      fail "try $try, started $how: both windows at $(position "$A_WINDOW")"
    end A
    end B
  done
done
rm -f "$SETTINGS_FILE"

# Round 1, a first run: both open before any file exists; the first to open closes first.
open_window A
open_window B
[ "$(position "$A_WINDOW")" != "$(position "$B_WINDOW")" ] ||
  fail "both windows opened at $(position "$A_WINDOW") ($A_WINDOW, $B_WINDOW)"
import -window root "$E2E_TMP/two_windows.png"
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$E2E_TMP/two_windows.png" "$E2E_SHOTS/two_windows_${2:-96}.png"
use A; key alt+u                # Upper case on in A
use B; key alt+n                # Numerals on in B
close A
expect UpperCaseChecked 1 "A closed"
close B
expect UpperCaseChecked 1 "B closed after A"
expect NumeralsChecked 1 "B closed after A"
[ "$(grep -c '=' "$SETTINGS_FILE")" = 13 ] || fail "the file does not hold every value: $(cat "$SETTINGS_FILE")"

# Round 2: the last to open closes first. A turns Upper case off again and ticks Other; B ticks
# Exclude dubious symbols.
open_window A
open_window B
use A; key alt+u alt+o
use B; key alt+e
close B
expect DubiousChecked 1 "B closed"
close A
expect DubiousChecked 1 "A closed after B"
expect UpperCaseChecked 0 "A closed after B"
expect OtherChecked 1 "A closed after B"
expect NumeralsChecked 1 "untouched by both"

# Round 3: an option changed in A only, and one changed and changed back in B, which is no
# change.
open_window A
open_window B
use A; key alt+n                # Numerals off in A
use B; key alt+l alt+l          # Lower case off and on again in B: no change
close A
close B
expect NumeralsChecked 0 "A's change, B did not touch it"
expect LowerCaseChecked 1 "changed and changed back"
echo "PASS"

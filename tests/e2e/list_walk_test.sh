#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Walking the password list of 100 rows as Qt's own list walks it: Down and Up go on from one
# column into the next, Shift extends the selection the same way, and a selection dragged with
# the pointer held at the list's right or left edge, stirring as a hand does, keeps the list
# scrolling to its end and takes every row up to the pointer. Each selection is read back through the real clipboard.
# Usage: list_walk_test.sh KEYWR [DPI]
KEYWR=$1
DPI=${2:-96}
source "$(dirname "$0")/lib.sh"
start_x "$DPI"

mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Settings]\nPasswordsQuantity=100\nLengthValue=8\n' >"$SETTINGS_FILE"
start_app
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"

copied() { key ctrl+c; xclip -selection clipboard -o | tr -d '\r'; }
# expect_rows WHAT FIRST LAST: the clipboard holds rows FIRST to LAST, one a line.
expect_rows() {
  local got expected
  got=$(copied)
  expected=$(printf '%s\n' "${rows[@]:$2:$(( $3 - $2 + 1 ))}")
  [ "$got" = "${expected%$'\n'}" ] ||
    fail "$1: copied $(wc -l <<<"$got") rows from '$(head -n1 <<<"$got")' to '$(tail -n1 <<<"$got")', expected rows $2 to $3"
}
index_of() { local i; for i in "${!rows[@]}"; do [ "${rows[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }

key alt+g
click_row 0
key ctrl+a
mapfile -t rows < <(copied; echo)
[ "${#rows[@]}" = 100 ] || fail "Generate made ${#rows[@]} rows, not 100"

# Down twelve times from the first row, across the columns (a column holds a handful of rows).
key Home
key $(printf 'Down %.0s' $(seq 12))
expect_rows "Down x12" 12 12
key $(printf 'Up %.0s' $(seq 5))
expect_rows "then Up x5" 7 7
key Home
key $(printf 'shift+Down %.0s' $(seq 12))
expect_rows "Shift+Down x12" 0 12
key $(printf 'shift+Up %.0s' $(seq 4))
expect_rows "then Shift+Up x4" 0 8

# drag FROM_X TO_X: presses on the list's first row line at FROM_X, moves to TO_X and holds the
# button there for five seconds, as a hand does: the pointer stirs from row to row. Then moves
# down to the list's bottom edge and lets go.
drag() {
  local i
  xdotool mousemove --window "$WINDOW" "$1" "$(row_y 0)"
  sleep 0.2
  xdotool mousedown 1
  xdotool mousemove --window "$WINDOW" -- $(( ($1 + $2) / 2 )) "$(row_y 4)"
  sleep 0.1
  for i in $(seq 50); do
    xdotool mousemove --window "$WINDOW" -- "$2" "$(row_y $(( 4 + i % 2 )))"
    sleep 0.1
  done
  xdotool mousemove --window "$WINDOW" -- "$2" $(( HEIGHT - 4 ))
  sleep 0.5
  import -window "$WINDOW" "$E2E_TMP/drag.png"
  xdotool mouseup 1
  sleep 0.3
}
shot() { [ -z "${E2E_SHOTS:-}" ] || { mkdir -p "$E2E_SHOTS"; cp "$E2E_TMP/drag.png" "$E2E_SHOTS/list_$1_${DPI}.png"; }; }

# From the first row to the right edge: every row.
key Home
drag 40 $(( WIDTH - 6 ))
shot right
expect_rows "dragged to the right edge" 0 99

# From a row of the last column in view at the far end, to the list's left edge: every row from
# the first to the end of the column the drag began in.
key End
# The list is at its far end; the first row of a column near its right edge.
xdotool mousemove --window "$WINDOW" $(( WIDTH - 60 )) "$(row_y 0)" click 1
sleep 0.3
start_row=$(index_of "$(copied)")
[ "$start_row" -gt 50 ] || fail "the far end of the list shows row $start_row"
drag $(( WIDTH - 60 )) 4
shot left
got=$(copied)
[ "$(head -n1 <<<"$got")" = "${rows[0]}" ] ||
  fail "dragged to the left edge: the selection begins at row $(index_of "$(head -n1 <<<"$got")"), not 0"
last=$(index_of "$(tail -n1 <<<"$got")")
[ "$last" -ge "$start_row" ] || fail "dragged to the left edge: the selection ends at row $last"
expected=$(printf '%s\n' "${rows[@]:0:$(( last + 1 ))}")
[ "$got" = "${expected%$'\n'}" ] || fail "dragged to the left edge: rows left out"

echo "PASS"

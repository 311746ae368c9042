#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The list walk of list_walk_test.sh as a native Wayland client of a headless sway: Down and
# Shift+Down across the columns of 100 rows, and a selection dragged with the virtual pointer held
# at the list's right and left edges, each read back from the Wayland clipboard.
# Usage: wayland_list_test.sh KEYWR SCALE
KEYWR=$(realpath "$1")
SCALE=${2:-1}
source "$(dirname "$0")/wayland_lib.sh"

mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Settings]\nPasswordsQuantity=100\nLengthValue=8\n' >"$SETTINGS_FILE"
start_sway "$SCALE"
start_input
start_app

copied() { keys -M ctrl -k c -m ctrl; wl-paste --no-newline | tr -d '\r'; }
expect_rows() {
  local got expected
  got=$(copied)
  expected=$(printf '%s\n' "${rows[@]:$2:$(( $3 - $2 + 1 ))}")
  [ "$got" = "${expected%$'\n'}" ] ||
    fail "$1: copied $(wc -l <<<"$got") rows from '$(head -n1 <<<"$got")' to '$(tail -n1 <<<"$got")', expected rows $2 to $3"
}
index_of() { local i; for i in "${!rows[@]}"; do [ "${rows[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
repeat() { local i; for i in $(seq "$2"); do printf -- '%s\n' "$1"; done; }
row0_y() { window_rect Keywright; echo $(( WIN_Y + WIN_H * 147 / 247 + 2 + 9 )); }

keys -M alt -k g -m alt
window_rect Keywright
click_at $(( WIN_X + 40 )) "$(row0_y)"
keys -M ctrl -k a -m ctrl
mapfile -t rows < <(copied; echo)
[ "${#rows[@]}" = 100 ] || fail "Generate made ${#rows[@]} rows, not 100"

# shellcheck disable=SC2046
keys -k Home $(repeat '-k Down' 12 | tr '\n' ' ')
expect_rows "Down x12" 12 12
# shellcheck disable=SC2046
keys -k Home -M shift $(repeat '-k Down' 12 | tr '\n' ' ') -m shift
expect_rows "Shift+Down x12" 0 12

# drag FROM_X TO_X NAME: presses on the first row line at FROM_X, moves to TO_X and holds the
# button there for five seconds, stirring from row to row as a hand does; then moves down to the
# window's bottom edge and lets go. The virtual pointer stays on the output.
drag() {
  local top bottom i to=$2 width=${LAYOUT_SIZE%x*}
  to=$(( to < 0 ? 0 : to >= width ? width - 1 : to ))
  top=$(row0_y)
  bottom=$(( WIN_Y + WIN_H - 3 ))
  pointer move "$1" "$top"
  sleep 0.2
  pointer press left
  pointer move $(( ($1 + to) / 2 )) $(( top + 18 * 4 ))
  for i in $(seq 50); do
    pointer move "$to" $(( top + 18 * (4 + i % 2) ))
    sleep 0.1
  done
  pointer move "$to" "$bottom"
  sleep 0.5
  shot "list_drag_$3_scale${SCALE}"
  pointer release left
  sleep 0.3
}

window_rect Keywright
keys -k Home
drag $(( WIN_X + 40 )) $(( WIN_X + WIN_W - 6 )) right
expect_rows "dragged to the right edge" 0 99

keys -k End
window_rect Keywright
click_at $(( WIN_X + WIN_W - 60 )) "$(row0_y)"
start_row=$(index_of "$(copied)")
[ "$start_row" -gt 50 ] || fail "the far end of the list shows row $start_row"
drag $(( WIN_X + WIN_W - 60 )) $(( WIN_X + 4 )) left
got=$(copied)
[ "$(head -n1 <<<"$got")" = "${rows[0]}" ] ||
  fail "dragged to the left edge: the selection begins at row $(index_of "$(head -n1 <<<"$got")"), not 0"
last=$(index_of "$(tail -n1 <<<"$got")")
[ "$last" -ge "$start_row" ] || fail "dragged to the left edge: the selection ends at row $last"
expected=$(printf '%s\n' "${rows[@]:0:$(( last + 1 ))}")
[ "$got" = "${expected%$'\n'}" ] || fail "dragged to the left edge: rows left out"
echo "PASS"

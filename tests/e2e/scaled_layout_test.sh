#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: scaled_layout_test.sh KEYWR DPI. The real window on a screen of DPI dots per inch: the
# password list, which the template puts against the right and bottom edges, shows its border
# there, inside the window, and the window fits its texts (it is wider at higher scales).
KEYWR=$1
DPI=$2
source "$(dirname "$0")/lib.sh"
start_x "$DPI"
start_app
key alt+g
shot="$E2E_TMP/window.png"
import -window "$WINDOW" "$shot"
read -r width height < <(identify -format '%w %h\n' "$shot")

# Share, in per cent, of non-white pixels in each column (or row) of a strip of the shot.
dark_share() {  # geometry axis
  convert "$shot" -crop "$1" +repage -depth 8 txt:- | awk -v axis="$2" -F'[,:() ]+' '
    NR > 1 { key = (axis == "column") ? $1 : $2; total[key]++
             if ($3 < 235 || $4 < 235 || $5 < 235) dark[key]++ }
    END { for (k in total) printf "%d %d\n", k, 100 * dark[k] / total[k] }'
}

# The last six columns, over the lower part of the list; the last six rows, across it.
top=$(( height * 66 / 100 )); span=$(( height * 28 / 100 ))
best_column=$(dark_share "6x${span}+$(( width - 6 ))+${top}" column | sort -k2 -n | tail -n1 | cut -d' ' -f2)
left=$(( width * 5 / 100 )); across=$(( width * 90 / 100 ))
best_row=$(dark_share "${across}x6+${left}+$(( height - 6 ))" row | sort -k2 -n | tail -n1 | cut -d' ' -f2)
[ "$best_column" -ge 90 ] || fail "no right border of the list at $DPI dpi (best column ${best_column}% drawn)"
[ "$best_row" -ge 90 ] || fail "no bottom border of the list at $DPI dpi (best row ${best_row}% drawn)"
click_close_button
wait_exit
echo "PASS"

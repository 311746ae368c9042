# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034  # the tables are the callers'
# Shared by the focus and state tests under X11 and Wayland: the controls' template rectangles in
# dialog units, their focus order, and comparisons of screenshots. The caller defines
# `shot NAME` (the window's client area into $SHOTS/NAME.png) and `tab` (one Tab press).

# Template rectangles "x y w h"; "-" for the banner, whose animation changes it from shot to shot
# (its focus frame is the link control's own).
BANNER=-
UPPER="11 53 129 10" LOWER="11 66 129 10" NUMERALS="11 79 129 10" DUBIOUS="11 92 95 10"
LENGTH="37 105 18 14" QUANTITY="97 105 27 14"
SPECIAL="162 53 112 10" OTHER="162 66 79 10" OTHER_SYMBOLS="175 77 121 12"
PRONOUNCING="162 93 131 10" SLIDER="202 103 65 15"
GENERATE="2 129 43 14" CLEAR="46 129 43 14" TEST="90 129 43 14" COPY="134 129 43 14"
SAVE="178 129 43 14" ABOUT="222 129 43 14" CLOSE="266 129 43 14" LIST="0 147 311 99"
# From the Pronouncing box, with the own-symbols box and the slider enabled, Tab goes through
# these and back to it.
MAIN_CYCLE=("$PRONOUNCING" "$SLIDER" "$GENERATE" "$CLEAR" "$TEST" "$COPY" "$SAVE" "$ABOUT"
            "$CLOSE" "$LIST" "$BANNER" "$UPPER" "$LOWER" "$NUMERALS" "$DUBIOUS" "$LENGTH"
            "$QUANTITY" "$SPECIAL" "$OTHER" "$OTHER_SYMBOLS")
# From Generate to the list.
TABS_TO_LIST=7
# The test dialog, from the retype box, which has the focus when it opens.
TEST_CYCLE=("78 70 156 14" "78 88 156 10" "257 48 50 14" "257 66 50 14" "$BANNER"
            "78 48 156 14")

# crop SHOT "x y w h" DIALOG_W DIALOG_H OUT: the control's rectangle, scaled by the shot's size
# (the window widens as a whole for its texts), into OUT; sets CROP_H.
crop() {
  local x y w h width height left top right bottom
  read -r x y w h <<<"$2"
  read -r width height < <(identify -format '%w %h\n' "$SHOTS/$1.png")
  left=$(( width * x / $3 )) top=$(( height * y / $4 ))
  right=$(( width * (x + w) / $3 )) bottom=$(( height * (y + h) / $4 ))
  CROP_H=$(( bottom - top ))
  convert "$SHOTS/$1.png" -crop "$(( right - left ))x${CROP_H}+${left}+${top}" +repage "$5"
}

# differs SHOT_A SHOT_B "x y w h" DIALOG_W DIALOG_H: whether the control looks different in the
# two shots by more pixels than a text cursor covers (twice its height); sets DIFFERING.
differs() {
  crop "$1" "$3" "$4" "$5" "$E2E_TMP/a.png"
  crop "$2" "$3" "$4" "$5" "$E2E_TMP/b.png"
  DIFFERING=$(compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true)
  DIFFERING=${DIFFERING%% *}
  [ "${DIFFERING%.*}" -gt $(( 2 * CROP_H )) ]
}

# walk_focus NAME RECT...: one shot per control, NAME_0 with the first focused, then a Tab
# before each next one, and NAME_N once the focus is round to the first again.
walk_focus() {
  local name=$1 i
  shift
  for i in $(seq 0 $#); do
    shot "${name}_$i"
    if [ "$i" -lt $# ]; then tab; fi
  done
}

# check_focus_walk NAME DIALOG_W DIALOG_H RECT...: each control focused in its shot looks
# different in the next, where the focus has moved on.
check_focus_walk() {
  local name=$1 dw=$2 dh=$3 i=0 rect
  shift 3
  for rect in "$@"; do
    if [ "$rect" != - ]; then
      differs "${name}_$i" "${name}_$(( i + 1 ))" "$rect" "$dw" "$dh" ||
        fail "$name: control $i (units $rect) shows no focus ($DIFFERING pixels differ); see ${name}_$i"
    fi
    i=$(( i + 1 ))
  done
}

# banner_fills SHOT STRIP_UNITS DIALOG_H: whether the row two pixels above the banner strip's
# bottom is the banner's, not the white of the dialog, across the left half of the window;
# sets BANNER_ROW to the share of white pixels there.
banner_fills() {
  local width height row
  read -r width height < <(identify -format '%w %h\n' "$SHOTS/$1.png")
  row=$(( height * $2 / $3 - 2 ))
  BANNER_ROW=$(convert "$SHOTS/$1.png" -crop "$(( width / 2 ))x1+$(( width / 20 ))+$row" +repage \
    -depth 8 txt:- | awk -F'[,:() ]+' 'NR > 1 { n++; if ($3 >= 235 && $4 >= 235 && $5 >= 235) w++ }
      END { printf "%d%% white at row '"$row"'", 100 * w / n }')
  [ "${BANNER_ROW%%%*}" -lt 10 ]
}

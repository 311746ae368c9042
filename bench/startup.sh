#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/startup.sh BUILD_DIR
# Start-up of KeyWr, in English and in German, beside the least Qt Widgets program
# (bench_minimal_dialog, one empty dialog): the milliseconds from exec to the first paint of the
# window, as the X server sees it (first_paint_probe), in one private Xvfb with openbox. The
# three start in turn, A B C A B C ..., STARTS times each (default 20) after one warm-up each;
# KeyWr on a settings folder of its own.
# Then KeyWr's start-up step by step (bench_startup_phases), for where the time goes.
set -euo pipefail
build=$(realpath "${1:?usage: bench/startup.sh BUILD_DIR}")
starts=${STARTS:-20}
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh build bench" >&2; exit 1; }
done
KEYWR="$build/app/KeyWr"
source "$(dirname "$0")/../tests/e2e/lib.sh"   # start_x, a private settings folder, cleanup
source "$(dirname "$0")/lib.sh"                # median
start_x

probe="$build/bench/first_paint_probe"
[ -x "$probe" ] || { echo "first_paint_probe not built: run scripts/install-deps.sh build bench" >&2; exit 1; }
# Every program under env, so that each start pays the same extra exec; KeyWr in English and
# in German, which loads our translation and Qt's.
ours_c=(env LANG=C LC_ALL= LANGUAGE= "$build/app/KeyWr")
ours_de=(env LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$build/app/KeyWr")
peer=(env LANG=C LC_ALL= LANGUAGE= "$build/bench/bench_minimal_dialog")

for program in ours_c ours_de peer; do
  declare -n command=$program
  "$probe" "${command[@]}" >/dev/null 2>&1
done
c_ms=() de_ms=() peer_ms=()
for ((i = 0; i < starts; ++i)); do
  c_ms+=("$("$probe" "${ours_c[@]}" 2>/dev/null)")
  de_ms+=("$("$probe" "${ours_de[@]}" 2>/dev/null)")
  peer_ms+=("$("$probe" "${peer[@]}" 2>/dev/null)")
done
c_median=$(printf '%s\n' "${c_ms[@]}" | median)
de_median=$(printf '%s\n' "${de_ms[@]}" | median)
peer_median=$(printf '%s\n' "${peer_ms[@]}" | median)

echo
echo "Start-up, exec to first paint under Xvfb, median of $starts starts each:"
# Figures with a decimal point whatever the caller's locale.
LC_ALL=C awk -v c="$c_median" -v d="$de_median" -v b="$peer_median" 'BEGIN {
  printf "  %-40s %8.1f ms\n", "KeyWr, LANG=C", c
  printf "  %-40s %8.1f ms\n", "KeyWr, LANG=de_DE.UTF-8", d
  printf "  %-40s %8.1f ms\n", "bench_minimal_dialog (one empty dialog)", b
  printf "  ratio English %.2f, German %.2f (goal <= 1.3)  %s\n", c / b, d / b,
    (c / b <= 1.3 && d / b <= 1.3) ? "met" : "MISSED"
  printf "  German against English %.2f\n", d / c
}'
echo "  KeyWr C runs (ms):  ${c_ms[*]}"
echo "  KeyWr de runs (ms): ${de_ms[*]}"
echo "  peer runs (ms):     ${peer_ms[*]}"

echo
echo "KeyWr's start-up step by step (one run):"
"$build/bench/bench_startup_phases" 2>/dev/null | sed 's/^/  /'

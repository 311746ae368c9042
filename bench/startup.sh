#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/startup.sh BUILD_DIR
# Start-up of KeyWr beside the least Qt Widgets program (bench_minimal_dialog, one empty
# dialog): the milliseconds from exec to the first paint of the window, as the X server sees
# it (first_paint_probe), in one private Xvfb with openbox. The two start in turn, A B A B ...,
# STARTS times each (default 20) after one warm-up each; KeyWr on a settings folder of its own.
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
ours=("$build/app/KeyWr")
peer=("$build/bench/bench_minimal_dialog")

"$probe" "${ours[@]}" >/dev/null 2>&1
"$probe" "${peer[@]}" >/dev/null 2>&1
ours_ms=() peer_ms=()
for ((i = 0; i < starts; ++i)); do
  ours_ms+=("$("$probe" "${ours[@]}" 2>/dev/null)")
  peer_ms+=("$("$probe" "${peer[@]}" 2>/dev/null)")
done
ours_median=$(printf '%s\n' "${ours_ms[@]}" | median)
peer_median=$(printf '%s\n' "${peer_ms[@]}" | median)

echo
echo "Start-up, exec to first paint under Xvfb, median of $starts starts each:"
awk -v a="$ours_median" -v b="$peer_median" 'BEGIN {
  printf "  %-40s %8.1f ms\n", "KeyWr", a
  printf "  %-40s %8.1f ms\n", "bench_minimal_dialog (one empty dialog)", b
  r = a / b
  printf "  ratio %.2f (goal <= 1.3)  %s\n", r, r <= 1.3 ? "met" : "MISSED"
}'
echo "  KeyWr runs (ms): ${ours_ms[*]}"
echo "  peer runs (ms):  ${peer_ms[*]}"

echo
echo "KeyWr's start-up step by step (one run):"
"$build/bench/bench_startup_phases" 2>/dev/null | sed 's/^/  /'

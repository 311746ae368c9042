#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/run-picture.sh BUILD_DIR [SECONDS]
# Plays the picture control's 20-frame GIF in a real window for SECONDS (default 10) and holds
# the figures against the goals. Without a DISPLAY it starts a private Xvfb for the run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # start_xvfb
build=$(realpath "${1:?usage: bench/run-picture.sh BUILD_DIR [SECONDS]}")
seconds=${2:-10}
exe=$build/bench/bench_picture_animation
[[ -x $exe ]] || { echo "bench_picture_animation not built (a build without widgets)" >&2; exit 1; }

XVFB_PID=""
tmp=$(mktemp -d /tmp/keywright-bench.XXXXXX)
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
[ -n "${DISPLAY:-}" ] || start_xvfb "$tmp"

out=$(QT_QPA_PLATFORM=xcb "$exe" "$seconds" 2>/dev/null)
grep -v '=' <<<"$out"
field() { awk -F= -v k="$1" '$1 == k { print $2 }' <<<"$out"; }
awk -v late="$(field wake_median_ms)" -v cpu="$(field worker_cpu_percent)" \
    -v stop="$(field stop_worst_ms)" -v bare="$(field bare_worker_cpu_percent)" 'BEGIN {
  printf "Goals:\n"
  printf "  median lateness    %.3f ms  (goal < 2 ms)    %s\n", late, late < 2 ? "met" : "MISSED"
  printf "  worker CPU         %.3f %%   (goal < 1 %%)     %s\n", cpu, cpu < 1 ? "met" : "MISSED"
  printf "  worker CPU, no GCE %.3f %%   (goal < 1 %%)     %s\n", bare, bare < 1 ? "met" : "MISSED"
  printf "  StopAnimation      %.3f ms  (goal < 5 ms, worst of 20)  %s\n", stop, stop < 5 ? "met" : "MISSED"
}'

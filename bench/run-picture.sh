#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/run-picture.sh BUILD_DIR [SECONDS]
# Plays the picture control's 20-frame GIF in a real window for SECONDS (default 10) and holds
# the figures against the goals. Without a DISPLAY it starts a private Xvfb for the run.
set -euo pipefail
build=$(realpath "${1:?usage: bench/run-picture.sh BUILD_DIR [SECONDS]}")
seconds=${2:-10}
exe=$build/bench/bench_picture_animation
[[ -x $exe ]] || { echo "bench_picture_animation not built (a build without widgets)" >&2; exit 1; }

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
fi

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

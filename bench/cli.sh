#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/cli.sh BUILD_DIR
# The command line beside pwgen, whole processes in turn (A B A B ...), after one warm-up each,
# output to /dev/null, on a settings folder of its own and without a display, as over ssh:
#   KeyWr --generate 1 --length 16 --classes ulns            against  pwgen -s -y 16 1
#   KeyWr --generate 100000 --length 16 --classes ulns       against  pwgen -s -y 16 100000
#   the same with --every-class                               against  pwgen -s -y 16 100000
#   KeyWr --generate 100000 --length 16 --rules "required: upper; required: lower;
#         required: digit; allowed: special"                  against  pwgen -s -y 16 100000
# Each figure is the median of the pairs' ratios (pwgen over KeyWr for rates, KeyWr over pwgen
# for times), by CPU time (user and system, as the kernel counts them: the steadier on a shared
# machine) and by wall time, each run timed by bench_process_time. ONE_RUNS (default 30) and MANY_RUNS (default 5) set the pairs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # median, process_bench, run_once
build=$(realpath "${1:?usage: bench/cli.sh BUILD_DIR}")
one_runs=${ONE_RUNS:-30}
many_runs=${MANY_RUNS:-5}
command -v pwgen >/dev/null || { echo "pwgen is missing: run scripts/install-deps.sh bench" >&2; exit 1; }
process_bench "$build"

# pair RUNS LABEL -- KEYWR_ARGS... : prints the medians of KeyWr's and pwgen's runs and of the
# pairs' ratios (KeyWr / pwgen) by CPU and wall time.
pair() {
  local runs=$1 count=$2
  shift 2
  local peer=(pwgen -s -y 16 "$count")
  local ours=("$keywr" "$@")
  run_once "${ours[@]}" >/dev/null
  run_once "${peer[@]}" >/dev/null
  local o p rows=()
  for ((i = 0; i < runs; ++i)); do
    o=$(run_once "${ours[@]}")
    p=$(run_once "${peer[@]}")
    rows+=("$o $p")
  done
  local col
  col() { printf '%s\n' "${rows[@]}" | awk -v c="$1" '{ print $c }' | median; }
  local ratio_cpu ratio_wall
  ratio_cpu=$(printf '%s\n' "${rows[@]}" | awk '$4 > 0 { print $2 / $4 }' | median)
  ratio_wall=$(printf '%s\n' "${rows[@]}" | awk '{ print $1 / $3 }' | median)
  awk -v ow="$(col 1)" -v oc="$(col 2)" -v pw="$(col 3)" -v pc="$(col 4)" \
      -v rc="$ratio_cpu" -v rw="$ratio_wall" -v n="$runs" -v ours="KeyWr $*" \
      -v peer="${peer[*]}" 'BEGIN {
    printf "  %-66s %8.1f ms wall %8.1f ms cpu\n", ours, ow / 1e6, oc / 1e3
    printf "  %-66s %8.1f ms wall %8.1f ms cpu\n", peer, pw / 1e6, pc / 1e3
    printf "  KeyWr / pwgen, median of %d pairs: %.3f by cpu, %.3f by wall\n", n, rc, rw
  }'
  last_ratio_cpu=$ratio_cpu last_ratio_wall=$ratio_wall
}

echo "One password, whole processes:"
pair "$one_runs" 1 --generate 1 --length 16 --classes ulns
awk -v c="$last_ratio_cpu" -v w="$last_ratio_wall" 'BEGIN {
  printf "  %.2f times pwgen'\''s process time by cpu, %.2f by wall (goal <= 4)  %s\n", c, w,
         c <= 4 ? "met" : "MISSED" }'

for every in "" --every-class; do
  echo
  echo "100000 passwords${every:+ with $every}, whole processes:"
  pair "$many_runs" 100000 --generate 100000 --length 16 --classes ulns $every
  goal=$([ -n "$every" ] && echo 30 || echo 50)
  awk -v c="$last_ratio_cpu" -v w="$last_ratio_wall" -v g="$goal" 'BEGIN {
    printf "  %.1f times pwgen'\''s rate by cpu, %.1f by wall (goal >= %d)  %s\n", 1 / c, 1 / w, g,
           (1 / c >= g) ? "met" : "MISSED" }'
done

echo
echo "100000 passwords under a site's rules (three required groups), whole processes:"
pair "$many_runs" 100000 --generate 100000 --length 16 \
  --rules "required: upper; required: lower; required: digit; allowed: special"
awk -v c="$last_ratio_cpu" -v w="$last_ratio_wall" 'BEGIN {
  printf "  %.1f times pwgen'\''s rate by cpu, %.1f by wall (goal >= 30)  %s\n", 1 / c, 1 / w,
         (1 / c >= 30) ? "met" : "MISSED" }'

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/phrases.sh BUILD_DIR
# Passphrases on the command line beside Debian's passphrase programs and pwgen, whole processes
# in turn (A B A B ...), after one warm-up each, output to /dev/null, on a settings folder of
# its own and without a display, as over ssh:
#   KeyWr --generate 10000 --words 6 --word-list en   against  xkcdpass -n 6 -c 10000 (EFF list)
#   KeyWr --generate 1 --words 6 --word-list en       against  pwgen -s -y 16 1
#                                                      and      diceware -n 6 --no-caps -d ' '
# Each figure is the median of the pairs' ratios, by CPU time (user and system, as the kernel
# counts them: the steadier on a shared machine) and by wall time, each run timed by
# bench_process_time. ONE_RUNS (default 30) and MANY_RUNS (default 5) set the pairs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # median, process_bench, run_once
build=$(realpath "${1:?usage: bench/phrases.sh BUILD_DIR}")
one_runs=${ONE_RUNS:-30}
many_runs=${MANY_RUNS:-5}
for peer in pwgen xkcdpass diceware; do
  command -v "$peer" >/dev/null || { echo "$peer is missing: run scripts/install-deps.sh bench" >&2; exit 1; }
done
process_bench "$build"

# pair RUNS PEER_COMMAND -- KEYWR_ARGS...: prints the medians of both sides and of the pairs'
# ratios (KeyWr / peer) by CPU and wall time, left in last_ratio_cpu and last_ratio_wall.
pair() {
  local runs=$1 peer_line=$2
  shift 3
  local -a peer
  read -r -a peer <<<"$peer_line"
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
  last_ratio_cpu=$(printf '%s\n' "${rows[@]}" | awk '$4 > 0 { print $2 / $4 }' | median)
  last_ratio_wall=$(printf '%s\n' "${rows[@]}" | awk '{ print $1 / $3 }' | median)
  awk -v ow="$(col 1)" -v oc="$(col 2)" -v pw="$(col 3)" -v pc="$(col 4)" \
      -v rc="$last_ratio_cpu" -v rw="$last_ratio_wall" -v n="$runs" -v ours="KeyWr $*" \
      -v peer="$peer_line" 'BEGIN {
    printf "  %-66s %8.1f ms wall %8.1f ms cpu\n", ours, ow / 1e6, oc / 1e3
    printf "  %-66s %8.1f ms wall %8.1f ms cpu\n", peer, pw / 1e6, pc / 1e3
    printf "  KeyWr / peer, median of %d pairs: %.3f by cpu, %.3f by wall\n", n, rc, rw
  }'
}

echo "10000 phrases of 6 words, whole processes:"
pair "$many_runs" "xkcdpass -n 6 -c 10000 -w eff-long" -- --generate 10000 --words 6 --word-list en
awk -v c="$last_ratio_cpu" -v w="$last_ratio_wall" 'BEGIN {
  printf "  %.1f times xkcdpass'\''s rate by cpu, %.1f by wall (goal >= 20)  %s\n", 1 / c, 1 / w,
         (1 / c >= 20) ? "met" : "MISSED" }'

echo
echo "One phrase of 6 words, whole processes:"
pair "$one_runs" "pwgen -s -y 16 1" -- --generate 1 --words 6 --word-list en
awk -v c="$last_ratio_cpu" -v w="$last_ratio_wall" 'BEGIN {
  printf "  %.2f times pwgen'\''s process time by cpu, %.2f by wall (goal <= 4)  %s\n", c, w,
         c <= 4 ? "met" : "MISSED" }'
pair "$one_runs" "diceware -n 6 --no-caps -d -" -- --generate 1 --words 6 --word-list en
awk -v c="$last_ratio_cpu" 'BEGIN { printf "  %.3f times diceware'\''s process time by cpu\n", c }'

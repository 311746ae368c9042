#!/usr/bin/env bash
# Usage: bench/run.sh BUILD_DIR
# Runs the Google Benchmark executables, then times whole processes side by side:
# `pwgen -s -y 16 N` against our kw_genbench N (N passwords of 16 characters from upper case,
# lower case, numerals and special symbols, one per line). The two run in turn, A B A B ...,
# after one warm-up each, output to /dev/null; the medians give passwords per second.
# PASSWORDS (default 100000) and RUNS (default 5) change the size of the comparison.
set -euo pipefail
build=$(realpath "${1:?usage: bench/run.sh BUILD_DIR}")
passwords=${PASSWORDS:-100000}
runs=${RUNS:-5}

"$build/bench/bench_generator" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

if ! command -v pwgen >/dev/null; then
  echo "pwgen is missing: run scripts/install-deps.sh" >&2
  exit 1
fi

ours=("$build/bench/kw_genbench" "$passwords")
peer=(pwgen -s -y 16 "$passwords")

# Wall nanoseconds of one run.
wall_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

median() {
  sort -n | awk '{ v[NR] = $1 }
                END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

wall_ns "${ours[@]}" >/dev/null
wall_ns "${peer[@]}" >/dev/null
ours_times=() peer_times=()
for ((run = 0; run < runs; ++run)); do
  ours_times+=("$(wall_ns "${ours[@]}")")
  peer_times+=("$(wall_ns "${peer[@]}")")
done
ours_median=$(printf '%s\n' "${ours_times[@]}" | median)
peer_median=$(printf '%s\n' "${peer_times[@]}" | median)

echo
echo "Whole process, $passwords passwords, median wall time of $runs runs each:"
awk -v n="$passwords" -v a="$ours_median" -v b="$peer_median" \
    -v ca="${ours[*]}" -v cb="${peer[*]}" 'BEGIN {
  a /= 1e9; b /= 1e9
  printf "  %-40s %8.3f s  %12.0f passwords/s\n", ca, a, n / a
  printf "  %-40s %8.3f s  %12.0f passwords/s\n", cb, b, n / b
  printf "  ratio: %.1f times pwgen'\''s rate\n", b / a
}'

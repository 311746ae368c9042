#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/option-sets.sh BUILD_DIR
# No option set may crawl: for each option set, KeyWr --generate 100000 as a whole process
# beside the plain draw of the same length (--classes ulns and nothing else; for rules over the
# unicode class, whose characters take two random bytes to draw and three to print, also the
# free draw of that class), in turn (A B A B
# ...) after one warm-up each, output to /dev/null, no display, a settings folder of its own.
# Each figure is the median of the pairs' ratios (option set over plain) by CPU time and by wall
# time (bench_process_time); the goal is at most 3. RUNS (default 5) sets the pairs.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # median, process_bench, run_once
build=$(realpath "${1:?usage: bench/option-sets.sh BUILD_DIR}")
runs=${RUNS:-5}
process_bench "$build"

x5000=$(printf 'x%.0s' $(seq 5000))
x100000=$(printf 'x%.0s' $(seq 100000))
three_groups="required: upper; required: lower; required: digit; allowed: special"

# label|length|options|baseline: each "--name" or "--name=value", so that a value may hold
# spaces; the baseline, when given, instead of --classes=ulns
sets=(
  "exclude-dubious|16|--classes=ulns --exclude-dubious"
  "pronounce 1|16|--classes=ulns --pronounce=1"
  "pronounce 2|16|--classes=ulns --pronounce=2"
  "every-class|16|--classes=ulns --every-class"
  "every-class, pronounce 2, exclude-dubious|16|--classes=ulns --every-class --pronounce=2 --exclude-dubious"
  "exclude|16|--classes=ulns --exclude=01234aeiouAEIOU"
  "rules, three groups|16|--rules=$three_groups"
  "rules, three groups, max-consecutive 1|16|--rules=$three_groups; max-consecutive: 1"
  "rules, one rare group|16|--rules=allowed: ascii-printable; required: [!]"
  "rules, unicode|16|--rules=allowed: unicode; required: digit"
  "rules, unicode|16|--rules=allowed: unicode; required: digit|--rules=allowed: unicode"
  "rules, unicode, max-consecutive 2|99|--rules=allowed: unicode; required: digit; max-consecutive: 2"
  "rules, unicode, max-consecutive 2|99|--rules=allowed: unicode; required: digit; max-consecutive: 2|--rules=allowed: unicode"
  "own 5000 x, pronounce 2, every-class|30|--own=$x5000 --pronounce=2 --every-class"
  "own 100000 x, pronounce 2, every-class|99|--own=$x100000 --pronounce=2 --every-class"
  "own 100000 x, pronounce 1, exclude-dubious|99|--own=$x100000 --pronounce=1 --exclude-dubious"
  "rules, three groups|99|--rules=$three_groups"
)

worst=0
echo "100000 passwords per option set against the plain draw of the same length (--classes=ulns):"
for entry in "${sets[@]}"; do
  IFS='|' read -r label length options baseline <<<"$entry"
  # Split at " --" only: the rules and own symbols hold spaces.
  mapfile -t args < <(awk 'BEGIN { RS = " --" } { sub(/\n$/, "") } NF { print "--" $0 }' <<<" $options")
  ours=("$keywr" --generate 100000 --length "$length" "${args[@]}")
  plain=("$keywr" --generate 100000 --length "$length" "${baseline:---classes=ulns}")
  [ -n "$baseline" ] && label="$label, against ${baseline#--}"
  run_once "${ours[@]}" >/dev/null
  run_once "${plain[@]}" >/dev/null
  rows=()
  for ((i = 0; i < runs; ++i)); do
    rows+=("$(run_once "${ours[@]}") $(run_once "${plain[@]}")")
  done
  cpu=$(printf '%s\n' "${rows[@]}" | awk '$4 > 0 { print $2 / $4 }' | median)
  wall=$(printf '%s\n' "${rows[@]}" | awk '{ print $1 / $3 }' | median)
  ms=$(printf '%s\n' "${rows[@]}" | awk '{ print $2 / 1000 }' | median)
  awk -v l="$label, length $length" -v c="$cpu" -v w="$wall" -v ms="$ms" 'BEGIN {
    printf "  %-70s %7.1f ms cpu  %5.2f x by cpu, %5.2f by wall  %s\n", l, ms, c, w,
           c <= 3 ? "met" : "MISSED" }'
  worst=$(awk -v a="$worst" -v b="$cpu" 'BEGIN { print (b > a) ? b : a }')
done
awk -v w="$worst" 'BEGIN { printf "  worst: %.2f times the plain draw by cpu (goal <= 3)  %s\n", w,
                           w <= 3 ? "met" : "MISSED" }'

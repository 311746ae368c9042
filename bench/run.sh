#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/run.sh BUILD_DIR
# Runs the Google Benchmark executables, then times whole processes side by side:
# `pwgen -s -y 16 N` against our kw_genbench N (N passwords of 16 characters from upper case,
# lower case, numerals and special symbols, one per line). The two run in turn, A B A B ...,
# after one warm-up each, output to /dev/null; the medians give passwords per second. When the
# build has the program, `KeyWr --generate N --length 16 --classes ulns` runs in the same turns.
# PASSWORDS (default 100000) and RUNS (default 5) change the size of the comparison.
# Last, when the build has widgets, the Generate press in the real dialog: PRESS_RUNS runs
# (default 3) of bench_generate_press (ten presses of 100000 rows each), each beside one timed
# `pwgen -s -y 16 100000`, the medians held against the goals.
# Then the Save command: bench_save writes SAVE_ROWS rows of 16 characters (default 1000000)
# SAVE_RUNS times (default 5), each save beside one `cp` of the file it wrote, in one process.
# And the animated picture in a real window beside QMovie (bench/run-picture.sh), the command
# line's one password and 100000 beside pwgen's (bench/cli.sh), every option set beside the plain
# draw (bench/option-sets.sh), its passphrases beside xkcdpass, diceware and pwgen
# (bench/phrases.sh), and the window's start-up.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # median
build=$(realpath "${1:?usage: bench/run.sh BUILD_DIR}")
passwords=${PASSWORDS:-100000}
runs=${RUNS:-5}

"$build/bench/bench_generator" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

if ! command -v pwgen >/dev/null; then
  echo "pwgen is missing: run scripts/install-deps.sh bench" >&2
  exit 1
fi

ours=("$build/bench/kw_genbench" "$passwords")
peer=(pwgen -s -y 16 "$passwords")
# The program itself on the command line, start-up included, on a settings folder of its own.
cli_config=$(mktemp -d)
trap 'rm -rf "$cli_config"' EXIT
cli=("$build/app/KeyWr" --generate "$passwords" --length 16 --classes ulns)
# Runs "$@" as over ssh: no display, and that settings folder.
cli_env() { (export XDG_CONFIG_HOME="$cli_config"; unset DISPLAY WAYLAND_DISPLAY; "$@"); }

# Wall nanoseconds of one run.
wall_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

# Wall nanoseconds and CPU milliseconds (user and system, as the kernel counts them) of one run:
# on a shared machine the CPU time is the steadier of the two.
wall_and_cpu() {
  local start end cpu
  cpu=$(mktemp)
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S' -o "$cpu" "$@" >/dev/null
  end=$(date +%s%N)
  echo "$((end - start)) $(awk '{ printf "%.0f", ($1 + $2) * 1000 }' "$cpu")"
  rm -f "$cpu"
}


# Column 1 or 2 of lines "WALL CPU".
nth() { awk -v c="$1" '{ print $c }'; }

have_cli=false
# The command line takes at most 100000 passwords.
[[ -x $build/app/KeyWr ]] && ((passwords <= 100000)) && have_cli=true

wall_and_cpu "${ours[@]}" >/dev/null
wall_and_cpu "${peer[@]}" >/dev/null
$have_cli && cli_env wall_and_cpu "${cli[@]}" >/dev/null
ours_runs=() peer_runs=() cli_runs=()
for ((run = 0; run < runs; ++run)); do
  ours_runs+=("$(wall_and_cpu "${ours[@]}")")
  peer_runs+=("$(wall_and_cpu "${peer[@]}")")
  $have_cli && cli_runs+=("$(cli_env wall_and_cpu "${cli[@]}")")
done
medians() { printf '%s\n' "$@" | nth 1 | median; printf '%s\n' "$@" | nth 2 | median; }
read -r -d '' ours_wall ours_cpu < <(medians "${ours_runs[@]}") || true
read -r -d '' peer_wall peer_cpu < <(medians "${peer_runs[@]}") || true
cli_wall=0 cli_cpu=0 pair_ratio=0
if $have_cli; then
  read -r -d '' cli_wall cli_cpu < <(medians "${cli_runs[@]}") || true
  # pwgen's wall time over ours, run by run: the two ran side by side, so drift cancels out.
  pair_ratio=$(for ((run = 0; run < runs; ++run)); do
    awk -v p="${peer_runs[run]%% *}" -v c="${cli_runs[run]%% *}" 'BEGIN { print p / c }'
  done | median)
fi

echo
echo "Whole process, $passwords passwords, medians of $runs runs each, in turn:"
awk -v n="$passwords" -v a="$ours_wall" -v b="$peer_wall" -v c="$cli_wall" -v r="$pair_ratio" \
    -v acpu="$ours_cpu" -v bcpu="$peer_cpu" -v ccpu="$cli_cpu" \
    -v ca="kw_genbench $passwords" -v cb="${peer[*]}" \
    -v cc="KeyWr --generate $passwords --length 16 --classes ulns" 'BEGIN {
  a /= 1e9; b /= 1e9; c /= 1e9
  printf "  %-56s %8.3f s wall %7.3f s cpu  %10.0f passwords/s\n", ca, a, acpu / 1000, n / a
  printf "  %-56s %8.3f s wall %7.3f s cpu  %10.0f passwords/s\n", cb, b, bcpu / 1000, n / b
  printf "  ratio: %.1f times pwgen'\''s rate\n", b / a
  if (c > 0) {
    printf "  %-56s %8.3f s wall %7.3f s cpu  %10.0f passwords/s\n", cc, c, ccpu / 1000, n / c
    rc = ccpu > 0 ? bcpu / ccpu : 0
    printf "  command line: %.1f times pwgen'\''s rate (median of the runs'\'' wall-time ratios; %.1f by CPU time) (goal >= 30)  %s\n", r, rc, (r >= 30 ? "met" : "MISSED")
  }
}'

press_bench="$build/bench/bench_generate_press"
if [[ ! -x $press_bench ]]; then
  echo
  echo "bench_generate_press not built (a build without widgets): Generate press skipped"
  exit 0
fi

press_runs=${PRESS_RUNS:-3}
press_peer=(pwgen -s -y 16 100000)

# The value of KEY in lines KEY=VALUE.
field() { awk -F= -v k="$1" '$1 == k { print $2 }'; }

wall_ns "${press_peer[@]}" >/dev/null
pwgen_times=() first=() last=() ratio=() slowest=() peak=() current=() start=()
for ((run = 1; run <= press_runs; ++run)); do
  pwgen_times+=("$(wall_ns "${press_peer[@]}")")
  out=$("$press_bench" 2>/dev/null)
  echo
  echo "Generate press, run $run of $press_runs:"
  grep -v '=' <<<"$out" | sed 's/^/  /'
  first+=("$(field first_press_ms <<<"$out")")
  last+=("$(field last_press_ms <<<"$out")")
  ratio+=("$(awk -v a="${last[-1]}" -v b="${first[-1]}" 'BEGIN { printf "%.2f", a / b }')")
  slowest+=("$(field slowest_press_ms <<<"$out")")
  peak+=("$(field peak_rss_mb <<<"$out")")
  current+=("$(field current_rss_mb <<<"$out")")
  start+=("$(field start_rss_mb <<<"$out")")
done
pwgen_median=$(printf '%s\n' "${pwgen_times[@]}" | median)

echo
echo "Generate press against pwgen, medians of $press_runs runs:"
awk -v pw="$pwgen_median" -v first="$(printf '%s\n' "${first[@]}" | median)" \
    -v last="$(printf '%s\n' "${last[@]}" | median)" \
    -v slow="$(printf '%s\n' "${slowest[@]}" | median)" \
    -v peak="$(printf '%s\n' "${peak[@]}" | median)" \
    -v cur="$(printf '%s\n' "${current[@]}" | median)" \
    -v start="$(printf '%s\n' "${start[@]}" | median)" \
    -v ratio="$(printf '%s\n' "${ratio[@]}" | median)" -v ratios="${ratio[*]}" \
    -v cmd="$press_bench" 'BEGIN {
  pw /= 1e6
  printf "  %-44s %10.1f ms\n", "pwgen -s -y 16 100000", pw
  printf "  %-44s %10.1f ms\n", "first press (100000 rows, laid out, shown)", first
  printf "  %-44s %10.1f ms\n", "tenth press (1000000 rows in the list)", last
  printf "  %-44s %10.1f ms\n", "slowest press", slow
  printf "  %-44s %10.1f MB (now %.1f MB, %.1f MB before the first press)\n", "peak resident memory, 1000000 rows", peak, cur, start
  printf "  tenth/first per run: %s\n", ratios
  printf "Goals:\n"
  r = slow / pw;   printf "  slowest press / pwgen = %.3f   (goal <= 0.1)   %s\n", r, r <= 0.1 ? "met" : "MISSED"
  printf "  tenth / first press   = %.2f    (goal <= 1.5)   %s  (median of the runs'\'' ratios)\n", ratio, ratio <= 1.5 ? "met" : "MISSED"
  printf "  peak memory           = %.1f MB (goal <= 85)    %s  (%s: ten presses of 100000 rows)\n", peak, peak <= 85 ? "met" : "MISSED", cmd
}'

save_out=$("$build/bench/bench_save" "${SAVE_ROWS:-1000000}" "${SAVE_RUNS:-5}")
echo
echo "Save command against cp of the same file:"
grep -v '=' <<<"$save_out" | sed 's/^/  /'
awk -v r="$(field ratio <<<"$save_out")" 'BEGIN {
  printf "Goal:\n  save / cp = %.2f   (goal <= 3)  %s\n", r, r <= 3 ? "met" : "MISSED"
}'
echo
"$(dirname "$0")/clipboard.sh" "$build"

echo
"$(dirname "$0")/run-picture.sh" "$build"

echo
"$(dirname "$0")/cli.sh" "$build"
"$(dirname "$0")/option-sets.sh" "$build"

echo
"$(dirname "$0")/phrases.sh" "$build"

"$(dirname "$0")/startup.sh" "$build"

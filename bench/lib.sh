# SPDX-License-Identifier: MIT
# Shell helpers of the benchmark scripts.

# The median of the numbers on standard input, one a line.
median() {
  sort -n | LC_ALL=C awk '{ v[NR] = $1 }
                END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# start_xvfb DIR: a private X server for the run, its display in DISPLAY and its process in
# XVFB_PID (for the caller's cleanup); its log goes to DIR.
start_xvfb() {
  local fdfile="$1/display"
  exec 9>"$fdfile"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
}

# process_bench BUILD_DIR: what the whole-process benchmarks share: the process timer in
# timer, the program in keywr, and a private settings folder in config, removed at exit.
process_bench() {
  timer="$1/bench/bench_process_time"
  keywr="$1/app/KeyWr"
  local program
  for program in "$timer" "$keywr"; do
    [ -x "$program" ] || { echo "$program not built: run scripts/install-deps.sh build bench" >&2; exit 1; }
  done
  config=$(mktemp -d)
  trap 'rm -rf "$config"' EXIT
}

# run_once COMMAND...: "WALL_NS CPU_US" of one run, with no display, the private settings folder
# and English messages.
run_once() {
  (export XDG_CONFIG_HOME="$config" LANG=C.UTF-8; unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES
   "$timer" "$@")
}

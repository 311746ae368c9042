#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/clipboard.sh BUILD_DIR
# Copy of ROWS (default 1000000) selected rows to the real clipboard in a private Xvfb, read back
# with `xclip -o` beside `cat` of a file of the same bytes, RUNS (default 5) times in turn; then
# the same read with `xclip -i` holding those bytes, the clipboard's own cost without us. The
# medians are held against the goals.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # median, start_xvfb
build=$(realpath "${1:?usage: bench/clipboard.sh BUILD_DIR}")
rows=${ROWS:-1000000}
runs=${RUNS:-5}
for tool in Xvfb xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh bench" >&2; exit 1; }
done

tmp=$(mktemp -d /tmp/keywright-bench.XXXXXX)
cleanup() {
  [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
start_xvfb "$tmp"
export QT_QPA_PLATFORM=xcb

out=$("$build/bench/bench_clipboard" "$rows" "$runs" "$tmp/same-bytes.txt")

# The peer: xclip itself holds the same bytes, and xclip -o reads them.
xclip -selection clipboard -i -quiet <"$tmp/same-bytes.txt" >/dev/null 2>&1 &
holder=$!
sleep 0.5
peer_times=()
for ((run = 0; run < runs; ++run)); do
  start=$(date +%s%N)
  xclip -selection clipboard -o >"$tmp/peer-out.txt"
  peer_times+=("$(( ($(date +%s%N) - start) / 1000 ))")
  cmp -s "$tmp/peer-out.txt" "$tmp/same-bytes.txt" || echo "xclip -i / -o changed the bytes" >&2
done
kill "$holder" 2>/dev/null || true
holder=""
peer_ms=$(printf '%s\n' "${peer_times[@]}" | median | awk '{ print $1 / 1000 }')
grep -v '=' <<<"$out"
field() { awk -F= -v k="$1" '$1 == k { print $2 }' <<<"$out"; }
echo
echo "Copy to the real clipboard, medians of $runs runs:"
awk -v copy="$(field copy_ms)" -v best="$(field copy_min_ms)" -v join="$(field join_ms)" \
    -v selected="$(field selected_rows_ms)" -v peer="$peer_ms" \
    -v xclip="$(field xclip_ms)" -v cat="$(field cat_ms)" -v exact="$(field exact)" \
    -v rows="$(field rows)" -v bytes="$(field bytes)" 'BEGIN {
  printf "  %-52s %8.1f ms (fastest %.1f ms)\n", "Copy of " rows " rows until the clipboard holds it", copy, best
  printf "  %-52s %8.1f ms\n", "  of which the selected rows", selected
  printf "  %-52s %8.1f ms\n", "  and the text joined from them", join
  printf "  %-52s %8.1f ms\n", "xclip -selection clipboard -o (" bytes " bytes)", xclip
  printf "  %-52s %8.1f ms\n", "cat of a file of the same bytes", cat
  printf "  %-52s %8.1f ms\n", "xclip -o of the same bytes held by xclip -i", peer
  printf "  read back / cat = %.1f, read back / xclip-held read = %.2f\n", xclip / cat, xclip / peer
  printf "Goals:\n"
  printf "  Copy <= 150 ms               %s\n", copy <= 150 ? "met" : "MISSED"
  printf "  read back correct to the byte %s\n", exact == 1 ? "met" : "MISSED"
}'

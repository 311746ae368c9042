#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: bench/word-list-bounds.sh BUILD_DIR
# Hostile word lists and separators, one whole process each (no display, a settings folder of
# its own, output to /dev/null), with its wall time and peak memory as /usr/bin/time counts them:
#   a word "b" that starts 1,024 words of 30,000 letters, --words 2 --separator ''
#     (the unique-reading test: bound 1 s)
#   1,024 words of 30 kB (30 MB), --words 64 --generate 100000: refused, one phrase too long
#   the same list with --strength --words 1
#   a 32 MiB list of 1,024 words padded with empty lines, --generate 3 --words 6
#   the EFF list with a 10 kB separator, 64 words: 3 phrases, then 30, and 1000 with a 2 kB
#   one (memory must not grow with the count)
# The memory bound of each is 64 MB plus the list's own size.
set -euo pipefail
source "$(dirname "$0")/lib.sh"   # process_bench
build=$(realpath "${1:?usage: bench/word-list-bounds.sh BUILD_DIR}")
process_bench "$build"
work=$(mktemp -d)
trap 'rm -rf "$config" "$work"' EXIT

python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(1)
def letters(n): return "".join(rng.choice("cdefghijklmnopqrstuvwxyz") for _ in range(n))
with open(f"{work}/prefix", "w") as f:
    f.write("b\n" + "".join("b" + letters(30000) + "\n" for _ in range(1024)))
with open(f"{work}/long", "w") as f:
    f.write("".join(f"{i:04d}" + letters(30000 - 4) + "\n" for i in range(1024)))
with open(f"{work}/padded", "w") as f:
    words = "".join(f"w{i:04d}\n" for i in range(1024))
    f.write(words + "\n" * (32 * 1024 * 1024 - len(words)))
PY
eff=/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt
separator=$(printf '%*s' 10000 '' | tr ' ' '=')

# bounded LABEL LIST_FILE SECONDS_BOUND -- ARGS...: one run, its figures against the bounds.
bounded() {
  local label=$1 list=$2 seconds=$3
  shift 4
  local size
  size=$(stat -c %s "$list")
  local figures
  figures=$( (export XDG_CONFIG_HOME="$config" LANG=C.UTF-8; unset DISPLAY WAYLAND_DISPLAY
              /usr/bin/time -o "$work/time" -f '%e %M %x' "$keywr" --word-list "$list" "$@" \
                >/dev/null 2>/dev/null) || true; tail -n1 "$work/time")
  awk -v f="$figures" -v label="$label" -v size="$size" -v bound="$seconds" 'BEGIN {
    split(f, v, " "); mb = v[2] / 1024; limit = 64 + size / 1048576
    printf "  %-58s exit %s %6.2f s %7.1f MB (bounds %s s, %.0f MB)  %s\n", label, v[3], v[1],
           mb, bound, limit, (v[1] <= bound && mb <= limit) ? "met" : "MISSED" }'
}

echo "Hostile word lists, whole processes:"
bounded "b and 1,024 words b+30,000 letters, 2 words, no separator" "$work/prefix" 1 -- \
  --generate 1 --words 2 --separator ''
bounded "1,024 words of 30 kB, 64 words, 100000 phrases" "$work/long" 2 -- \
  --generate 100000 --words 64
bounded "1,024 words of 30 kB, --strength" "$work/long" 2 -- --strength --words 1
bounded "32 MiB: 1,024 words and empty lines, 3 phrases" "$work/padded" 2 -- \
  --generate 3 --words 6
bounded "EFF list, 64 words, 10 kB separator, 3 phrases" "$eff" 2 -- \
  --generate 3 --words 64 --separator "$separator"
bounded "EFF list, 64 words, 10 kB separator, 30 phrases" "$eff" 5 -- \
  --generate 30 --words 64 --separator "$separator"
bounded "EFF list, 64 words, 2 kB separator, 1000 phrases" "$eff" 10 -- \
  --generate 1000 --words 64 --separator "${separator:0:2000}"

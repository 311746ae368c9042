#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each over its corpus. New inputs found in the run are merged, minimised, into the
# saved corpus so the next commit carries them and every test run replays them.
#
#   FUZZ_BUILD    build directory (default: build-fuzz in the repository)
#   FUZZ_SECONDS  run time of each target (default: 600)
#   FUZZ_MERGE    0 to leave the saved corpus untouched (default: 1)
#   CXX_FUZZ      the clang++ to use (default: clang++, else clang++-14)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-600}
merge=${FUZZ_MERGE:-1}
cxx=${CXX_FUZZ:-$(command -v clang++ || command -v clang++-14)}
mkdir -p "$build"

flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Werror)

# name | sources | corpus | dictionary
targets=(
  "gif_walker|controls/GifWalker.cpp fuzz/GifWalkerFuzzTarget.cpp|fuzz/corpus/gif|fuzz/gif.dict"
)

for target in "${targets[@]}"; do
  IFS='|' read -r name sources corpus dict <<<"$target"
  exe=$build/${name}_fuzzer
  # shellcheck disable=SC2086  # sources is a word list
  "$cxx" "${flags[@]}" -I . $sources -o "$exe"

  found=$build/$name-found
  artifacts=$build/$name-artifacts
  mkdir -p "$found" "$artifacts"
  echo "== $name: fuzzing for ${seconds}s over $corpus"
  # New inputs go to a scratch corpus; the saved one is only read, then merged into below.
  "$exe" "$found" "$corpus" -dict="$dict" -max_total_time="$seconds" -max_len=4096 \
         -print_final_stats=1 -artifact_prefix="$artifacts/" \
         2>&1 | tee "$build/$name.log"

  if [ "$merge" = 1 ]; then
    before=$(find "$corpus" -type f | wc -l)
    "$exe" -merge=1 "$corpus" "$found" 2>"$build/$name-merge.log"
    after=$(find "$corpus" -type f | wc -l)
    echo "== $name: corpus $before -> $after files"
  fi
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each over its corpus. New inputs found in the run are merged, minimised, into the
# saved corpus so the next commit carries them and every test run replays them.
#
#   FUZZ_BUILD    build directory (default: build-fuzz in the repository)
#   FUZZ_SECONDS  run time of each target (default: 600)
#   FUZZ_TARGETS  the targets to run, by name (default: all; e.g. "picture")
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

# The picture target links Qt Gui (not instrumented; our code around it is), its headers
# taken as system headers; Qt wants position-independent code.
qt_gui="-fPIC $(pkg-config --cflags Qt6Gui | sed 's/-I/-isystem /g') $(pkg-config --libs Qt6Gui)"
picture_sources="controls/GifWalker.cpp controls/PictureLoader.cpp controls/PictureSurface.cpp"
picture_sources+=" controls/AnimationClock.cpp controls/GifAnimation.cpp fuzz/PictureFuzzTarget.cpp"

rules_sources="generator/BigCount.cpp generator/CharSet.cpp"
rules_sources+=" generator/PasswordRules.cpp generator/PlannedDraw.cpp generator/RulesAlphabet.cpp"
rules_sources+=" generator/RulesDraw.cpp generator/SiteRules.cpp"
rules_sources+=" generator/UniformIndex.cpp generator/PhraseRulesChoice.cpp"
rules_sources+=" generator/PhraseRulesDraw.cpp generator/PhraseRulesPlan.cpp generator/WordList.cpp"
rules_sources+=" generator/PasswordSet.cpp generator/HugePages.cpp generator/UniqueDecoding.cpp"
rules_sources+=" fuzz/SiteRulesFuzzTarget.cpp"
wordlist_sources="generator/WordList.cpp generator/PhraseDraw.cpp generator/UniqueDecoding.cpp"
wordlist_sources+=" generator/UniformIndex.cpp generator/PasswordRules.cpp generator/PasswordSet.cpp"
wordlist_sources+=" generator/HugePages.cpp generator/BigCount.cpp generator/CharSet.cpp"
wordlist_sources+=" generator/PhraseRulesDraw.cpp generator/PhraseRulesPlan.cpp"
wordlist_sources+=" generator/RulesAlphabet.cpp generator/SiteRules.cpp"
wordlist_sources+=" fuzz/WordListFuzzTarget.cpp"

# name | sources | corpus | dictionary | further compiler flags
targets=(
  "gif_walker|controls/GifWalker.cpp fuzz/GifWalkerFuzzTarget.cpp|fuzz/corpus/gif|fuzz/gif.dict|"
  "picture|$picture_sources|fuzz/corpus/picture|fuzz/picture.dict|$qt_gui"
  "site_rules|$rules_sources|fuzz/corpus/rules|fuzz/rules.dict|"
  "wordlist|$wordlist_sources|fuzz/corpus/wordlist|fuzz/wordlist.dict|"
)

only=${FUZZ_TARGETS:-}
for target in "${targets[@]}"; do
  IFS='|' read -r name sources corpus dict extra <<<"$target"
  if [ -n "$only" ] && ! grep -qw -- "$name" <<<"$only"; then
    continue
  fi
  exe=$build/${name}_fuzzer
  # shellcheck disable=SC2086  # sources and extra are word lists
  "$cxx" "${flags[@]}" -I . $sources $extra -o "$exe"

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

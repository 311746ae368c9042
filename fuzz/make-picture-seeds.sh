#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the seed corpus of the picture fuzzer: the walker's named seeds, the program's own
# pictures (the banner and the hint bitmap; PNG is left out, see the target), the animated
# test GIF, and that GIF under another version, which is decoded whole and never walked.
# Usage: fuzz/make-picture-seeds.sh [output dir]   (default: fuzz/corpus/picture)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-fuzz/corpus/picture}
mkdir -p "$out"
cp fuzz/corpus/gif/*.gif "$out/"
cp res/art/banner-135.gif res/art/test-frames.gif res/art/bitmap-137.bmp "$out/"
{ printf 'GIF88a'; tail -c +7 res/art/test-frames.gif; } >"$out/other-version.gif"
ls "$out" | wc -l

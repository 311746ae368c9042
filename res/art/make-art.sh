#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the committed art in this folder: the application icon PNGs from
# icon-128.svg, and from make-art.py the hint bitmap, the hand cursor, the banner GIF
# and the test GIF. Only regeneration needs
# rsvg-convert (librsvg2-bin), ImageMagick's convert and python3; the build
# uses the committed files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

for tool in rsvg-convert convert python3; do
  command -v "$tool" >/dev/null || { echo "make-art: $tool not found" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

icon_sizes=(16 20 24 32 40 48 64 96 128 256)

for size in "${icon_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" "$here/icon-128.svg" -o "$tmp/raw.png"
  # Try each PNG row filter at full zlib effort and keep the smallest.
  # -strip drops the time stamps, so unchanged art regenerates byte for byte.
  best=""
  for quality in 90 91 92 93 94 95; do
    convert "$tmp/raw.png" -strip -quality "$quality" "$tmp/q$quality.png"
    if [ -z "$best" ] || [ "$(stat -c %s "$tmp/q$quality.png")" -lt "$(stat -c %s "$best")" ]; then
      best="$tmp/q$quality.png"
    fi
  done
  cp "$best" "$here/icon-128-$size.png"
done

python3 "$here/make-art.py" "$here"

echo "make-art: wrote ${#icon_sizes[@]} icon PNGs, bitmap-137.bmp, cursor-130.png, banner-135.gif and test-frames.gif in $here"

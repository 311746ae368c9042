#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: validate.sh entry|metainfo FILE
# Runs the desktop's own validator on a desktop entry or an AppStream file and fails on any
# error or warning. Hints and infos are printed but pass: the ones our id and categories
# raise are expected (an ".example" domain is not a known top-level domain; Security is
# listed without Settings or System).
set -euo pipefail
kind=$1 file=$2
case $kind in
  entry)
    out=$(desktop-file-validate "$file" 2>&1) || { echo "$out"; exit 1; }
    bad=$(grep -v ': hint: ' <<<"$out" || true) ;;
  metainfo)
    out=$(appstreamcli validate --no-net --no-color "$file" 2>&1) || { echo "$out"; exit 1; }
    bad=$(grep -E '^(E|W): ' <<<"$out" || true) ;;
  *) echo "usage: validate.sh entry|metainfo FILE" >&2; exit 2 ;;
esac
echo "$out"
[ -z "$bad" ] || { echo "FAIL: $kind $file is not clean"; exit 1; }
echo "PASS"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a tracked C++ file differs from the house style in .clang-format.
# `scripts/check-format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# Outside a git checkout there is nothing to list, and clang-format would wait on its input.
[ ${#files[@]} -gt 0 ] || { echo "format: no tracked C++ files (not a git checkout?)" >&2; exit 1; }
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Not in the house style: run scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "format: ${#files[@]} files in the house style"

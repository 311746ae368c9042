#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every test: the unit, dialog, desktop and end-to-end suites of the normal build, then the
# window-free libraries again under AddressSanitizer and UndefinedBehaviorSanitizer; with
# KW_PACKAGE_TEST=1 also the Debian package and lintian (slow).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

scripts/check-format.sh
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
scripts/sanitizer-tests.sh
if [ "${KW_PACKAGE_TEST:-0}" = 1 ]; then
  scripts/package-test.sh "$build"
fi

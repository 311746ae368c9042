#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every test: the unit, dialog and end-to-end suites of the normal build, then the
# window-free libraries again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

scripts/check-format.sh
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
scripts/sanitizer-tests.sh

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window-free libraries and their tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the test run includes the replay of the whole fuzz corpus
# through the GIF walker. Run from anywhere; the build lands in build-asan of the
# repository unless KW_ASAN_BUILD names another directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KW_ASAN_BUILD:-build-asan}
jobs=${KW_JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKW_WIDGETS=OFF -DKW_SANITIZE=ON -DKW_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs"

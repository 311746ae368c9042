#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the clipboard-clearing tests (TEST_BINARY) on a real display server: x11 (Xvfb with
# openbox) or wayland (headless sway).
# Usage: clipboard_clearer_test.sh TEST_BINARY x11|wayland
TEST_BINARY=$(realpath "$1")
case "${2:-x11}" in
  x11)
    source "$(dirname "$0")/lib.sh"
    start_x 96 ;;
  wayland)
    source "$(dirname "$0")/wayland_lib.sh"
    start_sway 1
    export QT_QPA_PLATFORM=wayland ;;
  *) echo "usage: $0 TEST_BINARY x11|wayland" >&2; exit 2 ;;
esac
# The tools left serving a copy end with the display server.
"$TEST_BINARY" || fail "the clipboard-clearing tests failed on $2"

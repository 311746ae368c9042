# SPDX-License-Identifier: MIT
# A recording xdg-open first on PATH: every page or file the program hands to the desktop is
# written as one line to $OPENED instead of being opened. Sourced after E2E_TMP is set.
OPENED="$E2E_TMP/opened.log"
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<RECORDER
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
RECORDER
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

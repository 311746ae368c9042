#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Displays named but not there (a DISPLAY left over from an ssh session, a compositor that has
# ended): the window ends with exit 4 and one line of ours naming the display, in the user's
# language, never with Qt's abort; where the other display answers, the window opens there.
KEYWR=$1
source "$(dirname "$0")/lib.sh"
start_x

# A display number no server holds: neither a socket nor a lock file.
unused=""
for n in $(seq 90 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { unused=$n; break; }
done
[ -n "$unused" ] || fail "no unused display number"

# A Wayland socket left behind by a compositor that has ended, and a runtime folder without one.
runtime="$E2E_TMP/runtime"
mkdir -p "$runtime"
chmod 700 "$runtime"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-99"
[ -S "$runtime/wayland-99" ] || fail "no stale socket made"

# run_unreached LOCALE EXPECTED VAR=VALUE...: the window asked for in that environment, with the
# arguments in ARGS, ends with exit 4, nothing on standard output and the one line EXPECTED on
# standard error.
ARGS=()
run_unreached() {
  local locale=$1 expected=$2 code=0
  shift 2
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" LC_ALL="$locale" LANGUAGE= "$@" \
    "$KEYWR" "${ARGS[@]}" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
  [ "$code" = 4 ] || fail "exit $code, not 4, with $*: $(cat "$E2E_TMP/err")"
  [ ! -s "$E2E_TMP/out" ] || fail "standard output with $*: $(cat "$E2E_TMP/out")"
  [ "$(cat "$E2E_TMP/err")" = "$expected" ] ||
    fail "with $* under $locale: '$(cat "$E2E_TMP/err")', not '$expected'"
}

see="see KeyWr --help for the command line"
run_unreached C "KeyWr: no display to open the window on (the display :$unused named by DISPLAY does not answer, WAYLAND_DISPLAY is unset); $see" \
  DISPLAY=":$unused"
run_unreached C "KeyWr: no display to open the window on (the display :$unused.0 named by DISPLAY does not answer, the display wayland-99 named by WAYLAND_DISPLAY does not answer); $see" \
  DISPLAY=":$unused.0" WAYLAND_DISPLAY=wayland-99 XDG_SESSION_TYPE=wayland
run_unreached C "KeyWr: no display to open the window on (the display wayland-99 named by WAYLAND_DISPLAY does not answer); $see" \
  WAYLAND_DISPLAY=wayland-99 QT_QPA_PLATFORM=wayland
run_unreached de_DE.UTF-8 "KeyWr: keine Anzeige, auf der sich das Fenster öffnen ließe (die Anzeige :$unused aus DISPLAY antwortet nicht, WAYLAND_DISPLAY ist nicht gesetzt); siehe KeyWr --help für die Befehlszeile" \
  DISPLAY=":$unused"
run_unreached fr_FR.UTF-8 "KeyWr: aucun affichage sur lequel ouvrir la fenêtre (l'affichage :$unused indiqué par DISPLAY ne répond pas, WAYLAND_DISPLAY n'est pas défini) ; voir KeyWr --help pour la ligne de commande" \
  DISPLAY=":$unused"
# -display names the server in DISPLAY's place, which works here.
ARGS=(-display ":$unused")
run_unreached C "KeyWr: no display to open the window on (the display :$unused named by -display does not answer, WAYLAND_DISPLAY is unset); $see" \
  DISPLAY="$DISPLAY"
ARGS=()

# In a Wayland session whose compositor has gone, the X server that answers takes the window;
# it opens there and closes as usual.
APP_ENV="-u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-99 XDG_RUNTIME_DIR=$runtime"
start_app
kill -TERM "$APP_PID"
wait_exit
[ ! -s "$E2E_TMP/app.log" ] || fail "messages from the window: $(cat "$E2E_TMP/app.log")"
echo "PASS"

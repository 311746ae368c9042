#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages one or more purposes need, as root (or through sudo):
#   scripts/install-deps.sh [build] [test] [bench] [fuzz] [package]
# build is always included: what building and running Keywright need. The Makefile asks for
# build (make run), build test (make test), build bench, build fuzz, build package.
# Idempotent: asks apt only for what is missing, so a second run costs a dpkg query.
set -euo pipefail

# One package a line, grouped by purpose.
build=(
  g++
  cmake
  ninja-build
  make
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  libgl-dev
  fonts-dejavu-core
  # Qt's Wayland platform: in a Wayland session the window is a native Wayland client, with X11
  # through XWayland as the fallback.
  qt6-wayland
  # The window's texts in the user's language: lrelease builds the translations, and Qt's own
  # texts (Yes, No, the file dialog) come from Qt's translations.
  qt6-l10n-tools
  qt6-translations-l10n
  # The passphrases' word lists, read where Debian puts them: English and German (diceware),
  # French (wfrench).
  diceware
  wfrench
)
test=(
  libgtest-dev
  libgmock-dev
  clang-format
  xvfb
  xauth
  xdotool
  xclip
  openbox
  x11-utils
  x11-xserver-utils
  imagemagick
  desktop-file-utils
  appstream
  man-db
  # The Wayland end-to-end suite: a headless compositor, its keyboard, screenshots, clipboard.
  sway
  wtype
  grim
  wl-clipboard
  python3
  # The screen reader bus: the tree of the dialogs read through AT-SPI in a private session bus.
  at-spi2-core
  dbus-daemon
  dbus-bin
  python3-pyatspi
  # The German and French locales the translation tests start the window under.
  locales
)
bench=(
  libbenchmark-dev
  libxcb-damage0-dev
  pwgen
  # The passphrase benchmark's peers.
  xkcdpass
  diceware
  time
  xvfb
  xauth
  openbox
  x11-utils
  x11-xserver-utils
  xclip
)
fuzz=(
  clang
  libclang-rt-14-dev
)
package=(
  dpkg-dev
  file
  lintian
)

wanted=("${build[@]}")
for purpose in "$@"; do
  case $purpose in
    build) ;;
    test) wanted+=("${test[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    package) wanted+=("${package[@]}") ;;
    *) echo "install-deps: unknown purpose '$purpose' (build, test, bench, fuzz, package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ ${#sudo_cmd[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    echo "Need root (or sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The translation tests start the window under German and French locales; generated only when
# missing, so a second run costs one `locale -a`.
case " $* " in
  *" test "*)
    have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z')
    need=()
    for l in de_DE fr_FR; do
      grep -qx "$(echo "$l.utf8" | tr 'A-Z' 'a-z')" <<<"$have" || need+=("$l.UTF-8")
    done
    if [ ${#need[@]} -gt 0 ]; then
      for l in "${need[@]}"; do
        "${sudo_cmd[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
        grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
      done
      "${sudo_cmd[@]}" locale-gen
    fi
    ;;
esac

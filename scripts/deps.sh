#!/usr/bin/env bash
# Installs what pennolo needs to build, run and test on Debian 12 (as root, or with sudo).
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libqt6sql6-sqlite libsqlite3-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
    libsndfile1-dev libpulse-dev libfontconfig-dev
    fonts-liberation2 poppler-utils
    xvfb xauth xdotool x11-utils x11-xserver-utils x11-xkb-utils imagemagick libxdamage-dev libxtst-dev
    qt6ct
    pulseaudio pulseaudio-utils sox
    at-spi2-core python3-pyatspi dbus
    python3-colorspacious
    desktop-file-utils appstream dpkg-dev help2man lintian man-db bsdextrautils
    clang clang-format libclang-rt-14-dev valgrind gdb
    nodejs
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The scheduler's reference check runs ts-fsrs with Node.js: npm comes with some builds of the
# nodejs package and as a package of its own with Debian's.
if ! command -v npm >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends npm
fi

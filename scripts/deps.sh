#!/usr/bin/env bash
# Installs what pennolo needs to build, run and test on Debian 12 (as root, or with sudo).
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
    libsndfile1-dev libpulse-dev libfontconfig-dev
    fonts-liberation2
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick libxdamage-dev
    pulseaudio pulseaudio-utils sox
    desktop-file-utils appstream dpkg-dev help2man lintian man-db bsdextrautils
    clang clang-format libclang-rt-14-dev valgrind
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

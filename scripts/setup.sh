#!/usr/bin/env bash
# Installs what building, running and testing the program needs, on Debian or
# Ubuntu, through apt (with sudo when not root). Installs nothing already there.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libgl-dev libjpeg-dev
    fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool
    dbus dbus-bin at-spi2-core
    clang-format clang-tidy
    dpkg-dev file lintian desktop-file-utils appstream
)

# The window frame is read from the X server (libxcb1-dev); the desktop tests
# (tests/desktop/) run real window managers on a virtual display, and the
# program is tried on Wayland with Qt's Wayland platform.
desktop_packages=(
    libxcb1-dev dbus-x11 x11-utils
    mutter kwin-x11 kwin-style-breeze openbox xfwm4 marco mate-settings-daemon-common metacity
    qt6-wayland
)
packages+=("${desktop_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, through apt on Debian or Ubuntu (with sudo when not root), what one
# of the project's commands needs and is not there yet. The one place of the
# project's package lists:
#   scripts/setup.sh start     building and running the program (start.sh)
#   scripts/setup.sh test      that, and what the tests run (test.sh)
#   scripts/setup.sh package   building, and checking the .deb (package.sh)
#   scripts/setup.sh check     building, and the static checks (check.sh)
#   scripts/setup.sh windows   building for Windows, and its tests (windows.sh)
#   scripts/setup.sh [ci]      everything: the tests, the static checks and Windows (.ci/run)
set -euo pipefail

# Building and running: the compiler, Qt, libxcb (the window frame is read
# from the X server) and the fonts the lessons are drawn in.
build=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libgl-dev libjpeg-dev
    libxcb1-dev pkg-config
    fonts-dejavu-core
)
# What the .deb is built and checked with (tst_install checks it too).
package=(dpkg-dev file lintian desktop-file-utils appstream)
# The window managers the desktop tests place windows under (tests/desktop/);
# kwin draws no title bar without its Breeze decoration.
window_managers=(mutter kwin-x11 kwin-style-breeze openbox)
# The tests: a virtual X server for real drags and the X pointer that makes
# them, the font that stands in for Verdana and DejaVu Sans, a session bus
# and the accessibility bus for the screen-reader test, the X tools and the
# window managers of the desktop tests. A package a test runs goes here.
test=(xvfb xauth xdotool x11-utils fonts-liberation2 dbus dbus-bin dbus-x11 at-spi2-core
      "${package[@]}" "${window_managers[@]}")
# The static checks (scripts/check.sh).
checks=(clang-format clang-tidy clazy)
# Building for Windows: the MinGW-w64 cross compilers, what fetches and builds
# Qt's source (apt's keyring of Debian's archive, dpkg-source, ninja), the
# icon tool and NSIS; the tests run under Wine, the installer's on a virtual
# X server.
windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
         mingw-w64-x86-64-dev debian-archive-keyring dpkg-dev ninja-build icoutils nsis
         wine wine64 xvfb xauth xdotool)

case ${1:-ci} in
start) packages=("${build[@]}") ;;
test) packages=("${build[@]}" "${test[@]}") ;;
package) packages=("${build[@]}" "${package[@]}") ;;
check) packages=("${build[@]}" "${checks[@]}") ;;
windows) packages=("${build[@]}" "${windows[@]}") ;;
ci) packages=("${build[@]}" "${test[@]}" "${checks[@]}" "${windows[@]}") ;;
*)
    echo "usage: scripts/setup.sh [start|test|package|check|windows|ci]" >&2
    exit 2
    ;;
esac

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

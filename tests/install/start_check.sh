#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program installed in a staging root, on the X server of DISPLAY,
# in the environment of a Wayland session with XWayland and no platform chosen,
# and waits for its main menu, the window the desktop entry's StartupWMClass
# names:  start_check.sh <staging root>
# (Without a Wayland compositor Qt lands on X11 either way; which platform the
# program asks for is pinned by tst_platformchoice.)
set -euo pipefail
stage=$1
caption="Имя прилагательное"

fail() { echo "FAIL: $*" >&2; exit 1; }
desktop=("$stage"/usr/share/applications/*.desktop)
entry() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "${desktop[0]}"; }
read -r exec_name _ <<<"$(entry Exec)"
program=$stage/usr/bin/$exec_name
wm_class=$(entry StartupWMClass)

env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=no-such-wayland-display \
    "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --classname "^$wm_class\$") \
    || fail "no window of class $wm_class within 20 s"
[ "$(wc -l <<<"$window")" -eq 1 ] || fail "more than the main menu is shown: $window"
name=$(xdotool getwindowname "$window")
[ "$name" = "$caption" ] || fail "the window shown is \"$name\", not the main menu \"$caption\""
kill -0 "$pid" 2>/dev/null || fail "the program ended after showing its main menu"
echo "PASS: main menu \"$caption\" shown as window $window"

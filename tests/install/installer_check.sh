#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a Windows user gets it: the NSIS installer made from this
# build is installed silently (/S) under Wine, into a prefix of its own that
# holds nothing else; the Start-menu entry and the uninstaller must be there;
# the program it installed is started, must show its main menu on the X
# server of DISPLAY, and must end cleanly, exit code 0, once asked to close.
#   installer_check.sh <wine-run.sh> <CPackConfig.cmake> <work folder>
set -euo pipefail
wine_run=$1
config=$2
work=$3
caption="Имя прилагательное"

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
cpack -G NSIS --config "$config" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the installer"; }
installer=("$work"/packages/*.exe)
prefix=$work/wine
windows() { "$wine_run" --bare "$prefix" "$@"; }

timeout 180 "$wine_run" --bare "$prefix" "${installer[0]}" /S ||
    fail "the silent install failed"
users=$prefix/drive_c/users
program=$(find "$users" -path '*/AppData/Local/Programs/*' -name adjective.exe | head -n 1)
[ -n "$program" ] || fail "adjective.exe is not in the user's own programs folder"
folder=$(dirname "$program")
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller beside the program"
[ -f "$folder/platforms/qwindows.dll" ] || fail "no Windows platform plugin beside the program"
find "$users" -path '*/Start Menu/Programs/*' -name "$caption.lnk" | grep -q . ||
    fail "no Start-menu entry \"$caption\" for the user"

windows "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$caption\$") ||
    fail "the main menu \"$caption\" did not show within 60 s"
[ "$(wc -l <<<"$window")" -eq 1 ] || fail "more than the main menu is shown: $window"
# As the close button does: Windows asks the window to close.
windows taskkill /im adjective.exe >/dev/null 2>&1 || fail "taskkill could not ask the program to close"
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end within 30 s of closing"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: installed silently, main menu \"$caption\" shown, ended cleanly"

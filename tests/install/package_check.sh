#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb from a configured and built tree, unpacks it into a staging
# root as dpkg would install it, and checks what a desktop reads from it:
#   package_check.sh <CPackConfig.cmake> <work folder> <staging root>
set -euo pipefail
cpack_config=$1 work=$2 stage=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
only_one() { # <what> <paths...>: the single path of a glob that must match once
    local what=$1
    shift
    if [ $# -ne 1 ] || [ ! -e "$1" ]; then
        fail "expected one $what, found: $*"
    fi
    echo "$1"
}
entry() { # <key> <desktop file>: the value of a key of the [Desktop Entry] group
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2"
}

rm -rf "$work" "$stage"
mkdir -p "$work"
cpack --config "$cpack_config" -B "$work" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(only_one ".deb" "$work"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: dependencies were not read from the binary"
done

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

dpkg-deb -x "$deb" "$stage"
share=$stage/usr/share

desktop=$(only_one "desktop entry" "$share"/applications/*.desktop)
echo "== desktop-file-validate $(basename "$desktop")"
desktop-file-validate "$desktop" || fail "desktop entry"

metainfo=$(only_one "metainfo file" "$share"/metainfo/*.metainfo.xml)
echo "== appstreamcli validate --no-net $(basename "$metainfo")"
appstreamcli validate --no-net "$metainfo" || fail "metainfo"

# The entry must lead to what the package installed.
read -r exec_name _ <<<"$(entry Exec "$desktop")"
[ -x "$stage/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $(basename "$desktop")"
icon=$(entry Icon "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
pngs=("$share"/icons/hicolor/*x*/apps/"$icon".png)
[ -f "${pngs[0]}" ] || fail "no PNG icon $icon.png in hicolor"
for png in "${pngs[@]}"; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "^PNG image data, ${size/x/ x }," || fail "$png is not $size pixels: $(file -b "$png")"
done
echo "icon $icon: scalable and ${#pngs[@]} sizes"
echo "PASS: $(basename "$deb")"

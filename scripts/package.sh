#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package: installs what is missing, builds in Release with
# Debian's hardening flags, packs the .deb with CPack, checks it with lintian
# and leaves it in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

dir=build/package
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$dir" --parallel "$(nproc)"
rm -f "$dir"/packages/*.deb
cpack --config "$dir/CPackConfig.cmake" -B "$dir/packages"

built=("$dir"/packages/*.deb)
mv -f "${built[0]}" build/
deb=build/$(basename "${built[0]}")
lintian --fail-on error "$deb"
echo "Package: $deb (install it with: sudo apt install ./$deb)"

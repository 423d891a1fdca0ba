#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program for Windows, cross-built here with MinGW-w64: installs what is
# missing, builds Qt for Windows once into a cache of its own
# (scripts/windows-qt.sh), builds the program in Release and leaves in build/
# a portable .zip and an NSIS installer. With "test", builds the tests too
# and runs them under Wine.
#   scripts/windows.sh [test]
set -euo pipefail
cd "$(dirname "$0")/.."
with_tests=OFF
case ${1:-} in
"") ;;
test) with_tests=ON ;;
*)
    echo "usage: scripts/windows.sh [test]" >&2
    exit 2
    ;;
esac

scripts/setup.sh windows
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
qt=$(scripts/windows-qt.sh)

# The pictures are rendered from SVG at build time by a tool that runs here;
# Qt for Windows has no SVG module, so the tool is built for this machine.
host=build/windows-host
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DADJECTIVE_PCH=OFF >/dev/null
cmake --build "$host" --parallel "$jobs" --target rasterize

dir=build/windows
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
# A build made against another Qt (since rebuilt) starts afresh: CMake keeps
# the toolchain file it was first given.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
fi
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$with_tests -DADJECTIVE_WERROR=ON \
      -DADJECTIVE_HOST_RASTERIZE="$PWD/$host/assets/rasterize"
cmake --build "$dir" --parallel "$jobs"

rm -rf "$dir/packages"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/packages"
for built in "$dir"/packages/*.zip "$dir"/packages/*.exe; do
    mv -f "$built" build/
    echo "Windows: build/$(basename "$built")"
done

if [ "$with_tests" = ON ]; then
    echo "== Windows tests, under Wine =="
    ctest --test-dir "$dir" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$jobs}" --timeout 600
fi

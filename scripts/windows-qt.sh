#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for Windows, cross-built here with MinGW-w64 from the source of Debian's
# qt6-base, once into a cache of its own: only Core, Gui, Widgets and Test,
# with their image, font and text libraries bundled. Prints the prefix Qt is
# installed in. The cache is named by Qt's version and a hash of how it is
# built (the options below, the toolchain file but its comments, the
# compiler), so it is built again only when one of them changes; the one it
# replaces is removed.
#   scripts/windows-qt.sh        (scripts/windows.sh calls it; needs scripts/setup.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."

# The one version of qt6-base whose source is fetched; the host's Qt tools
# (moc, rcc, uic) run in the cross build and must be the same Qt release.
qt_package=qt6-base
qt_version=6.4.2+dfsg-10
qt_release=${qt_version%%+*}
host_release=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
host_release=${host_release#*:}
host_release=${host_release%%+*}
if [ "$host_release" != "$qt_release" ]; then
    echo "windows-qt.sh: the host's Qt tools are ${host_release:-missing}, Qt for Windows is $qt_release" >&2
    exit 1
fi

toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
# Only what the program uses; no OpenGL, D-Bus, network, SQL, XML, printing,
# Direct2D's own platform plugin, Markdown or ODF.
# Debian's source leaves out the Wintab headers, so there are no tablet events.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
hash=$({
    printf '%s\n' "$qt_version" "$compiler" "${options[@]}"
    grep -v '^#' "$toolchain"
} | sha256sum | cut -c 1-12)

cache=${XDG_CACHE_HOME:-$HOME/.cache}/adjective
prefix=$cache/qt-mingw-$qt_release-$hash
mkdir -p "$cache"
# One build at a time; a second run waits and then finds it done.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache/qt-mingw-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
{
    echo "== Qt $qt_release for Windows, built once into $prefix =="
    # deb-src of Debian's archive, read through apt with lists of this script's
    # own: the machine's apt sources stay as they are.
    mkdir -p "$work/apt/lists/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
         "http://deb.debian.org/debian bookworm main" >"$work/apt/sources.list"
    apt_options=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt")
    apt-get -q "${apt_options[@]}" update
    (cd "$work" && apt-get -q "${apt_options[@]}" source "$qt_package=$qt_version")
    source_dir=("$work/$qt_package"-*/)

    # Qt is built straight into the cache and counts as there once marked
    # complete. The toolchain file goes with it: the toolchain file Qt
    # installs, which the program's build loads, refers to it.
    rm -rf "$prefix"
    mkdir -p "$prefix"
    cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
    cmake -S "${source_dir[0]}" -B "$work/build" -G Ninja \
          -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
          -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
    cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    cmake --install "$work/build" --strip
    touch "$prefix/.complete"
    # The builds this one replaces; one still being made has no mark yet.
    for old in "$cache"/qt-mingw-*/.complete; do
        old=${old%/.complete}
        [ "$old" = "$prefix" ] || rm -rf "$old" "$old.lock"
    done
} >&2
echo "$prefix"

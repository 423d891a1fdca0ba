#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests: installs what is missing, builds the program and its tests with
# compiler warnings as errors, and runs every test.
#   scripts/test.sh [plain|sanitize] [build|run]
# plain (the default) is the program as shipped, in build/tests; sanitize is
# the same with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build/sanitize. "build" or "run" does only that half.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-plain}
half=${2:-}
case $variant in
plain)
    dir=build/tests
    options=()
    ;;
sanitize)
    dir=build/sanitize
    options=(-DADJECTIVE_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
    ;;
*)
    echo "usage: scripts/test.sh [plain|sanitize] [build|run]" >&2
    exit 2
    ;;
esac

scripts/setup.sh test
jobs="$(nproc)"

if [[ $half != run ]]; then
    echo "== $variant build =="
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_WERROR=ON "${options[@]}"
    cmake --build "$dir" --parallel "$jobs"
fi
if [[ $half != build ]]; then
    echo "== $variant tests =="
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
fi

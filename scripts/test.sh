#!/usr/bin/env bash
# Installs what is missing, runs the static checks (format, warnings as
# errors, clang-tidy), and runs every test: once as the program is shipped,
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs="$(nproc)"

run_tests() { # <build folder>
    ctest --test-dir "$1" --output-on-failure --parallel "$jobs" --timeout 600
}

echo "== static checks and plain build =="
scripts/check.sh build/tests
run_tests build/tests

echo "== sanitizer build =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_WERROR=ON -DADJECTIVE_SANITIZE=ON
cmake --build build/sanitize --parallel "$jobs"
run_tests build/sanitize

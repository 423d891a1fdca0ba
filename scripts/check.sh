#!/usr/bin/env bash
# The static checks: every source formatted as .clang-format says, a build
# with compiler warnings as errors, and clang-tidy (.clang-tidy) with no
# finding. Usage: scripts/check.sh [build folder], default build/tests; the
# folder's build is then ready for ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
dir=${1:-build/tests}
jobs="$(nproc)"

# The project's own sources: generated and Qt code live in the build folders.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                       find app assets bench lesson tests topics -name '*.cpp' -o -name '*.h')

took() { echo "($1 took $((SECONDS - started)) s)"; started=$SECONDS; }
started=$SECONDS

echo "== format =="
clang-format --dry-run --Werror "${sources[@]}"
took format

echo "== build, warnings as errors =="
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_WERROR=ON
cmake --build "$dir" --parallel "$jobs"
took build

echo "== clang-tidy =="
units=()
for f in "${sources[@]}"; do
    [[ $f == *.cpp ]] && units+=("$PWD/$f")
done
run-clang-tidy -quiet -p "$dir" -j "$jobs" "${units[@]}" >"$dir/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$dir/clang-tidy.log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
    echo "clang-tidy found the above; the whole log is $dir/clang-tidy.log"
    exit 1
}
echo "clang-tidy: no finding"
took clang-tidy

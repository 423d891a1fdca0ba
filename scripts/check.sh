#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The static checks: every source formatted as .clang-format says, a build
# with compiler warnings as errors, and clang-tidy (.clang-tidy) with no
# finding. Usage:
#   scripts/check.sh [format|build|tidy] [build folder [base]]
# A first word runs that check alone; clang-tidy reads a built folder. The
# folder defaults to build/tests, the tests' build, which is then ready for
# ctest. With a base (a commit, e.g. origin/main, whose checks passed)
# clang-tidy reads only the units that changed since, or include a file that
# did; a change to the build or to clang-tidy's settings checks every unit.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh check
only=all
case ${1:-} in
format | build | tidy)
    only=$1
    shift
    ;;
esac
dir=${1:-build/tests}
base=${2:-}
jobs="$(nproc)"

# The project's own sources: generated and Qt code live in the build folders.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                       find app assets bench cmake lesson tests topics -name '*.cpp' -o -name '*.h')

took() { echo "($1 took $((SECONDS - started)) s)"; started=$SECONDS; }
started=$SECONDS

if [[ $only == all || $only == format ]]; then
    echo "== format =="
    clang-format --dry-run --Werror "${sources[@]}"
    took format
fi

if [[ $only == all || $only == build ]]; then
    echo "== build, warnings as errors =="
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_WERROR=ON >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    took build
fi

[[ $only == all || $only == tidy ]] || exit 0
echo "== clang-tidy =="
# clang-tidy gets its own compile database: each of the project's units once
# (a test's helper compiled into several tests is one unit to it), without
# the precompiled header, which is GCC's and which clang cannot read.
tidy_dir=$dir/clang-tidy
mkdir -p "$tidy_dir"
printf '%s\n' "${sources[@]}" >"$tidy_dir/sources.txt"
rm -f "$tidy_dir/changed.txt"
if [ -n "$base" ]; then
    { git diff --name-only "$base" -- && git ls-files --others --exclude-standard; } >"$tidy_dir/changed.txt"
fi
python3 - "$dir" "$tidy_dir" <<'PY'
import json, os, re, shlex, sys
build, out = sys.argv[1:]
def paths(name):
    with open(os.path.join(out, name)) as f:
        return {os.path.abspath(line) for line in f.read().split()}
ours = {f for f in paths("sources.txt") if f.endswith(".cpp")}
# Without a base every unit is read.
changed = paths("changed.txt") if os.path.exists(os.path.join(out, "changed.txt")) else None
# What decides every unit's findings: the build, the checks and this script.
everything = changed is None or any(re.search(r"(^|/)(CMakeLists\.txt|[^/]*\.cmake|\.clang-tidy|check\.sh)$", f)
                 for f in changed or ())

def needed(entry, args):
    """Whether the unit, or a file its last build read, changed since the base."""
    if everything or entry["file"] in changed:
        return True
    try:
        with open(os.path.join(entry["directory"], args[args.index("-o") + 1] + ".d")) as f:
            deps = f.read().replace("\\\n", " ").split(":", 1)[1].split()
    except (OSError, ValueError, IndexError):
        return True  # never built: read it
    return any(os.path.normpath(os.path.join(entry["directory"], d)) in changed for d in deps)

units, seen = [], set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    file = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
    if file not in ours or file in seen:
        continue
    seen.add(file)
    args = shlex.split(entry["command"])
    if not needed(dict(entry, file=file), args):
        continue
    keep, skip = [], False
    for i, a in enumerate(args):
        if skip:
            skip = False
        elif a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
        elif a != "-Winvalid-pch":
            keep.append(a)
    units.append(dict(directory=entry["directory"], file=file, command=shlex.join(keep)))
json.dump(units, open(os.path.join(out, "compile_commands.json"), "w"), indent=1)
print(f"clang-tidy reads {len(units)} of {len(ours)} units")
PY
if grep -q '"file"' "$tidy_dir/compile_commands.json"; then
    run-clang-tidy -quiet -p "$tidy_dir" -j "$jobs" >"$tidy_dir/clang-tidy.log" 2>&1 || {
        # A header's finding comes once through each unit that includes it.
        grep -E "(warning|error):" "$tidy_dir/clang-tidy.log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
        echo "clang-tidy found the above; the whole log is $tidy_dir/clang-tidy.log"
        exit 1
    }
fi
echo "clang-tidy: no finding"
took clang-tidy

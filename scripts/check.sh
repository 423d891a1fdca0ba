#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The static checks: every source formatted as .clang-format says, the
# layout (the engine's parts including only from the parts before them,
# every source listed in a CMakeLists.txt), a build with compiler warnings as
# errors, clang-tidy (.clang-tidy) and clazy (the checks below) with no
# finding. Usage:
#   scripts/check.sh [format|layout|build|tidy|clazy] [build folder [base]]
# A first word runs that check alone; clang-tidy and clazy read a built
# folder. The folder defaults to build/tests, the tests' build, which is then
# ready for ctest. With a base (a commit, e.g. origin/main, whose checks
# passed) clang-tidy and clazy read only the units that changed since, or
# include a file that did; a change to the build or to a tool's settings
# checks every unit.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh check
only=all
case ${1:-} in
format | layout | build | tidy | clazy)
    only=$1
    shift
    ;;
esac
dir=${1:-build/tests}
base=${2:-}
jobs="$(nproc)"
runs() { [[ $only == all || $only == "$1" ]]; }

# The project's own sources: generated and Qt code live in the build folders.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                       find app assets bench cmake lesson tests topics -name '*.cpp' -o -name '*.h')

took() { echo "($1 took $((SECONDS - started)) s)"; started=$SECONDS; }
started=$SECONDS

if runs format; then
    echo "== format =="
    clang-format --dry-run --Werror "${sources[@]}"
    took format
fi

if runs layout; then
    echo "== layout =="
    # lesson/<part>/ includes "<part>/File.h" only from its own part and the
    # parts before it; lesson/Engine, which sets them all up, from any.
    awk -v order="controls window access steps" '
        BEGIN { n = split(order, part, " "); for (i = 1; i <= n; i++) rank[part[i]] = i }
        FNR == 1 { split(FILENAME, path, "/"); own = rank[path[2]] }
        /^#include "/ {
            split(substr($2, 2), included, "/")
            if (!(included[1] in rank) || rank[included[1]] > own) {
                print FILENAME ":" FNR ": " $0 " (" order ": a part includes only from itself and those before it)"
                bad = 1
            }
        }
        END { exit bad }' $(printf '%s\n' "${sources[@]}" | grep -E '^lesson/[^/]+/')
    # Every source is named by the CMakeLists.txt of its folder or one above.
    listed() {
        local dir=${1%/*} name=${1##*/}
        until grep -qE "(^|[[:space:](])${name//./\\.}([[:space:])]|$)" "$dir/CMakeLists.txt" 2>/dev/null; do
            [[ $dir == */* ]] || return 1
            name=${dir##*/}/$name
            dir=${dir%/*}
        done
    }
    unlisted=0
    for f in $(printf '%s\n' "${sources[@]}" | grep -E '^(app|assets|bench|lesson|tests|topics)/'); do
        listed "$f" || { echo "$f: named in no CMakeLists.txt"; unlisted=1; }
    done
    [ "$unlisted" -eq 0 ]
    echo "layout: the engine's parts in order, every source listed"
fi

if runs build; then
    echo "== build, warnings as errors =="
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_WERROR=ON >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    took build
fi

# units <tool folder> [settings file]: writes for clang-tidy or clazy a
# compile database of its own: each of the project's units once (a test's
# helper compiled into several tests is one unit to it), without the
# precompiled header, which is GCC's and which clang cannot read; given a
# base, only the units that changed. A change to the build, to this script
# or to the tool's settings file reads every unit.
units() {
    local out=$1 settings=${2:-check.sh}
    mkdir -p "$out"
    printf '%s\n' "${sources[@]}" >"$out/sources.txt"
    rm -f "$out/changed.txt"
    if [ -n "$base" ]; then
        { git diff --name-only "$base" -- && git ls-files --others --exclude-standard; } >"$out/changed.txt"
    fi
    python3 - "$dir" "$out" "$settings" <<'PY'
import json, os, re, shlex, sys
build, out, settings = sys.argv[1:]
def paths(name):
    with open(os.path.join(out, name)) as f:
        return {os.path.abspath(line) for line in f.read().split()}
ours = {f for f in paths("sources.txt") if f.endswith(".cpp")}
# Without a base every unit is read.
changed = paths("changed.txt") if os.path.exists(os.path.join(out, "changed.txt")) else None
# What decides every unit's findings: the build, the tool's settings and this script.
everything = changed is None or any(
    re.search(r"(^|/)(CMakeLists\.txt|[^/]*\.cmake|check\.sh)$", f) or os.path.basename(f) == settings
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
with open(os.path.join(out, "units.txt"), "w") as f:
    f.writelines(u["file"] + "\n" for u in units)
print(f"{os.path.basename(out)} reads {len(units)} of {len(ours)} units")
PY
}

# findings <log> <tool>: a header's finding comes once through each unit
# that includes it.
findings() {
    grep -E "(warning|error):" "$1" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
    echo "$2 found the above; the whole log is $1"
    exit 1
}

if runs tidy; then
    echo "== clang-tidy =="
    tidy_dir=$dir/clang-tidy
    units "$tidy_dir" .clang-tidy
    if [ -s "$tidy_dir/units.txt" ]; then
        run-clang-tidy -quiet -p "$tidy_dir" -j "$jobs" >"$tidy_dir/clang-tidy.log" 2>&1 ||
            findings "$tidy_dir/clang-tidy.log" clang-tidy
    fi
    echo "clang-tidy: no finding"
    took clang-tidy
fi

# clazy's checks of Qt's own faults. In: level0 and level1 (dangling lambdas
# in connections, detaching temporaries and loops, signals overridden or
# emitted wrongly, QString misuses); from level2 the checks of real faults
# with no false finding here: events that skip their base class, copies
# that slice a polymorphic class, a destructor without the copies it needs,
# virtual calls in constructors; of the manual checks, those of faults this
# code can make: asserts with side effects, QHash keyed by char pointers
# (object names are), QStrings passed to printf, raw environment calls beside
# Qt's locked ones, signals that return values.
# Out: non-pod-global-static (level1): the constant tables at namespace scope
# (lesson texts, test walks) are built before main() in one executable and
# read by nothing before it; making each a function's static would only hide
# the table. The other checks of level2 and the manual ones are about speed
# or style (reserve, pass by reference, Q_OBJECT in every helper, parents of
# top-level windows, porting from Qt 5), which the code's review decides, or
# about what the code has none of (properties, threads, flags, #ifndef
# guards).
clazy_checks=(
    level0 level1 no-non-pod-global-static
    base-class-event copyable-polymorphic rule-of-three virtual-call-ctor
    assert-with-side-effects qhash-with-char-pointer-key qstring-varargs
    raw-environment-function signal-with-return-value
)
if runs clazy; then
    echo "== clazy =="
    clazy_dir=$dir/clazy
    units "$clazy_dir"
    if [ -s "$clazy_dir/units.txt" ]; then
        # Findings in the project's own headers too, never in the build's.
        ours="^$(pwd | sed 's/[.[\*^$()+?{|]/\\&/g')/(app|assets|bench|lesson|tests|topics)/"
        xargs -P "$jobs" -n 1 -d '\n' clazy-standalone -p "$clazy_dir" \
            --checks="$(IFS=,; echo "${clazy_checks[*]}")" --header-filter="$ours" \
            <"$clazy_dir/units.txt" >"$clazy_dir/clazy.log" 2>&1 &&
            ! grep -qE "(warning|error):" "$clazy_dir/clazy.log" ||
            findings "$clazy_dir/clazy.log" clazy
    fi
    echo "clazy: no finding"
    took clazy
fi

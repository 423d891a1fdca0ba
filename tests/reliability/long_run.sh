#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The random pupil's long run in the sanitizer build: by default a million
# actions, 125000 for each of eight seeds, the seeds played side by side, each
# in its own virtual X server. Prints, per seed, the actions played, the
# broken rules and the peak memory at the start, after the warm-up and at
# the end; the whole output of each seed is kept in <build>/long_run/.
# With "plain" the same runs in the plain build, whose memory figures are
# judged (the sanitizer's allocator holds freed memory back).
# Usage: tests/reliability/long_run.sh [first seed-last seed] [actions per seed] [plain]
set -euo pipefail
cd "$(dirname "$0")/../.."

range=${1:-1-8}
actions=${2:-125000}
if [[ ${3:-} == plain ]]; then
    dir=build/tests
    sanitize=OFF
else
    dir=build/sanitize
    sanitize=ON
fi
logs=$dir/long_run

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADJECTIVE_SANITIZE=$sanitize >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target tst_random_pupil >/dev/null

# A small quarantine of freed blocks, so that the memory figures show the
# program rather than the sanitizer's store of freed memory.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000)) # a seed may take hours
mkdir -p "$logs"

seeds=$(seq "${range%-*}" "${range#*-}")
for seed in $seeds; do
    (
        set +e
        PUPIL_SEEDS=$seed PUPIL_ACTIONS=$actions \
            xvfb-run -n $((200 + seed)) -s "-screen 0 1280x1024x24" \
            env QT_QPA_PLATFORM=xcb "$dir/tests/reliability/tst_random_pupil" -maxwarnings 0 \
            >"$logs/seed$seed.log" 2>&1
        echo $? >"$logs/seed$seed.status"
    ) &
done
wait

failed=0
for seed in $seeds; do
    status=$(cat "$logs/seed$seed.status")
    echo "== seed $seed: exit status $status"
    grep -E "QINFO|FAIL!|random pupil:|ERROR: |runtime error" "$logs/seed$seed.log" |
        sed -E 's/^QINFO  : RandomPupilTest::[a-zA-Z]+(\([^)]*\))? //' || true
    [[ $status == 0 ]] || failed=1
done
exit $failed

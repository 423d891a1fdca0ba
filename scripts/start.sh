#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh start
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --parallel "$(nproc)" --target adjective
exec build/release/app/adjective "$@"

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace lesson {

// The memory this process holds in RAM, as the system counts it, in KiB:
// the most it has held so far and what it holds now. Zero where the system
// does not tell.
struct ProcessMemory {
    qint64 peakKiB = 0;
    qint64 residentKiB = 0;
};

ProcessMemory processMemory();

} // namespace lesson

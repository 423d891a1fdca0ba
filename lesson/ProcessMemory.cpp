// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#ifdef Q_OS_WIN
#include <windows.h>
// windows.h first: psapi.h uses its types.
#include <psapi.h>
#endif

using namespace Qt::StringLiterals;

namespace lesson {

ProcessMemory processMemory()
{
    ProcessMemory memory;
#ifdef Q_OS_WIN
    // The working set is what Windows keeps of the process in RAM.
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        memory.peakKiB = qint64(counters.PeakWorkingSetSize / 1024);
        memory.residentKiB = qint64(counters.WorkingSetSize / 1024);
    }
#else
    // Linux: the high-water mark and the resident set of /proc.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == "VmHWM:")
            memory.peakKiB = parts[1].toLongLong();
        else if (parts.size() >= 2 && parts[0] == "VmRSS:")
            memory.residentKiB = parts[1].toLongLong();
    }
#endif
    return memory;
}

} // namespace lesson

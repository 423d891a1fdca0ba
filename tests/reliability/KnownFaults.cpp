// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnownFaults.h"

#include <QList>

namespace pupil {

namespace {

// None open at present.
const QList<KnownFault> knownFaults = {};

} // namespace

const KnownFault *knownFault(const QString &brokenRule)
{
    for (const KnownFault &f : knownFaults) {
        if (brokenRule.startsWith(f.brokenRule))
            return &f;
    }
    return nullptr;
}

} // namespace pupil

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Faults the random pupil has found in lessons still being built, reported to
// their developers with the seed and the actions that show them. While a
// fault is listed here, a rule it breaks is counted and printed instead of
// ending the run, so that the pupil goes on through the rest of the program.
// An entry goes as soon as its fault is fixed.
namespace pupil {

struct KnownFault {
    QStringView brokenRule; // the start of the broken rule, as the rules word it
    QStringView window;     // whose lesson it is
};

// The known fault that a broken rule is, or nullptr.
const KnownFault *knownFault(const QString &brokenRule);

} // namespace pupil

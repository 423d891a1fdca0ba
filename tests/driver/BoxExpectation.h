// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallSite.h"

#include "Driver.h"

#include <QList>
#include <QString>

namespace driver {

// The warning a pupil's action should bring up: its text and caption to the
// letter (trailing blanks included) and whether each widget the catcher
// watches was shown while the box was open (none watched, none given).
struct Warning {
    QString text;
    QString caption = QStringLiteral("Внимание");
    QList<bool> watchedVisible = {};
};

// Fails the running test at the caller's line unless exactly one box was
// caught and it is that warning: the warning icon, one button, the caption,
// the text and the watched widgets as expected. The failure lists every box
// that was caught.
void expectWarning(const BoxCatcher &boxes, const Warning &expected,
                   CallSite where = CallSite::current());

} // namespace driver

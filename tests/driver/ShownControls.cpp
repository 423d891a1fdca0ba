// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownControls.h"

#include "Driver.h"

#include <QByteArrayList>
#include <QWidget>

namespace driver {

// Goes through both lists before failing, so a single failure names every control that is wrong. A
// name that finds no control is an error in the first list but counts as hidden in the second.
void expectShown(const QWidget *window, const QList<const char *> &shown,
                 const QList<const char *> &hidden, const QByteArray &where, CallSite caller)
{
    QByteArrayList wrong;
    for (const char *name : shown) {
        const QWidget *control = findControl(window, name);
        if (!control)
            wrong.append(QByteArray(name) + " is missing");
        else if (!control->isVisible())
            wrong.append(QByteArray(name) + " is not shown");
    }
    for (const char *name : hidden) {
        const QWidget *control = findControl(window, name);
        // isVisible() is also false while a parent is hidden, so a control on a hidden page passes
        // without being hidden itself.
        if (control && control->isVisible())
            wrong.append(QByteArray(name) + " is shown");
    }
    if (!wrong.isEmpty())
        caller.fail(where + ": " + wrong.join(", "));
}

} // namespace driver

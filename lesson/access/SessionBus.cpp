// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/SessionBus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace lesson::access {

void connectSessionBusAhead()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb"_s && platform != u"wayland"_s)
        return;
    // The connection is the one default session bus of the process: the
    // accessibility bridge and the menu bar take it as it is, or wait for
    // the rest of its opening.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

} // namespace lesson::access

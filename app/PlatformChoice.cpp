// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformChoice.h"

#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace platform {

QByteArray preferredPlatform(const QProcessEnvironment &environment)
{
    // An empty value chooses nothing: Qt treats it as unset too.
    if (!environment.value(u"QT_QPA_PLATFORM"_s).isEmpty())
        return {};
    const bool waylandSession = environment.value(u"XDG_SESSION_TYPE"_s) == u"wayland"_s ||
            !environment.value(u"WAYLAND_DISPLAY"_s).isEmpty();
    const bool xServerOffered = !environment.value(u"DISPLAY"_s).isEmpty();
    if (!waylandSession || !xServerOffered)
        return {};
    // Qt tries the list in order: a display that does not answer is no dead end.
    return QByteArrayLiteral("xcb;wayland");
}

void preferX11UnderWayland()
{
    const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace platform

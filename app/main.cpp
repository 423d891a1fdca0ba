// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Engine.h"
#include "WindowSet.h"
#include "access/Accessibility.h"
#include "controls/Look.h"
#include "controls/Picture.h"

#include <QApplication>
#include <QIcon>

#ifdef Q_OS_LINUX
#include "PlatformChoice.h"
#endif

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    platform::preferX11UnderWayland();
#endif
    QApplication app(argc, argv);
    // Decoded on a worker while the look is set up.
    lesson::Picture::decodeAhead(u"app_icon.png"_s);
    lesson::setUp(app);
    QApplication::setWindowIcon(QIcon(lesson::Picture::load(u"app_icon.png"_s)));

    WindowSet windows;
    windows.start();
    return app.exec();
}

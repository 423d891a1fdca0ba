// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramSetUp.h"
#include "WindowSet.h"

#include <QApplication>

#ifdef Q_OS_LINUX
#include "PlatformChoice.h"
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    platform::preferX11UnderWayland();
#endif
    QApplication app(argc, argv);
    setUpProgram(app);

    // Declared after app so that it is destroyed first: widgets must not outlive the QApplication.
    // The windows stay alive throughout exec().
    WindowSet windows;
    windows.start();
    return app.exec();
}

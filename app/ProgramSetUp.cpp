// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramSetUp.h"

#include "Engine.h"
#include "controls/Picture.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

void setUpProgram(QApplication &app)
{
    const QString icon = u"app_icon.png"_s;
    // Decoded on a worker while the look is set up.
    lesson::Picture::decodeAhead(icon);
    lesson::setUp(app);
    QApplication::setWindowIcon(QIcon(lesson::Picture::load(icon)));
}

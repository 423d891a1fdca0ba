// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenGeometry.h"

#include <QScreen>
#include <QWidget>

namespace driver {

// Halves the space the frame leaves on the screen: 800 by 600 on 1920 by 1080 stands at (560,
// 240). A frame larger than the screen would give a negative half, which becomes 0.
QPoint centredPosition(const QWidget *window, QSize outer)
{
    const QRect screen = window->screen()->geometry();
    return {qMax(0, (screen.width() - outer.width()) / 2),
            qMax(0, (screen.height() - outer.height()) / 2)};
}

QPoint centredPosition(const QWidget *window)
{
    return centredPosition(window, window->frameGeometry().size());
}

} // namespace driver

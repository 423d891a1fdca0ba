// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace driver {

// Where a window whose frame is `outer` stands when centred on the screen it
// is on, never beyond the screen's top or left edge.
QPoint centredPosition(const QWidget *window, QSize outer);
// The same for the window's frame as it is now.
QPoint centredPosition(const QWidget *window);

} // namespace driver

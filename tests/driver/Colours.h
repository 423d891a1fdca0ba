// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

namespace driver {

// The colour a widget fills its own background with (a panel, a label, a
// hub's link): its palette's window colour.
QColor background(const QWidget *widget);
// The colour behind the text of a field or a drop-down list.
QColor fieldBackground(const QWidget *field);
// The colour a control's text is drawn in while its window is active: a
// field's or a drop-down list's text colour, any other control's window text.
QColor textColour(const QWidget *control);

} // namespace driver

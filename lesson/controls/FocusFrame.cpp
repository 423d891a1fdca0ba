// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace lesson {

// Asks the widget's style to draw its focus rectangle, and draws nothing without focus. It opens
// its own painter, so it has to be called from the control's paintEvent().
void paintFocusFrame(QWidget *control)
{
    if (!control->hasFocus())
        return;
    QPainter painter(control);
    QStyleOptionFocusRect option;
    option.initFrom(control);
    // One pixel in from each edge: a 75 x 25 control gets a 73 x 23 frame.
    option.rect = control->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = control->palette().color(control->backgroundRole());
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, control);
}

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/HoverLink.h"

#include "controls/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lesson {

// Turns a label into a link by emitting clicked() for a left release or for Space and Enter, and
// hovered() for each mouse move it receives. Other keys go on to QLabel.
HoverLink::HoverLink(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void HoverLink::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        Q_EMIT clicked();
    else
        QLabel::keyPressEvent(event);
}

void HoverLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Comes after the label's own painting, so the frame lies on top.
    paintFocusFrame(this);
}

void HoverLink::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT hovered();
    QLabel::mouseMoveEvent(event);
}

void HoverLink::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace lesson

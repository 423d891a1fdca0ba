// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/SkinButton.h"

#include "controls/FocusFrame.h"
#include "controls/Look.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace lesson {

namespace {

// Mixes each channel linearly: 0 gives `a`, 1 gives `b`, and 0x80 taken 0.45 of the way to 0xFF
// gives about 185. Alpha is not carried over, so the result is opaque.
QColor blend(const QColor &a, const QColor &b, qreal towardsB)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * towardsB,
                            a.greenF() + (b.greenF() - a.greenF()) * towardsB,
                            a.blueF() + (b.blueF() - a.blueF()) * towardsB);
}

} // namespace

SkinButton::SkinButton(QWidget *parent, const QString &caption, const QColor &hoverTint)
    : QAbstractButton(parent), m_hoverTint(hoverTint)
{
    setText(caption);
    setFont(look::lessonFont());
    // Makes Qt repaint the button as the pointer enters and leaves; paintEvent reads underMouse()
    // and would otherwise show a stale face.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

QSize SkinButton::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 24, 25};
}

void SkinButton::keyPressEvent(QKeyEvent *event)
{
    // Clicks on the press itself; the repeats of a held key go to the base class instead of
    // clicking again here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void SkinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel outline falls on whole pixels and is not cut off at the
    // edge.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Blended with the lesson panels' pale yellow, wherever the button stands.
    const QColor behind = look::infoTip;
    const bool hovered = isEnabled() && underMouse();

    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    if (hovered) {
        const QColor bands[] = {QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF),
                                QColor(0xA2, 0xA2, 0xA2), QColor(0xD2, 0xD2, 0xD2)};
        // Four bands spread evenly, at 0, 1/3, 2/3 and 1.
        for (int i = 0; i < 4; ++i)
            shade.setColorAt(i / 3.0, blend(bands[i], m_hoverTint, 0.45));
    } else {
        shade.setColorAt(0.0, blend(QColor(0x80, 0x80, 0x80), behind, 0.45));
        shade.setColorAt(0.45, blend(Qt::white, behind, 0.45));
        shade.setColorAt(1.0, blend(QColor(0xB0, 0xB0, 0xB0), behind, 0.45));
    }
    // Fades everything drawn from here on, caption included, which is why the caption below can
    // keep the active colour.
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.setPen(QPen(blend(QColor(0x60, 0x60, 0x60), behind, 0.3), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 3, 3);

    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    const QRect label = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(label, Qt::AlignCenter, text());
    // Ended first, because a widget takes one active painter at a time and paintFocusFrame is
    // handed the widget, not this painter.
    painter.end();
    paintFocusFrame(this);
}

} // namespace lesson

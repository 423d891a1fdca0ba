// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/LessonPanel.h"

#include "controls/Look.h"

#include <QPainter>
#include <qdrawutil.h>

namespace lesson {

namespace {

// qDrawShadePanel's bevel, drawn as solid strips: its lines go through the
// line stroker pixel by pixel, which made the panels most of a window's
// paint. The strips cover the very same pixels wherever the bevels do not
// meet; elsewhere, and on screens that scale, the stroker draws.
void drawBevel(QPainter &painter, const QRect &r, const QPalette &palette, bool sunken, int width)
{
    if (r.width() < 2 * width || r.height() < 2 * width ||
        painter.device()->devicePixelRatioF() != 1.0) {
        qDrawShadePanel(&painter, r, palette, sunken, width);
        return;
    }
    const QColor light = palette.light().color();
    const QColor dark = palette.dark().color();
    const QColor &topLeft = sunken ? dark : light;
    const QColor &bottomRight = sunken ? light : dark;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    for (int i = 0; i < width; ++i) {
        painter.fillRect(x, y + i, w - 1 - i, 1, topLeft);
        painter.fillRect(x + i, y, 1, h - 1 - i, topLeft);
        painter.fillRect(x + i, y + h - 1 - i, w - i, 1, bottomRight);
        painter.fillRect(x + w - 1 - i, y + i, 1, h - i, bottomRight);
    }
}

} // namespace

LessonPanel::LessonPanel(QWidget *parent, const QColor &background, Bevel outer, Bevel inner,
                         int bevelWidth)
    : QWidget(parent), m_outer(outer), m_inner(inner), m_width(bevelWidth)
{
    if (background.isValid())
        look::setBackground(this, background);
}

void LessonPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    if (m_outer != Bevel::None) {
        drawBevel(painter, r, palette(), m_outer == Bevel::Lowered, 1);
        r.adjust(1, 1, -1, -1);
    }
    if (m_inner != Bevel::None)
        drawBevel(painter, r, palette(), m_inner == Bevel::Lowered, m_width);
}

} // namespace lesson

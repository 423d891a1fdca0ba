// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/OkButton.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

// The pixmap is drawn on the first call and shared by every later button. QPixmap needs the
// application object, so the first call must come after that exists.
QIcon greenTick()
{
    static const QIcon icon = [] {
        QPixmap pixmap(32, 32); // drawn at 2x, shown at 16 x 16
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tick;
        tick.moveTo(4, 17);
        tick.lineTo(12, 26);
        tick.lineTo(28, 6);
        painter.setPen(
                QPen(QColor(0x00, 0x80, 0x00), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.end();
        // Set only once the drawing is done, so that the tick's coordinates count the 32 raw
        // pixels, not 16 logical ones.
        pixmap.setDevicePixelRatio(2.0);
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace

OkButton::OkButton(QWidget *parent) : QPushButton(u"OK"_s, parent)
{
    setIcon(greenTick());
    setIconSize({16, 16});
    // Starts from the button's current font, so only the weight changes.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
}

} // namespace lesson

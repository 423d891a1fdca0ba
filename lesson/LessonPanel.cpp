/*
 * Paints a panel's two bevels from its palette, one inside the other, over an optional background
 * colour.
 */
#include "LessonPanel.h"

#include "Look.h"

#include <QPainter>
#include <qdrawutil.h>

namespace lesson {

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
        qDrawShadePanel(&painter, r, palette(), m_outer == Bevel::Lowered, 1);
        // The outer bevel is one pixel wide, so a 200 by 100 panel leaves 198 by 98 for the inner
        // one.
        r.adjust(1, 1, -1, -1);
    }
    if (m_inner != Bevel::None)
        qDrawShadePanel(&painter, r, palette(), m_inner == Bevel::Lowered, m_width);
}

} // namespace lesson

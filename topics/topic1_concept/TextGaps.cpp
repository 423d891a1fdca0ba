/*
 * Leaves room in a sentence for a widget and lays the widget there. The room is a run of blanks;
 * the place is found by character index in the label's text.
 */
#include "TextGaps.h"

#include "Controls.h"

#include <QFontMetricsF>

#include <cmath>

namespace lesson {

namespace {

int centredOnLine(const QLabel *sentence, const QWidget *overlay)
{
    return (QFontMetrics(sentence->font()).height() - overlay->height()) / 2;
}

} // namespace

QString gapFor(const QFont &font, int width)
{
    const qreal blank = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    // For width 50 and blanks 4 wide, 12.5 rounds up to 13, and two more make 15.
    return QString(qsizetype(std::ceil(width / blank)) + 2, QLatin1Char(' '));
}

void placeInGap(QLabel *sentence, const QString &before, QWidget *overlay)
{
    const qsizetype start = sentence->text().indexOf(before);
    Q_ASSERT_X(start >= 0, "placeInGap", "the word before the gap is part of the sentence");
    // The extra 1 steps over the blank that follows the word.
    placeOver(sentence, start + before.size() + 1, overlay, centredOnLine(sentence, overlay));
}

void placeAfterText(QLabel *sentence, QWidget *overlay, int spacing)
{
    placeOver(sentence, sentence->text().size(), overlay, centredOnLine(sentence, overlay));
    overlay->move(overlay->pos() + QPoint(spacing, 0));
}

} // namespace lesson

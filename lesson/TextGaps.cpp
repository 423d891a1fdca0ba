/*
 * Fits a control into a sentence in two stages: gapFor makes the blanks that go into the text, and
 * placeInGap later finds them again by the word before them. The overlay needs its final size
 * before it is placed, since its width and height decide the position.
 */
#include "TextGaps.h"

#include "Controls.h"

#include <QFontMetricsF>

#include <algorithm>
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
    return QString(qsizetype(std::ceil(width / blank)) + 2, QLatin1Char(' '));
}

void placeInGap(QLabel *sentence, const QString &before, QWidget *overlay)
{
    const QString text = sentence->text();
    const qsizetype found = text.indexOf(before);
    Q_ASSERT_X(found >= 0, "placeInGap", "the word before the gap is part of the sentence");
    const qsizetype start = found + before.size();
    qsizetype end = start;
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;

    // One blank in, as a word follows a blank, but never over what follows the gap.
    const int dy = centredOnLine(sentence, overlay);
    // Measures where the following text begins; less the overlay's width, that is the last left
    // edge that keeps the text uncovered.
    placeOver(sentence, end, overlay, dy);
    const int latest = overlay->x() - overlay->width();
    placeOver(sentence, std::min(start + 1, end), overlay, dy);
    if (overlay->x() > latest) {
        // Gives up the leading blank, then moves right only as far as the limit allows.
        placeOver(sentence, start, overlay, dy);
        overlay->move(std::max(overlay->x(), latest), overlay->y());
    }
}

void placeAfterText(QLabel *sentence, QWidget *overlay, int spacing)
{
    placeOver(sentence, sentence->text().size(), overlay, centredOnLine(sentence, overlay));
    overlay->move(overlay->pos() + QPoint(spacing, 0));
}

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Placement.h"

#include "controls/Controls.h"
#include "controls/ReadTogether.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace lesson {

namespace {

// Negative when the overlay is taller than the line: a 20-pixel field on a 14-pixel line gives -3,
// so it sticks out equally above and below.
int centredOnLine(const QLabel *sentence, const QWidget *overlay)
{
    return (QFontMetrics(sentence->font()).height() - overlay->height()) / 2;
}

} // namespace

QString gapFor(const QFont &font, int width)
{
    // Fractional metrics, rounded up once for the whole run: with a blank of 4 pixels, a control
    // 50 wide gets 13 blanks to cover it plus 2 to spare, 15 in all.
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
    // Laid at the gap's end only to measure: its x there, less its own width, is the furthest
    // right it may start without touching the next word. With that word at 150 and an overlay 48
    // wide, `latest` is 102. If the gap starts at 100 and a blank is 4, one blank in would be 104,
    // so the overlay ends up at 102.
    placeOver(sentence, end, overlay, dy);
    const int latest = overlay->x() - overlay->width();
    placeOver(sentence, std::min(start + 1, end), overlay, dy);
    if (overlay->x() > latest) {
        placeOver(sentence, start, overlay, dy);
        overlay->move(std::max(overlay->x(), latest), overlay->y());
    }
}

void placeAfterText(QLabel *sentence, QWidget *overlay, int spacing)
{
    placeOver(sentence, sentence->text().size(), overlay, centredOnLine(sentence, overlay));
    // The spacing is added afterwards, because placeOver sets the position itself.
    overlay->move(overlay->pos() + QPoint(spacing, 0));
}

void placeInWidestGap(QLabel *sentence, QWidget *word)
{
    const QString text = sentence->text();
    qsizetype bestStart = 0;
    qsizetype bestLength = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) != u' ') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text.at(i) == u' ')
            ++i;
        // Strictly longer, so the first of several equally wide gaps wins.
        if (i - start > bestLength) {
            bestStart = start;
            bestLength = i - start;
        }
    }
    // Where the gap begins and ends on the screen (measured from its last
    // blank, which stays on the line even where the next word wraps), then the
    // word centred between, at least a blank away from the word before.
    const int blank = QFontMetrics(sentence->font()).horizontalAdvance(u' ');
    placeOver(sentence, bestStart + bestLength - 1, word);
    const int gapEnd = word->x() + blank;
    // This call must come second: the lead below is added to the x it leaves. A gap from 100 to
    // 160 and a word 40 wide give a lead of 10.
    placeOver(sentence, bestStart, word);
    const int lead = qMax(blank, (gapEnd - word->x() - word->width()) / 2);
    word->move(word->x() + lead, word->y());
}

int fieldWidthFor(const QWidget *field, const QStringList &texts)
{
    // An empty list leaves just the frame and margins. The field's own font and style are
    // measured, so set them before calling.
    int widest = 0;
    for (const QString &t : texts)
        widest = qMax(widest, field->fontMetrics().horizontalAdvance(t));
    // The frame and the inner margins of a line edit, plus room for the cursor.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return widest + 2 * frame + 12;
}

int centredOn(const QWidget *anchor, const QWidget *widget)
{
    // Both tops are in parent coordinates, so the two widgets must be siblings, with their heights
    // already final.
    return anchor->y() + (anchor->height() - widget->height()) / 2;
}

void placeRightOf(QWidget *widget, const QWidget *anchor, int gap)
{
    widget->move(anchor->x() + anchor->width() + gap, centredOn(anchor, widget));
}

void placeRightOfText(QWidget *widget, const QLabel *label, const QString &text, int gap)
{
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
    widget->move(label->x() + label->contentsMargins().left() + textWidth + gap,
                 label->y() + (label->sizeHint().height() - widget->height()) / 2);
}

void continueLine(QLabel *next, const QLabel *previous)
{
    const QFontMetrics metrics(previous->font());
    QString text = previous->text();
    if (!text.endsWith(u' '))
        text += u' ';
    // The added blank is only measured; the label's own text stays unchanged.
    next->move(previous->x() + previous->contentsMargins().left() + metrics.horizontalAdvance(text),
               previous->y());
    // Looks up the sentence `previous` belongs to at this moment, so `previous` must be laid into
    // it beforehand.
    readOnAfter(next, previous);
}

void wrapLastWord(QLabel *sentence)
{
    const QString text = sentence->text();
    const QFontMetrics metrics(sentence->font());
    // Measured up to and including the last blank, which leaves no room for the word after it.
    const int firstLine = metrics.horizontalAdvance(text.left(text.lastIndexOf(u' ') + 1));
    sentence->setWordWrap(true);
    sentence->resize(firstLine, 2 * metrics.height());
}

} // namespace lesson

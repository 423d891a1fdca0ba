#include "Layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace classes {

lesson::Made<QLineEdit> answerField(QWidget *parent, const char *name, int width)
{
    return lesson::edit(parent, name, width).background(Qt::white);
}

void placeInGap(QLabel *sentence, QWidget *word)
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
        if (i - start > bestLength) {
            bestStart = start;
            bestLength = i - start;
        }
    }
    // Where the gap begins and ends on the screen (measured from its last
    // blank, which stays on the line even where the next word wraps), then the
    // word centred between, at least a blank away from the word before.
    const int blank = QFontMetrics(sentence->font()).horizontalAdvance(u' ');
    lesson::placeOver(sentence, bestStart + bestLength - 1, word);
    const int gapEnd = word->x() + blank;
    lesson::placeOver(sentence, bestStart, word);
    const int lead = qMax(blank, (gapEnd - word->x() - word->width()) / 2);
    word->move(word->x() + lead, word->y());
}

int fieldWidthFor(const QWidget *field, const QStringList &texts)
{
    int widest = 0;
    for (const QString &t : texts)
        widest = qMax(widest, field->fontMetrics().horizontalAdvance(t));
    // The frame and the inner margins of a line edit, plus room for the cursor.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return widest + 2 * frame + 12;
}

void placeRightOf(QWidget *widget, const QWidget *anchor, int gap)
{
    widget->move(anchor->x() + anchor->width() + gap,
                 anchor->y() + (anchor->height() - widget->height()) / 2);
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
    next->move(previous->x() + previous->contentsMargins().left() + metrics.horizontalAdvance(text),
               previous->y());
}

void wrapLastWord(QLabel *sentence)
{
    const QString text = sentence->text();
    const QFontMetrics metrics(sentence->font());
    const int firstLine = metrics.horizontalAdvance(text.left(text.lastIndexOf(u' ') + 1));
    sentence->setWordWrap(true);
    sentence->resize(firstLine, 2 * metrics.height());
}

void setBoldCaption(QAbstractButton *button)
{
    QFont bold = QApplication::font("QPushButton");
    bold.setBold(true);
    button->setFont(bold);
}

} // namespace classes

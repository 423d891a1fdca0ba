/*
 * Makes pictures and draggable words that carry a category code, and lays a word over its place in
 * a label's text. dragWordOver cuts the word out of the label and gives it the same font and
 * parent; placeOver then repeats the label's line layout to find the spot. The label therefore
 * needs its final text, font and width first.
 */
#include "DragControls.h"

#include <QTextLayout>

#include <cmath>

namespace rest {

using namespace lesson;

Made<CategoryPicture> categoryPicture(QWidget *parent, const char *name,
                                      const QString &resourceName, const QString &categoryCode)
{
    auto *p = new CategoryPicture(parent, resourceName, categoryCode);
    p->setObjectName(QString::fromLatin1(name));
    return Made<CategoryPicture>(p);
}

DragWord *dragWordOver(QLabel *text, qsizetype index, qsizetype length, const char *name,
                       const QString &categoryCode)
{
    auto *word = new DragWord(text->text().mid(index, length), categoryCode,
                              text->parentWidget());
    word->setObjectName(QString::fromLatin1(name));
    word->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    word->setFont(text->font());
    word->resize(word->sizeHint());
    look::setBackground(word, look::infoTip);
    rest::placeOver(text, index, word);
    return word;
}

void placeOver(QLabel *text, qsizetype index, QWidget *overlay)
{
    QTextLayout layout(text->text(), text->font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(text->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(text->font()).leading();
    // The same line placing as the label's own painting does.
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(text->contentsRect().width());
        // Leading counts only between lines: with leading 1.5 and line height 14.2 the first line
        // lies at 0, the second at 16.
        y = std::ceil(y + leading);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(int(index));
    Q_ASSERT_X(line.isValid(), "placeOver", "the index is part of the text");
    const QPointF inLabel(line.cursorToX(int(index)), line.y());
    // The overlay is the label's sibling, so the spot is shifted into their parent's coordinates.
    overlay->move(text->geometry().topLeft() + text->contentsRect().topLeft()
                  + inLabel.toPoint());
    overlay->raise();
}

} // namespace rest

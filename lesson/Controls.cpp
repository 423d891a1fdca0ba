/*
 * Builds and names the controls of the lesson forms and lays words and fields over the text of a
 * sentence label. The overlay makers cut a word out of the sentence, give it the same font, size
 * it and then have placeOver lay the text out again to find where that character is drawn. The
 * sentence must therefore have its final text, font, size and position before anything is laid
 * over it; an overlay does not follow later changes.
 */
#include "Controls.h"

#include "Accessibility.h"

#include <QCompleter>
#include <QTextLayout>

#include <cmath>

namespace lesson {

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    // The object name is what LessonWindow::control searches for, so it has to be unique within a
    // window for the lookup to find the intended control.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void setFieldMaxLength(QWidget *field, int n)
{
    // A drop-down has a line edit only while it is editable; without one, and for other widgets,
    // the call changes nothing.
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->setMaxLength(n);
    else if (auto *c = qobject_cast<QComboBox *>(field); c && c->lineEdit())
        c->lineEdit()->setMaxLength(n);
}

Made<QLabel> label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(look::lessonFont());
    // The size hint depends on text, format and font, so the label is sized after all three are
    // set.
    l->resize(l->sizeHint());
    return Made<QLabel>(l);
}

Made<QLineEdit> edit(QWidget *parent, const char *name, int width)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setFont(look::lessonFont());
    e->resize(width, 21);
    // This is the general cap; setFieldMaxLength can replace it for a single field afterwards.
    e->setMaxLength(fieldLengthCap);
    return Made<QLineEdit>(e);
}

Made<QPushButton> button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->resize(75, 25);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true); // Enter on a focused button presses it
    return Made<QPushButton>(b);
}

Made<OkButton> okButton(QWidget *parent, const char *name)
{
    auto *b = named(new OkButton(parent), name);
    b->resize(75, 25);
    return Made<OkButton>(b);
}

Made<SkinButton> skinButton(QWidget *parent, const char *name, const QString &caption,
                            const QColor &hoverTint)
{
    auto *b = named(new SkinButton(parent, caption, hoverTint), name);
    // An accessible name is set only where the spoken form differs from the caption; otherwise it
    // stays empty and the caption serves as the name.
    if (const QString words = access::asWords(caption); words != caption)
        b->setAccessibleName(words);
    return Made<SkinButton>(b);
}

Made<QCheckBox> checkBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *c = named(new QCheckBox(caption, parent), name);
    c->setFont(look::lessonFont());
    c->resize(c->sizeHint());
    return Made<QCheckBox>(c);
}

Made<HoverLink> hoverLink(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named(new HoverLink(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(look::lessonFont());
    l->resize(l->sizeHint());
    return Made<HoverLink>(l);
}

Made<QComboBox> choice(QWidget *parent, const char *name, const QStringList &items,
                       const QString &startText, int width)
{
    auto *c = named(new QComboBox(parent), name);
    // Has to come first: the line edit used on the next line exists only once the box is editable.
    c->setEditable(true);
    c->lineEdit()->setMaxLength(fieldLengthCap);
    // Enter in the box must not add the pupil's own text to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the box holds exactly what was typed, as case and
    // every letter count in the answer: Qt's default one completes a typed
    // beginning to a whole item ("кач" to "качественные") and, on leaving the
    // list, swaps "Слитно" for the item "слитно".
    c->setCompleter(nullptr);
    c->setFont(look::lessonFont());
    c->addItems(items);
    // Adding items to an empty box selects the first one. Dropping the selection also clears the
    // text, so the start text is set after it, not before.
    c->setCurrentIndex(-1);
    c->setEditText(startText);
    c->resize(width, 21);
    return Made<QComboBox>(c);
}

Made<LessonPanel> panel(QWidget *parent, const char *name, const QColor &background, Bevel outer,
                        Bevel inner, int bevelWidth)
{
    return Made<LessonPanel>(
            named(new LessonPanel(parent, background, outer, inner, bevelWidth), name));
}

Made<Picture> picture(QWidget *parent, const char *name, const QString &resourceName)
{
    return Made<Picture>(named(new Picture(parent, resourceName), name));
}

Made<CategoryPicture> categoryPicture(QWidget *parent, const char *name,
                                      const QString &resourceName, const QString &categoryCode)
{
    return Made<CategoryPicture>(
            named(new CategoryPicture(parent, resourceName, categoryCode), name));
}

namespace {

// Gives `word` the sentence's font and lays it over the sentence's text at `index`.
template <typename W>
W *laidOver(W *word, QLabel *sentence, qsizetype index)
{
    word->setTextFormat(Qt::PlainText);
    word->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The overlay must have the sentence's font before it is measured, or its letters would not
    // cover the ones beneath.
    word->setFont(sentence->font());
    word->resize(word->sizeHint());
    placeOver(sentence, index, word);
    return word;
}

} // namespace

Made<QLabel> wordOver(QLabel *sentence, const char *name, qsizetype index, qsizetype length)
{
    // The word becomes a sibling of the sentence, not its child, because placeOver moves it in the
    // coordinates of the sentence's parent.
    auto *word =
            named(new QLabel(sentence->text().mid(index, length), sentence->parentWidget()), name);
    return Made<QLabel>(laidOver(word, sentence, index));
}

Made<QLabel> wordOver(QLabel *sentence, const char *name, const QString &word)
{
    // Takes the first occurrence. A word that appears twice needs the overload with an explicit
    // index to reach the second one.
    const qsizetype index = sentence->text().indexOf(word);
    Q_ASSERT_X(index >= 0, "wordOver", "the word is part of the sentence");
    return wordOver(sentence, name, qMax<qsizetype>(index, 0), word.size());
}

DragWord *dragWordOver(QLabel *text, qsizetype index, qsizetype length, const char *name,
                       const QString &categoryCode)
{
    auto *word =
            named(new DragWord(text->text().mid(index, length), categoryCode, text->parentWidget()),
                  name);
    look::setBackground(word, look::infoTip);
    return laidOver(word, text, index);
}

// Moves `overlay` to where the character at `index` is drawn, shifted down by `dy` pixels. The two
// must share a parent. The first edit field or drop-down laid into a sentence becomes its buddy;
// later ones leave that buddy in place.
void placeOver(QLabel *sentence, qsizetype index, QWidget *overlay, int dy)
{
    QTextLayout layout(sentence->text(), sentence->font());
    QTextOption option(Qt::AlignLeft);
    // The wrapping and the line width below must match the label's own, or the character could be
    // looked up on a different line from the one it is painted on.
    option.setWrapMode(sentence->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal lineWidth = sentence->contentsRect().width();
    const qreal leading = QFontMetricsF(sentence->font()).leading();
    // Lines placed as the label paints them: after the leading, each on the
    // next whole pixel, each as high as its ascent and descent (QTextLine's
    // height() is rounded up, which the painting does not do).
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        y = std::ceil(y + leading);
        line.setPosition({0, y});
        y += line.ascent() + line.descent();
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(int(index));
    // Where no line holds the index, as in an empty sentence, the overlay goes to the top left of
    // the text.
    const QPointF inLabel(line.isValid() ? line.cursorToX(int(index)) : 0.0,
                          line.isValid() ? line.y() : 0.0);
    // Turns label coordinates into the parent's. For a label at (40, 100) without margins, a
    // character at x = 63.4 on the line at y = 15 with dy = -2 puts the overlay at (103, 113).
    const QPoint origin = sentence->geometry().topLeft() + sentence->contentsRect().topLeft();
    overlay->move(origin + inLabel.toPoint() + QPoint(0, dy));
    // Siblings created later lie on top, so without this a sentence made after its overlay would
    // cover it.
    overlay->raise();
    // A field laid into a sentence is named by it, and labelled by it for a
    // screen reader (a drop-down's name reaches one only so).
    if ((qobject_cast<QLineEdit *>(overlay) || qobject_cast<QComboBox *>(overlay)) &&
        !sentence->buddy())
        sentence->setBuddy(overlay);
}

void placeOver(QLabel *sentence, const QString &anchor, QWidget *overlay, int dy)
{
    const qsizetype index = sentence->text().indexOf(anchor);
    Q_ASSERT_X(index >= 0, "placeOver", "the anchor is part of the sentence");
    placeOver(sentence, qMax<qsizetype>(index, 0), overlay, dy);
}

} // namespace lesson

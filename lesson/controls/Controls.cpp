// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Controls.h"

#include "controls/Field.h"

#include <QApplication>
#include <QCompleter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lesson {

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void setFieldMaxLength(QWidget *field, int n)
{
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->setMaxLength(n);
    else if (auto *c = qobject_cast<QComboBox *>(field); c && c->lineEdit())
        c->lineEdit()->setMaxLength(n);
}

void setBoldCaption(QAbstractButton *button)
{
    QFont bold = QApplication::font("QPushButton");
    bold.setBold(true);
    button->setFont(bold);
}

Made<QLabel> label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(look::lessonFont());
    return Made<QLabel>(l, true);
}

Made<QLineEdit> edit(QWidget *parent, const char *name, int width)
{
    auto *e = named(new Field(parent), name);
    e->setFont(look::lessonFont());
    e->resize(width, 21);
    e->setMaxLength(fieldLengthCap);
    return Made<QLineEdit>(e);
}

QString asWords(const QString &caption)
{
    // Letters with a blank between each, words with two or more.
    const QStringList words = caption.trimmed().split(u"  "_s, Qt::SkipEmptyParts);
    const bool spacedOut = std::all_of(words.cbegin(), words.cend(), [](const QString &w) {
        const QString t = w.trimmed();
        for (qsizetype i = 1; i < t.size(); i += 2) {
            if (t.at(i) != u' ')
                return false;
        }
        return t.size() > 2;
    });
    if (!spacedOut || words.isEmpty())
        return caption;
    QStringList joined;
    for (const QString &w : words)
        joined.append(w.trimmed().remove(u' '));
    return joined.join(u' ');
}

Made<QPushButton> button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    // Push buttons keep the system's font wherever they lie: inside a group
    // box they would take its lesson font.
    b->setFont(QApplication::font(b));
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
    if (const QString words = asWords(caption); words != caption)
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
    return Made<HoverLink>(l, true);
}

Made<QComboBox> choice(QWidget *parent, const char *name, const QStringList &items,
                       const QString &startText, int width)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setLineEdit(new Field(c));
    c->lineEdit()->setMaxLength(fieldLengthCap);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the box holds exactly what was typed, as case and
    // every letter count in the answer: Qt's default one completes a typed
    // beginning to a whole item ("кач" to "качественные") and, on leaving the
    // list, swaps "Слитно" for the item "слитно".
    c->setCompleter(nullptr);
    c->setFont(look::lessonFont());
    c->addItems(items);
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
    word->setFont(sentence->font());
    word->resize(word->sizeHint());
    placeOver(sentence, index, word);
    return word;
}

} // namespace

Made<QLabel> wordOver(QLabel *sentence, const char *name, qsizetype index, qsizetype length)
{
    auto *word =
            named(new QLabel(sentence->text().mid(index, length), sentence->parentWidget()), name);
    return Made<QLabel>(laidOver(word, sentence, index));
}

Made<QLabel> wordOver(QLabel *sentence, const char *name, const QString &word)
{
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

namespace {

// The lines of a sentence laid out as its label paints them: after the
// leading, each on the next whole pixel, each as high as its ascent and
// descent (QTextLine's height() is rounded up, which the painting does not
// do). Kept with the label and made again only when its text, font or width
// change, since a story places a dozen words over one paragraph.
class SentenceLines : public QObject
{
public:
    explicit SentenceLines(QLabel *sentence) : QObject(sentence), m_sentence(sentence) {}

    static SentenceLines *of(QLabel *sentence)
    {
        auto *lines = sentence->findChild<SentenceLines *>(QString(), Qt::FindDirectChildrenOnly);
        return lines ? lines : new SentenceLines(sentence);
    }

    // Where the text at `index` is painted, in the label's contents.
    QPointF positionOf(qsizetype index)
    {
        layOut();
        const QTextLine line = m_layout.lineForTextPosition(int(index));
        return line.isValid() ? QPointF(line.cursorToX(int(index)), line.y()) : QPointF();
    }

private:
    void layOut()
    {
        const qreal width = m_sentence->contentsRect().width();
        if (m_layout.text() == m_sentence->text() && m_layout.font() == m_sentence->font() &&
            m_width == width && m_wrap == m_sentence->wordWrap())
            return;
        m_width = width;
        m_wrap = m_sentence->wordWrap();
        m_layout.clearLayout();
        m_layout.setText(m_sentence->text());
        m_layout.setFont(m_sentence->font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(m_wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_layout.setTextOption(option);
        const qreal leading = QFontMetricsF(m_sentence->font()).leading();
        qreal y = -leading;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            y = std::ceil(y + leading);
            line.setPosition({0, y});
            y += line.ascent() + line.descent();
        }
        m_layout.endLayout();
    }

    QLabel *m_sentence;
    QTextLayout m_layout;
    qreal m_width = -1;
    bool m_wrap = false;
};

} // namespace

void placeOver(QLabel *sentence, qsizetype index, QWidget *overlay, int dy)
{
    const QPointF inLabel = SentenceLines::of(sentence)->positionOf(index);
    const QPoint origin = sentence->geometry().topLeft() + sentence->contentsRect().topLeft();
    overlay->move(origin + inLabel.toPoint() + QPoint(0, dy));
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

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "controls/Placement.h"
#include "controls/TeasingFrame.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace fullshort {

QWidget *teasingFrame(QWidget *page, const char *frameName, const char *imageName, QPoint at)
{
    return lesson::teasingFrame(page, frameName, imageName, {169, 167},
                                {look::window, Bevel::None, Bevel::Lowered, 2})
            .at(at.x(), at.y());
}

WrongAnswer warning(const PageParts &page, Message message, Reaction reaction)
{
    return {.message = message, .reaction = reaction, .picture = page.teasing};
}

// The effects are optional, as in fullEndingsOpening, which sets none. They run before handOn, so
// what they show or hide is settled when the focus moves.
void openFrom(QWidget *pressed, const Opening &next)
{
    if (next.effects)
        next.effects();
    handOn(pressed, next.focused, next.shown);
}

// The copy keeps the shown and focused controls of `next`. Its effects are copied into the
// closure, because `next` is only a reference and the closure runs later, after the last answer of
// a chain.
Opening afterDoing(Effect first, const Opening &next)
{
    Opening opening = next;
    opening.effects = [first = std::move(first), then = next.effects] {
        first();
        if (then)
            then();
    };
    return opening;
}

int textWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// An empty list gives 36, and a widest item of 100 pixels gives 136.
int listWidthFor(const QStringList &items)
{
    int widest = 0;
    for (const QString &item : items)
        widest = std::max(widest, textWidth(item));
    return widest + 36; // the frame and the drop button
}

void fitInGap(QLabel *sentence, const QString &before, QWidget *field)
{
    // `before` must occur in the sentence, and its first occurrence counts. With "Петя" followed
    // by five blanks and a full stop, start is 4 and end is 9.
    const QString text = sentence->text();
    const qsizetype start = text.indexOf(before) + before.size();
    qsizetype end = start;
    while (end < text.size() && text.at(end) == u' ')
        ++end;
    // If those blanks measure 50 pixels, room is 48: a field 64 wide shrinks to 48, one 40 wide
    // keeps its width. This is settled before placeInGap positions the field.
    const int room = textWidth(text.mid(start, end - start), sentence->font()) - 2;
    if (field->width() > room)
        field->resize(room, field->height());
    placeInGap(sentence, before, field);
}

void lockedCheck(QAbstractButton *button, QLineEdit *field, const QStringList &accepted,
                 const WrongAnswer &wrong, Effect effects)
{
    // The closure owns `effects` and calls it untested, so callers must pass one that is set.
    check(button, {{field, accepted}}, wrong, [field, effects = std::move(effects)] {
        field->setReadOnly(true);
        effects();
    });
}

CheckedRow lockedRow(QList<QWidget *> shown, QPushButton *check, QLineEdit *field,
                     const QString &accepted, const QColor &done)
{
    return {.shown = std::move(shown),
            .check = check,
            .answers = {{field, {accepted}}},
            .focused = field,
            .right = [field, done] {
                // The default `done` is an invalid colour and leaves the background alone. The
                // sentence rows rely on this, as their whole column is coloured after the fourth
                // answer.
                field->setReadOnly(true);
                if (done.isValid())
                    look::setBackground(field, done);
            }};
}

Made<QLabel> exampleSentence(QWidget *page, const char *name, const QString &text)
{
    Made<QLabel> example = label(page, name, text).colour(Qt::red);
    QFont italic = look::lessonFont(13);
    italic.setItalic(true);
    example->setFont(italic);
    // The new font changes the extent of the text, so the label is resized after the font is set.
    example->resize(example->sizeHint());
    return example;
}

Made<QPushButton> checkButton(QWidget *page, const char *name)
{
    return button(page, name, u"Проверить"_s);
}

Made<QPushButton> mustCheckButton(QWidget *page, const char *name)
{
    return button(page, name, u"Надо проверить"_s).size(110, 25);
}

} // namespace fullshort

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExamplePanel.h"

#include "controls/Controls.h"
#include "steps/Effects.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace classes {

namespace {

// Provides the building blocks of the picture examples: a panel, its button, four lines of text
// and a feature list. The widgets are placed by plain arithmetic on sizes read at the time of the
// call, so a panel needs its final size before its button is added. This helper finds the x shared
// by the buttons of a feature list.
int buttonLeft(const QWidget *parent, const QList<QLabel *> &lines, ButtonColumn column)
{
    if (column == ButtonColumn::AtRightEdge)
        return parent->width() - 75 - 12;
    // Measures the text itself and not the label's width. A longest line ending at 200 puts the
    // buttons at 216.
    int longestEnd = 0;
    for (const QLabel *line : lines)
        longestEnd =
                qMax(longestEnd, line->x() + line->fontMetrics().horizontalAdvance(line->text()));
    return longestEnd + 16;
}

} // namespace

LessonPanel *addExamplePanel(QWidget *page, const char *name, const QRect &place)
{
    LessonPanel *examplePanel = panel(page, name, look::window).hidden();
    examplePanel->setGeometry(place);
    return examplePanel;
}

QAbstractButton *addExampleButton(QWidget *examplePanel, const char *name)
{
    // The offsets allow for a button of 75 by 25 and leave 10 pixels to each edge; a panel of 300
    // by 200 has it at 215, 165.
    return button(examplePanel, name, u"Дальше"_s)
            .at(examplePanel->width() - 75 - 10, examplePanel->height() - 25 - 10)
            .hidden();
}

void ExampleLines::set(const QString &question1, const QString &answer1, const QString &question2,
                       const QString &answer2) const
{
    const std::pair<QLabel *, QString> texts[] = {{firstQuestion, question1},
                                                  {firstAnswer, answer1},
                                                  {secondQuestion, question2},
                                                  {secondAnswer, answer2}};
    for (const auto &[line, text] : texts) {
        line->setText(text);
        // The labels are created empty and no layout manages them, so without this they would keep
        // their old size and cut off the new text.
        line->resize(line->sizeHint());
    }
}

ExampleLines addExampleLines(QWidget *examplePanel, const ExampleLineNames &n, int left)
{
    constexpr int indent = 24; // each answer stands under its question word
    // The values fill the struct by position, so they must follow the order of its fields.
    return {
            label(examplePanel, n.firstQuestion, {}).at(left, 28),
            label(examplePanel, n.firstAnswer, {}).at(left + indent, 46).colour(Qt::red),
            label(examplePanel, n.secondQuestion, {}).at(left, 82),
            label(examplePanel, n.secondAnswer, {}).at(left + indent, 100).colour(Qt::red),
    };
}

void FeatureList::hide() const
{
    heading->hide();
    // The prefix is needed because plain hide would find this member function instead.
    lesson::hide(lines);
}

FeatureList addFeatureList(QWidget *parent, const char *headingName, const QPoint &at,
                           const QList<FeatureLine> &lines, ButtonColumn column)
{
    FeatureList list{};
    list.heading = label(parent, headingName, u" Признак предмета: "_s)
                           .at(at.x(), at.y())
                           .colour(Qt::white)
                           .background(Qt::blue)
                           .hidden();
    constexpr QPoint firstLine{4, 26};
    constexpr int lineStep = 24;
    QList<std::pair<QAbstractButton *, const QLabel *>> besideLines;
    for (const FeatureLine &l : lines) {
        // The number of lines already added serves as the row index, so the third line stands at
        // 26 + 2 * 24 = 74 below the heading's y.
        const int top = at.y() + firstLine.y() + lineStep * int(list.lines.size());
        QLabel *line = label(parent, l.name, l.text)
                               .at(at.x() + firstLine.x(), top)
                               .colour(Qt::blue)
                               .hidden();
        list.lines.append(line);
        if (l.nextExample) {
            QAbstractButton *next = button(parent, l.nextExample, u"Дальше"_s).hidden();
            list.nextExampleButtons.append(next);
            besideLines.append({next, line});
        }
    }

    // The buttons are moved in a second pass because their x can depend on the longest line, known
    // only when the list is complete.
    const int left = buttonLeft(parent, list.lines, column);
    for (const auto &[next, line] : std::as_const(besideLines))
        next->move(left, line->y() + (line->height() - next->height()) / 2);
    return list;
}

} // namespace classes

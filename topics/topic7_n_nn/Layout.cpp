// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "controls/Placement.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace nn {

// Changes y alone and keeps x, so callers set the final x first with a provisional y, often 0.
// Both heights must be settled by then, and both widgets need the same parent, because positions
// are relative to it.
void centreOnLine(QWidget *widget, const QWidget *line)
{
    widget->move(widget->x(), centredOn(line, widget));
}

namespace {

CheckedRow layRow(QWidget *parent, const WordRow &row, int top, const QColor &promptColour,
                  const QColor &fieldColour)
{
    QLineEdit *field =
            edit(parent, row.field, fieldWidth).at(fieldLeft, top).colour(fieldColour).hidden();
    QLabel *prompt = label(parent, row.prompt, row.noun.toString())
                             .at(rowIndent, top)
                             .colour(promptColour)
                             .hidden();
    centreOnLine(prompt, field);
    QPushButton *check = button(parent, row.button, u"Проверить"_s).hidden();
    placeRightOf(check, field, buttonGap);
    // The field is left out of `shown`: it travels as `focused`, and the step that reaches the row
    // hands on both.
    return {.shown = {prompt, check},
            .check = check,
            .answers = {{field, {row.answer.toString()}}},
            .focused = field};
}

} // namespace

QList<CheckedRow> layRows(QWidget *parent, const QList<WordRow> &rows, int firstTop,
                          const QColor &promptColour, const QColor &fieldColour)
{
    QList<CheckedRow> laid;
    int top = firstTop;
    for (const WordRow &row : rows) {
        laid.append(layRow(parent, row, top, promptColour, fieldColour));
        // With a `firstTop` of 68, three rows lie at 68, 92 and 116.
        top += rowPitch;
    }
    return laid;
}

SecondRule laySecondRule(QWidget *block, const SecondRuleNames &names, int lineTop,
                         const QString &text)
{
    QWidget *line = panel(block, names.line, Qt::red, Bevel::None, Bevel::None)
                            .at(blockMargin, lineTop)
                            .size(blockWidth - 2 * blockMargin, 2)
                            .hidden();
    QLabel *number =
            label(block, names.number, u"2. "_s).colour(Qt::red).at(textLeft, lineTop + 8).hidden();
    QLabel *rule = label(block, names.text, text).colour(look::maroon).hidden();
    // The rule gets its place only here, from the number, which must already have its own.
    continueLine(rule, number);
    return {line, number, rule};
}

void underline(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    // The size was measured for the font without the line; the resize leaves the label's position
    // as it was.
    label->resize(label->sizeHint());
}

} // namespace nn

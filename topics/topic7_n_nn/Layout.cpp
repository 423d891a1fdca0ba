// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "controls/Placement.h"
#include "steps/CheckStep.h"

using namespace Qt::StringLiterals;
using namespace lesson;

namespace nn {

void centreOnLine(QWidget *widget, const QWidget *line)
{
    widget->move(widget->x(), centredOn(line, widget));
}

namespace {

BuiltRow buildRow(QWidget *parent, const WordRow &row, int top, const QColor &promptColour,
                  const QColor &fieldColour)
{
    BuiltRow built;
    built.field =
            edit(parent, row.field, fieldWidth).at(fieldLeft, top).colour(fieldColour).hidden();
    built.prompt = label(parent, row.prompt, row.noun.toString())
                           .at(rowIndent, top)
                           .colour(promptColour)
                           .hidden();
    centreOnLine(built.prompt, built.field);
    built.check = button(parent, row.button, u"Проверить"_s).hidden();
    placeRightOf(built.check, built.field, buttonGap);
    built.answer = row.answer.toString();
    return built;
}

} // namespace

QList<BuiltRow> buildRows(QWidget *parent, const QList<WordRow> &rows, int firstTop,
                          const QColor &promptColour, const QColor &fieldColour)
{
    QList<BuiltRow> built;
    int top = firstTop;
    for (const WordRow &row : rows) {
        built.append(buildRow(parent, row, top, promptColour, fieldColour));
        top += rowPitch;
    }
    return built;
}

void chainRows(const QList<BuiltRow> &rows, const WrongAnswer &wrong, QWidget *afterLast,
               const QList<QWidget *> &shownAfterLast)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BuiltRow &row = rows.at(i);
        Effect onRight;
        if (i + 1 < rows.size()) {
            const BuiltRow &next = rows.at(i + 1);
            onRight = [row, next] { handOn(row.check, next.field, {next.prompt, next.check}); };
        } else {
            onRight = [row, afterLast, shownAfterLast] {
                handOn(row.check, afterLast, shownAfterLast);
            };
        }
        check(row.check, {{row.field, {row.answer}}}, wrong, std::move(onRight));
    }
}

void underline(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->resize(label->sizeHint());
}

} // namespace nn

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TypedLines.h"

#include "Examples.h"

#include "steps/CheckedRows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lesson;

namespace compounds {

// Drives the typed lines: showLine() reveals one, openExamples() gives the links that lead from
// the rule to the given line, and connectTypedLines() hands the lines to be typed to checkRows().
void showLine(const TypedLine &line)
{
    lesson::show(line.text);
    if (line.field)
        line.field->show();
    if (line.check)
        line.check->show();
}

QList<ChainLink> openExamples(QAbstractButton *ruleRead, const ExamplesQuestion &examples,
                              const TypedLine &given)
{
    // The lambdas copy the label pointer and the line, because they run on later clicks, when the
    // arguments may be gone.
    return {{ruleRead, [question = examples.question] { question->show(); }},
            {examples.yes, [question = examples.question, given] {
                 question->setText(toTheExamples.toString());
                 showLine(given);
             }}};
}

// Each line needs a field and a check: a given line would put null pointers in its row, so
// SecondMethodPage passes its prompts from index 1 on.
void connectTypedLines(const QList<TypedLine> &lines, const QList<QWidget *> &shownAtEnd)
{
    QList<CheckedRow> rows;
    for (const TypedLine &line : lines) {
        rows.append({.shown = line.text + QList<QWidget *>{line.check},
                     .check = line.check,
                     .answers = {{line.field, {line.answer}}},
                     .focused = line.field});
    }
    checkRows(rows, {.message = Message::SomethingWrong, .reaction = Reaction::BoxRefocus},
              {.shown = shownAtEnd});
}

} // namespace compounds

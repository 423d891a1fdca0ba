// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TypedLines.h"

#include "steps/CheckStep.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace lesson;

namespace compounds {

void showLine(const TypedLine &line)
{
    for (QWidget *w : line.text)
        w->show();
    if (line.field)
        line.field->show();
    if (line.check)
        line.check->show();
}

void connectTypedLines(const QList<TypedLine> &lines, const QList<QWidget *> &shownAtEnd)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TypedLine &line = lines.at(i);
        const bool last = i + 1 == lines.size();
        // The next line's field takes the focus before this check hides.
        const Effect onRight = last
                ? Effect([line, shownAtEnd] {
                      for (QWidget *w : shownAtEnd)
                          w->show();
                      line.check->hide();
                  })
                : Effect([line, next = lines.at(i + 1)] {
                      handOn(line.check, next.field, next.text + QList<QWidget *>{next.check});
                  });
        check(line.check, {{line.field, {line.answer}}},
              {.message = Message::SomethingWrong, .reaction = Reaction::BoxRefocus}, onRight);
    }
}

} // namespace compounds

#include "TypedLines.h"

#include "CheckStep.h"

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
        // The next line and its field take the focus before this check hides,
        // so that Qt does not pass it along the tab chain.
        const Effect onRight = [line, next = last ? TypedLine{} : lines.at(i + 1), last,
                                shownAtEnd] {
            if (last) {
                for (QWidget *w : shownAtEnd)
                    w->show();
            } else {
                showLine(next);
                focus(next.field);
            }
            line.check->hide();
        };
        check(line.check, {{line.field, {line.answer}}},
              {.message = Message::SomethingWrong, .reaction = Reaction::BoxRefocus}, onRight);
    }
}

} // namespace compounds

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageLayout.h"

#include "Examples.h"
#include "controls/Controls.h"
#include "controls/Placement.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace compounds {

// Makes the question label and its two buttons hidden, for a page to reveal later, and measures
// both texts the label will carry to find a place for the buttons.
ExamplesQuestion addExamplesQuestion(QWidget *page, const char *question, const char *yes,
                                     const char *givenRead, int top)
{
    ExamplesQuestion q;
    q.question =
            lesson::label(page, question, examplesQuestion.toString()).at(margin, top).hidden();
    q.yes = lesson::button(page, yes, u"Да"_s).hidden();
    const QFontMetrics metrics(q.question->font());
    const QString before = examplesQuestion.toString();
    const QString after = toTheExamples.toString();
    // The buttons stay put when the label's text changes, so the wider text sets their place:
    // widths of 150 and 180 pixels make it 180.
    const bool beforeIsWider = metrics.horizontalAdvance(before) > metrics.horizontalAdvance(after);
    lesson::placeRightOfText(q.yes, q.question, beforeIsWider ? before : after, buttonGap);
    // Reads the yes button's position, so it must follow the placing above.
    q.givenRead = lesson::button(page, givenRead, u"Дальше"_s).at(q.yes->x(), q.yes->y()).hidden();
    return q;
}

} // namespace compounds

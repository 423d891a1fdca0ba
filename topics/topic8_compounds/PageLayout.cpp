// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageLayout.h"

#include "Examples.h"
#include "controls/Placement.h"

#include <QLabel>

namespace compounds {

void placeAfterQuestion(QWidget *button, const QLabel *question)
{
    const QFontMetrics metrics(question->font());
    const QString before = examplesQuestion.toString();
    const QString after = toTheExamples.toString();
    const bool beforeIsWider = metrics.horizontalAdvance(before) > metrics.horizontalAdvance(after);
    lesson::placeRightOfText(button, question, beforeIsWider ? before : after, buttonGap);
}

} // namespace compounds

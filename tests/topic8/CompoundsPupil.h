// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TopicPupil.h"
#include "WindowSet.h"

#include <QString>
#include <QStringList>

// A pupil at work in topic 8: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step.
class CompoundsPupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    // Laid out as a table, one row a line.
    // clang-format off
    enum Step {
        Rule1Read,                                             // "Дальше" under the first rule
        Examples1,                                             // "Да": to the examples
        FirstLine,                                             // "Дальше": line б) and its field
        LineB, LineV, LineG, LineD, LineYe, LineZh, LineZ,     // lines б) to з) typed
        SecondMethod,                                          // "Дальше": the second page
        Rule2Read,                                             // "Дальше" under the second rule
        Examples2,                                             // "Да": to the given example
        FirstPrompt,                                           // "Дальше": the first typed prompt
        Prompt1, Prompt2, Prompt3, Prompt4, Prompt5, Prompt6,  // the prompts typed
        Test,                                                  // "Да": the test page
        Check,                                                 // the ten lists chosen, "Проверить"
        Finish,                                                // the final OK
        Done
    };
    // clang-format on

    CompoundsPupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form10() const { return window(); }

    // Opens a drop-down list and clicks one of its items.
    void pick(const QByteArray &list, const QString &item);

    // The typed steps' fields, buttons and answers, in lesson order.
    struct Typed {
        Step step;
        const char *field;
        const char *button;
        QString answer;
    };
    static const QList<Typed> typed;
    // The test's lists in the order they are judged, and their right items.
    static const QList<std::pair<const char *, QString>> testAnswers;

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

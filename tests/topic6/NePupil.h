// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TopicPupil.h"
#include "WindowSet.h"

#include <QString>
#include <QStringList>

// A pupil at work in topic 6: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step.
class NePupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before succeeds.
    enum Step {
        Examples, // "Да": to the synonyms
        Synonym1,
        Synonym2,
        Synonym3,
        Synonym4,         // the synonym without НЕ
        SecondRule,       // "Дальше": rule 2
        UnusedExamples,   // "Например"
        SecondBlock,      // "Дальше": the page grows
        ContrastExamples, // "Да"
        WordsRule,        // "Дальше"
        WordsExamples,    // "Да"
        Practice,         // "Дальше": the practice page
        Row1,
        Row2,
        Row3,
        Row4,
        Row5,
        Row6, // the drop-down rows
        Row7,
        Row8,
        Row9,
        Row10,
        Row11,
        Row12,
        Sentences, // the sentences written together
        Test,      // "Да": the test page
        Set1,
        Set2,
        Set3,
        Set4,   // the test sets
        Finish, // OK
        Done
    };

    NePupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form9() const { return window(); }
    // Whether Form9's focus is on the control (a drop-down's lies in its text
    // box), also while a message box has just taken the activation away.
    bool hasFocus(const QByteArray &name) const;

    // The lesson's own answers.
    static const QString synonyms[4];
    static const QString rowAnswers[12];
    // The boxes of each set, and which of them are to be ticked.
    struct Set {
        const char *button;
        QList<const char *> boxes;
        QList<bool> ticked;
    };
    static const Set sentenceSet;
    static const Set testSets[4];
    // Ticks or unticks every box of `set` as given.
    void tick(const Set &set, const QList<bool> &states);

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

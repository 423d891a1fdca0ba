// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TopicPupil.h"

#include <QString>

class NnWindow;

// A pupil at work in topic 7: the program started, the topic opened from the
// main menu, and the lesson worked through with its own answers up to a
// chosen step. Every message box is caught and dismissed.
class NnPupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    enum Step {
        RuleOne,    // "Дальше" after rule 1
        Goose,      // гусь -> гусиный
        Leather,    // кожа -> кожаный
        Bone,       // кость -> костяной
        Exceptions, // "Дальше" after the exceptions
        Riddle,     // окно, praised in a box
        RuleTwo,    // "Да" to the examples of rule 2
        Grow,       // "Дальше": the window grows, the second block shows
        TwoNRule,   // "Да" to the examples of the second block
        Stem,       // the stem's last letter, н
        Pocket,     // карманный
        Wagon,
        Platform,
        Concrete,
        SuffixRule, // "Дальше" after rule 1 of the second block
        Straw,
        Excursion,
        Position,
        Household,
        ShortForms,    // "Дальше" to the short-forms page
        TryShortForms, // "Да"
        Gender1,
        Short1,
        Gender2,
        Short2,
        Gender3,
        Short3,
        FullForms,  // the three short forms of "временный"
        Table,      // the table for "длинный"
        Nouns,      // "Дальше" to the fourteen nouns
        NounsCheck, // the fourteen adjectives
        Test,       // "Да" to the test
        TestCheck,  // the nine boxes ticked
        Finish,     // OK
        Done
    };

    NnPupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    NnWindow *form8() const;

    // Picks `item` from the drop-down list with the arrow keys.
    void choose(const char *list, const QString &item);

    struct FieldAnswer {
        const char *field;
        QString text;
    };
    // The fourteen adjectives, left column then right, as the lesson accepts them.
    static const QList<FieldAnswer> nounAnswers;
    // The nine boxes of the test that must be ticked.
    static const QList<const char *> testBoxesTicked;

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

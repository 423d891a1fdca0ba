// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TopicPupil.h"
#include "WindowSet.h"

#include <QString>

// A pupil at work in topic 1: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step.
class ConceptPupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before succeeds.
    // Laid out as a table, one row a line.
    // clang-format off
    enum Step {
        Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, // the question of each sentence
        L1,                             // the list of the questions
        M,                              // "Да": recited, the answers blacked out
        L2,                             // the list backwards
        N,                              // "Дальше" after the rule
        C,                              // how many questions
        T,                              // the two named questions
        D,                              // the definition completed
        Y,                              // "Да": off to the definition from memory
        F,                              // the definition from memory
        Finish,                         // the final OK
        Done
    };
    // clang-format on

    ConceptPupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form2() const { return window(); }

    // The right answers, as the lesson accepts them.
    static QString question(int row);
    static const QString forwardList;
    static const QString reverseList;
    static const QString namedQuestions;
    static const QString definitionEnd;
    static const QString firstHalf;
    static const QString secondHalf;

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

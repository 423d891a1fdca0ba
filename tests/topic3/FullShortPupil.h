// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TestStep.h"
#include "TopicPupil.h"

#include <QString>

// A pupil at work in topic 3: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step. The tests catch the message boxes themselves.
class FullShortPupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before succeeds.
    enum Step {
        // Panel1: the full forms, the short forms, the endings of both.
        A1,
        A2,
        A3,
        A4,
        B1,
        B2,
        B3,
        B4,
        C1, // "Да": talk about the endings
        C2,
        C3,
        C4,
        C5,
        C6, // two letters, an example of three, "Запомню"
        D1,
        D2,
        D3,
        D4,
        D5,
        D6, // zero letters, the short forms agreeing, one letter
        D7,
        D8, // "Запомню", "Да": on to Panel3
        // Panel3: the questions of the short forms and their role.
        K1,
        K2,
        K3,
        K4, // каков?, какова?, каково?, каковы?
        L,
        M,
        N, // four questions, the one written, three in mind
        O, // the class, picked from the list
        P,
        Q, // "Да" (believed), "Дальше" (the fable lines)
        R, // the fable lines ticked
        S, // "Да": on to Panel7
        // Panel7: the other classes and the soft sign.
        Examples,       // "Да": to the example
        Relative,       // the relative adjective and its class
        GiveUp,         // "Сдаюсь": there is no short form
        OnToPossessive, // "Дальше"
        Possessive,     // "Да"
        SoftSignRule,   // "Дальше"
        SoftSignBoxes,  // the words without a soft sign ticked
        ExtraWords,     // "Да"
        Nouns,          // the two nouns among them
        PartOfSpeech,   // their part of speech
        Finish,         // the final OK
        Done
    };

    // Which of the accepted answers the pupil gives where a step takes two:
    // the lesson's own or the capitalised one.
    enum class Answers { Own, Capitalised };

    explicit FullShortPupil(Answers answers = Answers::Own);

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form4() const { return window(); }

    void tick(std::initializer_list<const char *> boxes, bool ticked = true);

private:
    Answers m_answers;
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

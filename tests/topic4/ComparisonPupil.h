// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StepWalker.h"
#include "TopicPupil.h"
#include "WindowSet.h"

#include <QString>
#include <QStringList>

// A pupil at work in topic 4: the program started, the topic opened from the
// main menu, and the lesson worked through with the right answers up to a
// chosen step. Every step is pending until the one before it is passed.
class ComparisonPupil : public driver::TopicPupil
{
public:
    enum Step {
        // The simple comparative.
        SimpleExamples, // "Да"
        SimpleTicking,  // "Дальше" to the adjectives
        SimpleTicked,   // the check boxes
        Simple1,
        Simple2,
        Simple3,
        Simple4,
        Simple5,
        Simple6,
        Simple7,
        Simple8,     // the forms
        SimpleClass, // the list
        SimpleRule,  // "Да" after "Запомнишь?"
        ToCompound,  // "Дальше"
        // The compound comparative.
        CompoundExamples, // "Да"
        LessShown,        // "Дальше" to the forms with "менее"
        LessForms,
        MoreForms,
        CompoundTicked,
        CompoundClass,
        ToSuperlative, // "Дальше"
        // The superlative.
        SuperlativeExamples, // "Да"
        SuperlativeShown,    // "Дальше" to the forms
        SuperlativeForms,
        SuperlativeTicked, // the sentences with a compound superlative
        WrittenOut,        // the simple superlatives of the other sentences
        ToSorting,         // "Да"
        // The sorting (real drags: only under a virtual X display).
        Sorted,
        Finish, // the final OK
        Done
    };

    ComparisonPupil();

    // Works through every step before `step` with the right answers.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Gives the right answer to `step` (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form6() const { return window(); }

    // What a pupil does: every control must be shown to be used.
    void pick(const char *list, const QString &item); // from the opened list
    // Clicks the boxes of `set` until exactly those of `ticked` are ticked.
    void tick(const QStringList &set, const QStringList &ticked);
    void dropOnto(const char *word, const char *picture);

    // The lesson's own answers.
    struct Field {
        const char *name;
        QString text;
    };
    static const QList<Field> simpleForms; // Edit1 ... Edit8 with their buttons' order
    static const QStringList simpleTicked; // CheckBox1 ... CheckBox12 to tick
    static const QList<Field> lessForms, moreForms, superlativeForms;
    static const QStringList compoundTicked, superlativeTicked;
    static const QStringList allSimpleBoxes, allCompoundBoxes, allSuperlativeBoxes;
    static const QString writtenOut;
    // The five coded words and the picture of each one's form.
    struct Drop {
        const char *word;
        const char *picture;
    };
    static const QList<Drop> rightDrops;

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

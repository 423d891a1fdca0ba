// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RealDrag.h"
#include "StepWalker.h"
#include "TopicPupil.h"
#include "WindowSet.h"

#include <QList>
#include <QString>

class QLabel;

// Topic 5 as a pupil works through it: the program started, the rest page
// opened from the main menu, words dragged onto the pictures with real mouse
// events, buttons clicked.
namespace topic5 {

// The story's adjectives and the picture of each one's class.
struct Adjective {
    const char *label;
    QString word;
    const char *picture;
};
extern const QList<Adjective> adjectives;

// One drop: a word released over a control, or over the free panel ("Panel21").
struct Drop {
    const char *word;
    const char *onto;
};
using Drops = QList<Drop>;

// Every word once, each on the picture of its class.
Drops eachOnItsPicture();

class RestPupil : public driver::TopicPupil
{
public:
    // The steps in lesson order; each is pending until the one before is passed.
    enum Step {
        Sorting,      // every word dropped on its picture, "Проверить"
        Review,       // "Да": the words class by class
        ClassByClass, // each class button in turn
        Colours,      // "Дальше": every word in its class's colour, the final line
        Finish,       // the final OK
        Done
    };

    RestPupil();

    // Works through every step before `step` with the right moves.
    void walkTo(Step step, driver::CallSite caller = driver::CallSite::current())
    {
        m_steps.walkTo(step, caller);
    }
    // Takes `step` the right way (the steps before it being passed).
    void pass(Step step) { m_steps.pass(step); }

    lesson::LessonWindow *form5() const { return window(); }
    QList<QLabel *> words() const;
    // The middle of a control, or for the page itself a free spot of it.
    driver::Spot spot(const char *name) const;

    void drop(const Drop &d);
    void dropAll(const Drops &drops);
    // "Проверить", and the box a failed check gives.
    void check(bool passes);

private:
    void take(Step step); // the step, the lesson's own way

    driver::StepWalker<Step> m_steps{[this](Step step) { take(step); }};
};

} // namespace topic5

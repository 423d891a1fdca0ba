// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Action.h"

#include <QRandomGenerator>

class MainMenu;

// A pupil who clicks everywhere, types and pastes anything, drags words onto
// anything and closes windows at any moment, now and then doing what the
// lesson asks. What it can do is found afresh before every action, from what
// is on screen: shown windows, their visible controls, and the steps, sets and
// sorting checks of the engine behind the visible buttons, whose expected
// answers it reads. The same seed gives the same run.
class RandomPupil
{
public:
    RandomPupil(MainMenu *menu, quint64 seed);

    // The program was started again: the pupil carries on in its new menu.
    void restartedWith(MainMenu *menu) { m_menu = menu; }

    pupil::Action next();
    // Does what the action says, as far as its controls are still on screen.
    static void perform(const pupil::Action &action);
    // The pause a pupil leaves before the next action: the program handles
    // what is pending, and the windows take the sizes they were given.
    static void pause();

private:
    pupil::Action anyNext();
    bool endsTheProgram(const pupil::Action &action) const;
    QWidget *pickWindow();
    pupil::Action anywhere(QWidget *window);
    pupil::Action onPurpose(QWidget *window);
    bool answerAStep(QWidget *window, pupil::Action &action);
    bool typeIntoAField(QWidget *window, pupil::Action &action);
    bool pressAButton(QWidget *window, pupil::Action &action);
    bool dragAWord(QWidget *window, pupil::Action &action);
    bool pickAnItem(QWidget *window, pupil::Action &action);
    QPoint pointIn(const QWidget *widget);

    template <typename T>
    T oneOf(const QList<T> &list)
    {
        return list.at(m_random.bounded(int(list.size())));
    }
    bool chance(int percent) { return m_random.bounded(100) < percent; }

    MainMenu *m_menu;
    QRandomGenerator m_random;
};

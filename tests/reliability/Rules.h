// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Action.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

class MainMenu;
class QLineEdit;
class QMessageBox;

namespace lesson {
class CategoryPicture;
class DragWord;
class Picture;
} // namespace lesson

// Controls are kept by plain pointers: the windows and their controls live as
// long as the program under test, which outlives its rules.
//
// What must hold after every action of a pupil, whatever the action was:
// no box left open, every wrong-answer picture hidden again, hub counters
// within their totals, drop counters moved only by drops and the reset after a
// failed check, ticks kept with their buttons disabled, read-only fields
// untouched, typed text kept, no action blocking longer than the lesson's own
// longest pause, the main menu still there, and every shown lesson offering
// the pupil a way on, with the keyboard on a control the pupil can see.
class Rules
{
public:
    explicit Rules(MainMenu *menu);

    // Before the action: what it may change is noted.
    void before();
    // While a box of the action is open.
    void boxOpened(const QMessageBox &box);
    // After it: the rules it broke, in words; empty if none.
    QStringList after(const pupil::Action &action, qint64 milliseconds);

    // The longest an action may take: topic 1's memory step (five pauses of
    // half a second) with room for a slow machine.
    static constexpr qint64 longestBlockMs = 5 * 500 + 1500;

private:
    QList<QWidget *> shownWindows() const;
    void checkBoxes(QStringList &broken) const;
    void checkPictures(QStringList &broken) const;
    void checkHubs(QStringList &broken);
    void checkDrops(const pupil::Action &action, QStringList &broken) const;
    void checkTicks(QStringList &broken);
    void checkFields(const pupil::Action &action, QStringList &broken) const;
    void checkWayOn(QStringList &broken) const;

    MainMenu *m_menu;

    struct Drops {
        int right, wrong;
    };
    QHash<lesson::CategoryPicture *, Drops> m_drops;
    QHash<const QWidget *, lesson::DragWord *>
            m_pickedWords;               // by window, picked up without dragging
    QHash<QLineEdit *, QString> m_texts; // every answer field's text
    QSet<QLineEdit *> m_readOnly;
    const QWidget *m_popupOwner = nullptr; // the window of a list or menu left open
    QSet<lesson::Picture *> m_picturesShownBefore;
    QSet<lesson::Picture *> m_wrongAnswerPictures; // learnt: shown only with a box
    QHash<QPair<QObject *, int>, int> m_hubCounters;
    bool m_ticks[9] = {};
    QStringList m_boxTexts; // of the action under way
};

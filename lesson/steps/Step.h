// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Effects.h"
#include "steps/Messages.h"

#include <QList>
#include <QObject>

class QAbstractButton;

namespace lesson {

// What a wrong answer does, by shape. The parts always run in this order:
// picture shown, warning box, field focused and fields cleared (one moment
// for the pupil), picture hidden.
enum class Reaction {
    BoxOnly,         // the text stays, the focus stays on the button
    BoxRefocus,      // the text stays, the field gets the focus
    BoxClearRefocus, // the field is emptied and gets the focus
    PictureBox,
    PictureBoxRefocus,
    PictureBoxClearRefocus,
};

struct WrongAnswer {
    Message message;
    Reaction reaction = Reaction::BoxOnly;
    QWidget *picture = nullptr; // the step's wrong-answer picture, for the picture shapes
    QList<QWidget *> cleared{}; // clear shapes: these fields (default: all the step's fields)
    QWidget *focused = nullptr; // refocus shapes: this field (default: the step's first field)
    Effect afterwards{};        // a window's own failure effects, run last
};

// A step the pupil passes by pressing its button with the right answer given:
// right runs the success effects in order, wrong runs the reaction and leaves
// the step pending, to be tried again as often as the pupil likes.
class Step : public QObject
{
    Q_OBJECT

public:
    Step(QAbstractButton *button, WrongAnswer wrong, Effect onRight);

    QAbstractButton *button() const { return m_button; }

    // Judges the answer and reacts, exactly as a click on the button does.
    void check();

protected:
    virtual bool isRight() const = 0;
    // The fields that the clear and refocus shapes act on by default.
    virtual QList<QWidget *> fields() const { return {}; }

private:
    void reactToWrongAnswer();

    QAbstractButton *m_button;
    WrongAnswer m_wrong;
    Effect m_onRight;
};

} // namespace lesson

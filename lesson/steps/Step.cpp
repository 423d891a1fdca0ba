// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Step.h"

#include "steps/WarningBox.h"

#include <QAbstractButton>

namespace lesson {

namespace {

bool showsPicture(Reaction r)
{
    return r == Reaction::PictureBox || r == Reaction::PictureBoxRefocus ||
            r == Reaction::PictureBoxClearRefocus;
}

bool clears(Reaction r)
{
    return r == Reaction::BoxClearRefocus || r == Reaction::PictureBoxClearRefocus;
}

bool refocuses(Reaction r)
{
    return r != Reaction::BoxOnly && r != Reaction::PictureBox;
}

} // namespace

Step::Step(QAbstractButton *button, WrongAnswer wrong, Effect onRight)
    : QObject(button), m_button(button), m_wrong(std::move(wrong)), m_onRight(std::move(onRight))
{
    Q_ASSERT(!showsPicture(m_wrong.reaction) || m_wrong.picture);
    connect(button, &QAbstractButton::clicked, this, &Step::check);
}

void Step::check()
{
    if (isRight()) {
        if (m_onRight)
            m_onRight();
    } else {
        reactToWrongAnswer();
    }
}

void Step::reactToWrongAnswer()
{
    const Reaction shape = m_wrong.reaction;
    const QList<QWidget *> ownFields = fields();
    QWidget *picture = showsPicture(shape) ? m_wrong.picture : nullptr;

    if (picture)
        picture->show();
    showWarning(m_button->window(), m_wrong.message);
    // The field takes the focus before it is emptied, in the same moment for
    // the pupil: a screen reader that sees the caret move in the focused
    // field first takes it as known and never says it.
    if (refocuses(shape)) {
        QWidget *target = m_wrong.focused ? m_wrong.focused
                                          : (ownFields.isEmpty() ? nullptr : ownFields.first());
        if (target)
            focus(target);
    }
    if (clears(shape)) {
        for (QWidget *field : m_wrong.cleared.isEmpty() ? ownFields : m_wrong.cleared)
            clearField(field);
    }
    if (picture)
        picture->hide();
    if (m_wrong.afterwards)
        m_wrong.afterwards();
}

} // namespace lesson

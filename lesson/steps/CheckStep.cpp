// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/CheckStep.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace lesson {

// Judges typed answers by reading the fields at the moment of the check, so nothing typed is
// stored in a step. CheckStep passes each field's text to isAccepted, while EmptyAnswerStep asks
// only whether its field is empty.
bool isAccepted(const QString &text, const QStringList &accepted)
{
    // With no accepted texts this is false even for an empty field.
    return std::any_of(accepted.cbegin(), accepted.cend(),
                       [&](const QString &a) { return text.compare(a, Qt::CaseSensitive) == 0; });
}

CheckStep::CheckStep(QAbstractButton *button, QList<Answer> answers, WrongAnswer wrong,
                     Effect onRight)
    : Step(button, std::move(wrong), std::move(onRight)), m_answers(std::move(answers))
{}

bool CheckStep::isRight() const
{
    return std::all_of(m_answers.cbegin(), m_answers.cend(),
                       [](const Answer &a) { return isAccepted(fieldText(a.field), a.accepted); });
}

QList<QWidget *> CheckStep::fields() const
{
    // Keeps the order in which the answers were given.
    QList<QWidget *> result;
    for (const Answer &a : m_answers)
        result.append(a.field);
    return result;
}

CheckStep *check(QAbstractButton *button, QList<Answer> answers, WrongAnswer wrong, Effect onRight)
{
    return new CheckStep(button, std::move(answers), std::move(wrong), std::move(onRight));
}

EmptyAnswerStep::EmptyAnswerStep(QAbstractButton *button, QWidget *field, WrongAnswer wrong,
                                 QAbstractButton *giveUp, Effect onGiveUp)
    : Step(button, std::move(wrong), [button] { button->hide(); }), m_field(field)
{
    // Giving up does not go through isRight(); it acts on the click directly.
    connect(giveUp, &QAbstractButton::clicked, this, [field, onGiveUp = std::move(onGiveUp)] {
        // Written before the effects run, so they find the field already filled. While this text
        // stays there, a check counts as wrong.
        setFieldText(field, u"?!!"_s);
        if (onGiveUp)
            onGiveUp();
    });
}

bool EmptyAnswerStep::isRight() const
{
    // A single blank is already text, and so wrong.
    return fieldText(m_field).isEmpty();
}

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Step.h"

#include <QStringList>

namespace lesson {

// One answer field and the texts it accepts (see isAccepted).
struct Answer {
    QWidget *field; // an edit field or an editable drop-down list
    QStringList accepted;
};

// Whether `text` is one of the accepted texts, compared code point for code
// point: nothing is trimmed, folded or normalised.
//
//   the text differs from an accepted one by    accepted?
//   nothing                                      yes
//   a capital or a small letter                  no
//   е for ё, or ё for е                          no
//   a blank before, after, doubled or missing    no
//   a punctuation mark missing or extra          no
//   a look-alike (Latin "o", the digit 0)        no
//   the same letter composed another way         no
bool isAccepted(const QString &text, const QStringList &accepted);

// The typed-answer step: every field must hold one of its accepted texts;
// the first field that does not ends the comparison.
class CheckStep : public Step
{
    Q_OBJECT

public:
    CheckStep(QAbstractButton *button, QList<Answer> answers, WrongAnswer wrong, Effect onRight);

    // The fields and the texts they accept, as the lesson judges them.
    const QList<Answer> &answers() const { return m_answers; }

protected:
    bool isRight() const override;
    QList<QWidget *> fields() const override;

private:
    QList<Answer> m_answers;
};

CheckStep *check(QAbstractButton *button, QList<Answer> answers, WrongAnswer wrong, Effect onRight);

// A trick question whose right answer is to write nothing: an empty field only
// hides the check button; any text gets the reaction. The give-up button writes
// "?!!" into the field and runs its own effects (the explanation).
class EmptyAnswerStep : public Step
{
    Q_OBJECT

public:
    EmptyAnswerStep(QAbstractButton *button, QWidget *field, WrongAnswer wrong,
                    QAbstractButton *giveUp, Effect onGiveUp);

    // The field that must be left empty.
    QWidget *field() const { return m_field; }

protected:
    bool isRight() const override;
    QList<QWidget *> fields() const override { return {m_field}; }

private:
    QWidget *m_field;
};

} // namespace lesson

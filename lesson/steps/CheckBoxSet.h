// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Step.h"

class QCheckBox;

namespace lesson {

struct BoxState {
    QCheckBox *box;
    bool ticked;
};

// Tick the right items: every box must be in its required state. A wrong set
// leaves the boxes exactly as the pupil set them.
class CheckBoxSet : public Step
{
    Q_OBJECT

public:
    CheckBoxSet(QAbstractButton *button, QList<BoxState> required, WrongAnswer wrong,
                Effect onRight);

    // Every box of the set with the state it must be in.
    const QList<BoxState> &required() const { return m_required; }

protected:
    bool isRight() const override;

private:
    QList<BoxState> m_required;
};

CheckBoxSet *checkBoxes(QAbstractButton *button, QList<BoxState> required, WrongAnswer wrong,
                        Effect onRight);

} // namespace lesson

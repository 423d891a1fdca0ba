// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/CheckBoxSet.h"

#include <QCheckBox>

#include <algorithm>

namespace lesson {

// Judges a set of tick boxes by comparing each with its required state when the step asks
// isRight(); the reactions to a right or wrong set are handed to Step.
CheckBoxSet::CheckBoxSet(QAbstractButton *button, QList<BoxState> required, WrongAnswer wrong,
                         Effect onRight)
    : Step(button, std::move(wrong), std::move(onRight)), m_required(std::move(required))
{}

bool CheckBoxSet::isRight() const
{
    // A box that must stay empty fails the set when ticked, just as a missing tick does. An empty
    // list counts as right.
    return std::all_of(m_required.cbegin(), m_required.cend(),
                       [](const BoxState &s) { return s.box->isChecked() == s.ticked; });
}

CheckBoxSet *checkBoxes(QAbstractButton *button, QList<BoxState> required, WrongAnswer wrong,
                        Effect onRight)
{
    return new CheckBoxSet(button, std::move(required), std::move(wrong), std::move(onRight));
}

} // namespace lesson

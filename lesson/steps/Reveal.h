// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Effects.h"

#include <QList>

class QAbstractButton;

namespace lesson {

// A button without a check ("Да", "Нет", "Дальше", "Запомню", ...): a click
// applies its effects.
void reveal(QAbstractButton *button, Effect effects);

// The give-up button that sends the pupil back to the rule: the exercise panel
// is hidden, the lesson panel with the rule shown again and the listed fields
// emptied. The exercise's entry button brings the pupil back.
void giveUpToTheory(QAbstractButton *button, QWidget *exercise, QWidget *theory,
                    QList<QWidget *> cleared);

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/CheckStep.h"

#include <QList>

#include <optional>

class QAbstractButton;

namespace lesson {

// One row of a chain: its texts, fields and check button, shown together when
// the row before it is right, and the texts its fields accept.
struct CheckedRow {
    QList<QWidget *> shown;
    QAbstractButton *check;
    QList<Answer> answers;
    // Takes the focus when the row is reached; with none, the focus moves on
    // from the hidden button to the next control in view, in reading order.
    QWidget *focused = nullptr;
    std::optional<Message> message{}; // this row's own wrong-answer message
    Effect right{};                   // what a right answer does to the row itself, first
};

// What follows the last row: its effects, then the controls shown, one of
// them taking the focus as a row's field would.
struct AfterRows {
    Effect effects{};
    QList<QWidget *> shown{};
    QWidget *focused = nullptr;
};

// Where the focus goes from a right row's button when what follows names no
// control to focus: on to the next control in view, or nowhere, where the
// pupil is meant to click into the next field (hideWithoutPassingFocus).
enum class UnfocusedRows { FocusMovesOn, FocusLeftNowhere };

// The chain of checked rows: a right answer hands on from its button to the
// next row, or after the last to `after`; a wrong one gets `wrong`, with the
// row's own message where it has one. What comes next is shown and focused
// before the button hides, so that the focus never wanders along the tab
// chain into a field the pupil has not reached.
void checkRows(const QList<CheckedRow> &rows, const WrongAnswer &wrong, const AfterRows &after,
               UnfocusedRows unfocused = UnfocusedRows::FocusMovesOn);

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/CheckedRows.h"

#include "steps/Effects.h"

#include <QAbstractButton>

namespace lesson {

namespace {

// The pressed button gives way to what comes next.
void handOnFrom(QAbstractButton *pressed, const QList<QWidget *> &shown, QWidget *focused,
                UnfocusedRows unfocused)
{
    if (focused) {
        handOn(pressed, focused, shown);
        return;
    }
    if (unfocused == UnfocusedRows::FocusLeftNowhere) {
        hideWithoutPassingFocus({pressed});
        show(shown);
        return;
    }
    show(shown);
    // A plain hide: the focus it had moves on to what has just been shown.
    pressed->hide();
}

} // namespace

void checkRows(const QList<CheckedRow> &rows, const WrongAnswer &wrong, const AfterRows &after,
               UnfocusedRows unfocused)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CheckedRow &row = rows.at(i);
        const bool last = i + 1 == rows.size();
        const AfterRows next = last
                ? after
                : AfterRows{.shown = rows.at(i + 1).shown, .focused = rows.at(i + 1).focused};
        WrongAnswer reaction = wrong;
        if (row.message)
            reaction.message = *row.message;
        check(row.check, row.answers, std::move(reaction),
              [pressed = row.check, right = row.right, next, unfocused] {
                  if (right)
                      right();
                  if (next.effects)
                      next.effects();
                  handOnFrom(pressed, next.shown, next.focused, unfocused);
              });
    }
}

} // namespace lesson

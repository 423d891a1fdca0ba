// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps/Effects.h"

#include <QList>

class QAbstractButton;

namespace lesson {

// One button of a click-through list and what its click does besides moving on.
struct ChainLink {
    QAbstractButton *button;
    Effect effects{};
};

// A click-through list ("Дальше", "Дальше", ...): a click runs its link's
// effects, then hides its button and shows the next link's button; the last
// link shows `shownAtEnd` instead. The effects come first: one that focuses a
// field takes the focus before the button hides, so it passes nowhere else.
void revealChain(const QList<ChainLink> &links, const QList<QWidget *> &shownAtEnd);

} // namespace lesson

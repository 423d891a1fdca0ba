// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QWidget;

namespace lesson {
class DragWord;
}

namespace rest {

// The comic story of the ball in the snake kingdom: three word-wrapped blocks
// (Label1 to Label3) stacked from `top` at `left`, `width` wide, with the
// twelve adjectives laid over their own words as DragWords (Label4 to
// Label15), so that the story reads as one text.
struct Story {
    QList<lesson::DragWord *> words; // in reading order
    int bottom;                      // just under the last block
};

Story layStory(QWidget *panel, int left, int top, int width);

} // namespace rest

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Controls.h"

#include <QGroupBox>
#include <QRect>

// What the three pages of the НЕ window share in their layout and steps.
namespace ne {

// The rules page and the practice page over it; the test page lies one pixel
// further out at the top and in at the side.
inline constexpr QRect pageGeometry{14, 12, 699, 519};
inline constexpr QRect testPageGeometry{15, 11, 697, 521};

// The height of the rules page before it grows to the second block.
inline constexpr int smallPageHeight = 234;

// A captioned group box on its own background, its caption in red bold; the
// check boxes in it keep their own black text.
lesson::Made<QGroupBox> groupBox(QWidget *parent, const char *name, const QString &caption,
                                 const QColor &background);

// A black check box at (x, y) in its group box.
lesson::Made<QCheckBox> sentenceBox(QGroupBox *group, const char *name, const QString &caption,
                                    int x, int y);

// A "Проверить" button in the bottom right corner of its group box.
QPushButton *checkButtonIn(QGroupBox *group, const char *name);

// A label that carries on the caption of `box` on the line below, where the
// box's own text starts.
lesson::Made<QLabel> continuationOf(QCheckBox *box, const char *name, const QString &text);

// Over `sentence`, the given words (object name, word) in `colour` on
// `background`, hidden or shown with the sentence. Returns the sentence and its words.
QList<QWidget *> colourWords(QLabel *sentence, const QList<std::pair<const char *, QString>> &words,
                             const QColor &colour,
                             const QColor &background = lesson::look::infoTip);

} // namespace ne

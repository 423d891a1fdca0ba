// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QLabel;
class QPushButton;
class QWidget;

// What the three pages share in their layout.
namespace compounds {

// The system's light 3D colour, on which the second method and the test stand.
inline const QColor lightGrey{0xE3, 0xE3, 0xE3};

inline constexpr int margin = 16;     // the pages' left margin
inline constexpr int lineStep = 30;   // from one example line to the next
inline constexpr int buttonGap = 12;  // between a text or a field and its button
inline constexpr int ruleWidth = 560; // the rule of each method, on two lines

// The question to the examples with its "Да", and the "Дальше" in the same
// place that goes on once the given example is shown; all hidden.
struct ExamplesQuestion {
    QLabel *question;
    QPushButton *yes;
    QPushButton *givenRead;
};

// The question at `top`, its buttons after it, clear of its text before and
// after the pupil answers it.
ExamplesQuestion addExamplesQuestion(QWidget *page, const char *question, const char *yes,
                                     const char *givenRead, int top);

} // namespace compounds

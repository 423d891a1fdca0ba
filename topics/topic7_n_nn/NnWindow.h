// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form8: the topic window of Н and НН in adjective suffixes. The rules page
// (a block on one Н, then a block on two Н, each rule followed by adjectives
// formed from nouns) opens in a short window, centred by the menu, that
// grows to its full height when the second block is reached. Then the
// short-forms page, with the gender choices, the short forms, a table and
// fourteen nouns judged at once, and last the test of 28 check boxes, whose
// OK finishes the topic. The later pages make their controls when the pupil
// reaches them.
class NnWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NnWindow();

protected:
    void buildForm() override;
};

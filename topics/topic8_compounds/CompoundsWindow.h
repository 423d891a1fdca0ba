// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form10: the topic window of the compound adjectives. On a maroon backdrop,
// three pages one over another: the first method (a coordinate word group
// gives a compound written with a hyphen), the second method (a subordinate
// one gives a compound written as one word), each with typed examples, and a
// test of ten drop-down lists judged together. Each later page covers the
// one before and is made when the pupil reaches it.
class CompoundsWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    CompoundsWindow();

protected:
    void buildForm() override;
};

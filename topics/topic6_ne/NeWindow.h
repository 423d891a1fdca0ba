// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form9: the topic window of НЕ with adjectives. Three pages follow each
// other: the rules, written together and apart, revealed step by step with a
// synonym exercise (Panel1); the practice with twelve drop-down choices and a
// set of sentences to tick (Panel7); the test of four check-box sets ending in
// the OK button (Panel8). Each page is laid over the one before, and each
// later page makes its controls when the pupil reaches it. The menu opens the
// window small, centred, until the rules page has grown it.
class NeWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    NeWindow();

protected:
    void buildForm() override;
};

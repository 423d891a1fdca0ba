// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form4: the topic window of the full and short adjectives. Three lesson
// pages follow one another: the full and short forms and their endings
// (Panel1), the questions and the role of the short forms (Panel3, in its
// place), and the short forms of the other classes with the soft sign rule
// (Panel7, laid over Panel3), which ends the topic. Each page is built when
// the pupil reaches it.
class FullShortWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    FullShortWindow();

protected:
    void buildForm() override;
    // The focus goes to the first answer field.
    void openedFromMenu() override;
};

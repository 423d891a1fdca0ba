// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form3: the topic window of the classes of adjectives by meaning. A small
// hub opens the possessive, qualitative and relative sub-lessons; once all
// three are done it offers the exercise, and after it the topic's end.
class ClassesWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    ClassesWindow();

Q_SIGNALS:
    // A recap step sends the pupil back to the concept topic to look at it
    // again: the shell shows that window on top.
    void reviewRequested();

protected:
    void buildForm() override;
};

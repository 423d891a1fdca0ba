// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form7: the topic window of the declension of adjectives. A small hub opens
// the four kinds of declension (soft, hard, stems on a sibilant and on г, к, х,
// possessive); once all four are done it offers the exercise, and after it the
// topic's end. Each sub-lesson's page is built when it is first opened.
class DeclensionWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    DeclensionWindow();

protected:
    void buildForm() override;
};

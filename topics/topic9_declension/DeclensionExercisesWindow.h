// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/LessonWindow.h"

// Form11: the declension exercises window. It has no controls and is never
// shown; it exists for the whole run as one of the program's windows.
class DeclensionExercisesWindow : public lesson::LessonWindow
{
    Q_OBJECT

public:
    DeclensionExercisesWindow();
};

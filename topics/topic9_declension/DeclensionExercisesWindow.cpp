// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeclensionExercisesWindow.h"

#include "controls/Look.h"

using namespace Qt::StringLiterals;

// Sets up the window's title, colour and size; the size comes before recentre(), since a centred
// position depends on it.
DeclensionExercisesWindow::DeclensionExercisesWindow()
    : LessonWindow("Form11", u"Склонение прилагательных. Упражнения."_s, lesson::look::buttonFace)
{
    setOuterSize({783, 600});
    recentre();
}

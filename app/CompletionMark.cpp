// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompletionMark.h"

#include "MainMenu.h"
#include "window/LessonWindow.h"

void applyCompletionMark(lesson::LessonWindow *topicWindow, MainMenu *menu, int topic)
{
    topicWindow->hide();
    menu->markFinished(topic);
}

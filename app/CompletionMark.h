// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MainMenu;

namespace lesson {
class LessonWindow;
}

// The end of a topic, set by its final button, in this order: the topic
// window is hidden, its tick shown on the main menu, its menu button disabled.
void applyCompletionMark(lesson::LessonWindow *topicWindow, MainMenu *menu, int topic);

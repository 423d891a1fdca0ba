// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lesson {
class LessonWindow;
}

// The pupil's way through the rules pages of topics 6 and 7 to the step that
// grows the window for the second block, with the answers the lessons accept.
// The window is open; a failed step fails the running test.
namespace growth {

void walkTopic6(lesson::LessonWindow *window);
void walkTopic7(lesson::LessonWindow *window);

} // namespace growth

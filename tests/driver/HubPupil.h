// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TopicPupil.h"

#include <QString>

#include <functional>

namespace driver {

// A lesson as its hub offers it, named as the topic names its controls.
struct HubLesson {
    const char *link; // the hub's link that opens it
    const char *page; // its first page
    QString caption;  // the window's caption while it is open
    const char *ok;   // its last button, back to the hub
};

// A pupil in a topic whose window opens on a hub of lessons: each lesson
// opened by its link, worked through with the topic's own steps and closed
// back to the hub. Every message box is caught.
class HubPupil : public TopicPupil
{
public:
    // The topic of the main menu's button `topic`; `hubPage` is the panel
    // the hub is drawn on.
    HubPupil(int topic, const char *hubPage);

    // The lesson's link clicked: its page must show.
    void openFromHub(const HubLesson &lesson, CallSite caller = CallSite::current());
    // The lesson's OK clicked: the hub must show again.
    void closeToHub(const HubLesson &lesson, CallSite caller = CallSite::current());
    // Opened, worked through by `walk` up to its OK, closed.
    void walkThrough(const HubLesson &lesson, const std::function<void()> &walk,
                     CallSite caller = CallSite::current());

    // The pupil drags the main menu off the screen, so that the pointer
    // reaches the topic's window wherever it goes.
    void moveMenuAside();

private:
    const char *m_hubPage;
};

} // namespace driver

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace lesson {
class HoverLink;
class LessonPanel;
} // namespace lesson

namespace classes {

// The small menu page of the window: the three classes as a staircase of
// links, a tick beside each finished one, and the bottom row that first
// invites the pupil, then offers the exercise, then ends the topic.
struct HubPage {
    lesson::LessonPanel *panel;
    struct ClassLink {
        lesson::HoverLink *link;
        QWidget *tick; // shown once the class is done
    };
    std::array<ClassLink, 3> classes; // possessive, qualitative, relative
    QLabel *invitation;
    lesson::HoverLink *exerciseLink;
    QLabel *finalLine;
    QPushButton *finalButton;
};

HubPage buildHubPage(QWidget *window);

} // namespace classes

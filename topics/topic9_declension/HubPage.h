// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QPushButton;
class QWidget;

namespace lesson {
class HoverLink;
class LessonPanel;
} // namespace lesson

namespace declension {

// The small menu page of the window: a box of theory, the heading of the
// qualitative and relative adjectives with their three kinds of declension,
// the heading of the possessive ones, and the bottom line that first invites
// the pupil, then offers the exercise, then ends the topic.
struct HubPage {
    lesson::LessonPanel *panel;
    lesson::HoverLink *qualitativeHeadingLink; // Label75, a second way into the soft kind
    lesson::HoverLink *hard;
    lesson::HoverLink *soft;
    lesson::HoverLink *sibilant;
    lesson::HoverLink *possessive;
    QWidget *kindsTick;
    QWidget *possessiveTick;
    QLabel *invitation;
    lesson::HoverLink *exerciseLink;
    QLabel *finalLine;
    QPushButton *finalButton;
};

HubPage buildHubPage(QWidget *window);

} // namespace declension

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <functional>

namespace lesson {
class SkinButton;
class Picture;
} // namespace lesson

// Form1: the menu of the nine topics, in the order the pupil works through
// them. Each button opens its topic window; a finished topic shows its tick
// and its button is disabled.
class MainMenu : public QMainWindow
{
    Q_OBJECT

public:
    MainMenu();

    // What a topic button does when clicked (opening its window).
    void setOpener(int topic, std::function<void()> open);

    lesson::SkinButton *topicButton(int topic) const;
    lesson::Picture *topicTick(int topic) const;

    // The completion mark's part on the menu: the tick shown, the button
    // disabled. The tick takes the button's place in the tab chain and is
    // heard as the topic finished.
    void markFinished(int topic);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenuBar();
    void buildPanel();

    struct Topic {
        lesson::SkinButton *button = nullptr;
        lesson::Picture *tick = nullptr;
        std::function<void()> open;
    };
    Topic m_topics[9];
};

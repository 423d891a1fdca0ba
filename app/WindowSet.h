// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

class MainMenu;

namespace lesson {
class LessonWindow;
}

// The program's eleven windows, each created exactly once at start, in their
// fixed order, and alive until the program ends. Only the main menu is shown.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();

    // Shows the main menu, centred on the screen.
    void start();

    MainMenu *mainMenu() const { return m_menu.get(); }
    // A topic window by its number in the set: 2 for Form2 ... 11 for Form11.
    lesson::LessonWindow *form(int number) const;
    // The window of a topic of the menu: 1 to 9.
    lesson::LessonWindow *topicWindow(int topic) const;

private:
    void connectMenu();

    std::unique_ptr<MainMenu> m_menu;
    std::vector<std::unique_ptr<lesson::LessonWindow>> m_forms; // Form2 ... Form11
};

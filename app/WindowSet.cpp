// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSet.h"

#include "CompletionMark.h"
#include "MainMenu.h"
#include "window/LessonWindow.h"

#include "topic1_concept/ConceptWindow.h"
#include "topic2_classes/ClassesWindow.h"
#include "topic3_full_short/FullShortWindow.h"
#include "topic4_comparison/ComparisonWindow.h"
#include "topic5_rest/RestWindow.h"
#include "topic6_ne/NeWindow.h"
#include "topic7_n_nn/NnWindow.h"
#include "topic8_compounds/CompoundsWindow.h"
#include "topic9_declension/DeclensionExercisesWindow.h"
#include "topic9_declension/DeclensionWindow.h"

namespace {

// Which window each menu topic opens: the windows are numbered by creation,
// not by topic.
constexpr int formOfTopic[9] = {2, 3, 4, 6, 5, 9, 8, 10, 7};

} // namespace

// The menu is made before the topic windows, and connectMenu() runs last because it uses the menu
// and looks up windows by number.
WindowSet::WindowSet()
{
    m_menu = std::make_unique<MainMenu>();

    // The order of these calls sets the numbers form() uses: the first is 2, RestWindow is 5 and
    // ComparisonWindow is 6. Moving one breaks formOfTopic and the lookups in connectMenu().
    m_forms.push_back(std::make_unique<ConceptWindow>());
    m_forms.push_back(std::make_unique<ClassesWindow>());
    m_forms.push_back(std::make_unique<FullShortWindow>());
    m_forms.push_back(std::make_unique<RestWindow>());
    m_forms.push_back(std::make_unique<ComparisonWindow>());
    m_forms.push_back(std::make_unique<DeclensionWindow>());
    m_forms.push_back(std::make_unique<NnWindow>());
    m_forms.push_back(std::make_unique<NeWindow>());
    m_forms.push_back(std::make_unique<CompoundsWindow>());
    m_forms.push_back(std::make_unique<DeclensionExercisesWindow>());

    connectMenu();
}

// Defined here, where the window types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
WindowSet::~WindowSet() = default;

void WindowSet::start()
{
    m_menu->show();
    m_menu->activateWindow(); // with no window manager a window shown is not activated
}

lesson::LessonWindow *WindowSet::form(int number) const
{
    // Number 2 is index 0. A number outside 2 to 11 makes at() throw std::out_of_range.
    return m_forms.at(number - 2).get();
}

lesson::LessonWindow *WindowSet::topicWindow(int topic) const
{
    // Topic 4 reads entry 3, which is 6, so form() returns index 4, the ComparisonWindow. The
    // array index is unchecked: topic must be 1 to 9.
    return form(formOfTopic[topic - 1]);
}

void WindowSet::connectMenu()
{
    for (int topic = 1; topic <= 9; ++topic) {
        lesson::LessonWindow *window = topicWindow(topic);
        // The lambda copies window and topic, so each connection keeps its own pair after the loop
        // moves on.
        QObject::connect(
                window, &lesson::LessonWindow::topicFinished, m_menu.get(),
                [this, window, topic] { applyCompletionMark(window, m_menu.get(), topic); });
        m_menu->setOpener(topic, [window] { window->openFromMenu(); });
    }

    // Topic 2's recap steps send the pupil back to topic 1 for review.
    auto *classes = qobject_cast<ClassesWindow *>(form(3));
    // Topic 1 may already be visible behind another window, where show() changes nothing; raise()
    // and activateWindow() bring it forward.
    QObject::connect(classes, &ClassesWindow::reviewRequested, form(2), [this] {
        lesson::LessonWindow *topic1 = form(2);
        topic1->show();
        topic1->raise();
        topic1->activateWindow();
    });
}

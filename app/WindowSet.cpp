#include "WindowSet.h"

#include "CompletionMark.h"
#include "LessonWindow.h"
#include "MainMenu.h"
#include "WindowOps.h"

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

#include <QLineEdit>

namespace {

// Which window each menu topic opens: the windows are numbered by creation,
// not by topic.
constexpr int formOfTopic[9] = {2, 3, 4, 6, 5, 9, 8, 10, 7};

struct Placement {
    int width, height;
    bool centred; // otherwise at the fixed place below
    int left = 0, top = 0;
};

// Outer sizes when created, Form2 ... Form11.
constexpr Placement placements[10] = {
        {745, 662, true}, {577, 273, true}, {779, 604, true},           {879, 621, true},
        {732, 592, true}, {586, 350, true}, {779, 666, false, 237, 54}, {736, 578, false, 204, 141},
        {736, 578, true}, {783, 600, true},
};

void resizePanel1(lesson::LessonWindow *window, int height)
{
    if (QWidget *panel = window->control("Panel1"))
        panel->resize(panel->width(), height);
}

// Topics 6 and 7 open small and centred until their lesson has grown the
// window; from then on the lesson needs the full height, so the menu only
// shows the window and centres it at the size it has now (which the pupil may
// have changed by hand).
template <typename GrowingWindow>
void openSmallUntilGrown(GrowingWindow *window, QSize small, int panelHeight)
{
    if (!window->hasGrown()) {
        windows::setOuterSize(window, small.width(), small.height());
        resizePanel1(window, panelHeight);
    } else {
        const QSize now = window->frameGeometry().size();
        windows::setOuterSize(window, now.width(), now.height());
    }
    windows::show(window);
    windows::recentre(window);
}

} // namespace

WindowSet::WindowSet()
{
    m_menu = std::make_unique<MainMenu>();
    windows::setOuterSize(m_menu.get(), 649, 516);
    windows::recentre(m_menu.get());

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

    for (int i = 0; i < 10; ++i) {
        lesson::LessonWindow *window = m_forms[i].get();
        const Placement &p = placements[i];
        windows::setOuterSize(window, p.width, p.height);
        if (p.centred)
            windows::recentre(window);
        else
            window->move(p.left, p.top);
    }
    connectMenu();
}

WindowSet::~WindowSet() = default;

void WindowSet::start()
{
    windows::show(m_menu.get());
}

lesson::LessonWindow *WindowSet::form(int number) const
{
    return m_forms.at(number - 2).get();
}

lesson::LessonWindow *WindowSet::topicWindow(int topic) const
{
    return form(formOfTopic[topic - 1]);
}

void WindowSet::connectMenu()
{
    for (int topic = 1; topic <= 9; ++topic) {
        lesson::LessonWindow *window = topicWindow(topic);
        QObject::connect(
                window, &lesson::LessonWindow::topicFinished, m_menu.get(),
                [this, window, topic] { applyCompletionMark(window, m_menu.get(), topic); });
        m_menu->setOpener(topic, [window] { windows::show(window); });
    }

    // Topic 3: the focus goes to the first answer field.
    lesson::LessonWindow *fullShort = topicWindow(3);
    m_menu->setOpener(3, [fullShort] {
        windows::show(fullShort);
        if (auto *first = fullShort->control<QLineEdit>("Edit1"); first && first->isVisible())
            first->setFocus(Qt::OtherFocusReason);
    });

    auto *ne = static_cast<NeWindow *>(topicWindow(6));
    m_menu->setOpener(6, [ne] { openSmallUntilGrown(ne, {736, 287}, 234); });
    auto *nn = static_cast<NnWindow *>(topicWindow(7));
    m_menu->setOpener(7, [nn] { openSmallUntilGrown(nn, {779, 323}, 274); });

    // Topic 2's recap steps send the pupil back to topic 1 for review.
    QObject::connect(form(3), &lesson::LessonWindow::reviewRequested, form(2), [this] {
        lesson::LessonWindow *topic1 = form(2);
        topic1->show();
        topic1->raise();
        topic1->activateWindow();
    });
}

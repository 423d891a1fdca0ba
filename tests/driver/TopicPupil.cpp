// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopicPupil.h"

#include "ControlText.h"
#include "DropDown.h"
#include "MainMenu.h"
#include "TestStep.h"
#include "WindowSet.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace driver {

// Drives one topic's window through controls looked up by object name at each call, so no pointer
// to a control is kept between steps. The actions on named controls go through shown(), which
// builds on control(): a missing or hidden control fails the running test at the caller's line,
// and the action then does nothing more. The test function itself runs on unless it checks for the
// failure, as STEP does. The constructor only starts the window set, so openFromMenu() has to come
// before the actions.
TopicPupil::TopicPupil(int topic) : m_topic(topic), m_set(std::make_unique<WindowSet>())
{
    m_set->start();
}

// Defined here because the header only declares WindowSet, and unique_ptr needs the complete type
// to delete it.
TopicPupil::~TopicPupil() = default;

lesson::LessonWindow *TopicPupil::window() const
{
    return m_set->topicWindow(m_topic);
}

// A reference returned by an earlier call is no longer valid after this one, since the old catcher
// is destroyed.
BoxCatcher &TopicPupil::catchBoxes(const QList<QWidget *> &watched)
{
    m_boxes.reset(); // one catcher at a time, or the old one takes the boxes
    m_boxes = std::make_unique<BoxCatcher>(watched);
    return *m_boxes;
}

QWidget *TopicPupil::control(const QByteArray &name, CallSite caller) const
{
    QWidget *found = findControl(window(), name);
    if (!found)
        caller.fail(name + " is not a control of " + window()->objectName().toLatin1());
    return found;
}

QString TopicPupil::text(const QByteArray &name, CallSite caller) const
{
    return textOf(control(name, caller));
}

bool TopicPupil::visible(const QByteArray &name) const
{
    const QWidget *w = findControl(window(), name);
    return w && w->isVisible();
}

QWidget *TopicPupil::focused() const
{
    return window()->focusWidget();
}

void TopicPupil::openFromMenu(CallSite caller)
{
    // The namespace is spelled out because the member click(), which takes a name, hides the free
    // function that takes a widget.
    driver::click(m_set->mainMenu()->topicButton(m_topic));
    if (!QTest::qWaitForWindowExposed(window()))
        caller.fail(window()->objectName().toLatin1() + " does not show");
}

QWidget *TopicPupil::shown(const QByteArray &name, CallSite caller) const
{
    QWidget *w = control(name, caller);
    if (w && !w->isVisible()) {
        caller.fail(name + " is not shown");
        return nullptr;
    }
    return w;
}

void TopicPupil::click(const QByteArray &name, CallSite caller)
{
    if (QWidget *w = shown(name, caller))
        driver::click(w);
}

void TopicPupil::type(const QByteArray &field, const QString &text, CallSite caller)
{
    if (QWidget *w = shown(field, caller))
        driver::type(w, text);
}

void TopicPupil::erase(const QByteArray &field, CallSite caller)
{
    if (QWidget *w = shown(field, caller))
        driver::erase(w);
}

void TopicPupil::write(const QByteArray &field, const QString &text, CallSite caller)
{
    // STEP leaves write() if erasing failed, so nothing is typed after text that is still there.
    STEP(erase(field, caller));
    STEP(type(field, text, caller));
}

void TopicPupil::pick(const QByteArray &list, const QString &item, CallSite caller)
{
    if (auto *w = qobject_cast<QComboBox *>(shown(list, caller)))
        driver::pickFromList(w, item, caller);
}

void TopicPupil::tick(const QByteArray &box, bool ticked, CallSite caller)
{
    auto *w = qobject_cast<QCheckBox *>(shown(box, caller));
    // A click toggles the box, so one that is already as asked must be left alone: clicking a
    // ticked box for tick(box, true) would untick it.
    if (w && w->isChecked() != ticked)
        driver::click(w);
}

void TopicPupil::answer(const QByteArray &field, const QString &text, const QByteArray &button,
                        CallSite caller)
{
    // After a failed write the button is not pressed, so no half-entered answer is judged.
    STEP(write(field, text, caller));
    click(button, caller);
}

} // namespace driver

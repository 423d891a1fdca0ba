// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HubPupil.h"

#include "MainMenu.h"
#include "TestStep.h"
#include "WindowSet.h"

#include <QApplication>
#include <QTest>

namespace driver {

// Takes a pupil from a hub page into a lesson and back, checking after each click that the page
// due next is visible. The constructor keeps the hub's page name for the check on the way back and
// calls catchBoxes before any lesson is opened.
HubPupil::HubPupil(int topic, const char *hubPage) : TopicPupil(topic), m_hubPage(hubPage)
{
    catchBoxes();
}

void HubPupil::openFromHub(const HubLesson &lesson, CallSite caller)
{
    STEP(click(lesson.link, caller));
    if (!visible(lesson.page))
        caller.fail(QByteArray(lesson.page) + " does not show");
}

void HubPupil::closeToHub(const HubLesson &lesson, CallSite caller)
{
    STEP(click(lesson.ok, caller));
    if (!visible(m_hubPage))
        caller.fail(QByteArray(m_hubPage) + " does not show again");
}

void HubPupil::walkThrough(const HubLesson &lesson, const std::function<void()> &walk,
                           CallSite caller)
{
    STEP(openFromHub(lesson, caller));
    // The walk is handed no CallSite, so only the opening and closing checks get the caller's line
    // from here.
    STEP(walk());
    STEP(closeToHub(lesson, caller));
}

void HubPupil::moveMenuAside()
{
    // The move is followed by processEvents so that events already waiting for it are handled
    // before the next step.
    windows().mainMenu()->move(4000, 0);
    QApplication::processEvents();
}

} // namespace driver

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HubPupil.h"

#include "MainMenu.h"
#include "TestStep.h"
#include "WindowSet.h"

#include <QApplication>
#include <QTest>

namespace driver {

HubPupil::HubPupil(int topic, const char *hubPage) : TopicPupil(topic), m_hubPage(hubPage)
{
    catchBoxes();
}

void HubPupil::openFromHub(const HubLesson &lesson)
{
    STEP(click(lesson.link));
    QVERIFY2(visible(lesson.page), lesson.page);
}

void HubPupil::closeToHub(const HubLesson &lesson)
{
    STEP(click(lesson.ok));
    QVERIFY2(visible(m_hubPage), m_hubPage);
}

void HubPupil::walkThrough(const HubLesson &lesson, const std::function<void()> &walk)
{
    STEP(openFromHub(lesson));
    STEP(walk());
    STEP(closeToHub(lesson));
}

void HubPupil::moveMenuAside()
{
    windows().mainMenu()->move(4000, 0);
    QApplication::processEvents();
}

} // namespace driver

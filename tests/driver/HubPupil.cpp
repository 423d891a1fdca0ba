#include "HubPupil.h"

#include "ControlText.h"
#include "LessonWindow.h"
#include "MainMenu.h"
#include "SkinButton.h"
#include "TestStep.h"
#include "WindowSet.h"

#include <QApplication>
#include <QTest>

namespace driver {

HubPupil::HubPupil(int topic, const char *hubPage)
    : m_topic(topic), m_hubPage(hubPage), m_set(std::make_unique<WindowSet>()),
      m_boxes(std::make_unique<BoxCatcher>())
{
    m_set->start();
}

HubPupil::~HubPupil() = default;

lesson::LessonWindow *HubPupil::window() const
{
    return m_set->topicWindow(m_topic);
}

BoxCatcher &HubPupil::catchBoxes(const QList<QWidget *> &watched)
{
    m_boxes = std::make_unique<BoxCatcher>(watched);
    return *m_boxes;
}

QWidget *HubPupil::control(const char *name) const
{
    return findControl(window(), name);
}

QString HubPupil::text(const char *name) const
{
    return textOf(control(name));
}

bool HubPupil::visible(const char *name) const
{
    QWidget *w = control(name);
    return w && w->isVisible();
}

QWidget *HubPupil::focused() const
{
    return window()->focusWidget();
}

void HubPupil::openTopic()
{
    driver::click(m_set->mainMenu()->topicButton(m_topic));
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void HubPupil::click(const char *name)
{
    QWidget *w = control(name);
    QVERIFY2(w && w->isVisible(), name);
    driver::click(w);
}

void HubPupil::type(const char *field, const QString &text)
{
    QWidget *w = control(field);
    QVERIFY2(w && w->isVisible(), field);
    driver::type(w, text);
}

void HubPupil::erase(const char *field)
{
    QWidget *w = control(field);
    QVERIFY2(w && w->isVisible(), field);
    driver::erase(w);
}

void HubPupil::write(const char *field, const QString &text)
{
    STEP(erase(field));
    STEP(type(field, text));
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
    m_set->mainMenu()->move(4000, 0);
    QApplication::processEvents();
}

} // namespace driver

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopicPupil.h"

#include "ControlText.h"
#include "MainMenu.h"
#include "TestStep.h"
#include "WindowSet.h"
#include "controls/SkinButton.h"
#include "window/LessonWindow.h"

#include <QTest>

namespace driver {

TopicPupil::TopicPupil(int topic) : m_topic(topic), m_set(std::make_unique<WindowSet>())
{
    m_set->start();
}

TopicPupil::~TopicPupil() = default;

lesson::LessonWindow *TopicPupil::window() const
{
    return m_set->topicWindow(m_topic);
}

BoxCatcher &TopicPupil::catchBoxes(const QList<QWidget *> &watched)
{
    m_boxes.reset(); // one catcher at a time, or the old one takes the boxes
    m_boxes = std::make_unique<BoxCatcher>(watched);
    return *m_boxes;
}

QWidget *TopicPupil::control(const char *name) const
{
    QWidget *found = findControl(window(), name);
    if (!found) {
        const QByteArray message =
                QByteArray(name) + " is not a control of " + window()->objectName().toLatin1();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return found;
}

QString TopicPupil::text(const char *name) const
{
    return textOf(control(name));
}

bool TopicPupil::visible(const char *name) const
{
    const QWidget *w = findControl(window(), name);
    return w && w->isVisible();
}

QWidget *TopicPupil::focused() const
{
    return window()->focusWidget();
}

void TopicPupil::openFromMenu()
{
    driver::click(m_set->mainMenu()->topicButton(m_topic));
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

QWidget *TopicPupil::shown(const char *name) const
{
    QWidget *w = control(name);
    if (w && !w->isVisible()) {
        QTest::qFail(QByteArray(QByteArray(name) + " is not shown").constData(), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return w;
}

void TopicPupil::click(const char *name)
{
    if (QWidget *w = shown(name))
        driver::click(w);
}

void TopicPupil::type(const char *field, const QString &text)
{
    if (QWidget *w = shown(field))
        driver::type(w, text);
}

void TopicPupil::erase(const char *field)
{
    if (QWidget *w = shown(field))
        driver::erase(w);
}

void TopicPupil::write(const char *field, const QString &text)
{
    STEP(erase(field));
    STEP(type(field, text));
}

void TopicPupil::answer(const char *field, const QString &text, const char *button)
{
    STEP(write(field, text));
    click(button);
}

} // namespace driver

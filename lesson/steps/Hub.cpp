// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/Hub.h"

#include "access/Accessibility.h"
#include "controls/Look.h"
#include "steps/Effects.h"
#include "steps/Page.h"
#include "window/LessonWindow.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace lesson {

Hub::Hub(LessonWindow *window, QWidget *hubPanel, Sizes sizes, QString hubCaption,
         QWidget *promptLine)
    : QObject(window), m_window(window), m_hubPanel(hubPanel), m_sizes(sizes),
      m_hubCaption(std::move(hubCaption)), m_promptLine(promptLine)
{
    hubPanel->setMouseTracking(true);
    hubPanel->installEventFilter(this);
}

int Hub::addGroup(int total, QWidget *groupTick)
{
    m_groups.append({total, groupTick});
    return int(m_groups.size()) - 1;
}

void Hub::addSubLesson(const SubLesson &s)
{
    QLabel *target = s.hoverTarget ? s.hoverTarget : s.link;
    if (!m_hoverTargets.contains(target))
        m_hoverTargets.append(target);
    look::setBackground(target, look::infoTip);

    for (HoverLink *link : QList<HoverLink *>{s.link} + s.otherLinks) {
        m_links.append(link);
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &HoverLink::hovered, this, [this, target, group = s.group] {
            const Group &g = m_groups.at(group);
            look::setBackground(target, g.counter >= g.total ? look::infoTip : look::window);
        });
        connect(link, &HoverLink::clicked, this, [this, s] { open(s.caption, s.page); });
    }
    connect(s.page, &Page::finished, this, [this, s] { close(s); });
}

void Hub::setExercise(const Exercise &e)
{
    m_exercise = e;
    e.link->setCursor(Qt::PointingHandCursor);
    connect(e.link, &HoverLink::clicked, this,
            [this] { open(m_exercise.caption, m_exercise.page); });
    connect(e.page, &Page::finished, this, [this] {
        backToHub({m_exercise.page}, m_exercise.restoresHubCaption);
        // The hub has just given the link the focus; it must not keep it out of sight.
        hideWithoutPassingFocus({m_exercise.link});
        show({m_exercise.finalLine, m_exercise.finalButton});
    });
}

void Hub::open(const QString &caption, Page *page)
{
    m_window->setWindowTitle(caption);
    // The pressed link goes with the hub, without passing the focus on.
    lesson::open(page, Opening::Replacing, m_hubPanel, m_sizes.large);
}

void Hub::backToHub(const QList<QWidget *> &panels, bool restoreCaption)
{
    // The same for the button that brings the pupil back.
    hideWithoutPassingFocus(panels);
    if (restoreCaption)
        m_window->setWindowTitle(m_hubCaption);
    // The hub, on showing, has put the focus on its first open link.
    lesson::open(m_hubPanel, Opening::Inside, nullptr, m_sizes.small);
}

void Hub::close(const SubLesson &s)
{
    s.link->setEnabled(false);
    for (HoverLink *other : s.otherLinks)
        other->setEnabled(false);
    backToHub(QList<QWidget *>{s.page} + s.furtherPanels, true);
    if (s.tick)
        s.tick->show();
    Group &group = m_groups[s.group];
    ++group.counter;
    if (group.counter == group.total && group.tick)
        group.tick->show();
    if (allGroupsDone()) {
        m_promptLine->hide();
        if (m_exercise.link)
            m_exercise.link->show();
    }
}

// The keyboard starts where the pupil would: at the first link still open
// (finished links are disabled, and so out of the tab chain).
void Hub::focusFirstOpenLink()
{
    QList<HoverLink *> links = m_links;
    if (m_exercise.link)
        links.append(m_exercise.link);
    for (HoverLink *link : std::as_const(links)) {
        if (link->isEnabled() && link->isVisibleTo(m_hubPanel)) {
            link->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool Hub::allGroupsDone() const
{
    return std::all_of(m_groups.cbegin(), m_groups.cend(),
                       [](const Group &g) { return g.counter == g.total; });
}

void Hub::resetLinkColours()
{
    for (QLabel *target : std::as_const(m_hoverTargets))
        look::setBackground(target, look::infoTip);
}

bool Hub::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hubPanel && event->type() == QEvent::MouseMove) {
        // Only the free area of the panel resets the links; a disabled link
        // counts as free area.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        QWidget *under = m_hubPanel->childAt(at);
        if (!under || (!under->isEnabled() && m_links.contains(qobject_cast<HoverLink *>(under))))
            resetLinkColours();
    }
    if (watched == m_hubPanel && event->type() == QEvent::Show)
        focusFirstOpenLink();
    return QObject::eventFilter(watched, event);
}

} // namespace lesson

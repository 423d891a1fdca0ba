// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Narration.h"
#include "controls/Announcement.h"

#include "access/Accessibility.h"
#include "controls/DragDrop.h"
#include "controls/HoverLink.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson::access {

namespace {

bool isNarrated(const QWidget *window)
{
    return window && window->isWindow() && !qobject_cast<const QDialog *>(window) &&
            !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
}

// Words on the window, not a control: drag words and links speak as controls.
bool isLine(const QLabel *label)
{
    return !qobject_cast<const DragWord *>(label) && !qobject_cast<const HoverLink *>(label);
}

bool namesTheFocus(const QLabel *label, QWidget *focus, const QString &line)
{
    if (!focus)
        return false;
    return label->buddy() == focus || line == nameOf(focus) ||
            line == focus->accessibleDescription();
}

// The lines of a window as last read, kept by the window itself, so that
// they go with it: a window made later, even at the same address, has read
// nothing.
class ReadLines : public QObject
{
public:
    using QObject::QObject;

    static QHash<const QLabel *, QString> &of(QWidget *window)
    {
        // Not a Q_OBJECT: findChild would take any child for one.
        const QObjectList &children = window->children();
        for (QObject *child : children) {
            if (auto *own = dynamic_cast<ReadLines *>(child))
                return own->lines;
        }
        return (new ReadLines(window))->lines;
    }

    QHash<const QLabel *, QString> lines;
};

} // namespace

QString Narrator::unreadLines(QWidget *window)
{
    // Labels gone since are dropped as it is rewritten below.
    QHash<const QLabel *, QString> &read = ReadLines::of(window);
    QHash<const QLabel *, QString> now;
    QList<const QLabel *> fresh;
    QWidget *focus = window->focusWidget();
    const auto labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (!label->isVisible() || !isLine(label))
            continue;
        const QString line = label->text().simplified();
        if (line.isEmpty())
            continue;
        now.insert(label, line);
        if (read.value(label) != line && !namesTheFocus(label, focus, line))
            fresh.append(label);
    }
    read = now;
    auto place = [window](const QLabel *l) {
        const QPoint at = l->mapTo(window, QPoint());
        return std::pair(at.y(), at.x());
    };
    std::stable_sort(fresh.begin(), fresh.end(),
                     [&](const QLabel *a, const QLabel *b) { return place(a) < place(b); });
    QStringList lines;
    for (const QLabel *label : std::as_const(fresh))
        lines.append(now.value(label));
    return lines.join(u' ');
}

bool Narrator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A push button acts on Space when the key goes up, on Enter when it goes down.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::WindowActivate:
        if (watched->isWidgetType())
            schedule(static_cast<QWidget *>(watched)->window());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Narrator::readAfterOpening(QWidget *page)
{
    QWidget *window = page->window();
    if (!m_pageOpened.contains(window))
        m_pageOpened.append(window);
    schedule(window);
}

void Narrator::schedule(QWidget *window)
{
    if (!isNarrated(window) || m_pending.contains(window))
        return;
    m_pending.append(window);
    if (m_pending.size() == 1)
        QTimer::singleShot(0, this, &Narrator::readPending);
}

void Narrator::readPending()
{
    const QList<QPointer<QWidget>> pending = std::exchange(m_pending, {});
    for (QWidget *window : pending) {
        // A window under a message box waits: it is read when it is active again.
        if (!window || !window->isVisible() || !window->isActiveWindow())
            continue;
        // Its focus is on its way (a control holding it has just hidden): the
        // lines wait one turn, so that the one naming the new focus is left out.
        if (!window->focusWidget() && !m_waitedForFocus.contains(window)) {
            m_waitedForFocus.append(window);
            schedule(window);
            continue;
        }
        m_waitedForFocus.removeAll(window);
        const QString lines = unreadLines(window);
        if (m_pageOpened.removeAll(window) > 0)
            QTimer::singleShot(catchUp, Announcement::of(window),
                               [window, lines] { Announcement::of(window)->say(lines); });
        else
            Announcement::of(window)->say(lines);
    }
}

} // namespace lesson::access

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/WindowFit.h"

#include "window/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lesson {

namespace {

// How far the visible controls in `widget` reach from its top-left corner. A
// child that a layout sizes with its parent (a page filling the window, a
// main window's central widget) counts by what it holds.
QSize contentSize(const QWidget *widget)
{
    QRect reach;
    const QLayout *layout = widget->layout();
    const QObjectList &children = widget->children();
    for (const QObject *object : children) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        if (layout && (layout->indexOf(child) >= 0 || layout->menuBar() == child))
            reach |= QRect(child->pos(), contentSize(child));
        else
            reach |= child->geometry();
    }
    return reach.isValid() ? QSize(reach.right() + 1, reach.bottom() + 1) : QSize(0, 0);
}

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QPoint frameOffset(const QMargins &frame)
{
    return {frame.left(), frame.top()};
}

} // namespace

WindowFit *WindowFit::of(QWidget *window)
{
    if (auto *fit = window->findChild<WindowFit *>(QString(), Qt::FindDirectChildrenOnly))
        return fit;
    return new WindowFit(window);
}

WindowFit::WindowFit(QWidget *window) : QObject(window), m_window(window)
{
    m_source = FrameSource::instance();
    connect(m_source, &FrameSource::frameChanged, this, [this](QWindow *changed) {
        if (changed == m_window->windowHandle() && takeFrame())
            fit();
    });
    window->installEventFilter(this);
}

void WindowFit::setOuterSize(QSize size)
{
    m_outer = size;
    fit();
    // The caller may go on to show a larger page in the same turn.
    QMetaObject::invokeMethod(this, &WindowFit::keepContentInside, Qt::QueuedConnection);
}

void WindowFit::recentre()
{
    if (m_window->isVisible()) {
        m_place = Place::Centred;
        fit();
    } else {
        m_place = Place::CentredWhenShown;
    }
}

QSize WindowFit::outerSize() const
{
    return m_window->size().grownBy(m_frame);
}

QSize WindowFit::clientSize() const
{
    const QSize wanted = m_outer.isValid() ? m_outer.shrunkBy(m_frame) : m_window->size();
    return wanted.expandedTo(contentSize(m_window));
}

bool WindowFit::takeFrame()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle || !m_source)
        return false;
    const std::optional<QMargins> frame = m_source->frameOf(handle);
    if (!frame || *frame == m_frame || !isPlausibleFrame(*frame, screenOf(m_window)->size()))
        return false;
    m_frame = *frame;
    return true;
}

void WindowFit::fit()
{
    const QSize client = clientSize();
    if (m_place != Place::Centred && !m_window->testAttribute(Qt::WA_Moved)) {
        // Never placed: where it opens stays the window system's choice.
        m_window->resize(client);
        return;
    }
    QPoint topLeft = m_window->geometry().topLeft() - frameOffset(m_frame);
    if (m_place == Place::Centred) {
        const QRect area = screenOf(m_window)->geometry();
        const QSize outer = client.grownBy(m_frame);
        topLeft = area.topLeft() +
                QPoint(qMax(0, (area.width() - outer.width()) / 2),
                       qMax(0, (area.height() - outer.height()) / 2));
    }
    const QRect wanted(topLeft + frameOffset(m_frame), client);
    if (wanted == m_window->geometry())
        return;
    // Qt turns the client's place into the manager's terms with its own idea
    // of the frame, renewed only when asked for.
    if (QWindow *handle = m_window->windowHandle())
        handle->frameMargins();
    m_window->setGeometry(wanted);
}

void WindowFit::keepContentInside()
{
    const QSize content = contentSize(m_window);
    if (content.width() > m_window->width() || content.height() > m_window->height())
        fit();
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window && type == QEvent::Show) {
        // Platforms that draw the frame themselves (Wayland) add it as the
        // window is exposed, which only the platform window hears of.
        if (QWindow *handle = m_window->windowHandle(); handle && handle != m_handle) {
            m_handle = handle;
            handle->installEventFilter(this);
        }
        if (m_place == Place::CentredWhenShown) {
            m_place = Place::Centred;
            takeFrame();
            fit();
        } else if (takeFrame()) {
            fit();
        } else {
            keepContentInside();
        }
    } else if (watched == m_window && type == QEvent::Hide) {
        // Shown again, the window stands where it was left.
        if (m_place == Place::Centred)
            m_place = Place::Kept;
    } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
               type == QEvent::WindowActivate) {
        // A source that cannot tell of a change is asked again here.
        if (m_source && !m_source->reportsChanges() && takeFrame())
            fit();
    }
    return false;
}

} // namespace lesson

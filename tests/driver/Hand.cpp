// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hand.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace driver::hand {

namespace {

QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}

QPoint inWindow(QWidget *widget, QPoint at)
{
    return widget->mapTo(widget->window(), at.x() < 0 ? widget->rect().center() : at);
}

} // namespace

void bringToFront(QWidget *window)
{
    window = window->window();
    if (QApplication::activePopupWidget() || QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    // The window system answers within a moment (or, without a window
    // manager, now and then not at all). Looked for often: QTest's own wait
    // sleeps 10 ms a turn, which a pupil clicking about pays at every click.
    const QDeadlineTimer deadline(1000);
    while (QApplication::activeWindow() != window && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(100);
    }
}

void click(QWidget *widget, QPoint at)
{
    bringToFront(widget);
    if (QWindow *window = windowOf(widget))
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow(widget, at));
}

void hover(QWidget *widget, QPoint at)
{
    if (QWindow *window = windowOf(widget))
        QTest::mouseMove(window, inWindow(widget, at));
}

void key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow *handle = windowOf(window))
        QTest::keyClick(handle, key, modifiers);
}

void typeText(QWidget *window, const QString &text)
{
    QWindow *handle = windowOf(window);
    if (!handle)
        return;
    // One event per character, surrogate pairs kept together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace driver::hand

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RealDrag.h"

#include <QDrag>
#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace driver {

namespace {

QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}

QPoint inWindow(QWidget *widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

Qt::CursorShape pointerShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

Spot::Spot(QWidget *widget) : widget(widget), at(widget->rect().center()) {}

Drag dragAlong(QWidget *source, const QList<Spot> &path)
{
    Q_ASSERT(!path.isEmpty());
    Drag drag;
    const QPoint grip = inWindow(source, source->rect().center());
    QTest::mousePress(windowOf(source), Qt::LeftButton, {}, grip);

    // QDrag::exec runs its own event loop until the drop, so the rest of the
    // pupil's movement is fed to that loop from a timer, one event a tick.
    // A tick outside that loop means no drag has started (yet).
    const int outerLoops = QThread::currentThread()->loopLevel();
    qsizetype next = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, &hand, [&] {
        if (QThread::currentThread()->loopLevel() == outerLoops)
            return;
        drag.started = true;
        if (next == path.size()) {
            hand.stop();
            const Spot &last = path.last();
            QTest::mouseRelease(windowOf(last.widget), Qt::LeftButton, {},
                                inWindow(last.widget, last.at));
            return;
        }
        const Spot &over = path.at(next++);
        QTest::mouseMove(windowOf(over.widget), inWindow(over.widget, over.at));
        // The drag under way is the source's newest one; finished ones wait for deletion.
        const auto drags = source->findChildren<QDrag *>(Qt::FindDirectChildrenOnly);
        drag.stops.append({drags.isEmpty() ? nullptr : drags.last()->target(), pointerShape()});
    });
    hand.start(0);

    // The first move with the button held starts the drag; it returns after the drop.
    QTest::mouseMove(windowOf(source), grip + QPoint(6, 0));
    hand.stop();
    if (!drag.started)
        QTest::mouseRelease(windowOf(source), Qt::LeftButton, {}, grip + QPoint(6, 0));
    return drag;
}

bool dragOnto(QWidget *source, QWidget *target)
{
    return dragAlong(source, {target}).started;
}

} // namespace driver

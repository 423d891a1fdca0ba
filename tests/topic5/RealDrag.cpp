#include "RealDrag.h"

#include <QDrag>
#include <QGuiApplication>
#include <QTest>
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

Drag dragAlong(QWidget *source, const QList<QWidget *> &path)
{
    Q_ASSERT(!path.isEmpty());
    Drag drag;
    const QPoint grip = inWindow(source, source->rect().center());
    QTest::mousePress(windowOf(source), Qt::LeftButton, {}, grip);

    // QDrag::exec runs its own event loop until the drop, so the rest of the
    // pupil's movement is fed to that loop from a timer, one event a tick.
    qsizetype next = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        drag.started = true;
        if (next == path.size()) {
            hand.stop();
            QWidget *last = path.last();
            QTest::mouseRelease(windowOf(last), Qt::LeftButton, {},
                                inWindow(last, last->rect().center()));
            return;
        }
        QWidget *over = path.at(next++);
        QTest::mouseMove(windowOf(over), inWindow(over, over->rect().center()));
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

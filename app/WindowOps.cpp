#include "WindowOps.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace windows {

namespace {

constexpr char outerSizeProperty[] = "outerSize";
constexpr char centrePendingProperty[] = "centrePending";

// Frame size seen on the last window the window manager decorated; windows
// not yet shown take it as their best guess.
QMargins &knownFrame()
{
    static QMargins frame;
    return frame;
}

QMargins frameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!frame.isNull())
        knownFrame() = frame;
    return frame.isNull() ? knownFrame() : frame;
}

QSize outerSize(const QWidget *window)
{
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return window->frameGeometry().size();
    const QVariant stored = window->property(outerSizeProperty);
    if (stored.isValid())
        return stored.toSize();
    return window->frameGeometry().size();
}

void applyOuterSize(QWidget *window)
{
    const QMargins frame = frameOf(window);
    const QSize outer = outerSize(window);
    const int clientWidth = outer.width() - frame.left() - frame.right();
    const int clientHeight = outer.height() - frame.top() - frame.bottom();
    window->resize(window->width(), clientHeight);
    window->resize(clientWidth, clientHeight);
}

void centreNow(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = outerSize(window);
    const int left = qMax(0, (area.width() - outer.width()) / 2);
    const int top = qMax(0, (area.height() - outer.height()) / 2);
    window->move(area.topLeft() + QPoint(left, top)); // move() places the frame
}

// Runs the centring that was asked for while the window was hidden, and
// corrects the client size once the real frame of the window is known.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && window->property(centrePendingProperty).toBool()) {
            window->setProperty(centrePendingProperty, false);
            centreNow(window);
        }
        return false;
    }
};

void watch(QWidget *window)
{
    if (!window->property("showWatched").toBool()) {
        window->setProperty("showWatched", true);
        window->installEventFilter(new ShowWatcher(window));
    }
}

} // namespace

void show(QWidget *window)
{
    if (!window->isVisible())
        window->show();
}

void hide(QWidget *window)
{
    window->hide();
}

void setOuterSize(QWidget *window, int width, int height)
{
    window->setProperty(outerSizeProperty, QSize(width, height));
    applyOuterSize(window);
}

void recentre(QWidget *window)
{
    if (window->isVisible()) {
        centreNow(window);
    } else {
        watch(window);
        window->setProperty(centrePendingProperty, true);
    }
}

} // namespace windows

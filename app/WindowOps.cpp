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
constexpr char centredProperty[] = "centred";
constexpr char frameFittedProperty[] = "frameFitted";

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
    // The size last asked for: the window system may apply it a little later.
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
    window->setProperty(centredProperty, true);
}

// Runs the centring that was asked for while the window was hidden, and
// fits the client size to the outer size once the window's real frame is
// known (the window manager adds it only when the window is first shown).
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && window->property(centrePendingProperty).toBool()) {
            window->setProperty(centrePendingProperty, false);
            centreNow(window);
        }
        // The frame shows up some time after the first showing, depending on
        // the window manager: look again at each of these until it is there.
        const bool mayKnowFrame = type == QEvent::Show || type == QEvent::Move ||
                type == QEvent::Resize || type == QEvent::WindowActivate || type == QEvent::Paint;
        if (mayKnowFrame && window->isVisible() &&
            !window->property(frameFittedProperty).toBool() &&
            window->frameGeometry() != window->geometry()) {
            window->setProperty(frameFittedProperty, true);
            applyOuterSize(window);
            if (window->property(centredProperty).toBool())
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
    watch(window);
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

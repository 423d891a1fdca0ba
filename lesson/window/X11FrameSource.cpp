// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/X11FrameSource.h"

#include "window/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

namespace lesson {

namespace {

// _NET_FRAME_EXTENTS, read from the X server, and its changes seen in the
// X events before Qt handles them. Qt itself reads the property again only
// after a configure event, so its frame can lag behind the manager's.
class X11FrameSource : public FrameSource, public QAbstractNativeEventFilter
{
public:
    explicit X11FrameSource(xcb_connection_t *connection) : m_connection(connection)
    {
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        const xcb_intern_atom_cookie_t cookie =
                xcb_intern_atom(connection, false, sizeof name - 1, name);
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            m_extents = reply->atom;
            free(reply);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11FrameSource() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    std::optional<QMargins> frameOf(QWindow *window) override
    {
        if (!window->handle() || m_extents == XCB_ATOM_NONE)
            return std::nullopt;
        const auto id = xcb_window_t(window->winId());
        const xcb_get_property_cookie_t cookie =
                xcb_get_property(m_connection, false, id, m_extents, XCB_ATOM_CARDINAL, 0, 4);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (!reply)
            return std::nullopt;
        std::optional<QMargins> frame;
        if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && reply->value_len == 4) {
            // Left, right, top, bottom; as unsigned, a nonsense value is huge.
            const auto *side = static_cast<const quint32 *>(xcb_get_property_value(reply));
            const auto clamp = [](quint32 v) { return int(qMin<quint32>(v, 1u << 16)); };
            frame = QMargins(clamp(side[0]), clamp(side[2]), clamp(side[1]), clamp(side[3]));
        }
        free(reply);
        return frame;
    }
    bool reportsChanges() const override { return true; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom != m_extents)
            return false;
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            if (window->handle() && xcb_window_t(window->winId()) == change->window) {
                // Told once Qt has handled the event: the reader of the frame
                // may ask the server while it is not in the midst of its queue.
                QMetaObject::invokeMethod(
                        this,
                        [this, w = QPointer<QWindow>(window)] {
                            if (w)
                                Q_EMIT frameChanged(w);
                        },
                        Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    xcb_connection_t *m_connection;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
};

} // namespace

FrameSource *makeX11FrameSource()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return nullptr;
    return new X11FrameSource(x11->connection());
}

} // namespace lesson

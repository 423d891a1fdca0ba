// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

#include <optional>

class QWindow;

namespace lesson {

// Where the frame the window manager draws round a top-level window comes
// from: under X11 the manager's own word, _NET_FRAME_EXTENTS on the window,
// which may arrive after the window is first shown and change whenever the
// manager redecorates it; elsewhere the platform's QWindow::frameMargins().
class FrameSource : public QObject
{
    Q_OBJECT

public:
    // The source of this platform, made on first use.
    static FrameSource *instance();
    // Puts `source` in place of the platform's (nullptr: the platform's
    // again), for windows whose fit is made from then on.
    static void setInstance(FrameSource *source);

    // The frame round `window`, or nothing while the window system has not
    // told it (the window not yet decorated, or no window manager).
    virtual std::optional<QMargins> frameOf(QWindow *window) = 0;
    // Whether frameChanged() tells every change; otherwise windows ask again
    // as they move, resize and show.
    virtual bool reportsChanges() const { return false; }

Q_SIGNALS:
    // The frame round `window` may have changed.
    void frameChanged(QWindow *window);
};

// Whether `frame` can be a real frame round a window on a screen of
// `screenSize`: none of its sides negative, and together less than half the
// screen either way. Managers briefly report nonsense while they reparent.
bool isPlausibleFrame(const QMargins &frame, QSize screenSize);

} // namespace lesson

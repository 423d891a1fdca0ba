// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/WindowFrame.h"

#include "window/X11FrameSource.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace lesson {

namespace {

// What Qt knows of the frame: right where Qt draws the decorations itself
// (Wayland) or where the window system tells it at once (Windows), and a
// fallback elsewhere.
class PlatformFrameSource : public FrameSource
{
public:
    std::optional<QMargins> frameOf(QWindow *window) override
    {
        if (!window->handle())
            return std::nullopt;
        return window->frameMargins();
    }
};

// Lives as long as the application; a later application gets its own.
FrameSource *platformSource()
{
    // The one place where the platform decides; X11 is built in only where
    // the system has it.
    FrameSource *source = nullptr;
#if ADJECTIVE_X11_FRAMES
    source = makeX11FrameSource();
#endif
    if (!source)
        source = new PlatformFrameSource;
    source->setParent(qGuiApp);
    return source;
}

QPointer<FrameSource> &platformInstance()
{
    static QPointer<FrameSource> source;
    return source;
}

FrameSource *&chosenInstance()
{
    static FrameSource *source = nullptr;
    return source;
}

} // namespace

FrameSource *FrameSource::instance()
{
    if (FrameSource *chosen = chosenInstance())
        return chosen;
    QPointer<FrameSource> &source = platformInstance();
    if (!source)
        source = platformSource();
    return source;
}

void FrameSource::setInstance(FrameSource *source)
{
    chosenInstance() = source;
}

bool isPlausibleFrame(const QMargins &frame, QSize screenSize)
{
    const bool noneNegative =
            frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return noneNegative && 2 * (frame.left() + frame.right()) < screenSize.width() &&
            2 * (frame.top() + frame.bottom()) < screenSize.height();
}

} // namespace lesson

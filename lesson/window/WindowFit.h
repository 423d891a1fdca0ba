// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

namespace lesson {

class FrameSource;

// Keeps a top-level window at the outer size its lesson gives, frame and
// title bar included, as the window system shows them, and at its place:
// centred on its screen, or where it was put. Qt sizes and places the client,
// so the fit takes off the frame the window system reports (none until the
// window manager has decorated the window), fits again whenever that frame
// changes, and asks for size and place in one request, so no reply to a
// half-way request can win. The client never becomes smaller than the
// lesson's content, its visible controls: under a very large frame the
// window is larger than asked rather than cut off.
class WindowFit : public QObject
{
    Q_OBJECT

public:
    // The fit of `window`, made on first use; it lives as the window's child.
    static WindowFit *of(QWidget *window);

    // The outer size to keep, applied at once. The frame's top-left stays,
    // unless the window is centred: then it stays centred.
    void setOuterSize(QSize size);
    // Centres the window on its screen at its outer size: at once if it is
    // visible, otherwise when it is next shown. Later showings keep the place.
    void recentre();

    // The outer size as the window system shows it now.
    QSize outerSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowFit(QWidget *window);

    // Asks the source for the frame; true if it is new and plausible.
    bool takeFrame();
    void fit();
    // Lets the window grow if something shown since the last fit reaches
    // beyond the client.
    void keepContentInside();
    QSize clientSize() const;

    // Where the frame goes: where it is, or the screen's centre (now, or
    // from the next showing on).
    enum class Place { Kept, Centred, CentredWhenShown };

    QWidget *m_window;
    QPointer<FrameSource> m_source;
    QPointer<QWindow> m_handle; // the platform window watched
    QSize m_outer;              // none asked for yet: the window keeps Qt's size
    QMargins m_frame;
    Place m_place = Place::Kept;
};

} // namespace lesson

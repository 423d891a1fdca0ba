// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/LessonPanel.h"

#include <QSize>

namespace lesson {

// How a page comes onto the screen relative to what lies beneath it.
enum class Opening {
    Over,      // laid over it: it stays in sight at the edges but takes neither mouse nor keys
    Replacing, // in its place: it is hidden
    Inside,    // inside it: it stays usable around the page
};

// A page of a lesson window: a panel, hidden until it is opened, that makes
// its controls the first time it is shown (build()) so that the window opens
// at once, and runs opened() at every showing after being hidden. What its
// window needs of it beforehand (an OK button the hub listens to) is made in
// the subclass's constructor. A page tells its window what happened by
// signals of its own; it never calls the window.
class Page : public LessonPanel
{
    Q_OBJECT

public:
    Page(QWidget *parent, const char *name, const PanelLook &look = {});

    void ensureBuilt();
    bool isBuilt() const { return m_built; }

    // The outer size the window needs while this page is open; an invalid
    // size (the default) leaves the window as it is.
    QSize windowSize() const { return m_windowSize; }
    void setWindowSize(QSize outerSize) { m_windowSize = outerSize; }

    // The control the keyboard starts on when the page opens: by default the
    // first control of its tab chain that can take the focus now.
    virtual QWidget *firstControl() const;

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The pupil is done with the page (its last button pressed); the window
    // opens what follows.
    void finished();

protected:
    virtual void build() {}
    // Every time the page is shown after being hidden, the first time included.
    virtual void opened() {}

private:
    bool m_built = false;
    QSize m_windowSize;
};

// The one way a page opens: built if it never was, the window grown and
// re-centred if the page needs a size it does not have, what lies `beneath`
// hidden or covered as `how` says, the page shown and raised, and the focus
// on its first control.
void open(Page *page, Opening how, QWidget *beneath = nullptr);

// The same for a panel that is not a page (built with its window), opened at
// `windowSize` if that is valid.
void open(QWidget *panel, Opening how, QWidget *beneath, QSize windowSize);

} // namespace lesson

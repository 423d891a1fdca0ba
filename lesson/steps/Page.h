// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/LessonPanel.h"

#include <QSize>

class QAbstractButton;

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
// window needs of it beforehand (the OK button that finishes it) is made in
// the subclass's constructor. A page tells its window it is done by
// finished(), the one signal every window and hub listens to; it never calls
// the window.
class Page : public LessonPanel
{
    Q_OBJECT

public:
    Page(QWidget *parent, const char *name, const PanelLook &look = {});

    void ensureBuilt();
    bool isBuilt() const { return m_built; }

    // The control the keyboard starts on when the page opens: by default the
    // first control of its tab chain that can take the focus now.
    virtual QWidget *firstControl() const;

    void setVisible(bool visible) override;

    // The page is done when `button` is pressed: as a rule its OK.
    void finishOn(QAbstractButton *button);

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
};

// The one way a page (or a panel built with its window) opens: the window
// given the outer size `windowSize` if that is valid, what lies `beneath`
// hidden or covered as `how` says, the page built if it never was, shown and
// raised, and the focus on its first control: a page's firstControl(), or
// where a panel put it on showing, else its first control that can take it.
void open(QWidget *page, Opening how, QWidget *beneath = nullptr, QSize windowSize = {});

} // namespace lesson

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QLabel;

// What a screen reader is told as the lesson changes, besides the focus: the
// lines that appear after each thing the pupil does, and the outcomes a
// window reports. Qt 6.4 has no announcement event; a notification that shows
// is what a screen reader speaks.
namespace lesson::access {

// Reads out the lines that appear: after each key pressed or let go, each
// click or drop, and when a window is activated, every line or group caption
// that came into view or changed its words since the window was last read, a
// check box whose caption changed and a picture a step revealed, in reading
// order; boxes whose captions changed together as Tab reaches them. A line that names the control
// with the focus is left out: the screen reader says it with the control.
class Narrator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The words of `window` not yet read, in reading order; they count as read.
    QString unreadLines(QWidget *window);

    // `page` has just opened, often built as it showed: a screen reader has
    // been sent an event for each of its controls, and Orca drops what is not
    // the focus while its queue is that full, so its lines are read a little
    // later, once it has caught up.
    void readAfterOpening(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule(QWidget *window);
    void readPending();

    // ms: Orca 43 takes over a second to take in the events of a page of
    // a hundred controls.
    static constexpr int catchUp = 2000;

    QList<QPointer<QWidget>> m_pending;
    QList<QPointer<QWidget>> m_pageOpened;
    QList<QPointer<QWidget>> m_waitedForFocus;
};

} // namespace lesson::access

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallSite.h"
#include "Driver.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class WindowSet;

namespace lesson {
class LessonWindow;
}

namespace driver {

// A pupil at one topic's window: the program started with its main menu,
// the topic opened from it by its button, the window's controls found by
// their names and used only while they are shown. The actions fail the
// running test (and leave it to stop) when a control they need is missing
// or not on screen.
class TopicPupil
{
public:
    // The topic of the main menu's button `topic`, not opened yet.
    explicit TopicPupil(int topic);
    ~TopicPupil();

    WindowSet &windows() const { return *m_set; }
    lesson::LessonWindow *window() const; // the topic's window

    // From now on every message box is caught and dismissed, noting whether
    // these widgets were shown while it was open.
    BoxCatcher &catchBoxes(const QList<QWidget *> &watched = {});
    BoxCatcher &boxes() { return *m_boxes; } // once catchBoxes was called

    // A control of the window that must exist by now: the test fails at the
    // caller's line if not. Names may be built, as "Edit" + number.
    QWidget *control(const QByteArray &name, CallSite caller = CallSite::current()) const;
    template <typename T>
    T *control(const QByteArray &name, CallSite caller = CallSite::current()) const
    {
        return qobject_cast<T *>(control(name, caller));
    }
    QString text(const QByteArray &name, CallSite caller = CallSite::current()) const; // textOf
    bool visible(const QByteArray &name) const; // a control not built yet is not
    // Where the window's keyboard focus is, also while a message box has
    // just taken the activation away.
    QWidget *focused() const;

    // The pupil's actions fail the test at the caller's line when the
    // control they need is missing or not on screen.
    void openFromMenu(CallSite caller = CallSite::current()); // the window must show
    void click(const QByteArray &name, CallSite caller = CallSite::current());
    void type(const QByteArray &field, const QString &text, CallSite caller = CallSite::current());
    void erase(const QByteArray &field, CallSite caller = CallSite::current());
    // Erased, then typed.
    void write(const QByteArray &field, const QString &text, CallSite caller = CallSite::current());
    // The item taken from the drop-down list with the keys (see
    // driver::pickFromList; a pupil may choose its own way).
    void pick(const QByteArray &list, const QString &item, CallSite caller = CallSite::current());
    // The check box clicked if it is not as asked: ticked, or not.
    void tick(const QByteArray &box, bool ticked = true, CallSite caller = CallSite::current());
    // A step's answer: the field's text replaced by `text`, then its button.
    void answer(const QByteArray &field, const QString &text, const QByteArray &button,
                CallSite caller = CallSite::current());

private:
    // The control, if it exists and is on screen; otherwise the test fails
    // and there is none.
    QWidget *shown(const QByteArray &name, CallSite caller) const;

    int m_topic;
    std::unique_ptr<WindowSet> m_set;
    std::unique_ptr<BoxCatcher> m_boxes;
};

} // namespace driver

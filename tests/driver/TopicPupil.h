// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Driver.h"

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

    // A control of the window that must exist by now: the test fails if not.
    QWidget *control(const char *name) const;
    template <typename T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(control(name));
    }
    QString text(const char *name) const; // see driver::textOf
    bool visible(const char *name) const; // a control not built yet is not
    // Where the window's keyboard focus is, also while a message box has
    // just taken the activation away.
    QWidget *focused() const;

    void openFromMenu();          // the topic's button; the window must show
    void click(const char *name); // the control must be shown
    void type(const char *field, const QString &text);
    void erase(const char *field);
    void write(const char *field, const QString &text); // erased, then typed
    // A step's answer: the field's text replaced by `text`, then its button.
    void answer(const char *field, const QString &text, const char *button);

private:
    // The control, if it exists and is on screen; otherwise the test fails
    // and there is none.
    QWidget *shown(const char *name) const;

    int m_topic;
    std::unique_ptr<WindowSet> m_set;
    std::unique_ptr<BoxCatcher> m_boxes;
};

} // namespace driver

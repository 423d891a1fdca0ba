#pragma once

#include "Driver.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class WindowSet;

namespace lesson {
class LessonWindow;
}

namespace driver {

// A lesson as its hub offers it, named as the topic names its controls.
struct HubLesson {
    const char *link; // the hub's link that opens it
    const char *page; // its first page
    QString caption;  // the window's caption while it is open
    const char *ok;   // its last button, back to the hub
};

// A pupil in a topic whose window opens on a hub of lessons: the program
// started, the topic opened from the main menu, each lesson opened by its
// link, worked through with the topic's own steps and closed back to the
// hub. Every message box is caught. The actions fail the running test (and
// leave it to stop) when a control they need is missing or not shown.
class HubPupil
{
public:
    // The topic of the main menu's button `topic`; `hubPage` is the panel
    // the hub is drawn on.
    HubPupil(int topic, const char *hubPage);
    ~HubPupil();

    WindowSet &windows() const { return *m_set; }
    lesson::LessonWindow *window() const; // the topic's window
    BoxCatcher &boxes() { return *m_boxes; }
    // From now on the boxes are caught noting whether these widgets were shown.
    BoxCatcher &catchBoxes(const QList<QWidget *> &watched);

    QWidget *control(const char *name) const;
    template <typename T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(control(name));
    }
    QString text(const char *name) const; // see driver::textOf
    bool visible(const char *name) const;
    // Where the window's keyboard focus is, also while a message box has
    // just taken the activation away.
    QWidget *focused() const;

    void openTopic();             // the main menu's button
    void click(const char *name); // the control must be shown
    void type(const char *field, const QString &text);
    void erase(const char *field);
    void write(const char *field, const QString &text); // erased, then typed

    // The lesson's link clicked: its page must show.
    void openFromHub(const HubLesson &lesson);
    // The lesson's OK clicked: the hub must show again.
    void closeToHub(const HubLesson &lesson);
    // Opened, worked through by `walk` up to its OK, closed.
    void walkThrough(const HubLesson &lesson, const std::function<void()> &walk);

    // The pupil drags the main menu off the screen, so that the pointer
    // reaches the topic's window wherever it goes.
    void moveMenuAside();

private:
    int m_topic;
    const char *m_hubPage;
    std::unique_ptr<WindowSet> m_set;
    std::unique_ptr<BoxCatcher> m_boxes;
};

} // namespace driver

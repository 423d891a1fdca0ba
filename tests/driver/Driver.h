// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Drives the program the way a pupil does: controls found by their names,
// real mouse clicks and key presses, and every message box caught while it is
// open, recorded and dismissed like a pupil would.
namespace driver {

// The named control inside `window`, or nullptr. Names may be built, as
// "Edit" + number.
QWidget *findControl(const QWidget *window, const QByteArray &name);

template <typename T = QWidget>
T *find(const QWidget *window, const QByteArray &name)
{
    return qobject_cast<T *>(findControl(window, name));
}

// Shows `window` (if it is not yet) and waits until it is on screen and
// active, as a pupil finds a window opened from the menu or clicked into.
// False if it never got there.
bool showActive(QWidget *window);

// A left click in the middle of the widget (which must be visible to be hit).
void click(QWidget *widget);
// Focuses the field with a click and types the text key by key.
void type(QWidget *field, const QString &text);
// Empties the field with the keyboard (select all, delete).
void erase(QWidget *field);
// Puts the text on the clipboard and pastes it with Ctrl+V.
void paste(QWidget *field, const QString &text);
void pressKey(QWidget *widget, Qt::Key key);

// A drag with the real mouse, for tests under a virtual X display: the X
// server moves the pointer onto `from`, presses, moves in steps to `at` in
// `target` (its centre by default) and releases, while the program handles
// the events as it would a pupil's. False if the pointer could not be driven.
bool dragWithMouse(QWidget *from, QWidget *target, QPoint at = {-1, -1});

// One message box, as the pupil saw it.
struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QList<bool> watchedVisible; // visibility of the watched widgets while it was open
};

// While it lives, every message box that opens is recorded and dismissed,
// once it is the active window and laid out as the pupil sees it (a box just
// mapped may still be tiny, its OK button of no height); a dismissal that
// missed is tried again.
class BoxCatcher : public QObject
{
    Q_OBJECT

public:
    enum class Dismiss { OkButton, Enter, Escape, CloseBox };

    explicit BoxCatcher(QList<QWidget *> watched = {}, Dismiss how = Dismiss::OkButton);
    ~BoxCatcher() override;

    const QList<Box> &boxes() const { return m_boxes; }
    int count() const { return int(m_boxes.size()); }
    const Box &last() const { return m_boxes.last(); }

    // Called while each box is open, after it is recorded; returns how the
    // pupil dismisses this one, in place of the catcher's fixed way.
    using WhileOpen = std::function<Dismiss(QMessageBox &box)>;
    void setWhileOpen(WhileOpen whileOpen) { m_whileOpen = std::move(whileOpen); }

private:
    void poll();
    void record(QMessageBox &box);

    QList<QPointer<QWidget>> m_watched;
    Dismiss m_how;
    WhileOpen m_whileOpen;
    QList<Box> m_boxes;
    QTimer m_timer;
    // The box open now, how it is dismissed, and when that was last tried.
    QPointer<QMessageBox> m_open;
    Dismiss m_openHow = Dismiss::OkButton;
    QElapsedTimer m_sinceTried;
};

} // namespace driver

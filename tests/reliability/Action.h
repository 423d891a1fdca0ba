// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Driver.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

// One thing a pupil does, held concretely (which control, where, what text),
// so that a run can be printed as the pupil's own steps.
namespace pupil {

// A control named the way a person reads it: its window, its own name, and
// which of the same-named controls of that window it is. Popups (an open
// drop-down list or menu) are named by their kind.
struct ControlRef {
    QString window;
    QString name;
    int ordinal = 0;

    static ControlRef of(const QWidget *widget);
    QString toString() const;
};

struct Action {
    enum class Kind {
        Click, // a left click at a point of a control (what lies on top there gets it)
        Hover, // the pointer moved to a point of a control
        Type,  // the field clicked, then the text typed key by key
        Paste, // the field clicked, the text put on the clipboard, Ctrl+V
        Key,   // a key pressed in a window
        Pick,  // a drop-down list opened with its button and an item clicked
        Drag,  // a word dragged onto a point of a control and dropped
        Close, // a window's title-bar close box
    };

    Kind kind = Kind::Click;
    QPointer<QWidget> control; // for Key: the window
    QPoint at;
    QString text;                  // Type, Paste
    bool replacing = false;        // Type, Paste: Ctrl+A first, so the text replaces the old one
    Qt::Key key = Qt::Key_unknown; // Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int item = -1;            // Pick
    QPointer<QWidget> target; // Drag
    QPoint targetAt;
    driver::BoxCatcher::Dismiss dismissal = driver::BoxCatcher::Dismiss::OkButton;
    QString purpose; // why the pupil did it, when it was on purpose

    ControlRef controlRef;
    ControlRef targetRef;

    // Fills in the names of the controls from the pointers.
    void name();
    QString toString() const;
};

} // namespace pupil

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The pupil's mouse and keyboard as the platform delivers them: every event
// enters through the window under it, so an open drop-down list or menu takes
// the click first, a modal box blocks the windows behind it, and keys go to
// whatever holds the window's focus, just as with real hands.
namespace driver::hand {

// What a click does to a window first: the window system raises it and
// gives it the keyboard, unless an open drop-down list or menu holds the
// mouse (the click then only closes that).
void bringToFront(QWidget *window);

// A left click at `at` in `widget` (its centre by default), its window
// brought to the front first; whatever lies on top there receives it.
void click(QWidget *widget, QPoint at = {-1, -1});
// The pointer moved to `at` in `widget`, no button held.
void hover(QWidget *widget, QPoint at = {-1, -1});
// A key pressed and released in `window` (a top-level widget), delivered to
// the window's focus as the window system does for the active window.
void key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The text typed character by character into `window`, as a keyboard layout
// or an input method sends it: each character as a key event carrying it.
void typeText(QWidget *window, const QString &text);

} // namespace driver::hand

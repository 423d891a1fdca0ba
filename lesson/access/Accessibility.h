// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QApplication;
class QWidget;

// What the program gives pupils who use a screen reader or the keyboard only.
namespace lesson::access {

// Installed once at start: the accessible faces of the engine's own controls,
// the lines read out as they appear, the focus kept on a visible control when
// the one holding it hides, and a name for each field that has none from its
// builder, taken from the words beside it that the pupil can see. Done by
// look::applyTo; a second call does nothing.
void install(QApplication &app);

// A page has just opened: the focus goes to `first` (if any), so that a
// screen reader says it; the page's lines are read out after it. With none,
// the focus stays where it is, unless assistive technology is active and it
// is nowhere or on a control gone from view: then the page's first control
// in the tab chain takes it.
void enterPage(QWidget *page, QWidget *first);

// Says `text` in the window of `within`, at once.
void announce(QWidget *within, const QString &text);

// `hidden` has just hidden with the focus: once the change is over (which
// may show what comes next), unless a visible control has taken it, the
// focus goes to the next control in view along the tab chain (round to the
// window's first only when none follows), never to a hidden one. Every hide
// of the focused control does this by itself.
void passFocusOn(QWidget *hidden);

// `widgets` in reading order: line by line, top to bottom, and along each
// line from the left; a widget whose middle lies within a line's height is on
// that line.
void sortInReadingOrder(QList<QWidget *> &widgets);

// Tab goes through `controls` in reading order, as their lines are read.
void tabInReadingOrder(QList<QWidget *> controls);

// The control a step hands the focus to: `seen` for a pupil who sees the
// window, `heard` when a screen reader is on, which reads what comes first.
QWidget *handedTo(QWidget *seen, QWidget *heard);

// A step has just left `window` without the focus, as a lesson does for a
// pupil who sees (who clicks into the next field). With assistive technology
// active, once the step is over, the focus goes to the first control in the
// tab chain that the pupil's last action revealed, so that a screen reader
// says it; without, it stays nowhere.
void focusLeftNowhere(QWidget *window);

// The name a screen reader gives `control`.
QString nameOf(QWidget *control);

} // namespace lesson::access

// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>

class QWidget;

// Real drag and drop, driven the way a pupil's mouse does it: a press on the
// source, moves with the button held, a release. The events enter through the
// window, as the platform delivers them, so the program's own drag (QDrag and
// its event loop) runs for real.
namespace driver {

// What the pupil saw at one stop of the pointer during a drag.
struct DragStop {
    QPointer<QObject> target; // the widget that accepts the drop there, if any
    Qt::CursorShape cursor;   // the pointer's shape there
};

struct Drag {
    bool started = false;  // the press and move started a drag at all
    QList<DragStop> stops; // one per widget on the path
};

// A place for the pointer: a point of a widget, its centre unless told.
struct Spot {
    Spot(QWidget *widget);
    Spot(QWidget *widget, QPoint at) : widget(widget), at(at) {}

    QWidget *widget;
    QPoint at;
};

// Drags `source` over the spots of `path` in turn and drops it over the last.
Drag dragAlong(QWidget *source, const QList<Spot> &path);

// Drags `source` onto the centre of `target` and drops it there.
bool dragOnto(QWidget *source, QWidget *target);

} // namespace driver

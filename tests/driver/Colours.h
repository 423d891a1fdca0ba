#pragma once

#include <QColor>

class QWidget;

namespace driver {

// The colour a widget fills its own background with (a panel, a label, a
// hub's link): its palette's window colour.
QColor background(const QWidget *widget);
// The colour behind the text of a field or a drop-down list.
QColor fieldBackground(const QWidget *field);

} // namespace driver

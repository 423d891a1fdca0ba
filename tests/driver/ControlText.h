#pragma once

#include <QString>

class QWidget;

namespace driver {

// The text a pupil reads on a control: a label's, a field's, a button's, the
// chosen text of a drop-down list, a group box's title; empty for anything
// else, and for no control at all.
QString textOf(const QWidget *control);

} // namespace driver
